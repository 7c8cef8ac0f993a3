/*
 * Keeps the last win distribution together with a hash of the system it was computed for, and
 * turns distribution rows into a text report or a spreadsheet. Saving stores rows and hash as a
 * pair; reading back computes the hash again and hands the rows over only when the two agree. Both
 * reports share the headings and the test for separator rows, so they show the same structure. The
 * text is converted to Windows-1252 only when it is written.
 */
#include "core/analysis/RapportoDistribuzione.h"

#include <algorithm>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// A row whose first text is empty or all spaces counts as a separator even without the flag, since
// all_of is true on an empty range. The reports then ignore its other cells.
bool Separatore(const RigaDistribuzioneVincite& r) {
  if (r.Separatore) return true;
  const std::string& t = r.Testi[0];
  return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

}  // namespace

const std::array<std::string, 8>& IntestazioniDistribuzione() {
  static const std::array<std::string, 8> kTesti{
      "Numeri Indovinati", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};
  return kTesti;
}

std::uint64_t ImprontaSistema(const Stato& s, const std::array<std::uint8_t, 91>& pronostico) {
  // FNV-1a over the played numbers and the columns in memory.
  std::uint64_t h = 1469598103934665603ull;
  // Each byte is mixed into the running value, so order matters: the same columns rearranged count
  // as another system.
  auto aggiungi = [&h](std::uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  };
  for (std::uint8_t st : pronostico) aggiungi(static_cast<std::uint8_t>(st));
  const DepositoColonne& d = s.colonne;
  // Capped by the rows allocated and floored at 0; rows are numbered from 1, so row 0 is not read.
  const std::int32_t n = std::max(0, std::min(d.ColonneInMemoria, d.RigheAllocate()));
  for (std::int32_t r = 1; r <= n; ++r)
    for (int j = 0; j < 6; ++j) aggiungi(d.Riga(r)[j]);
  // The total goes in from its lowest byte up, whatever the machine's byte order, and brings in
  // columns that are counted but not held in memory.
  for (int i = 0; i < 8; ++i) aggiungi(static_cast<std::uint8_t>(d.ColonneTotali >> (8 * i)));
  return h;
}

void SalvaDistribuzione(const Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                        DistribuzioneTenuta& t,
                        const std::vector<RigaDistribuzioneVincite>& righe) {
  // Returns before touching t, so the rows and hash of an earlier run stay paired.
  if (righe.size() > 99) return;
  t.Righe = righe;
  t.Impronta = ImprontaSistema(s, pronostico);
}

bool DistribuzioneSalvata(const Stato& s, const std::array<std::uint8_t, 91>& pronostico,
                          const DistribuzioneTenuta& t,
                          std::vector<RigaDistribuzioneVincite>& righe) {
  // Testing for no rows first spares hashing every column when nothing is kept. On false, righe
  // stays as the caller passed it.
  if (t.Righe.empty() || t.Impronta != ImprontaSistema(s, pronostico)) return false;
  righe = t.Righe;
  return true;
}

std::string RigaVersione() {
  return "KVZ-Sambrello   Zefiranto   Versione: " + std::to_string(ZEF_VERSIONE_MAJOR) + "." +
         std::to_string(ZEF_VERSIONE_MINOR) + "." + std::to_string(ZEF_VERSIONE_REVISION);
}

std::string TestoRapportoDistribuzione(const std::vector<RigaDistribuzioneVincite>& righe) {
  std::string t =
      RigaVersione() + "\r\n\r\n" + std::string(47, ' ') + "Distribuzione Vincite\r\n \r\n";
  std::string intestazione;
  for (const std::string& c : IntestazioniDistribuzione()) intestazione += CampoFisso(c, 15);
  t += intestazione + "\r\n";
  for (const RigaDistribuzioneVincite& r : righe) {
    if (Separatore(r)) {
      t += std::string(169, '-') + "\r\n";
      continue;
    }
    for (const std::string& c : r.Testi) t += CampoFisso(c, 15);
    t += "\r\n";
  }
  return t;
}

FoglioCalcolo FoglioRapportoDistribuzione(const std::vector<RigaDistribuzioneVincite>& righe) {
  std::vector<std::vector<std::string>> griglia;
  griglia.reserve(righe.size() + 1);
  const auto& intestazioni = IntestazioniDistribuzione();
  griglia.emplace_back(intestazioni.begin(), intestazioni.end());
  for (const RigaDistribuzioneVincite& r : righe) {
    if (Separatore(r))
      griglia.emplace_back(8, std::string(8, '-'));
    else
      griglia.emplace_back(r.Testi.begin(), r.Testi.end());
  }
  return FoglioRapportoExcel(griglia, {.Colonne = 8,
                                       .LarghezzaColonne = 12,
                                       .UltimaRigaFormattata = 1432,
                                       .RigheDati = 250,
                                       .ColonneTesto = {}});
}

bool ScriviRapportoDistribuzione(const StratoFile& strato, const std::filesystem::path& file,
                                 const std::vector<RigaDistribuzioneVincite>& righe,
                                 std::string* errore) {
  return ScriviFileSicuro(strato, file, Cp1252DaUtf8(TestoRapportoDistribuzione(righe)), errore);
}

}  // namespace zef
