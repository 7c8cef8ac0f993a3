// The column diagnosis as a whole: the forecast row, the row protocol with its level and link
// counters, the failed-only view and the limits of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/GeneratoreCondizioni.h"
#include "core/TestStato.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"
#include "core/conditions/core/ValutatoreRiferimento.h"

namespace zef {
namespace {

struct Prova {
  test::StatoInMemoria p;
  Stato& s = p.s;
  ImpostazioneCondizioni& imp = s.condizioni;

  Prova() {
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
  void Colonna(std::initializer_list<int> numeri) {
    s.spoglio.NumeriEstratti.fill(0);
    for (int n : numeri) s.spoglio.NumeriEstratti[n] = 1;
  }
  // Filter columns 1..n, each the given numbers, with points and consecutives marks.
  void Filtri(int n, std::initializer_list<int> numeri, RigaValori7 punti, RigaValori7 consec) {
    imp.CondizioneAttiva[0] = 1;
    imp.DimensionaColonneFiltro(n);
    for (int j = 1; j <= n; ++j) {
      for (int x : numeri) imp.NumeriColonneFiltro[j][x] = 1;
      imp.LivelliPuntiFiltro[j] = punti;
      imp.LivelliConsecutiviFiltro[j] = consec;
    }
  }
};

ColonnaInEsame Col(std::initializer_list<int> n) {
  ColonnaInEsame c{};
  int k = 0;
  for (int x : n) c[static_cast<size_t>(++k)] = x;
  return c;
}

TEST(DiagnosiColonna, RigaDelPronostico) {
  struct Caso {
    std::initializer_list<int> colonna;
    std::initializer_list<int> fuoriPronostico;
    const char* valore;
    bool rossa, seiNumeri;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{{3, 9, 17, 22, 40}, {}, " 5", true, false},
                                   {{}, {}, " 0", true, false},
                                   {{3, 9, 17, 22, 40, 48}, {}, " 6", false, true},
                                   {{3, 9, 17, 22, 40, 48}, {9, 40}, " 4", true, true},
                                   {{1, 2, 3, 4, 5, 6, 7}, {}, " 7", false, false}}) {
    Prova t;
    t.Colonna(k.colonna);
    // The forecast of the system checked is the one handed over, not the current one.
    auto pronostico = t.s.pronostico.StatoNumeri;
    for (int n : k.fuoriPronostico) pronostico[static_cast<std::size_t>(n)] = 0;
    t.imp.CondizioneAttiva[44] = 1;  // a number without a case: an empty row of its own
    const RisultatoDiagnosi r = DiagnosiColonna(t.s, pronostico, t.s.pronostico.NumeroFisse, false);
    ASSERT_FALSE(r.righe.empty());
    EXPECT_EQ(r.righe[0].Etichetta, "Pronostico");
    EXPECT_EQ(r.righe[0].Valore, k.valore);
    EXPECT_EQ(r.righe[0].Fallita, k.rossa) << k.valore;
    EXPECT_EQ(r.SeiNumeri, k.seiNumeri) << k.valore;
    // Condition rows only for six drawn numbers, in or out of the forecast.
    ASSERT_EQ(r.righe.size(), k.seiNumeri ? 2u : 1u) << k.valore;
    if (k.seiNumeri) {
      EXPECT_EQ(r.righe[1].Codice, 44);
      EXPECT_EQ(r.righe[1].Etichetta, "");
      EXPECT_FALSE(r.righe[1].Fallita);
    }
  }
  // The bonus number plays no part.
  Prova t;
  t.Colonna({3, 9, 17, 22, 40});
  t.s.spoglio.NumeriEstratti[41] = 2;
  EXPECT_EQ(DiagnosiColonna(t.s, false).righe[0].Valore, " 5");
}

TEST(DiagnosiColonna, NessunaCondizioneSoloRigaZero) {
  Prova t;
  t.Colonna({1, 12, 23, 34, 45, 48});
  const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
  EXPECT_EQ(r.righe.size(), 1u);
  EXPECT_TRUE(r.SeiNumeri);
  EXPECT_FALSE(r.Interrotta);
  EXPECT_EQ(r.RigheGriglia, -1);  // the grid keeps its earlier row count
}

// The row protocol: marks, levels (a level no table holds is a value not allowed, as in the
// engine), link errors and point-link totals.
TEST(DiagnosiColonna, ProtocolloLivelliELink) {
  Prova t;
  t.imp.LinkAttivo[1] = 1;
  t.imp.MembriLink[1][5] = 1;
  t.imp.MembriLink[1][6] = 1;
  t.imp.LinkPuntiAttivo[1] = t.imp.LinkPuntiAttivo[2] = 1;
  t.imp.MembriLinkPunti[1][5] = 1;
  t.imp.MembriLinkPunti[2][7] = 1;
  t.imp.LinkPuntiCondizione[5] = t.imp.LinkPuntiCondizione[7] = 1;
  t.imp.ValoriCondizione[5] = {0, 0, 0, 1, 0, 0, 0};
  t.imp.ValoriCondizione[6] = {2, 2, 2, 0, 2, 0, 0};
  t.imp.LivelliRecupero[6] = {0, 3, 41, 0, 0, 0, 0};
  t.imp.ValoriCondizione[7] = {0, 0, 0, 0, 0, 0, 0};
  Diagnosi d(t.s);
  d.col = Col({1, 2, 3, 4, 5, 6});
  struct Passo {
    int c;
    int64_t v;
    bool fallita;
  };
  for (const Passo& k : std::initializer_list<Passo>{
           {5, 3, false},    // allowed; adds 3 to point link 1
           {5, 4, true},     // fails in link 1, adds nothing to the points
           {6, 0, false},    // recovery at level 0
           {6, 1, false},    // recovery at level 3
           {6, 2, true},     // recovery at level 41: not allowed
           {6, 3, true},     // second failure in link 1
           {7, 5, true}}) {  // a failure outside every link; mark 0 adds no points
    SCOPED_TRACE(testing::Message() << "row " << k.c);
    d.ApriRiga(k.c);
    d.Protocollo(k.c, k.v);
    EXPECT_EQ(d.Corrente().Fallita, k.fallita) << k.c << " " << k.v;
    EXPECT_EQ(d.Corrente().Valore, TestoDiagnosi(k.v));
    EXPECT_EQ(d.Fallita, 0);  // cleared by the link accounting after each row
  }
  EXPECT_EQ(d.ContatoriLivello[0], 1);
  EXPECT_EQ(d.ContatoriLivello[3], 1);
  EXPECT_EQ(d.ContatoriLivello[41], 0);
  EXPECT_EQ(d.ErroriLink[1], 3);
  EXPECT_EQ(d.PuntiLink[1], 3);
  EXPECT_EQ(d.PuntiLink[2], 0);
}

TEST(DiagnosiColonna, SoloRigheSbagliate) {
  Prova t;
  t.Colonna({1, 2, 3, 4, 5, 6});
  // Filter columns: 1 fails on points, 2 passes under recovery at level 1, 3 fails on points and
  // on consecutives.
  t.Filtri(3, {1, 2, 3, 10}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0});
  t.imp.LivelliPuntiFiltro[2] = {0, 0, 0, 2, 0, 0, 0};
  t.imp.ValoriColonneFiltro[0][2][3] = 1;
  t.imp.LivelliConsecutiviFiltro[1] = {};
  t.imp.LivelliConsecutiviFiltro[2] = {};
  t.imp.LivelloMax[1] = 5;
  t.imp.LinkAttivo[1] = 1;  // three link rows within range
  const RisultatoDiagnosi tutte = DiagnosiColonna(t.s, false);
  ASSERT_EQ(tutte.righe.size(), 8u);
  const RisultatoDiagnosi r = DiagnosiColonna(t.s, true);
  ASSERT_EQ(r.righe.size(), 4u);
  EXPECT_EQ(r.RigheGriglia, 5);  // row 0, the kept rows, one empty row
  EXPECT_EQ(r.righe[0].Valore, " 6");
  EXPECT_FALSE(r.righe[0].Fallita);
  struct Attesa {
    const char* etichetta;
    const char* valore;
    int32_t codice;
  };
  const Attesa attese[] = {{"Colonne filtro N° 1", " 3", 250},
                           {"Colonne filtro N° 3", " 3", 250},
                           {"Colonna filtro Consecutivi N° 3", " 3", 0}};
  for (int i = 0; i < 3; ++i) {
    const RigaDiagnosi& riga = r.righe[static_cast<size_t>(i + 1)];
    EXPECT_EQ(riga.Etichetta, attese[i].etichetta);
    EXPECT_EQ(riga.Valore, attese[i].valore);
    EXPECT_EQ(riga.Codice, attese[i].codice);
    EXPECT_TRUE(riga.Fallita);
    EXPECT_TRUE(riga.SenzaSegno);  // red value cell, column 2 empty
  }

  // No failed row: row 0 and one empty row.
  t.imp.CondizioneAttiva[0] = 0;
  const RisultatoDiagnosi vuota = DiagnosiColonna(t.s, true);
  EXPECT_EQ(vuota.righe.size(), 1u);
  EXPECT_EQ(vuota.RigheGriglia, 2);
}

// 800 filter columns that each fail twice pass the 1500 rows: the run stops there and keeps what
// it wrote; the failed-only view keeps at most 1200 rows.
TEST(DiagnosiColonna, LimitiDelleRighe) {
  Prova t;
  t.Colonna({1, 2, 3, 4, 5, 6});
  t.Filtri(800, {1, 2, 3, 4, 5, 6}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0});
  const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
  EXPECT_TRUE(r.Interrotta);
  EXPECT_EQ(r.righe.size(), static_cast<size_t>(kRigheDiagnosiMassime) + 1);
  EXPECT_EQ(r.righe.back().Etichetta, "Colonna filtro Consecutivi N° 750");
  const RisultatoDiagnosi solo = DiagnosiColonna(t.s, true);
  EXPECT_TRUE(solo.Interrotta);
  EXPECT_EQ(solo.righe.size(), static_cast<size_t>(kRigheSbagliateMassime) + 1);
}

// Random settings for the cross-check with the reference evaluator. Left out, where the two
// differ by design: an active condition with no mark at all (the engine never checks it, the
// diagnosis shows its value not allowed), equal-points minima with every maximum unset (the engine
// checks the equal points only when some maximum is set) and fixed numbers (no row of the
// diagnosis shows them); also the values no window can enter.
test::ProfiloCasuale ProfiloDiagnosi() {
  test::ProfiloCasuale p;
  p.numeriMax = 18;
  p.marcaAmmessa = 0.85;
  p.spenta = 0;
  p.senzaFamiglie = 0.2;
  p.famiglia = 0.08;
  p.senzaLivelli = 0;
  p.fisse = false;
  p.fuoriTabella = false;
  p.riservate = false;
  p.intervalliChiusi = true;
  p.puntiUgualiMin = false;
  p.schemiCollegabili = false;
  return p;
}

// The row codes that the check rejecting a column writes: condition numbers, or the codes of the
// rows that are not single conditions.
std::vector<int32_t> CodiciDelRifiuto(const EsitoColonna& e) {
  const int v = e.voce;
  switch (e.fase) {
    case FaseControllo::PrimoPasso:
      if (v == ControlloColonneFiltro) return {kCodiceFiltri, 0};
      if (v == ControlloPariDispari) return {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
      if (v >= 4 && v <= 23) return {v + 107};  // 111..130 but 110
      if (v == 24) return {110};
      if (v >= 25 && v <= 34) return {v + 106};
      if (v >= 35 && v <= 36) return {v + 73};
      if (v >= 37 && v <= 51) return {v + 108};
      return {-v};
    case FaseControllo::SecondoPasso:
      if (v >= 51 && v <= 58) return {v + 49};
      if (v == 141) return {kCodiceRitardoAmbata};
      if (v == 142) return {kCodiceRitardoAmbi};
      if (v == 143) return {kCodiceSommaPicchetto};
      return {v};
    case FaseControllo::Finali:
      return {kCodiceLivelli, kCodiceLink, kCodiceLinkPunti};
    case FaseControllo::Quadri:
      return {kCodiceQuadri};
    default:
      return {-1};
  }
}

// A column the reference evaluator accepts shows no failed row; one it rejects shows at least
// one. Mismatches are collected by what disagreed, so that a difference names its condition.
TEST(DiagnosiColonna, RiscontroConIlValutatoreDiRiferimento) {
  std::map<std::string, int> discordanze;
  int accettate = 0, rifiutate = 0;
  for (uint64_t seme = 1; seme <= 400; ++seme) {
    Prova t;
    test::GeneratoreCondizioni g(seme, ProfiloDiagnosi());
    const std::vector<int> numeri = g.Imposta(t.s);
    for (int prova = 0; prova < 6; ++prova) {
      std::vector<int> scelti = numeri;
      for (size_t i = 0; i < 6; ++i)
        std::swap(scelti[i],
                  scelti[i + static_cast<size_t>(g.I(0, static_cast<int>(scelti.size() - i) - 1))]);
      scelti.resize(6);
      std::sort(scelti.begin(), scelti.end());
      ColonnaInEsame col{};
      t.s.spoglio.NumeriEstratti.fill(0);
      for (int k = 0; k < 6; ++k) {
        col[static_cast<size_t>(k + 1)] = scelti[static_cast<size_t>(k)];
        t.s.spoglio.NumeriEstratti[scelti[static_cast<size_t>(k)]] = 1;
      }
      const ContestoControlli ctx = PreparaContesto(t.s);
      TallyColonna tally;
      const EsitoColonna esito = ValutaColonnaRiferimento(ctx, col, tally);
      const RisultatoDiagnosi r = DiagnosiColonna(t.s, false);
      ASSERT_TRUE(r.SeiNumeri);
      ASSERT_FALSE(r.Interrotta);
      std::vector<const RigaDiagnosi*> fallite;
      for (size_t i = 1; i < r.righe.size(); ++i)
        if (r.righe[i].Fallita) fallite.push_back(&r.righe[i]);
      if (esito.accettata) {
        ++accettate;
        for (const RigaDiagnosi* f : fallite) {
          // A failure inside a link is the link's to tolerate.
          const int c = f->Codice == kCodiceRitardoAmbata ? 141 : f->Codice;
          if (c >= 1 && c <= 200 && t.imp.LinkCondizione[static_cast<size_t>(c)] != 0) continue;
          // So is one link or point link out of its range, within the bounds of the wrong ones.
          if (f->Etichetta.rfind("Link N° ", 0) == 0 ||
              f->Etichetta.rfind("Link Punti N° ", 0) == 0)
            continue;
          ++discordanze["accepted, row failed: code " + std::to_string(f->Codice) + " \"" +
                        f->Etichetta + "\""];
        }
      } else {
        ++rifiutate;
        const std::vector<int32_t> codici = CodiciDelRifiuto(esito);
        const bool trovata =
            std::any_of(fallite.begin(), fallite.end(), [&](const RigaDiagnosi* f) {
              return std::find(codici.begin(), codici.end(), f->Codice) != codici.end();
            });
        if (!trovata)
          ++discordanze["rejected at code " + std::to_string(codici.front()) + " (phase " +
                        std::to_string(static_cast<int>(esito.fase)) + ", entry " +
                        std::to_string(esito.voce) + "), its row did not fail"];
      }
    }
  }
  std::string elenco;
  for (const auto& [chiave, volte] : discordanze)
    elenco += chiave + " x" + std::to_string(volte) + "\n";
  EXPECT_TRUE(discordanze.empty()) << elenco;

  // Both outcomes occur often enough for the check to mean something.
  EXPECT_GT(accettate, 100);
  EXPECT_GT(rifiutate, 100);
}

// A system handed to the hit check (a reduced table's, with its own fixed numbers) is judged
// against its own forecast: the same rows as when that forecast is the current one, whatever the
// current forecast is.
TEST(DiagnosiColonna, IlPronosticoConsegnatoComeQuelloCorrente) {
  auto righe = [](const RisultatoDiagnosi& r) {
    std::vector<std::tuple<std::string, std::string, bool, int32_t>> v;
    for (const RigaDiagnosi& x : r.righe)
      v.emplace_back(x.Etichetta, x.Valore, x.Fallita, x.Codice);
    return v;
  };
  test::ProfiloCasuale profilo = ProfiloDiagnosi();
  profilo.fisse = true;
  int diverse = 0;
  for (uint64_t seme = 1; seme <= 120; ++seme) {
    Prova t;
    test::GeneratoreCondizioni g(seme, profilo);
    std::vector<int> scelti = g.Imposta(t.s);
    scelti.resize(6);
    t.s.spoglio.NumeriEstratti.fill(0);
    for (int n : scelti) t.s.spoglio.NumeriEstratti[static_cast<size_t>(n)] = 1;
    const auto pronostico = t.s.pronostico.StatoNumeri;
    const int32_t fisse = t.s.pronostico.NumeroFisse;
    const auto corrente = righe(DiagnosiColonna(t.s, pronostico, fisse, false));
    for (int n = 1; n <= 48; ++n) t.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
    t.s.pronostico.NumeroFisse = 0;
    EXPECT_EQ(righe(DiagnosiColonna(t.s, pronostico, fisse, false)), corrente) << "seed " << seme;
    diverse += righe(DiagnosiColonna(t.s, t.s.pronostico.StatoNumeri, 0, false)) != corrente;
  }
  EXPECT_GT(diverse, 0);  // the current forecast would have judged some of them otherwise
}

}  // namespace
}  // namespace zef
