#include "core/conditions/analysis/StatisticheValori.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/Numeri.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

// A quotient held as the program's fixed-point numbers hold it: four decimals.
double QuattroDecimali(double v) { return std::round(v * 10000.0) / 10000.0; }

std::size_t Indice(const StatisticheValori& t, int v) {
  return static_cast<std::size_t>(v - t.primo);
}

}  // namespace

const StatisticaValore& StatisticheValori::Valore(int v) const {
  static const StatisticaValore kNessuno{};
  return Contiene(v) && Indice(*this, v) < valori.size() ? valori[Indice(*this, v)] : kNessuno;
}

double StatisticheValori::Frequenza(int v) const {
  const auto& x = Valore(v);
  if (x.usciti <= 0) return 0;
  return QuattroDecimali(static_cast<double>(concorsi) / static_cast<double>(x.usciti));
}

double StatisticheValori::Ciclo(int v) const {
  const double f = Frequenza(v);
  if (Valore(v).usciti <= 0 || f == 0) return 0;
  return QuattroDecimali(static_cast<float>(static_cast<double>(Valore(v).ritardo) / f));
}

double StatisticheValori::Percentuale(int v) const {
  const auto& x = Valore(v);
  if (x.usciti <= 0 || concorsi <= 0) return 0;
  return QuattroDecimali(static_cast<double>(x.usciti) * 100.0 / static_cast<double>(concorsi));
}

double StatisticheValori::Media(int v) const {
  if (anni.empty()) return 0;
  return QuattroDecimali(
      static_cast<float>(static_cast<double>(Valore(v).usciti) / static_cast<double>(anni.size())));
}

StatisticheValori CalcolaStatisticheValori(const Stato& s, int primo, int ultimo,
                                           const MisuraEstrazione& misura, std::int64_t contoDa) {
  return CalcolaStatisticheValori(
      s, primo, ultimo,
      MisuraMultipla([&misura](const Estrazione& e, std::vector<int>& valori) {
        valori.push_back(misura ? misura(e) : -1);
      }),
      contoDa);
}

void NumeriDellEstrazione(const Estrazione& e, std::vector<int>& valori) {
  valori.assign(e.numeri.begin(), e.numeri.end());
}

StatisticheValori CalcolaFrequenzaNumeri(const Stato& s) {
  return CalcolaStatisticheValori(s, 1, std::clamp(s.gioco.NumeriGioco, 1, 90),
                                  MisuraMultipla(NumeriDellEstrazione));
}

StatisticheValori CalcolaStatisticheValori(const Stato& s, int primo, int ultimo,
                                           const MisuraMultipla& misure, std::int64_t contoDa) {
  StatisticheValori t;
  t.primo = primo;
  t.ultimo = std::max(primo - 1, ultimo);
  t.concorsi = std::max<std::int64_t>(0, s.ConcorsiInGioco);
  const std::size_t quanti = static_cast<std::size_t>(t.ultimo - t.primo + 1);
  t.valori.assign(quanti, {});
  for (auto& x : t.valori) x.ritardo = t.concorsi;

  std::vector<std::string> righe;
  if (!LeggiRigheFile(s, kFileArchivioInGioco, righe, static_cast<std::size_t>(t.concorsi)))
    return t;
  t.letto = true;

  const int massimo = std::clamp(s.gioco.NumeriGioco, 1, 90);
  std::vector<std::int64_t> assenza(quanti, 0), anno(quanti, 0);
  std::vector<bool> uscito(quanti, false);
  std::int64_t seguenti = contoDa >= 0 ? contoDa : t.concorsi;
  std::string annoCorrente;
  bool anniFermi = false;
  std::vector<int> valori;
  std::vector<bool> nel(quanti, false);
  std::vector<std::size_t> presi;
  for (const std::string& riga : righe) {
    const auto e = LeggiRigaArchivio(riga, massimo);
    if (!e) continue;
    valori.clear();
    if (misure) misure(*e, valori);
    presi.clear();
    for (int m : valori)
      if (t.Contiene(m) && !nel[Indice(t, m)]) {
        nel[Indice(t, m)] = true;
        presi.push_back(Indice(t, m));
      }
    if (presi.empty()) continue;
    --seguenti;
    for (std::size_t j = 0; j < quanti; ++j)
      if (!nel[j]) ++assenza[j];
    for (std::size_t k : presi) {
      auto& x = t.valori[k];
      ++x.usciti;
      x.ritardo = seguenti;
      uscito[k] = true;
      x.ritardoMassimo = std::max(x.ritardoMassimo, assenza[k]);
      assenza[k] = 0;
      nel[k] = false;
    }

    if (anniFermi) continue;
    const std::string y = e->data.size() >= 10 ? e->data.substr(6, 4) : std::string();
    if (y != annoCorrente) {
      if (!annoCorrente.empty()) {
        t.anni.push_back({annoCorrente, anno});
        std::fill(anno.begin(), anno.end(), 0);
      }
      annoCorrente = y;
      if (y.find_first_not_of(' ') == std::string::npos) {
        // A draw without its year ends the table: no last year, no "Media".
        annoCorrente.clear();
        anniFermi = true;
        continue;
      }
    }
    for (std::size_t k : presi) ++anno[k];
  }
  if (!anniFermi && !annoCorrente.empty()) {
    t.anni.push_back({annoCorrente, anno});
    t.media = true;
  }
  for (std::size_t j = 0; j < quanti; ++j)
    if (!uscito[j]) t.valori[j].ritardo = t.concorsi;
  return t;
}

StatisticheValori StatisticheDiSerie(int primo, int ultimo, const std::vector<int>& valori,
                                     int perEstrazione) {
  StatisticheValori t;
  t.primo = primo;
  t.ultimo = std::max(primo - 1, ultimo);
  t.letto = true;
  const std::size_t passo = static_cast<std::size_t>(std::max(perEstrazione, 1));
  const std::size_t estrazioni = valori.size() / passo;
  t.concorsi = static_cast<std::int64_t>(estrazioni);
  const std::size_t quanti = static_cast<std::size_t>(t.ultimo - t.primo + 1);
  t.valori.assign(quanti, {});
  std::vector<std::int64_t> assenza(quanti, 0);
  std::vector<char> uscito(quanti, 0), qui(quanti, 0);
  std::int64_t seguenti = t.concorsi;
  for (std::size_t i = 0; i < estrazioni; ++i) {
    --seguenti;
    std::fill(qui.begin(), qui.end(), 0);
    for (std::size_t j = 0; j < passo; ++j) {
      const int v = valori[i * passo + j];
      if (t.Contiene(v)) qui[Indice(t, v)] = 1;
    }
    for (std::size_t k = 0; k < quanti; ++k) {
      if (!qui[k]) {
        ++assenza[k];
        continue;
      }
      auto& x = t.valori[k];
      ++x.usciti;
      x.ritardo = seguenti;
      uscito[k] = 1;
      x.ritardoMassimo = std::max(x.ritardoMassimo, assenza[k]);
      assenza[k] = 0;
    }
  }
  for (std::size_t k = 0; k < quanti; ++k)
    if (!uscito[k]) t.valori[k].ritardo = t.concorsi;
  return t;
}

std::optional<std::int64_t> ColonneInMemoriaConMisura(
    const Stato& s, int v, const std::function<int(const std::array<int, 6>&)>& misura) {
  const auto& col = s.colonne;
  if (col.ColonneInMemoria > kMaxColonneDistribuzione) return std::nullopt;
  std::int64_t conta = 0;
  for (std::int32_t i = 1; i <= col.ColonneInMemoria; ++i) {
    const std::uint8_t* r = col.Riga(i);
    if (misura({r[0], r[1], r[2], r[3], r[4], r[5]}) == v) ++conta;
  }
  return conta;
}

std::string TestoDueDecimali(double v) { return Formatta(QuattroDecimali(v), "###0.00"); }

std::string TestoQuattroCaratteri(double v) { return TestoDueDecimali(v).substr(0, 4); }

ColoreCiclo ColoreDelCiclo(const std::string& testo) {
  std::string t = testo;
  std::replace(t.begin(), t.end(), ',', '.');
  const double v = std::strtod(t.c_str(), nullptr);
  if (v >= 2) return ColoreCiclo::Rosso;
  if (v >= 1) return ColoreCiclo::Arancio;
  return ColoreCiclo::Normale;
}

}  // namespace zef
