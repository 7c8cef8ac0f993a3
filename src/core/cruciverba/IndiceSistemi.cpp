#include "core/cruciverba/IndiceSistemi.h"

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/base/ScritturaSicura.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// Two numbers of one print statement separated by a comma: the second starts at the next zone.
std::string DueNumeri(std::int64_t a, std::int64_t b) {
  std::string r = TestoNumero(a);
  AllaZonaSeguente(r);
  return r + TestoNumero(b);
}

}  // namespace

std::string RigaMarcatoreIndice(int passo) { return DueNumeri(passo * 1000, 0); }

std::string RigaVoceIndice(int numero, std::int64_t colonneDopo) {
  return DueNumeri(numero, colonneDopo);
}

std::string TestoTrattoIndice(const std::string& descrizione, int semplici, int fisse) {
  return CampoFisso(descrizione, 45) + "Numeri " + CampoFisso(std::to_string(semplici), 2) + " + " +
         TestoNumeroSenzaCoda(fisse) + " Fisse     ";
}

std::optional<IndiceSistemi> IndiceDaTesto(std::string_view testo) {
  LettoreTesto f;
  f.DaTesto(std::string(testo));
  IndiceSistemi r;
  std::int64_t ultima = 0;
  while (!f.FineFile()) {
    auto a = f.LeggiIntero();
    if (!a) return std::nullopt;
    if (f.FineFile()) {
      // A lone blank line at the end is no entry.
      if (*a == 0) break;
      return std::nullopt;
    }
    auto b = f.LeggiIntero();
    if (!b) return std::nullopt;
    if (*a >= 1000) {
      const int passo = static_cast<int>(*a / 1000);
      const int atteso = r.passi.empty() ? 1 : r.passi.back() + 1;
      if (*a % 1000 != 0 || passo != atteso || passo > 8 || *b != 0) return std::nullopt;
      r.passi.push_back(passo);
      continue;
    }
    if (r.passi.empty() || *a < 0 || *a > 26 || *b <= ultima + 1) return std::nullopt;
    VoceIndice v;
    v.passo = r.passi.back();
    v.numero = static_cast<int>(*a);
    v.prima = ultima + 1;
    v.ultima = *b - 1;
    ultima = v.ultima;
    auto riga = f.LeggiRiga();
    v.testo = riga ? *riga : std::string();
    r.voci.push_back(std::move(v));
  }
  return r;
}

std::optional<IndiceSistemi> LeggiIndiceSistemi(Stato& s, bool* nonLetto) {
  int errore = 0;
  auto testo =
      LeggiFileIntero(s.dati.Percorso(kFileIndiceCruciverba), 64u << 20, s.dati.Strato(), &errore);
  if (nonLetto) *nonLetto = !testo && ErroreDiLettura(errore);
  if (!testo) {
    if (ErroreDiLettura(errore)) MostraAvviso(s, AvvisoFileNonLetto(kFileIndiceCruciverba, errore));
    return std::nullopt;
  }
  return IndiceDaTesto(*testo);
}

}  // namespace zef
