#include "core/archive/Archivio.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/archive/StatisticheArchivio.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"
#include "core/systems/FileSistema.h"

namespace zef {

namespace {

int DueCifre(std::string_view r, size_t da) {
  if (da + 2 > r.size()) return -1;
  const char a = r[da], b = r[da + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

std::string DueCifreTesto(int v) {
  return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

std::string TroncaA(std::string s, size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

std::string Pulisci(std::string s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

std::string Campo(const std::string& testo, size_t larghezza) {
  std::string t = Pulisci(testo);
  t.resize(larghezza, ' ');
  return t;
}

}  // namespace

std::optional<Estrazione> LeggiRigaArchivio(std::string_view riga, int massimo) {
  if (riga.size() < kLunghezzaRigaArchivio) return std::nullopt;
  Estrazione e;
  for (int k = 0; k < 6; ++k) {
    const int v = DueCifre(riga, static_cast<size_t>(3 * k));
    if (v < 1 || v > massimo) return std::nullopt;
    if (k > 0 && v <= e.numeri[k - 1]) return std::nullopt;
    if (k < 5 && riga[static_cast<size_t>(3 * k + 2)] != '-') return std::nullopt;
    e.numeri[k] = static_cast<std::uint8_t>(v);
  }
  const int b = DueCifre(riga, 17);
  if (b < 0 || b > 90) return std::nullopt;
  e.bonus = static_cast<std::uint8_t>(b);
  e.data = std::string(riga.substr(19, 10));
  return e;
}

std::string RigaArchivio(const Estrazione& e) {
  std::string r;
  for (int k = 0; k < 6; ++k) {
    if (k > 0) r += '-';
    r += DueCifreTesto(e.numeri[k]);
  }
  return r + DueCifreTesto(e.bonus) + e.data;
}

namespace {

void Righe(LettoreTesto& t, std::vector<std::string>& righe, std::size_t massimo) {
  while (righe.size() < massimo) {
    auto r = t.LeggiRiga();
    if (!r) break;
    righe.push_back(std::move(*r));
  }
}

}  // namespace

bool LeggiRigheFile(const Stato& s, const std::string& rel, std::vector<std::string>& righe,
                    std::size_t massimo) {
  righe.clear();
  LettoreTesto t;
  if (!t.Apri(s.dati.Percorso(rel), kMassimoFileArchivio, s.dati.Strato())) return false;
  Righe(t, righe, massimo);
  return true;
}

bool LeggiRigheDati(Stato& s, const std::string& rel, std::vector<std::string>& righe,
                    std::size_t massimo, Riscrittura r, bool* nonLetto) {
  righe.clear();
  LettoreTesto t;
  const bool letto = ApriFileDati(s, t, rel, kMassimoFileArchivio, r);
  if (nonLetto) *nonLetto = !letto && t.Illeggibile();
  if (!letto) return false;
  Righe(t, righe, massimo);
  return true;
}

bool ScriviRigheFile(const Stato& s, const std::string& rel,
                     const std::vector<std::string>& righe) {
  std::string testo;
  for (const std::string& r : righe) {
    testo += r;
    testo += "\r\n";
  }
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(rel), Cp1252DaUtf8(testo));
}

bool RiscriviArchivio(Stato& s, std::int64_t saltate, const std::vector<RigaEditorArchivio>& righe,
                      FileNonLeggibile* nonLetto) {
  std::vector<std::string> archivio;
  // No archive yet: the editor's rows start it.
  std::error_code assente;
  const bool nuovo = !std::filesystem::exists(s.dati.Percorso(kFileArchivio), assente) && !assente;
  if (!nuovo && !LeggiRigheDati(s, kFileArchivio, archivio,
                                static_cast<std::size_t>(std::max<std::int64_t>(saltate, 0))))
    return false;
  if (saltate < 0 || static_cast<std::int64_t>(archivio.size()) < saltate) return false;
  std::vector<std::string> scritto;
  scritto.reserve(archivio.size() + righe.size());
  for (std::string& r : archivio) scritto.push_back(TroncaA(std::move(r), 31));
  for (const RigaEditorArchivio& g : righe)
    scritto.push_back(Pulisci(Campo(g.numeri, 17) + Campo(g.bonus, 2) + Campo(g.data, 10)));
  // The whole new archive goes to the work copy first; the rename replaces the archive at once.
  if (!ScriviRigheFile(s, kFileArchivioLavoro, scritto)) return false;
  VersionePrecedente prima(s.dati.Strato(), ArchivioESistema(s));
  std::error_code ec;
  if (!prima.Errore())
    ec = s.dati.Strato().Rinomina(s.dati.Percorso(kFileArchivioLavoro),
                                  s.dati.Percorso("garv") / "archivio.cna");
  if (prima.Errore() || ec) {
    // Through the layer, as every removal: one that fails leaves a hidden temporary file that the
    // next start's repair removes; the archive is untouched either way.
    s.dati.Strato().Rimuovi(s.dati.Percorso(kFileArchivioLavoro));
    if (nonLetto) *nonLetto = prima.NonLetto();
    return false;
  }
  if (ScriviArchivioComeSistema(s, nullptr) && prima.Conferma()) return true;
  if (nonLetto) *nonLetto = prima.NonLetto();
  return false;
}

std::vector<std::filesystem::path> ArchivioESistema(const Stato& s) {
  return {s.dati.Percorso(kFileArchivio), s.dati.Percorso("kvz/archivio.cna"),
          s.dati.Percorso("kvz/archivio.sse")};
}

bool ConvertiArchivioInSistema(Stato& s, std::int64_t* scartate, FileNonLeggibile* nonLetto) {
  // The two files go together: a failure or a kill before the settings file is in place leaves
  // the previous pair.
  VersionePrecedente prima(
      s.dati.Strato(), {s.dati.Percorso("kvz/archivio.cna"), s.dati.Percorso("kvz/archivio.sse")});
  if (!prima.Errore() && ScriviArchivioComeSistema(s, scartate) && prima.Conferma()) return true;
  if (nonLetto) *nonLetto = prima.NonLetto();
  return false;
}

bool ScriviArchivioComeSistema(Stato& s, std::int64_t* scartate) {
  std::vector<std::string> archivio;
  if (!LeggiRigheDati(s, kFileArchivio, archivio)) return false;
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  std::string colonne;
  std::int64_t n = 0, scarti = 0;
  for (const std::string& r : archivio) {
    if (n >= 1'000'000) break;
    // A line that is no draw would make the whole system unreadable: it is left out.
    if (!LeggiRigaArchivio(r, N)) {
      ++scarti;
      continue;
    }
    // The archive's own two-character fields, zero padding kept, each followed by a blank.
    for (size_t k = 0; k < 6; ++k) colonne += r.substr(k * 3, 2) + " ";
    colonne += "\r\n";
    ++n;
  }
  if (scartate) *scartate = scarti;
  if (!ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso("kvz/archivio.cna"), colonne))
    return false;
  // Header (the count as the integral, in-memory and total columns, every other value 0), the
  // forecast with every number in play, and the description: nothing else.
  ScrittoreTesto w;
  for (int k = 1; k <= 20; ++k) w.Testo(TestoNumero(k == 6 || k == 8 || k == 9 ? n : 0));
  w.FineRiga();
  for (int x = 1; x <= N; ++x) w.Testo(TestoNumero(1));
  w.FineRiga();
  w.Riga("Sistema Colonnare");
  return w.Salva(s.dati.Strato(), s.dati.Percorso("kvz/archivio.sse"));
}

std::array<std::int32_t, 91> RitardiNumeri(const Stato& s) {
  std::array<std::int32_t, 91> rit{};
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  for (const Estrazione& e : EstrazioniCondivise(s, kFileArchivioInGioco)->Estrazioni) {
    for (int x = 1; x <= N; ++x) ++rit[static_cast<size_t>(x)];
    for (std::uint8_t x : e.numeri) rit[x] = 0;
  }
  return rit;
}

void CalcolaRitardiNumeri(Stato& s) { s.archivio.RitardoCorrente = RitardiNumeri(s); }

void AmbataC(Stato& s) {
  auto& rit = s.archivio.RitardoAmbata;
  rit.fill(0);
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  const auto letto = EstrazioniCondivise(s, kFileArchivioInGioco);
  if (!letto->Letto) {
    // Read again only to say why: the shared parse keeps no error.
    std::vector<std::string> righe;
    LeggiRigheDati(s, kFileArchivioInGioco, righe);
    return;
  }
  for (const Estrazione& e : EstrazioniUltimeRighe(*letto, kFinestraRitardi)) {
    for (int x = 1; x <= N; ++x) ++rit[static_cast<size_t>(x)];
    for (std::uint8_t x : e.numeri) rit[x] = 0;
  }
}

}  // namespace zef
