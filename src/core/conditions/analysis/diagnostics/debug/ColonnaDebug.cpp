#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"

#include <algorithm>

#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/Misure.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

struct RigaDebug {
  std::string etichetta;
  int condizione = 0;
};

const std::array<RigaDebug, kRigheDebug + 1>& Righe() {
  static const std::array<RigaDebug, kRigheDebug + 1> r = [] {
    std::array<RigaDebug, kRigheDebug + 1> t{};
    for (const DescrittoreCondizione& d : CatalogoCondizioni())
      if (d.RigaDebug >= 1 && d.RigaDebug <= kRigheDebug)
        t[static_cast<size_t>(d.RigaDebug)] = {d.EtichettaDebug, d.Numero};
    return t;
  }();
  return r;
}

// Left-aligned in a field of w characters: padded with blanks or cut. Counted in characters of
// the code page the file is written in.
std::string Campo(const std::string& utf8, size_t w) {
  std::string t = Cp1252DaUtf8(utf8);
  t.resize(w, ' ');
  return Utf8DaCp1252(t);
}

}  // namespace

const std::string& EtichettaDebug(int k) {
  return Righe()[static_cast<size_t>(std::clamp(k, 0, kRigheDebug))].etichetta;
}

int CondizioneDebug(int k) {
  return Righe()[static_cast<size_t>(std::clamp(k, 0, kRigheDebug))].condizione;
}

NumeriDebug LeggiColonnaDebug(Stato& s) {
  NumeriDebug n{};
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  LettoreTesto r;
  if (!ApriFileDati(s, r, kFileColonnaDebug, 1u << 20, Riscrittura::Si)) return n;
  for (int x = 1; x <= N && !r.FineFile(); ++x) {
    const auto v = r.LeggiIntero();
    n[static_cast<size_t>(x)] = v && *v >= 1 && *v <= N ? static_cast<int32_t>(*v) : 0;
  }
  return n;
}

bool ScriviColonnaDebug(const Stato& s, const NumeriDebug& n) {
  // The close saves it: a file the opening could not read keeps what it holds.
  if (!SalvabileSopra(s, kFileColonnaDebug)) return false;
  ScrittoreTesto w;
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  for (int x = 1; x <= N; ++x) w.Numero(n[static_cast<size_t>(x)]);
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileColonnaDebug));
}

int ContaScelti(const NumeriDebug& n) {
  return static_cast<int>(std::count(n.begin() + 1, n.end(), 1));
}

std::optional<std::array<int64_t, kRigheDebug + 1>> ValoriColonnaDebug(
    const Stato& s, const NumeriDebug& n, const std::array<int32_t, 91>& ritardi) {
  ColonnaInEsame c{};
  int k = 0;
  for (int x = 1; x <= 90; ++x)
    if (n[static_cast<size_t>(x)] >= 1) {
      if (++k > 6) return std::nullopt;
      c[static_cast<size_t>(k)] = x;
    }
  if (k != 6) return std::nullopt;
  const ContestoControlli ctx = ContestoMisure(s);
  std::array<int64_t, kRigheDebug + 1> v{};
  for (int r = 1; r <= kRigheDebug; ++r) {
    const DescrittoreCondizione& d = Condizione(CondizioneDebug(r));
    // The window's own delays of the archive in play, read when it opened, and its own mean gap;
    // every other row is the condition's measure.
    v[static_cast<size_t>(r)] = d.Misura == "SommaRitardi" ? SommaRitardi(c, ritardi)
                                : d.Misura == "DistanzaMedia"
                                    ? DistanzaMediaRidotta(c)
                                    : ValoreCondizione(d.Numero, c, ctx).value_or(0);
  }
  return v;
}

std::string TestoEsportazioneDebug(const TestiDebug& etichette, const TestiDebug& valori) {
  std::string t;
  for (int k = 1; k <= kRigheDebug; ++k)
    t += Campo(etichette[static_cast<size_t>(k)], 35) + Campo(valori[static_cast<size_t>(k)], 8) +
         "\r\n";
  return t;
}

bool EsportaDebugTesto(const Stato& s, const std::filesystem::path& p, const TestiDebug& etichette,
                       const TestiDebug& valori) {
  return ScriviFileSicuro(s.dati.Strato(), p,
                          Cp1252DaUtf8(TestoEsportazioneDebug(etichette, valori)));
}

std::vector<std::string> RigheFoglioDebug(const NumeriDebug& n, int NumeriGioco,
                                          const TestiDebug& etichette, const TestiDebug& valori) {
  std::string numeri = "-";
  for (int x = 1; x <= std::clamp(NumeriGioco, 1, 90); ++x)
    if (n[static_cast<size_t>(x)] >= 1) numeri += TestoNumeroSenzaCoda(x) + " -";
  std::vector<std::string> r = {"", std::string(35, ' ') + "DEBUG", "",
                                std::string(24, ' ') + numeri, ""};
  for (int i = 1; i <= 25; ++i) {
    std::string riga;
    for (int k : {i, i + 25, i + 50})
      riga +=
          Campo(etichette[static_cast<size_t>(k)], 25) + Campo(valori[static_cast<size_t>(k)], 6);
    r.push_back(riga);
  }
  return r;
}

}  // namespace zef
