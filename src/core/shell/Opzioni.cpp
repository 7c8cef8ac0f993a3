#include "core/shell/Opzioni.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

constexpr Valuta kPrezzoPredefinito = kUnitaValuta / 2;
constexpr Valuta kPrezzoMassimo = 1'000'000 * kUnitaValuta;
constexpr std::uintmax_t kMassimoFileOpzioni = 64u << 10;

// Options that only take a few values fall back to 0 when the file holds anything else.
template <typename T>
T Ammesso(std::int64_t v, std::int64_t minimo, std::int64_t massimo) {
  return static_cast<T>(v >= minimo && v <= massimo ? v : 0);
}

void LeggiFileOpzioni(Stato& s) {
  auto& o = s.opzioni;
  auto predefiniti = [&] {
    o.NumeroConcorso = 1;
    o.CostoColonna = kPrezzoPredefinito;
    o.ModoCondizioniSistema = 0;
    o.SalvaColonne = 0;
    o.ModoRicalcolo = 0;
  };
  LettoreTesto f;
  // Eighteen short lines: a file of more than this is damaged and read as missing.
  if (!f.Apri(s.dati.Percorso(kFileOpzioni), kMassimoFileOpzioni, s.dati.Strato())) {
    if (f.Illeggibile()) FileNonLetto(s, kFileOpzioni, f.Errore());
    predefiniti();
    return;
  }
  // A file that ends early keeps what it holds; the rest keep their start values.
  std::optional<std::string> prezzo;
  bool errore = false;
  auto numero = [&](auto applica) {
    if (errore || f.FineFile()) return;
    auto v = f.LeggiIntero();
    if (!v) {
      errore = true;
      return;
    }
    applica(*v);
  };
  if (!f.FineFile()) {
    // A price typed with a decimal comma (" 1,5") is the number, not two values.
    LettoreTesto riga = f;
    const std::string r = riga.LeggiRiga().value_or("");
    const auto virgola = r.find(',');
    const auto cifre = [](std::string_view t) {
      return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const auto a = r.find_first_not_of(' ');
    const auto b = r.find_last_not_of(' ');
    if (virgola != std::string::npos && a < virgola && cifre(r.substr(a, virgola - a)) &&
        cifre(r.substr(virgola + 1, b - virgola))) {
      prezzo = r.substr(a, virgola - a) + "." + r.substr(virgola + 1, b - virgola);
      f = std::move(riga);
    } else {
      prezzo = f.LeggiCampo();
    }
  }
  numero([&](std::int64_t v) { o.ModoCondizioniSistema = Ammesso<std::int32_t>(v, 0, 3); });
  numero([&](std::int64_t v) { o.SalvaColonne = Ammesso<std::int32_t>(v, 0, 1); });
  numero([&](std::int64_t v) { o.AvvisoFineCalcolo = Ammesso<std::uint8_t>(v, 0, 1); });
  numero([&](std::int64_t v) { o.SuonoFineSviluppo = Ammesso<std::uint8_t>(v, 0, 1); });
  numero([&](std::int64_t v) {
    o.NumeroConcorso = v >= 1 && v <= 99'999'999 ? static_cast<std::int32_t>(v) : 1;
  });
  numero([&](std::int64_t v) { o.MescolaAttivo = Ammesso<std::uint8_t>(v, 0, 1); });
  numero([&](std::int64_t v) { o.ModoRicalcolo = Ammesso<std::uint8_t>(v, 0, 2); });
  numero([&](std::int64_t v) { o.CalcoloImmediato = Ammesso<std::uint8_t>(v, 0, 1); });
  if (!errore && !f.FineFile()) f.LeggiCampo();  // reserved
  if (!errore && !f.FineFile()) {
    std::string nome = f.LeggiCampo().value_or("");
    // The name becomes part of a file name: anything that could leave the folder is dropped.
    o.NomeModelloSchedina = NomeSicuro(nome) ? nome : "";
  }
  numero([&](std::int64_t v) { o.TaraturaStampante = Ammesso<std::int16_t>(v, 0, 1); });
  numero([&](std::int64_t v) { o.SpostamentoStampa = Ammesso<std::int16_t>(v, 0, 1); });
  if (errore) {
    // Defaults written back at the close would lose what the file holds.
    FileNonLetto(s, kFileOpzioni, 0);
    predefiniti();
    return;
  }
  double valore = prezzo ? ValoreIniziale(*prezzo) : 0.0;
  o.CostoColonna = ValutaDaNumero(valore);
  if (o.CostoColonna <= 0 || o.CostoColonna > kPrezzoMassimo) o.CostoColonna = kPrezzoPredefinito;
  if (o.NumeroConcorso < 1) o.NumeroConcorso = 1;
}

}  // namespace

void CaricaOpzioni(Stato& s) {
  LeggiFileOpzioni(s);
  // The conditions-window commands follow the option read just now.
  s.comandi.CondizioniSistemaAbilitato =
      s.opzioni.ModoCondizioniSistema == 1 || s.opzioni.ModoCondizioniSistema == 3;
}

bool SalvaOpzioni(const Stato& s, int* numero) {
  const auto& o = s.opzioni;
  ScrittoreTesto w;
  w.Riga((o.CostoColonna < 0 ? "" : " ") + TestoValutaSemplice(o.CostoColonna));
  w.Numero(o.ModoCondizioniSistema);
  w.Numero(o.SalvaColonne);
  w.Numero(o.AvvisoFineCalcolo);
  w.Numero(o.SuonoFineSviluppo);
  w.Numero(o.NumeroConcorso);
  w.Numero(o.MescolaAttivo);
  w.Numero(o.ModoRicalcolo);
  w.Numero(o.CalcoloImmediato);
  w.Riga("0");
  w.Campo(o.NomeModelloSchedina);
  w.Numero(o.TaraturaStampante);
  w.Numero(o.SpostamentoStampa);
  for (int i = 0; i < 5; ++i) w.Riga("0");
  // One the start could not read keeps what it holds.
  if (!SalvabileSopra(s, kFileOpzioni)) return true;
  return w.Salva(s.dati.Strato(), s.dati.Percorso(kFileOpzioni), nullptr, numero);
}

void LeggiGrigliaSchedina(Stato& s) {
  if (!NomeSicuro(s.opzioni.NomeModelloSchedina + ".txr")) return;
  LettoreTesto f;
  if (!ApriFileDati(s, f, "garv/" + s.opzioni.NomeModelloSchedina + ".txr", 1u << 20,
                    Riscrittura::No))
    return;
  auto& g = s.schedina;
  auto v = f.LeggiIntero();
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return;
  g.CaselleMaxRiga = static_cast<std::int32_t>(*v);
  v = f.LeggiIntero();
  if (!v || *v < INT32_MIN || *v > INT32_MAX) return;
  g.RigheGriglia = static_cast<std::int32_t>(*v);
  for (int r = 0; r <= 21; ++r)
    for (int c = 0; c <= 21; ++c) {
      if (f.FineFile()) return;
      v = f.LeggiIntero();
      if (!v || *v < INT32_MIN || *v > INT32_MAX) return;
      g.GrigliaSchedina[r + 1][c + 1] = static_cast<std::int32_t>(*v);
      if (!f.LeggiIntero()) return;  // the calibration panel's own mark
    }
}

void LeggiCoordinateSchedina(Stato& s) {
  LettoreTesto f;
  if (!ApriFileDati(s, f, "garv/stampaver.txt", 1u << 20, Riscrittura::No)) return;
  for (int i = 0; i < 7; ++i) f.LeggiIntero();
  auto leggi = [&](std::int16_t& dest) {
    auto v = f.LeggiIntero();
    if (v && *v >= INT16_MIN && *v <= INT16_MAX) dest = static_cast<std::int16_t>(*v);
  };
  const int numeri = std::min(s.gioco.NumeriGioco, 90);
  for (int l = 1; l <= 7; ++l)
    for (int n = 0; n <= numeri; ++n) {
      leggi(s.schedina.CoordXSchedina[l][n]);
      leggi(s.schedina.CoordYSchedina[l][n]);
    }
}

void ScegliSalvaColonne(Stato& s, bool salva) { s.opzioni.SalvaColonne = salva ? 1 : 0; }

}  // namespace zef
