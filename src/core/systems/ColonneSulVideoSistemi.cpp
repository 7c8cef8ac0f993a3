#include "core/systems/ColonneSulVideoSistemi.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"
#include "core/systems/FileColonne.h"
#include "core/systems/FileSistema.h"

namespace zef {

namespace {

std::int32_t NumeriDelGioco(const Stato& s) { return std::clamp(s.gioco.NumeriGioco, 0, 90); }

void AvvisoManomesso(Stato& s, const std::string& sorgente) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Avviso:";
  a.righe = {"Il sistema ( " + sorgente + " ) Non esiste o e stato manomesso!", "", "", ""};
  MostraAvviso(s, a);
}

void AvvisoTroppeColonne(Stato& s, std::int64_t n) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Colonne N°= " + Segno(n);
  a.righe = {"", "Troppe colonne", "Max 100.000 colonne.", ""};
  MostraAvviso(s, a);
}

// A save whose marker another program removed or replaced: its files may not be the new ones.
constexpr const char* kFileCambiatiDaAltri = "file cambiati da un altro programma";

void AvvisoSalvataggioFallito(Stato& s, const std::string& nome, const std::string& errore) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Nome sistema = " + nome + ".cna";
  a.righe = {"", "Salvataggio non riuscito:", errore, ""};
  MostraAvviso(s, a);
}

}  // namespace

std::filesystem::path FileSse(const Stato& s, const std::string& nome) {
  return s.dati.Percorso("kvz/" + nome + ".sse");
}
std::filesystem::path FileCna(const Stato& s, const std::string& nome) {
  return s.dati.Percorso("kvz/" + nome + ".cna");
}

EsitoTesta LeggiTestaSistema(const std::filesystem::path& file, std::int32_t numeriGioco,
                             TestaSistema& t, const StratoFile& strato, int* numero) {
  t = TestaSistema{};
  if (numero) *numero = 0;
  LettoreTesto l;
  int errore = 0;
  // A settings file is a few hundred kilobytes; anything far larger is not one.
  if (!l.Apri(file, 64u << 20, strato, &errore)) {
    if (errore == ENOENT || errore == ENOTDIR) return EsitoTesta::Mancante;
    // No errno: there, but too large or not a regular file.
    if (errore == 0) return EsitoTesta::Danneggiata;
    if (numero) *numero = errore;
    return EsitoTesta::Illeggibile;
  }
  if (l.FineFile()) return EsitoTesta::Vuota;
  // The settings file's own reader, stopped after the head: counts bounded, forecast 0..2.
  auto c = std::make_unique<ContenutoSistema>();
  if (!LeggiTestoSistema(l, *c, numeriGioco, INT64_MAX, true, nullptr, nullptr))
    return EsitoTesta::Danneggiata;
  auto& h = t.Intestazione;
  h[1] = c->CodiceGaranzia;
  h[2] = c->imp.NumeroColonneFiltro;
  h[3] = c->DifferenzaColonne;
  h[4] = c->QuoteSistema;
  h[5] = c->ColonneRidotte;
  h[6] = c->ColonneCondizionate;
  h[8] = c->ColonneInMemoriaSalvate;
  h[9] = c->ColonneTotali;
  h[10] = c->TipoSviluppo;
  h[11] = c->ColonneRappresentate;
  for (int n = 1; n <= std::clamp(numeriGioco, 0, 90); ++n) t.StatoNumeri[n] = c->StatoNumeri[n];
  t.Descrizione = c->DescrizioneSistema;
  return EsitoTesta::Letta;
}

std::string TestoSistemaColonnare(const std::array<std::int64_t, 21>& intestazione,
                                  const std::array<std::int32_t, 91>& stati,
                                  std::int32_t numeriGioco, const std::string& descrizione) {
  std::string t;
  for (int i = 1; i <= 20; ++i) t += TestoNumero(intestazione[i]);
  t += "\r\n";
  for (int n = 1; n <= std::clamp(numeriGioco, 0, 90); ++n) t += TestoNumero(stati[n]);
  t += "\r\n";
  t += descrizione;
  t += "\r\n";
  return t;
}

EsitoCaricamento CaricaColonneVideo(Stato& s, StatoColonneVideo& v, const std::string& sorgente,
                                    const std::function<bool(std::int64_t)>& avanza) {
  v.CaricamentoInCorso = 1;
  v.SegniTabellone[0] = 0;
  v.Righe.clear();
  v.CodiceVideo = 0;
  v.PresenzeIntervallo.fill(0);
  v.NumeroCapogiochi = 0;
  v.SvuotaRisultati();
  const std::int32_t ng = NumeriDelGioco(s);

  auto fine = [&](EsitoCaricamento e) {
    v.CaricamentoInCorso = 0;
    if (e == EsitoCaricamento::TroppeColonne || e == EsitoCaricamento::Fermato) {
      v.StatoCalcoloVideo = "Esci";
      v.CodiceVideo = 99;
    }
    return e;
  };
  auto manomesso = [&]() {
    v.StatoNumeriTabellone.fill(0);
    AvvisoManomesso(s, sorgente);
    return fine(EsitoCaricamento::Danneggiato);
  };
  // The disk failed, not the file: the read's notice, not a tampered system.
  auto nonLetto = [&](const std::string& estensione, int numero) {
    v.StatoNumeriTabellone.fill(0);
    MostraAvviso(s, AvvisoFileNonLetto("kvz/" + v.NomeSistemaVideo + estensione, numero));
    return fine(EsitoCaricamento::Danneggiato);
  };

  if (sorgente.size() < 4) return manomesso();
  v.NomeSistemaVideo = sorgente.substr(0, sorgente.size() - 4);
  const bool inUso = v.NomeSistemaVideo == s.esecuzione.NomeSistema;

  std::vector<Colonna6> righe;
  if (!inUso) {
    // Names come from files and dialogs: they never leave the systems folder.
    if (!NomeSicuro(v.NomeSistemaVideo)) return manomesso();
    // A pair a save may have mixed is refused as its load refuses it.
    if (CoppiaInDubbio(s, v.NomeSistemaVideo)) {
      v.StatoNumeriTabellone.fill(0);
      return fine(EsitoCaricamento::Danneggiato);
    }
    TestaSistema t;
    int numero = 0;
    switch (LeggiTestaSistema(FileSse(s, v.NomeSistemaVideo), ng, t, s.dati.Strato(), &numero)) {
      case EsitoTesta::Mancante:
      case EsitoTesta::Danneggiata:
        return manomesso();
      case EsitoTesta::Illeggibile:
        return nonLetto(".sse", numero);
      case EsitoTesta::Vuota:
        // An empty settings file is a system of no columns.
        v.StatoNumeriVideo.fill(0);
        v.StatoNumeriTabellone.fill(0);
        v.DescrizioneVideo.clear();
        return fine(EsitoCaricamento::Caricato);
      case EsitoTesta::Letta:
        break;
    }
    const std::int64_t n = t.Intestazione[9];
    if (n > kMaxColonneVideo) {
      AvvisoTroppeColonne(s, n);
      return fine(EsitoCaricamento::TroppeColonne);
    }
    auto continua = [&](std::int64_t r) { return !avanza || avanza(r); };
    const auto file = FileCna(s, v.NomeSistemaVideo);
    std::error_code ec;
    if (n == 0 && !std::filesystem::exists(file, ec)) {
      righe.clear();  // a column system of no columns may have no columns file
    } else {
      int errore = 0;
      switch (LeggiFileColonne(file, n, ng, righe, s.dati.Strato(), continua, 101, &errore)) {
        case EsitoFileColonne::Letto:
          break;
        case EsitoFileColonne::Fermato:
          return fine(EsitoCaricamento::Fermato);
        default:
          return ErroreDiLettura(errore) ? nonLetto(".cna", errore) : manomesso();
      }
    }
    v.StatoNumeriVideo = t.StatoNumeri;
    v.StatoNumeriVideo[0] = 0;
    v.DescrizioneVideo = t.Descrizione;
    v.StatoNumeriTabellone.fill(0);
    for (int i = 1; i <= ng; ++i) v.StatoNumeriTabellone[i] = v.StatoNumeriVideo[i];
  } else {
    const std::int64_t n = s.colonne.ColonneTotali;
    if (n > kMaxColonneVideo) {
      AvvisoTroppeColonne(s, n);
      return fine(EsitoCaricamento::TroppeColonne);
    }
    // The matrix first, then the overflow file: the columns of the system in their order.
    SequenzaColonne seq(s.colonne, s.dati.Percorso(kFileColonneEccedenti), s.dati.Strato());
    righe.reserve(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
    Colonna6 c{};
    for (std::int64_t r = 1; r <= n; ++r) {
      if (!seq.Prossima(c)) return manomesso();
      for (std::uint8_t x : c)
        if (x > 90) return manomesso();
      righe.push_back(c);
      if (r % 100 == 0 && avanza && !avanza(r)) return fine(EsitoCaricamento::Fermato);
    }
    v.StatoNumeriTabellone.fill(0);
    for (int i = 1; i <= ng; ++i) v.StatoNumeriTabellone[i] = s.pronostico.StatoNumeri[i];
  }
  v.Righe = std::move(righe);
  ContaPresenze(v);
  ElencaCapogiochi(v, ng);
  v.Titolo = "Colonne sul video   ...Nome sistema = " + sorgente;
  return fine(EsitoCaricamento::Caricato);
}

namespace {

// The current system takes the grid: matrix and counts change together, after every row is known.
bool TrasferisciInMemoria(Stato& s, const std::vector<Colonna6>& righe) {
  DepositoColonne& d = s.colonne;
  const std::int64_t n = static_cast<std::int64_t>(righe.size());
  const std::int32_t inMemoria =
      static_cast<std::int32_t>(std::min<std::int64_t>(n, d.CapacitaColonne));
  const auto eccedenti = s.dati.Percorso(kFileColonneEccedenti);
  // The overflow file first: lines of the old system must not follow the new columns.
  if (n > inMemoria) {
    if (!d.ApriEccedenti(eccedenti, s.dati.Strato())) return false;
    for (std::int64_t i = inMemoria; i < n; ++i) {
      if (!d.ScriviEccedente(righe[static_cast<std::size_t>(i)].data())) {
        d.AbbandonaEccedenti();
        return false;
      }
    }
    if (!d.ChiudiEccedenti()) return false;
  } else if (!SvuotaFileEccedenti(eccedenti, nullptr, s.dati.Strato())) {
    return false;
  }
  if (d.RigheAllocate() < inMemoria && !d.DimensionaPerSviluppo(inMemoria)) {
    // The old matrix is gone with the failed allocation: no columns rather than stale counts.
    d.ColonneInMemoria = 0;
    d.ColonneTotali = d.ColonneCondizionate = d.ColonneRidotte = 0;
    return false;
  }
  for (std::int32_t i = 0; i < inMemoria; ++i) {
    std::uint8_t* r = d.Riga(i + 1);
    std::copy(righe[static_cast<std::size_t>(i)].begin(), righe[static_cast<std::size_t>(i)].end(),
              r);
  }
  d.ColonneInMemoria = inMemoria;
  d.ColonneTotali = n;
  d.ColonneCondizionate = n;
  if (d.ColonneRidotte > 0) d.ColonneRidotte = n;
  return true;
}

}  // namespace

bool SalvaModificheVideo(Stato& s, StatoColonneVideo& v) {
  if (v.SegniTabellone[0] != 1) return true;
  if (v.NomeSistemaVideo.empty()) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Senza nome:";
    a.righe = {"", "Sistema senza nome,", "inserisci prima un nome al sistema!", ""};
    MostraAvviso(s, a);
    return false;
  }
  if (v.NomeSistemaVideo != s.esecuzione.NomeSistema) {
    if (!NomeSicuro(v.NomeSistemaVideo)) {
      AvvisoSalvataggioFallito(s, v.NomeSistemaVideo, "nome non valido");
      return false;
    }
    const auto cna = FileCna(s, v.NomeSistemaVideo);
    VersionePrecedente prima(s.dati.Strato(), {cna, FileSse(s, v.NomeSistemaVideo)});
    std::string errore = prima.Errore() ? std::strerror(prima.Errore()) : "";
    if (prima.Errore() || !ScriviFileColonne(s.dati.Strato(), cna, v.Righe, &errore)) {
      AvvisoSalvataggioFallito(s, v.NomeSistemaVideo, errore);
      return false;
    }
    if (!RiscriviIntestazioneSse(s, v)) {
      prima.Rimetti();  // the rewrite gave its notice
      return false;
    }
    if (!prima.Conferma()) {
      if (!AvvisoInsiemeNonLetto(s, prima))
        AvvisoSalvataggioFallito(s, v.NomeSistemaVideo, kFileCambiatiDaAltri);
      return false;
    }
  } else {
    if (!TrasferisciInMemoria(s, v.Righe)) {
      AvvisoSalvataggioFallito(s, v.NomeSistemaVideo, "memoria o disco insufficiente");
      return false;
    }
    const DepositoColonne& d = s.colonne;
    auto& sch = s.schermo;
    sch.Labba[4] = Segno(d.ColonneCondizionate);
    sch.Labba[3] = Segno(d.ColonneRidotte);
    const std::int64_t finali = d.ColonneRidotte >= 1 ? d.ColonneRidotte : d.ColonneCondizionate;
    sch.PannelloStato[4] = "Colonne finali = " + Segno(finali);
    CalcolaCostoSistema(s, finali);
    sch.Labba[2] = s.esecuzione.CostoSistema;
    s.esecuzione.ColonneCaricate = true;
    s.esecuzione.ModificheNonSalvate = 1;
    s.esecuzione.CondizioniModificate = 0;
    s.calcolo.EtichettaModificheVisibile = false;
    // The forecast window's counts and cost and the status bar show the kept count at once,
    // while the columns window is still open.
    s.notifiche.Segnala(CambioColonne | CambioCondizioni | CambioTesti);
  }
  v.SegniTabellone[0] = 0;
  return true;
}

bool RiscriviIntestazioneSse(Stato& s, StatoColonneVideo& v) {
  if (!NomeSicuro(v.NomeSistemaVideo)) {
    AvvisoSalvataggioFallito(s, v.NomeSistemaVideo, "nome non valido");
    return false;
  }
  const std::int32_t ng = NumeriDelGioco(s);
  const auto sse = FileSse(s, v.NomeSistemaVideo);
  TestaSistema t;
  int numero = 0;
  switch (LeggiTestaSistema(sse, ng, t, s.dati.Strato(), &numero)) {
    case EsitoTesta::Letta:
      break;
    case EsitoTesta::Illeggibile:
      // The header may be whole on disk: rewritten from zeros it would be lost.
      MostraAvviso(s, AvvisoFileNonLetto("kvz/" + v.NomeSistemaVideo + ".sse", numero));
      return false;
    case EsitoTesta::Vuota:
    case EsitoTesta::Mancante:
    case EsitoTesta::Danneggiata:
      // Nothing to keep: the header starts from zeros, with the counts of the grid.
      t.Intestazione.fill(0);
      break;
  }
  t.Intestazione[5] = 0;
  t.Intestazione[6] = t.Intestazione[8] = t.Intestazione[9] = v.ColonneVideo();
  if (!ScriviFileSicuro(s.dati.Strato(), sse,
                        TestoSistemaColonnare(t.Intestazione, v.StatoNumeriVideo, ng))) {
    AvvisoSalvataggioFallito(s, v.NomeSistemaVideo, "file " + v.NomeSistemaVideo + ".sse");
    return false;
  }
  v.DescrizioneVideo = kSistemaColonnare;
  return true;
}

void ChiediSalvaModifiche(Stato& s, StatoColonneVideo& v) {
  if (v.SegniTabellone[0] == 1) {
    const std::string nomeCna = v.NomeSistemaVideo + ".cna";
    Avviso a;
    a.codice = 120;
    a.titolo = "Nome sistema = " + nomeCna;
    a.righe = {"", "", "", ""};
    if (v.NomeSistemaVideo != s.esecuzione.NomeSistema) {
      a.righe[0] = "Salvare le modifiche al sistema = " + nomeCna;
      if (v.DescrizioneVideo != kSistemaColonnare) {
        a.righe[1] = "se si opta per SI il sistema verrà";
        a.righe[2] = "salvato come file colonnare";
      }
    } else {
      a.righe[1] = "Il sistema in uso e stato modificato,";
      a.righe[2] = "confermare le modifiche";
    }
    const int risposta = MostraAvviso(s, a);
    if (risposta == 1) {
      // A save that did not happen must not let the caller drop the changes.
      if (!SalvaModificheVideo(s, v)) {
        v.RispostaSalvataggio = 2;
        return;
      }
    } else if (risposta != 2) {
      v.RispostaSalvataggio = 2;  // Annulla, or the dialog closed by its close box
      return;
    }
  }
  if (v.RispostaSalvataggio == 1) v.RispostaSalvataggio = 0;
}

void ConfermaSovrascrittura(Stato& s, StatoColonneVideo& v, const std::string& nome) {
  std::error_code ec;
  if (!NomeSicuro(nome) || !std::filesystem::exists(FileSse(s, nome), ec)) {
    v.CodiceVideo = 0;
    return;
  }
  const std::string nomeCna = nome + ".cna";
  const bool si = DomandaSiNo(s, "Nome sistema = " + nomeCna,
                              "File gia esistente  = " + nomeCna + "\nSostituire il file?");
  v.CodiceVideo = si ? 0 : 5;
}

bool SalvaColonneConNome(Stato& s, StatoColonneVideo& v, const std::string& nome) {
  if (!NomeSicuro(nome)) {
    AvvisoSalvataggioFallito(s, nome, "nome non valido");
    v.CodiceVideo = 99;
    return false;
  }
  const std::int32_t ng = NumeriDelGioco(s);
  std::array<std::int32_t, 91> stati{};
  if (v.NomeSistemaVideo == s.esecuzione.NomeSistema) {
    for (int i = 1; i <= ng; ++i) stati[i] = s.pronostico.StatoNumeri[i];
  } else {
    stati = v.StatoNumeriVideo;
  }
  std::array<std::int64_t, 21> intestazione{};
  intestazione[6] = intestazione[8] = intestazione[9] = v.ColonneVideo();

  const auto cna = FileCna(s, nome);
  VersionePrecedente prima(s.dati.Strato(), {cna, FileSse(s, nome)});
  std::string errore = prima.Errore() ? std::strerror(prima.Errore()) : "";
  // The columns file first, so that a settings file never counts columns that are not there.
  if (prima.Errore() || !ScriviFileColonne(s.dati.Strato(), cna, v.Righe, &errore)) {
    AvvisoSalvataggioFallito(s, nome, errore);
    v.CodiceVideo = 99;
    return false;
  }
  if (!ScriviFileSicuro(s.dati.Strato(), FileSse(s, nome),
                        TestoSistemaColonnare(intestazione, stati, ng), &errore)) {
    prima.Rimetti();
    AvvisoSalvataggioFallito(s, nome, errore);
    v.CodiceVideo = 99;
    return false;
  }
  if (!prima.Conferma()) {
    if (!AvvisoInsiemeNonLetto(s, prima)) AvvisoSalvataggioFallito(s, nome, kFileCambiatiDaAltri);
    v.CodiceVideo = 99;
    return false;
  }
  v.SegniTabellone[0] = 0;
  // The saved system is what the window now shows: its forecast and kind as written.
  v.StatoNumeriVideo = stati;
  v.DescrizioneVideo = kSistemaColonnare;
  return true;
}

bool SalvaColNomeVideo(Stato& s, StatoColonneVideo& v, const std::string& nome) {
  if (nome.empty() || (nome == v.NomeSistemaVideo && v.SegniTabellone[0] == 0)) return false;
  ConfermaSovrascrittura(s, v, nome);
  if (v.CodiceVideo == 5) {
    v.CodiceVideo = 0;
    return false;
  }
  const bool ok = SalvaColonneConNome(s, v, nome);
  v.CodiceVideo = 0;
  if (!ok) return false;
  v.NomeSistemaVideo = nome;
  v.Titolo = "Colonne sul video   ...Sistema colonnare = " + nome + ".cna";
  return true;
}

}  // namespace zef
