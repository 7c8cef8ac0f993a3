#include "core/retailer/bank/GeneraBanco.h"

#include <algorithm>
#include <cstdio>

#include "core/base/Casuale.h"
#include "core/base/FileTesto.h"
#include "core/forecast/PronosticoStatistico.h"
#include "core/reduced/ConvertiRidotto.h"
#include "core/reduced/RidottiFatti.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

constexpr int kTentativiMassimi = 2000;

// The sizes of the systems of a run: fixed, or min, min + 1, ..., max, min, ...
class Dimensioni {
 public:
  explicit Dimensioni(const LimitiBanco& l) : l_(l), n_(l.NumeriMinimo - 1) {}
  int Prossima() {
    if (!l_.NumeriMinMax) return l_.NumeriSistema;
    if (++n_ > l_.NumeriMassimo) n_ = l_.NumeriMinimo;
    return n_;
  }

 private:
  const LimitiBanco& l_;
  int n_;
};

// The forecast holds enough numbers for the largest system of the limits.
bool NumeriSufficienti(const LimitiBanco& l, int inGioco) {
  const int serve = l.NumeriMinMax ? std::max(l.NumeriMassimo, l.NumeriMinimo) : l.NumeriSistema;
  return inGioco >= serve;
}

// Fixed numbers first (mark 2), then random numbers of the forecast (mark 1) up to n; the numbers
// in drawing order.
std::vector<int> NumeriSistema(const PronosticoBanco& p, int n, Casuale& caso,
                               std::array<std::uint8_t, 91>& segni) {
  segni.fill(0);
  std::vector<int> numeri;
  for (int j = 1; j <= 90; ++j)
    if (p[static_cast<std::size_t>(j)] == 2) {
      segni[static_cast<std::size_t>(j)] = 2;
      numeri.push_back(j);
    }
  PronosticoBanco pool = p;
  int liberi = 0;
  for (int j = 1; j <= 90; ++j) liberi += pool[static_cast<std::size_t>(j)] == 1;
  while (static_cast<int>(numeri.size()) < n && liberi > 0) {
    const int r =
        NumeroCasuale(caso, 90, [&](int x) { return pool[static_cast<std::size_t>(x)] == 1; });
    pool[static_cast<std::size_t>(r)] = 0;
    --liberi;
    segni[static_cast<std::size_t>(r)] = 1;
    numeri.push_back(r);
  }
  return numeri;
}

}  // namespace

std::vector<int> PannelliCosto(std::int32_t costo) {
  // Panels of 8, 7 and 6 numbers cost 28, 7 and 1 columns; the fewest 8-number panels win, so
  // 28 is four 7-number panels.
  for (int otto = 0; otto <= 2; ++otto)
    for (int sette = 5; sette >= 0; --sette)
      for (int sei = 5; sei >= 0; --sei) {
        if (otto + sette + sei > 5 || otto + sette + sei == 0) continue;
        if (otto * 28 + sette * 7 + sei != costo) continue;
        if (sei == 1 && otto + sette == 0) continue;
        std::vector<int> v(static_cast<std::size_t>(otto), 8);
        v.insert(v.end(), static_cast<std::size_t>(sette), 7);
        v.insert(v.end(), static_cast<std::size_t>(sei), 6);
        return v;
      }
  return {};
}

std::int64_t ColonneIntegraliBanco(int n) {
  if (n < 6) return n < 0 ? 0 : 1;
  std::int64_t c = 1;
  for (int k = 1; k <= 6; ++k) c = c * (n - 6 + k) / k;
  return c;
}

ContoPronosticoBanco ContaPronosticoBanco(const PronosticoBanco& p) {
  ContoPronosticoBanco c;
  for (int j = 1; j <= 90; ++j) {
    c.inGioco += p[static_cast<std::size_t>(j)] > 0;
    c.fisse += p[static_cast<std::size_t>(j)] == 2;
  }
  return c;
}

void AvvisoNumeriInsufficienti(Stato& s, bool quattroRighe) {
  Avviso a;
  a.codice = 113;
  a.titolo = "Numeri Insufficienti:";
  a.righe[0] = "Evidenziare sul quadrante Pronostico";
  a.righe[1] = "Numeri ha sufficienza per generare i Sistemi.";
  a.righe[2] = quattroRighe ? "Tasto destro del mouse per fare in modo che il o i" : "";
  a.righe[3] = quattroRighe ? "numeri selezionati siano sempre presente in ogni colonna." : "";
  MostraAvviso(s, a);
}

RunBanco GeneraSchedineSingole(Stato& s, const PronosticoBanco& p, const LimitiBanco& l,
                               Casuale& caso) {
  RunBanco run;
  run.genere = GenereBanco::Singole;
  run.tipoTesto = "Singole Schedine";
  const ContoPronosticoBanco conto = ContaPronosticoBanco(p);
  if (conto.inGioco < 6) {
    AvvisoNumeriInsufficienti(s, true);
    return run;
  }
  // Every panel must find its numbers: the integral of the forecast must reach the dearest slip.
  const std::int32_t massimo = l.CostoMinMax ? l.CostoMassimo : l.CostoFisso;
  if (ColonneIntegraliBanco(conto.inGioco) < massimo) {
    AvvisoNumeriInsufficienti(s, false);
    return run;
  }
  std::vector<int> fisse;
  for (int j = 1; j <= 90; ++j)
    if (p[static_cast<std::size_t>(j)] == 2) fisse.push_back(j);
  const int quanti = std::clamp(l.NumeroDaGenerare, 1, 100);
  std::int32_t costo = l.CostoMinimo - 1;
  int tentativi = 0;
  for (int i = 1; i <= quanti; ++i) {
    if (!l.CostoMinMax) {
      costo = l.CostoFisso;
    } else if (++costo > l.CostoMassimo) {
      costo = l.CostoMinimo;
    }
    std::vector<int> misure = PannelliCosto(costo);
    // A cost that no slip has moves on to the next one of the range.
    for (int giri = 0; misure.empty() && giri < 100; ++giri) {
      if (++costo > l.CostoMassimo) costo = l.CostoMinimo;
      misure = PannelliCosto(costo);
    }
    if (misure.empty()) return run;
    SistemaBanco sch;
    sch.costo = costo;
    for (std::size_t pan = 0; pan < misure.size();) {
      const int misura = misure[pan];
      std::vector<int> numeri = fisse;
      PronosticoBanco copia = p;
      while (static_cast<int>(numeri.size()) < misura) {
        const int r =
            NumeroCasuale(caso, 90, [&](int x) { return copia[static_cast<std::size_t>(x)] == 1; });
        copia[static_cast<std::size_t>(r)] = 0;
        numeri.push_back(r);
      }
      std::sort(numeri.begin(), numeri.end());
      if (++tentativi >= kTentativiMassimi) {
        AvvisoNumeriInsufficienti(s, true);
        run.sistemi.clear();
        return run;
      }
      // A panel equal to an earlier one of the slip is drawn again.
      if (std::find(sch.pannelli.begin(), sch.pannelli.end(), numeri) != sch.pannelli.end())
        continue;
      sch.pannelli.push_back(std::move(numeri));
      ++pan;
    }
    run.sistemi.push_back(std::move(sch));
  }
  return run;
}

RunBanco GeneraSistemiIntegrali(Stato& s, const PronosticoBanco& p, const LimitiBanco& l,
                                Casuale& caso) {
  RunBanco run;
  run.genere = GenereBanco::Integrali;
  run.tipoTesto = "Integrale";
  const ContoPronosticoBanco conto = ContaPronosticoBanco(p);
  if (!NumeriSufficienti(l, conto.inGioco)) {
    AvvisoNumeriInsufficienti(s, true);
    return run;
  }
  Dimensioni dim(l);
  const int quanti = std::clamp(l.NumeroDaGenerare, 1, 100);
  for (int i = 1; i <= quanti; ++i) {
    SistemaBanco sis;
    std::vector<int> numeri = NumeriSistema(p, dim.Prossima(), caso, sis.segni);
    if (numeri.size() >= 6) std::sort(numeri.begin(), numeri.end());
    sis.numeri = static_cast<std::int32_t>(numeri.size());
    sis.pannelli.push_back(std::move(numeri));
    run.sistemi.push_back(std::move(sis));
  }
  return run;
}

std::string TipoRidottoBanco(bool ortogonale, std::int32_t garanzia) {
  const std::string g = std::to_string(garanzia);
  return "Ridotto Gar. di 1 '" + g + "' con " + (ortogonale ? g : std::string("6")) + " N°";
}

std::string CodiceRidottoBanco(bool ortogonale, std::int32_t garanzia, int numeri, int fisse) {
  char b[32];
  std::snprintf(b, sizeof b, "%s6N%02dF%dG%d%d", ortogonale ? "O" : "R",
                std::clamp(numeri - fisse, 0, 99), std::clamp(fisse, 0, 9), garanzia,
                ortogonale ? garanzia : 6);
  return b;
}

RunBanco GeneraSistemiRidotti(Stato& s, const PronosticoBanco& p, const LimitiBanco& l,
                              Casuale& caso, const std::function<bool()>& fermare) {
  RunBanco run;
  run.genere = GenereBanco::Ridotti;
  run.garanzia = l.Garanzia;
  run.tipoTesto = TipoRidottoBanco(l.Ortogonale, l.Garanzia);
  const ContoPronosticoBanco conto = ContaPronosticoBanco(p);
  if (!NumeriSufficienti(l, conto.inGioco)) {
    AvvisoNumeriInsufficienti(s, true);
    return run;
  }
  Dimensioni dim(l);
  const int quanti = std::clamp(l.NumeroDaGenerare, 1, 100);
  bool fermato = false;
  for (int i = 1; i <= quanti && !fermato; ++i) {
    SistemaBanco sis;
    const std::vector<int> numeri = NumeriSistema(p, dim.Prossima(), caso, sis.segni);
    sis.numeri = static_cast<std::int32_t>(numeri.size());
    sis.codice = CodiceRidottoBanco(l.Ortogonale, l.Garanzia, sis.numeri, conto.fisse);
    s.sistemi.SorgenteColonne = sis.codice;
    s.comandi.FisseRidotto = static_cast<std::uint8_t>(std::clamp(conto.fisse, 0, 255));
    std::int32_t righe = 200'000;
    if (l.Garanzia >= 3 && l.Garanzia <= 5) ApriRidProgramma(s, righe);
    if (righe >= 2 && righe < 200'000) {
      const MatricePosizioni& m = s.ridotti.ColonneLavoro;
      std::vector<std::array<int, 6>> posizioni(static_cast<std::size_t>(righe));
      bool buone = m.Esiste(righe);
      for (std::int32_t r = 1; r <= righe && buone; ++r) {
        int k = 0;
        for (int q = 1; q <= MatricePosizioni::kPosizioni; ++q) {
          if (!m.Cella(r, q)) continue;
          if (k == 6) {
            buone = false;
            break;
          }
          posizioni[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k++)] = q;
        }
      }
      auto colonne = buone ? AssegnaNumeriPosizioni(sis.segni, 90, posizioni) : std::nullopt;
      if (colonne) {
        sis.colonne.assign(colonne->begin(), colonne->end());
        run.sistemi.push_back(std::move(sis));
      } else {
        // A table that does not convert is damaged: said, and the system skipped.
        AvvisoManomesso(s);
      }
    }
    if (fermare && fermare()) fermato = true;
  }
  if (!fermato && static_cast<int>(run.sistemi.size()) != quanti) {
    Avviso a;
    a.codice = 113;
    a.titolo = "Presenze non Sufficienti:";
    a.righe = {"Sistemi generati" +
                   TestoNumeroSenzaCoda(static_cast<std::int64_t>(run.sistemi.size())) + " Su" +
                   TestoNumeroSenzaCoda(quanti),
               "Alcuni sistemi non sono stai generati,",
               "per il semplice motivo che generavano solo una colonna",
               "o per il semplice motivo che non ci sono i ridotti selezionati"};
    MostraAvviso(s, a);
  }
  return run;
}

}  // namespace zef
