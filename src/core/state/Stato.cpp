/*
 * Holds the small operations on the shared state that windows and engines call: notices, stop and
 * shutdown requests, saved positions and the record of unreadable files. Notices go through
 * MostraAvviso, which leaves the answer in CodiceAvviso. A failed read enters FileNonLetti, the
 * save checks look there, and a later successful read takes the name out again. Setters that
 * change what windows display also signal Notifiche.
 */
#include "core/state/Stato.h"

#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/state/PosizioniFinestre.h"

namespace zef {

int MostraAvviso(Stato& s, const Avviso& a) {
  // The windows behind the notice show the state it speaks of.
  s.notifiche.Consegna();
  s.esecuzione.CodiceAvviso = a.codice;
  // Without a handler the notice's own code stays as the answer, so callers still get a defined
  // result.
  if (s.avvisi) s.esecuzione.CodiceAvviso = s.avvisi->Mostra(a);
  return s.esecuzione.CodiceAvviso;
}

void ScegliGiocoExtra(Stato& s, bool conExtra) {
  s.esecuzione.GiocoExtra = conExtra ? 2 : 1;
  s.notifiche.Segnala(CambioPronostico);
}

void AvvisoErroreScrittura(Stato& s, int numero) {
  Avviso a;
  a.codice = 113;
  // 75 is also the general file error, so the folder's lock is asked as well; if it is still ours,
  // the notice falls through to the numbered one.
  if (numero == 75 && s.dati.Strato().CartellaNostra() != 0) {
    // The lock refused the save: "Errore 75" would not say that another copy holds the folder.
    a.titolo = "Salvataggio non fatto:";
    a.righe[0] = "La cartella dei dati e ora di un'altra copia del programma:";
    a.righe[1] = s.dati.Radice().string();
    a.righe[2] = "il blocco della cartella e perso, il salvataggio non e stato fatto.";
    a.righe[3] = "Chiudere questa copia del programma.";
  } else if (numero == 61) {
    a.titolo = "Disco pieno:";
    a.righe[2] = "Spazio sul disco esaurito elaborazione interrotta";
  } else {
    a.titolo = "Errore:";
    a.righe[0] = "Errore  imprevisto  N° = " + TestoNumeroSenzaCoda(numero);
  }
  MostraAvviso(s, a);
}

bool AvvisoInsiemeNonLetto(Stato& s, const VersionePrecedente& insieme) {
  return AvvisoInsiemeNonLetto(s, insieme.NonLetto());
}

bool AvvisoInsiemeNonLetto(Stato& s, const FileNonLeggibile& f) {
  if (f.errore == 0) return false;
  // Named as the readers name the data folder's files; one outside it by its whole path.
  const std::filesystem::path intero = f.file.lexically_normal();
  const std::filesystem::path rel = intero.lexically_relative(s.dati.Radice().lexically_normal());
  // With root /d, /d/garv/varie.csv is shown as garv/varie.csv, while /e/x becomes ../e/x and is
  // shown whole. An empty result means no relative path exists, as between two drives.
  const bool nostro = !rel.empty() && *rel.begin() != "..";
  MostraAvviso(s, AvvisoFileNonLetto(nostro ? rel.generic_string() : intero.string(), f.errore));
  return true;
}

void AvvisoErroreImprevisto(Stato& s, const std::string& cosa, const std::string& motivo) {
  MostraAvviso(s, {113, "Errore:", {"Errore imprevisto:", cosa, motivo, ""}});
}

void AvvisoCartellaSolaLettura(Stato& s, const std::filesystem::path& cartella, bool sviluppo) {
  MostraAvviso(s, {113,
                   "Errore:",
                   {"La cartella dei dati e di sola lettura:", cartella.string(),
                    sviluppo ? "le colonne che non stanno in memoria non si possono sviluppare."
                             : "le colonne che non stanno in memoria non si possono caricare.",
                    ""}});
}

void FileNonLetto(Stato& s, const std::string& rel, int errore) {
  // Keeps one entry per name: a second failure shows its own errno, but the list retains the
  // first, which SalvabileOAvviso repeats.
  if (SalvabileSopra(s, rel)) s.esecuzione.FileNonLetti.emplace_back(rel, errore);
  MostraAvviso(s, AvvisoFileNonLetto(rel, errore));
}

void FileLetto(Stato& s, const std::string& rel) {
  std::erase_if(s.esecuzione.FileNonLetti, [&](const auto& f) { return f.first == rel; });
}

bool SalvabileSopra(const Stato& s, const std::string& rel) {
  const auto& n = s.esecuzione.FileNonLetti;
  return std::none_of(n.begin(), n.end(), [&](const auto& f) { return f.first == rel; });
}

bool SalvabileOAvviso(Stato& s, const std::string& rel) {
  for (const auto& [nome, errore] : s.esecuzione.FileNonLetti)
    if (nome == rel) {
      MostraAvviso(s, AvvisoFileNonLetto(rel, errore));
      return false;
    }
  return true;
}

bool ApriFileDati(Stato& s, LettoreTesto& f, const std::string& rel, std::uintmax_t massimo,
                  Riscrittura r) {
  if (f.Apri(s.dati.Percorso(rel), massimo, s.dati.Strato())) {
    // What it filled is the file's again.
    if (r == Riscrittura::Si) FileLetto(s, rel);
    return true;
  }
  // A file that is merely missing ends here with no notice and no entry in the list.
  if (!f.Illeggibile()) return false;
  if (r == Riscrittura::Si)
    FileNonLetto(s, rel, f.Errore());
  else
    MostraAvviso(s, AvvisoFileNonLetto(rel, f.Errore()));
  return false;
}

void IgnoraProssimoClickTabellone(Stato& s) { s.esecuzione.ClickTabelloneDaIgnorare = true; }

bool DomandaSiNo(Stato& s, const std::string& titolo, const std::string& testo) {
  // Short-circuits to no without a handler; 6 and 7 are stored so that code reading CodiceAvviso
  // sees the same answer as the return value.
  const bool si = s.avvisi && s.avvisi->ChiediSiNo(titolo, testo);
  s.esecuzione.CodiceAvviso = si ? 6 : 7;
  return si;
}

void ScegliNumeriSpoglio(Stato& s, int numeri) {
  // Clamped before narrowing: 300 becomes 6, where a bare cast to eight bits would give 44.
  s.spoglio.NumeriSpoglio = static_cast<std::uint8_t>(std::clamp(numeri, 0, 6));
}

void SegnaMusicaAperta(Stato& s, bool aperta) {
  s.comandi.MusicaAperta = aperta;
  s.notifiche.Segnala(CambioComandi);
}

void RicordaFisseRidotto(Stato& s, std::int32_t fisse) { s.comandi.FisseRidotto = fisse; }

void ChiediArresto(Stato& s, std::uint8_t codice) { s.esecuzione.CalcoloAnnullato = codice; }

void AzzeraArresto(Stato& s) { s.esecuzione.CalcoloAnnullato = 0; }

void InterrompiElaborazione(Stato& s) {
  // Two requests: 200 ends the recalculation loop that meets it, and the default code 1 stops the
  // run itself.
  s.esecuzione.ChiusuraRichiesta = 200;
  ChiediArresto(s);
}

// Saves the earlier flag before setting 1, so scopes can nest: the inner one puts back 1 and only
// the outer one returns it to 0.
CorsaCalcolo::CorsaCalcolo(Stato& s) : s_(s), prima_(s.esecuzione.CalcoloInCorso) {
  s_.esecuzione.CalcoloInCorso = 1;
  s_.notifiche.Segnala(CambioCalcolo);
}

CorsaCalcolo::~CorsaCalcolo() {
  s_.esecuzione.CalcoloInCorso = prima_;
  s_.notifiche.Segnala(CambioCalcolo);
}

void AvviaChiusura(Stato& s) {
  s.esecuzione.ChiusuraRichiesta = 100;
  s.esecuzione.ClickTabelloneDaIgnorare = false;
}

void SegnaModificheNonSalvate(Stato& s) {
  s.esecuzione.ModificheNonSalvate = 1;
  s.notifiche.Segnala(CambioTesti);
}

void MemorizzaPosizioneFinestra(Stato& s, int indice, std::int32_t x, std::int32_t y) {
  // Both cells of the pair must fit: with 121 entries the last accepted index is 119, which writes
  // 119 and 120.
  if (indice < 0 || indice + 1 >= static_cast<int>(s.PosizioniFinestre.size())) return;
  s.PosizioniFinestre[static_cast<std::size_t>(indice)] = x;
  s.PosizioniFinestre[static_cast<std::size_t>(indice) + 1] = y;
}

void ScegliChiudiAllApertura(Stato& s, bool chiudi) {
  s.PosizioniFinestre[kPosizioneChiudiAllApertura] = chiudi ? 1 : 0;
}

bool ChiudiAllApertura(Stato& s) {
  std::int32_t& v = s.PosizioniFinestre[kPosizioneChiudiAllApertura];
  // The correction is written back through the reference, so a stored 5 becomes 1 in the table
  // too; this is why the state is not const.
  if (v > 1 || v < 0) v = 1;
  return v == 1;
}

bool LavoroInCorso(const Stato& s) {
  return s.esecuzione.SviluppoInCorso == 1 || s.sistemi.OperazioneColonneInCorso;
}

}  // namespace zef
