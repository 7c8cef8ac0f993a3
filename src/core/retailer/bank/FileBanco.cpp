#include "core/retailer/bank/FileBanco.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/state/Stato.h"
#include "core/systems/CaricaSistema.h"

namespace zef {

namespace {

// Registers and work files hold at most a few thousand blocks; anything far larger is damage.
constexpr std::uintmax_t kMassimoFileBlocchi = 64u << 20;

std::string Righe(const std::vector<std::string>& righe) {
  std::string t;
  for (const std::string& r : righe) {
    t += r;
    t += "\r\n";
  }
  return t;
}

FileBlocchi Dividi(LettoreTesto& t) {
  FileBlocchi f;
  while (!t.FineFile()) {
    auto r = t.LeggiRiga();
    if (!r) break;
    if (SenzaBordi(*r) == "***") f.blocchi.emplace_back();
    if (f.blocchi.empty())
      f.prima.push_back(*r);
    else
      f.blocchi.back().push_back(*r);
  }
  return f;
}

}  // namespace

std::string SenzaBordi(const std::string& r) {
  const auto a = r.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return r.substr(a, r.find_last_not_of(" \t") - a + 1);
}

std::string FileConcorso(std::int32_t concorso) {
  return "giocate/c" + std::to_string(concorso) + ".cna";
}

std::vector<std::string> RigheBlocco(const BloccoBanco& b) {
  std::vector<std::string> r{"***", {}, b.tipo, b.costo, b.data, b.ora, {}};
  for (int x = 1; x <= 49; ++x) r[1] += TestoNumero(b.stati[static_cast<std::size_t>(x)]);
  for (std::int64_t v : b.valori) r[6] += TestoNumero(v);
  r.insert(r.end(), b.corpo.begin(), b.corpo.end());
  return r;
}

std::string RigaPannelloBanco(const std::vector<int>& numeri) {
  std::string t;
  for (int n : numeri)
    if (n != 0) t += TestoNumero(n);
  return t + TestoNumero(0);
}

std::string RigaColonnaBanco(const Colonna6& c) {
  std::string t;
  for (std::uint8_t n : c) {
    char b[8];
    std::snprintf(b, sizeof b, "%-3d", static_cast<int>(n));
    t += b;
  }
  return t;
}

FileBlocchi DividiBlocchi(const std::string& testo) {
  LettoreTesto t;
  t.DaTesto(testo);
  return Dividi(t);
}

std::optional<FileBlocchi> LeggiFileBlocchi(Stato& s, const std::string& rel, int* numero) {
  LettoreTesto t;
  const bool letto = ApriFileDati(s, t, rel, kMassimoFileBlocchi, Riscrittura::No);
  if (numero) *numero = t.Errore();
  if (!letto) return std::nullopt;
  return Dividi(t);
}

std::optional<std::vector<std::string>> BloccoGenerato(Stato& s, std::int32_t r) {
  const auto percorso = s.dati.Percorso(kFileSchedineGenerate);
  LettoreTesto t;
  int numero = 0;
  if (!t.Apri(percorso, kMassimoFileBlocchi, s.dati.Strato(), &numero)) {
    // No file is no system; a file there that cannot be read is said, not taken for none.
    std::error_code ec;
    if (t.Illeggibile())
      MostraAvviso(s, AvvisoFileNonLetto(kFileSchedineGenerate, numero));
    else if (std::filesystem::exists(percorso, ec))
      AvvisoErroreScrittura(s, NumeroErroreFile(numero));
    return std::nullopt;
  }
  auto f = Dividi(t);
  if (r < 1 || static_cast<std::size_t>(r) > f.blocchi.size()) return std::nullopt;
  return f.blocchi[static_cast<std::size_t>(r - 1)];
}

bool ScriviCedolinaBanco(Stato& s, const std::vector<std::string>& blocco, int* numero) {
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(kFileDatiCedolinaBanco),
                          Cp1252DaUtf8(Righe(blocco)), nullptr, numero);
}

bool AccodaRegistro(Stato& s, std::int32_t concorso, const std::vector<std::string>& blocco) {
  const auto percorso = s.dati.Percorso(FileConcorso(concorso));
  // A counter that could not be read would number this play again.
  if (!SalvabileOAvviso(s, FileNumeroProgressivo(concorso))) return false;
  std::string prima;
  std::error_code ec;
  if (std::filesystem::exists(percorso, ec)) {
    int errore = 0;
    auto byte = LeggiFileIntero(percorso, kMassimoFileBlocchi, s.dati.Strato(), &errore);
    // A register that exists but cannot be read is not overwritten: its blocks would be lost.
    if (!byte) {
      MostraAvviso(s, AvvisoFileNonLetto(FileConcorso(concorso), errore ? errore : EIO));
      return false;
    }
    // The earlier lines stay byte for byte, whoever wrote them; only a last line left open is
    // closed, so that the new block starts a line of its own.
    prima = std::move(*byte);
    if (!prima.empty() && prima.back() != '\n' && prima.back() != '\r') prima += "\r\n";
  }
  // The register and the counter change together: a counter left behind would number the next
  // plays again, one gone ahead would skip numbers of plays never registered.
  VersionePrecedente coppia(s.dati.Strato(),
                            {percorso, s.dati.Percorso(FileNumeroProgressivo(concorso))});
  if (coppia.Errore()) {
    if (!AvvisoInsiemeNonLetto(s, coppia))
      AvvisoErroreScrittura(s, NumeroErroreFile(coppia.Errore()));
    return false;
  }
  // A register an editor saved as marked UTF-8 takes the block in UTF-8: it still reads whole.
  const bool utf8 = prima.starts_with("\xEF\xBB\xBF") && Utf8Valido(prima);
  const std::string nuovo = utf8 ? Righe(blocco) : Cp1252DaUtf8(Righe(blocco));
  int numero = 0;
  if (!ScriviFileSicuro(s.dati.Strato(), percorso, prima + nuovo, nullptr, &numero)) {
    AvvisoErroreScrittura(s, NumeroErroreFile(numero));
    return false;
  }
  if (!ScriviNumeroProgressivo(s, concorso)) return false;  // it gave its notice
  if (!coppia.Conferma()) {
    if (!AvvisoInsiemeNonLetto(s, coppia)) AvvisoErroreScrittura(s, 75);
    return false;
  }
  return true;
}

EsitoStampaBanco StampaERegistra(Stato& s, std::int32_t r, bool sistemaIntero,
                                 const std::function<bool()>& stampa) {
  auto blocco = BloccoGenerato(s, r);
  if (!blocco) return EsitoStampaBanco::NessunSistema;
  int numero = 0;
  // The receipt prints from the hand-off: an old one would be another system's.
  if (sistemaIntero && !ScriviCedolinaBanco(s, *blocco, &numero)) {
    AvvisoErroreScrittura(s, NumeroErroreFile(numero));
    return EsitoStampaBanco::StampaFallita;
  }
  if (stampa && !stampa()) return EsitoStampaBanco::StampaFallita;
  if (!sistemaIntero) return EsitoStampaBanco::Stampato;
  return AccodaRegistro(s, s.opzioni.NumeroConcorso, *blocco)
             ? EsitoStampaBanco::Registrato
             : EsitoStampaBanco::RegistroNonScritto;
}

bool EliminaSistemaConcorso(Stato& s, std::int32_t concorso, std::int32_t blocco) {
  auto f = LeggiFileBlocchi(s, FileConcorso(concorso));
  if (!f || blocco < 1 || static_cast<std::size_t>(blocco) > f->blocchi.size()) return false;
  f->blocchi.erase(f->blocchi.begin() + (blocco - 1));
  std::string t = Righe(f->prima);
  for (const auto& b : f->blocchi) t += Righe(b);
  return ScriviFileSicuro(s.dati.Strato(), s.dati.Percorso(FileConcorso(concorso)),
                          Cp1252DaUtf8(t));
}

bool LeggiPronosticoFinestra(Stato& s, PronosticoBanco& p) {
  LettoreTesto t;
  if (!ApriFileDati(s, t, kFilePronosticoFinestra, 1 << 20, Riscrittura::Si)) return false;
  PronosticoBanco letto = p;
  int fisse = 0;
  for (int k = 1; k <= 90 && !t.FineFile(); ++k) {
    auto v = t.LeggiIntero();
    const std::int64_t x = v.value_or(0);
    letto[static_cast<std::size_t>(k)] = x < 0 || x > 2 ? 0 : static_cast<std::int32_t>(x);
    fisse += letto[static_cast<std::size_t>(k)] == 2;
  }
  if (fisse > 3) letto.fill(0);
  p = letto;
  return true;
}

bool SalvaPronosticoFinestra(Stato& s, const PronosticoBanco& p) {
  // The close's save keeps a forecast the opening could not read.
  if (!SalvabileSopra(s, kFilePronosticoFinestra)) return true;
  ScrittoreTesto w;
  for (int k = 1; k <= 90; ++k) w.Numero(p[static_cast<std::size_t>(k)]);
  int numero = 0;
  if (w.Salva(s.dati.Strato(), s.dati.Percorso(kFilePronosticoFinestra), nullptr, &numero))
    return true;
  AvvisoErroreScrittura(s, NumeroErroreFile(numero));
  return false;
}

std::string RigaPronosticoSistema(const std::array<std::uint8_t, 91>& segni) {
  std::string t;
  for (int k = 1; k <= 90; ++k) t += TestoNumero(segni[static_cast<std::size_t>(k)]);
  return t;
}

std::optional<std::array<std::int32_t, 91>> LeggiPronosticoSistema(Stato& s, std::int32_t r) {
  LettoreTesto t;
  // Told, not kept from the save: the next generation writes the file anew.
  if (r < 1 || !ApriFileDati(s, t, kFilePronosticoBanco, kMassimoFileBlocchi, Riscrittura::No))
    return std::nullopt;
  for (std::int32_t i = 1; i < r; ++i)
    if (t.FineFile() || !t.LeggiRiga()) return std::nullopt;
  if (t.FineFile()) return std::nullopt;
  auto riga = t.LeggiRiga();
  if (!riga) return std::nullopt;
  LettoreTesto v;
  v.DaTesto(*riga);
  std::array<std::int32_t, 91> out{};
  for (int k = 1; k <= 90 && !v.FineFile(); ++k) {
    const std::int64_t x = v.LeggiIntero().value_or(0);
    out[static_cast<std::size_t>(k)] = x < 0 || x > 2 ? 0 : static_cast<std::int32_t>(x);
  }
  return out;
}

}  // namespace zef
