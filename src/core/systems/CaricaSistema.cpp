#include "core/systems/CaricaSistema.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/Notifiche.h"
#include "core/base/ScritturaSicura.h"
#include "core/shell/NomeSistema.h"
#include "core/state/DepositoColonne.h"
#include "core/state/Stato.h"
#include "core/systems/ColonneSistema.h"
#include "core/systems/FileSistema.h"
#include "core/systems/SistemaCorrente.h"

namespace zef {

namespace {

// A settings file is a few megabytes at most (10000 filter columns, 20 boxes of 1000).
constexpr std::uintmax_t kMassimoFileSistema = 64u << 20;

// The content of the empty system that the reset would leave, with what the reset keeps.
ContenutoSistema ContenutoAzzerato(const Stato& s) {
  ContenutoSistema c = ContenutoDaStato(s);
  AzzeraImpostazioneCondizioni(c.imp);
  c.CodiceGaranzia = 0;
  c.DifferenzaColonne = 1;
  c.QuoteSistema = 0;
  c.TipoSviluppo = 0;
  c.ColonneRidotte = c.ColonneCondizionate = c.ColonneInMemoria = c.ColonneTotali =
      c.ColonneRappresentate = 0;
  c.ColonneInMemoriaSalvate = 0;
  c.StatoNumeri.fill(0);
  c.CondizioniModificate = 0;
  c.CoperturaSistema = 100;
  return c;
}

// The columns that opening the saved system of that name gives back: 0 when it has none, no
// columns file, or values that are not a system's; nullopt, after the read notice, when the disk
// would not give its settings file: the save must not take that for a system without columns.
std::optional<std::int64_t> ColonneSalvate(Stato& s, const std::string& nome) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(s.dati.Percorso("kvz/" + nome + ".cna"), ec)) return 0;
  LettoreTesto t;
  if (!ApriFileDati(s, t, "kvz/" + nome + ".sse", kMassimoFileSistema, Riscrittura::No)) {
    if (t.Illeggibile()) return std::nullopt;
    return 0;
  }
  ContenutoSistema c = ContenutoAzzerato(s);
  if (!LeggiTestoSistema(t, c, s.gioco.NumeriGioco, s.colonne.CapacitaColonne, true, nullptr,
                         nullptr))
    return 0;
  return c.ColonneInMemoriaSalvate;
}

void Applica(Stato& s, const ContenutoSistema& c) {
  s.sviluppo.CodiceGaranzia = c.CodiceGaranzia;
  s.sviluppo.DifferenzaColonne = c.DifferenzaColonne;
  s.stampa.QuoteSistema = c.QuoteSistema;
  s.sviluppo.TipoSviluppo = c.TipoSviluppo;
  s.colonne.ColonneRidotte = c.ColonneRidotte;
  s.colonne.ColonneCondizionate = c.ColonneCondizionate;
  s.colonne.ColonneInMemoria = static_cast<std::int32_t>(c.ColonneInMemoria);
  s.colonne.ColonneTotali = c.ColonneTotali;
  s.colonne.ColonneRappresentate = c.ColonneRappresentate;
  s.pronostico.StatoNumeri = c.StatoNumeri;
  s.calcolo.DescrizioneSistema = c.DescrizioneSistema;
  s.esecuzione.CondizioniModificate = c.CondizioniModificate;
  s.sviluppo.CoperturaSistema = c.CoperturaSistema;
  s.condizioni = c.imp;
  s.esecuzione.GiocoExtra = c.GiocoExtra;
  s.sistemi.UltimeUsciteConfronto = c.UltimeUsciteConfronto;
  s.archivio.RitardoAmbata = c.RitardoAmbata;
}

bool ColonneNelPronostico(const Stato& s) {
  SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), s.dati.Strato());
  Colonna6 c{};
  while (seq.Prossima(c))
    for (const std::uint8_t n : c)
      if (n > 90 || s.pronostico.StatoNumeri[n] == 0) return false;
  return !seq.Errore();
}

}  // namespace

void AvvisoSistemaManomesso(Stato& s) { AvvisoSistemaManomesso(s, s.esecuzione.NomeSistema); }

void AvvisoSistemaManomesso(Stato& s, const std::string& nome) {
  Avviso a;
  a.codice = 114;
  a.titolo = "Avviso:";
  a.righe[0] = "Il sistema ( " + nome + ".cna ) Non esiste o e stato manomesso!";
  a.righe[1] = "Questo potrebbe succedere anche scaricando un aggiornamento";
  a.righe[2] = "del programma, Può darsi che nell'aggiornamento";
  a.righe[3] = "sia stata aggiunta qualche altra condizione.";
  MostraAvviso(s, a);
}

bool CoppiaInDubbio(Stato& s, const std::string& nome) {
  if (!NomeSicuro(nome)) return false;
  return CoppiaInDubbio(s, nome, s.dati.Percorso("kvz/" + nome + ".cna"),
                        s.dati.Percorso("kvz/" + nome + ".sse"));
}

bool CoppiaInDubbio(Stato& s, const std::string& nome, const std::filesystem::path& cna,
                    const std::filesystem::path& sse) {
  FileNonLeggibile nonLetto;
  if (!InsiemeInDubbio({cna, sse}, s.dati.Strato(), &nonLetto)) return false;
  if (!nonLetto.errore) {
    AvvisoSistemaManomesso(s, nome);
    return true;
  }
  // A file of the systems folder by its name there, one elsewhere (a removable medium) whole.
  const bool nostro = nonLetto.file.parent_path() == s.dati.Percorso("kvz");
  MostraAvviso(s, AvvisoFileNonLetto(
                      nostro ? "kvz/" + nonLetto.file.filename().string() : nonLetto.file.string(),
                      nonLetto.errore));
  return true;
}

void AvvisoSalvataggioAbbandonato(Stato& s) {
  Avviso a;
  a.codice = 114;
  a.titolo = "Avviso:";
  a.righe[0] = "Il sistema ( " + s.esecuzione.NomeSistema + ".cna ) e stato aperto cosi com'e:";
  a.righe[1] = "un salvataggio interrotto aveva lasciato una traccia guasta,";
  a.righe[2] = "che e stata tolta. I due file del sistema vanno d'accordo.";
  a.righe[3] = "";
  MostraAvviso(s, a);
}

namespace {

// How a load ended: read, refused with nothing changed, or refused with the system emptied.
enum class Lettura : std::uint8_t { Letto, Rifiutato, Svuotato };

// LeggiSistema in the mode given.
Lettura LeggiNelModo(Stato& s, int modo, Avanzamento& av) {
  if (LavoroInCorso(s)) return Lettura::Rifiutato;
  const std::string& nome = s.esecuzione.NomeSistema;
  LettoreTesto t;
  // A save of the pair that a kill cut short gets its old files back first. When they cannot
  // come back (a damaged marker, a kept copy deleted by hand), or kept copies are there with no
  // marker, the files there are opened only if they are those whose check values the last save
  // wrote; only the columns load the pair, so not in mode 10.
  const auto cna = s.dati.Percorso("kvz/" + nome + ".cna");
  const bool guasta = NomeSicuro(nome) && RiprendiSalvataggio(cna, false, s.dati.Strato()) ==
                                              RipresaSalvataggio::Guasta;
  if (CoppiaInDubbio(s, nome)) return Lettura::Rifiutato;
  if (!NomeSicuro(nome) || (guasta && modo >= 10) ||
      !t.Apri(s.dati.Percorso("kvz/" + nome + ".sse"), kMassimoFileSistema, s.dati.Strato())) {
    if (t.Illeggibile())
      MostraAvviso(s, AvvisoFileNonLetto("kvz/" + nome + ".sse", t.Errore()));
    else
      AvvisoSistemaManomesso(s);
    return Lettura::Rifiutato;
  }
  if (t.FineFile()) {
    if (guasta) {
      AvvisoSistemaManomesso(s);
      return Lettura::Rifiutato;
    }
    AzzeraPronostico(s);
    return Lettura::Letto;
  }
  // Everything is read and checked before the current system changes.
  ContenutoSistema c = modo < 10 ? ContenutoAzzerato(s) : ContenutoDaStato(s);
  FineSistema fine{};
  std::string errore;
  if (!LeggiTestoSistema(t, c, s.gioco.NumeriGioco, s.colonne.CapacitaColonne, modo == 1, &fine,
                         &errore)) {
    AvvisoSistemaManomesso(s);
    return Lettura::Rifiutato;
  }
  DisabilitaMenuPrincipali(s);
  if (modo < 10) AzzeraPronostico(s);
  if (modo == 1) {
    // Re-elaboration keeps the conditions in force (those of the reset) and drops the development.
    c.imp = s.condizioni;
    c.QuoteSistema = 1;
    c.DifferenzaColonne = 0;
    c.CodiceGaranzia = 0;
    c.TipoSviluppo = 0;
    c.ColonneRappresentate = 0;
    c.imp.NumeroColonneFiltro = 0;
  }
  Applica(s, c);
  if (c.CodiceGaranzia != 6) s.comandi.SoloCalcoloAbilitato = false;
  if (modo < 10) {
    // Also without columns: the load empties the overflow file, so no column of the previous
    // system is left behind in it.
    const std::int64_t promesse = s.colonne.ColonneTotali;
    int numero = 0;
    EsitoColonne e = CaricaColonneSistema(s, av, c.ColonneInMemoriaSalvate, &numero);
    // With the marker gone wrong, a count that agrees is not enough: a save's new columns beside
    // the old settings also show as numbers the forecast does not play.
    if (guasta && e == EsitoColonne::Fatto && !ColonneNelPronostico(s)) {
      ScartaColonneCaricate(s);
      e = EsitoColonne::Danneggiato;
    }
    const bool perse =
        (promesse > 0 || guasta) && e != EsitoColonne::Fatto && e != EsitoColonne::Annullato;
    s.sistemi.ColonneNonLette = perse ? nome : "";
    // Only a pair whose columns came whole is known to belong together; else the marker stays.
    if (guasta && e == EsitoColonne::Fatto) {
      AbbandonaSalvataggio({cna, s.dati.Percorso("kvz/" + nome + ".sse")}, s.dati.Strato());
      AvvisoSalvataggioAbbandonato(s);
    }
    if (perse) {
      // The files disagree (a save killed between them, a damaged file) or the overflow file
      // cannot be written: said, and the files on disk stay as they are.
      if (e == EsitoColonne::Errore && numero == 70)
        AvvisoCartellaSolaLettura(s, s.dati.Percorso(kFileColonneEccedenti).parent_path());
      else if (e == EsitoColonne::Errore)
        AvvisoErroreScrittura(s, numero ? numero : 75);
      else if (e == EsitoColonne::Illeggibile)
        MostraAvviso(s, AvvisoFileNonLetto("kvz/" + nome + ".cna", numero));
      else
        AvvisoSistemaManomesso(s);
    }
    // The columns just read are those of the file: nothing to write back.
    s.esecuzione.ColonneCaricate = false;
    AbilitaMenuPrincipali(s);
    // A pair the marker could not put back and that does not belong together is not opened.
    if (guasta && perse) {
      AzzeraPronostico(s);
      s.notifiche.Segnala(CambioTutto);
      return Lettura::Svuotato;
    }
    MostraPronostico(s);
    MostraColonneEliminate(s);
    // Developed, but saved without its columns (the default): nothing else would tell that the
    // counts shown have no columns behind them. Only the settings file exists to be named.
    if (modo == 0 && promesse == 0 && (c.ColonneCondizionate > 0 || c.ColonneRappresentate > 0)) {
      Avviso a;
      a.codice = 113;
      a.titolo = "Sistema senza colonne:";
      a.righe[0] = "";
      a.righe[1] = "Il sistema = " + nome + ".sse";
      a.righe[2] = "e stato salvato senza le colonne,";
      a.righe[3] = "sviluppare il sistema per riaverle.";
      MostraAvviso(s, a);
    }
  }
  s.calcolo.ColoreRidotte =
      (c.CodiceGaranzia != 6 && c.CodiceGaranzia != 0) ? 0xFFFF80u : 0xC0C0FFu;
  s.notifiche.Segnala(CambioTutto);
  return Lettura::Letto;
}

// The forecast window's look for an open: for re-elaboration the board is locked.
void AspettoApertura(Stato& s, bool rielabora) {
  auto& c = s.comandi;
  c.TitoloFrame1 =
      rielabora ? "Nella Rielaborazione non e possibile modificare il pronostico:" : "pronostico:";
  c.GrigliaAbilitata = !rielabora;
  c.LabRicalcoloVisibile = rielabora;
  c.SelezioneAbilitata = !rielabora;
}

}  // namespace

bool LeggiSistema(Stato& s, Avanzamento& av) {
  return LeggiNelModo(s, s.sviluppo.ModoRielaborazione, av) == Lettura::Letto;
}

Apertura ApriSistema(Stato& s, const SceltaApertura& scelta, AttesaCondizioni& attesa,
                     Avanzamento& av, const std::function<void()>& allInizio) {
  Apertura esito{EsitoApertura::Nessuna, scelta.rielabora};
  // The empty row of an empty folder (or of the last system deleted) names no system: opening
  // it would leave the program on the name "" (".cna"), which no later save accepts.
  if (scelta.nome.empty()) return esito;
  if (scelta.nome == "archivio") {
    Avviso a;
    a.codice = 101;
    a.titolo = "Avviso:";
    a.righe[0] = "La copia dell'archivio può essere caricato";
    a.righe[1] = "solo nella modalità ''Rielabora Sistema''";
    a.righe[2] = "Caricare la copia dell'archivio in modalità ''Rielabora Sistema''?";
    const int r = MostraAvviso(s, a);
    if (r != 1 && r != 11) return esito;
    esito.rielabora = true;
  }
  const bool rielabora = scelta.conColonne && esito.rielabora;
  // What a refused load puts back: the program stays as it was before the open.
  const std::string nomePrima = s.esecuzione.NomeSistema;
  const std::uint8_t modoPrima = s.sviluppo.ModoRielaborazione;
  const std::uint8_t ricalcoloPrima = s.opzioni.ModoRicalcolo;
  const StatoComandiPronostico comandiPrima = s.comandi;
  if (rielabora) s.opzioni.ModoRicalcolo = 1;
  s.sviluppo.ModoRielaborazione = rielabora ? 1 : 0;
  AspettoApertura(s, rielabora);
  s.notifiche.Segnala(CambioComandi | CambioTesti);
  if (allInizio) allInizio();
  s.esecuzione.NomeSistema = scelta.nome;
  Lettura l = Lettura::Letto;
  if (attesa.attiva) {
    attesa.attiva = false;
    l = LeggiNelModo(s, 10, av);
    s.sviluppo.ModoRielaborazione = 1;
    s.esecuzione.NomeSistema = attesa.nome;
    s.colonne.ColonneInMemoria = attesa.colonneInMemoria;
    s.colonne.ColonneTotali = attesa.colonneTotali;
  } else if (rielabora) {
    l = LeggiNelModo(s, scelta.modo == Rielaborazione::ProprieCondizioni ? 0 : 1, av);
    // Only a column system that was read waits for the conditions of another.
    if (l == Lettura::Letto && scelta.modo == Rielaborazione::AltreCondizioni)
      attesa = {true, s.esecuzione.NomeSistema, s.colonne.ColonneInMemoria,
                s.colonne.ColonneTotali};
  } else {
    l = LeggiNelModo(s, 0, av);
  }
  if (l == Lettura::Rifiutato) {
    s.esecuzione.NomeSistema = nomePrima;
    s.sviluppo.ModoRielaborazione = modoPrima;
    s.opzioni.ModoRicalcolo = ricalcoloPrima;
    s.comandi = comandiPrima;
  } else if (rielabora) {
    // The load's reset of the forecast put back the plain caption.
    AspettoApertura(s, true);
  }
  CapitoloNome(s);
  s.sistemi.ColonneDaRielaborare = s.colonne.ColonneTotali;
  s.sistemi.ContinuaCaricamento = false;
  s.notifiche.Segnala(l == Lettura::Rifiutato ? CambioComandi | CambioTesti : CambioTutto);
  esito.esito = l != Lettura::Letto ? EsitoApertura::NonLetto
                : attesa.attiva     ? EsitoApertura::InAttesa
                                    : EsitoApertura::Aperto;
  return esito;
}

bool SalvaSistema(Stato& s, Avanzamento& av, bool conColonne) {
  if (LavoroInCorso(s)) return false;
  const std::string& nome = s.esecuzione.NomeSistema;
  if (nome == "archivio") {
    Avviso a;
    a.codice = 114;
    a.titolo = "Avviso:";
    a.righe[0] = "Non e possibile salvare un sistema col nome ''archivio''";
    a.righe[1] = "Cambiare nome a questo sistema.. grazie!!";
    a.righe[2] = "L'archivio delle colonne vincenti, si puo caricare,";
    a.righe[3] = "e modificarlo, ma si deve salvare con un nome diverso!";
    MostraAvviso(s, a);
    return false;
  }
  if (RifiutaNomeLungo(s, nome)) return false;
  if (!NomeSicuro(nome)) {
    AvvisoErroreScrittura(s, 75);
    return false;
  }
  if (nome == s.sistemi.ColonneNonLette && !s.esecuzione.ColonneCaricate) {
    AvvisoSistemaManomesso(s);
    return false;
  }
  const bool salvaColonne = conColonne || s.opzioni.SalvaColonne == 1;
  // A save whose header states no columns over a file that holds some: the system would reopen
  // without them (a forecast alone counts as its integral system), so the user decides first.
  if (!salvaColonne || s.colonne.ColonneInMemoria == 0) {
    const std::optional<std::int64_t> salvate = ColonneSalvate(s, nome);
    if (!salvate) return false;
    if (*salvate > 0) {
      Avviso a;
      a.codice = 103;
      a.titolo = "Salva sistema:";
      a.righe[0] = "Il sistema salvato ha " + std::to_string(*salvate) + " colonne:";
      a.righe[1] = salvaColonne ? "ora non ci sono colonne in memoria,"
                                : "''Salva le Colonne insieme al sistema'' e spento,";
      a.righe[2] = "salvato cosi si riaprira senza le sue colonne.";
      a.righe[3] = "Salvare lo stesso?";
      if (MostraAvviso(s, a) != 1) return false;
    }
  }
  bool colonneScritte = false;
  const auto cna = s.dati.Percorso("kvz/" + nome + ".cna");
  const auto sse = s.dati.Percorso("kvz/" + nome + ".sse");
  // The columns go first: a settings file never promises columns that are not on disk. The pair
  // is replaced as one: a failure or a kill before the settings file is in place leaves the old
  // pair.
  std::optional<VersionePrecedente> coppiaPrima;
  if (s.esecuzione.ColonneCaricate && salvaColonne) {
    coppiaPrima.emplace(s.dati.Strato(), std::vector{cna, sse});
    if (coppiaPrima->Errore()) {
      if (!AvvisoInsiemeNonLetto(s, *coppiaPrima))
        AvvisoErroreScrittura(s, NumeroErroreFile(coppiaPrima->Errore()));
      return false;
    }
    int numero = 0;
    const EsitoColonne e = SalvaColonneSistema(s, av, &numero);
    if (e == EsitoColonne::Annullato) return false;
    if (e != EsitoColonne::Fatto) {
      AvvisoErroreScrittura(s, numero ? numero : 75);
      return false;
    }
    colonneScritte = true;
  }
  const std::string testo =
      TestoFileSistema(ContenutoDaStato(s), s.gioco.NumeriGioco, salvaColonne);
  int errore = 0;
  if (!ScriviFileSicuro(s.dati.Strato(), sse, Cp1252DaUtf8(testo), nullptr, &errore)) {
    if (coppiaPrima) coppiaPrima->Rimetti();
    AvvisoErroreScrittura(s, NumeroErroreFile(errore));
    return false;
  }
  if (coppiaPrima && !coppiaPrima->Conferma()) {
    if (!AvvisoInsiemeNonLetto(s, *coppiaPrima))
      AvvisoErroreScrittura(s,
                            coppiaPrima->Errore() ? NumeroErroreFile(coppiaPrima->Errore()) : 75);
    return false;
  }
  if (colonneScritte) {
    s.esecuzione.ColonneNonSalvate = false;
    s.esecuzione.ColonneCaricate = false;
  }
  s.esecuzione.ModificheNonSalvate = 0;
  s.notifiche.Segnala(CambioTesti);  // the unsaved mark is gone
  return true;
}

bool ColonneLasciateFuori(const Stato& s) {
  return s.esecuzione.ColonneCaricate && s.opzioni.SalvaColonne != 1 && s.colonne.ColonneTotali > 0;
}

bool SalvareIlFile(Stato& s, Avanzamento& av) {
  auto& e = s.esecuzione;
  if (e.ModificheNonSalvate != 1) {
    e.ModificheNonSalvate = 0;
    return false;
  }
  const std::string nome = e.NomeSistema + ".cna";
  Avviso a;
  a.codice = 120;
  a.titolo = "Nome sistema = " + nome;
  a.righe[2] = "Salvare il sistema?  " + nome;
  switch (MostraAvviso(s, a)) {
    case 1:
      if (!SalvaSistema(s, av)) return true;
      e.ModificheNonSalvate = 0;
      return false;
    case 2:
      EliminaFileEccedenti(s);
      e.ModificheNonSalvate = 0;
      s.notifiche.Segnala(CambioTesti);
      return false;
    default:
      // "Annulla" and the close box alike: an unsaved system is never dropped silently.
      return true;
  }
}

bool SalvaSistemaColNome(Stato& s, const std::string& nome, Avanzamento& av) {
  if (LavoroInCorso(s)) return false;
  auto& e = s.esecuzione;
  if (nome == "archivio") {
    Avviso a;
    a.codice = 113;
    a.titolo = "Avviso:";
    a.righe[1] = "Non e possibile salvare un sistema col nome ''archivio''";
    a.righe[2] = "Cambiare nome a questo sistema.. grazie!!";
    MostraAvviso(s, a);
    return false;
  }
  if (nome.empty()) return false;
  if (nome == e.NomeSistema && e.ModificheNonSalvate == 0) return false;
  if (RifiutaNomeLungo(s, nome)) return false;
  if (!NomeSicuro(nome)) {
    AvvisoErroreScrittura(s, 75);
    return false;
  }
  const std::string vecchio = e.NomeSistema;
  e.NomeSistema = nome;
  std::error_code ec;
  if (std::filesystem::exists(s.dati.Percorso("kvz/" + nome + ".sse"), ec) &&
      (!s.avvisi ||
       !s.avvisi->ChiediSiNo("Nome sistema = " + nome + ".cna",
                             "File gia esistente  = " + nome + ".cna\nSostituire il file?"))) {
    e.NomeSistema = vecchio;
    return false;
  }
  e.ColonneCaricate = true;
  // The save's notice and the new title's go out as one.
  Raccolta raccolta(s.notifiche);
  if (!SalvaSistema(s, av)) {
    e.NomeSistema = vecchio;
    return false;
  }
  CapitoloNome(s);
  return true;
}

}  // namespace zef
