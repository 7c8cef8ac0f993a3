// The conditions replayed on archive draws: values and marks of one draw, the link and point-box
// panels over a small archive, and the "Nati stanchi" figures and removals.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/base/Avanzamento.h"
#include "core/base/Notifiche.h"
#include "core/conditions/analysis/NatiStanchi.h"
#include "core/conditions/analysis/ValoriEstrazione.h"
#include "core/conditions/core/Misure.h"

namespace zef {
namespace {

ColonnaInEsame Col(std::initializer_list<int> n) {
  ColonnaInEsame c{};
  size_t p = 1;
  for (int x : n) c[p++] = x;
  return c;
}

std::string Riga(const ColonnaInEsame& c) {
  Estrazione e;
  for (size_t k = 0; k < 6; ++k) e.numeri[k] = static_cast<uint8_t>(c[k + 1]);
  e.bonus = 7;
  e.data = "01-02-2016";
  return RigaArchivio(e) + "\r\n";
}

// Four draws: even counts 3, 3, 3, 6; gaps of 1: 2, 5, 0, 0; sums 113, 21, 135, 42.
struct Archivio4 : test::StatoDiProva {
  // The panels read a damaged line too: it must count nowhere.
  explicit Archivio4(bool rovinata = false) {
    s.gioco.NumeriGioco = 48;
    s.ConcorsiInGioco = 4;
    Scrivi(kFileArchivioInGioco,
           Riga(Col({3, 12, 13, 14, 30, 41})) + Riga(Col({1, 2, 3, 4, 5, 6})) +
               Riga(Col({2, 9, 16, 23, 38, 47})) + (rovinata ? "99-99-99 riga rovinata\r\n" : "") +
               Riga(Col({2, 4, 6, 8, 10, 12})));
  }
};

TEST(ValoriEstrazione, UnaEstrazioneMisurataEGiudicata) {
  test::StatoInMemoria m;
  auto& imp = m.s.condizioni;
  imp.ValoriCondizione[1][3] = 2;  // recovery passes as allowed
  imp.ValoriSomme[1][113] = 1;
  // Only the first pattern in use is judged, whichever row holds it.
  imp.SchemiPariDispari[3][1] = 1;
  const auto v = MisureEstrazione(ContestoMisure(m.s), Col({3, 12, 13, 14, 30, 41}));
  std::map<int, ValoreDiCondizione> per;
  for (const auto& x : v) per[x.condizione] = x;
  const std::map<int, int64_t> attesi{
      {1, 3},   {7, 2},    {9, 4},   {12, 4},    {14, 0},  {18, 3},   {34, 5},   {35, 4},
      {36, 2},  {37, 3},   {38, 3},  {45, 4},    {62, 5},  {63, 3},   {79, 9},   {103, 3},
      {108, 2}, {109, 17}, {110, 5}, {111, 113}, {118, 8}, {127, 19}, {130, 23}, {132, 4}};
  for (const auto& [c, val] : attesi) {
    ASSERT_TRUE(per.count(c)) << c;
    EXPECT_EQ(per[c].valore, val) << c;
  }
  EXPECT_EQ(per[1].marca, 2);
  EXPECT_EQ(per[111].marca, 1);
  EXPECT_EQ(per[7].marca, 0);
  EXPECT_TRUE(per.count(51));
  EXPECT_FALSE(per.count(52));
  EXPECT_FALSE(per.count(23));  // no sequela in use
  for (int c : {48, 49, 50, 42, 78, 142, 143}) EXPECT_FALSE(per.count(c)) << c;
}

TEST(ValoriEstrazione, StatisticheDelLinkSuUnArchivioFattoAMano) {
  Archivio4 a(true);
  auto& imp = a.s.condizioni;
  imp.ValoriCondizione[1][3] = 1;
  imp.ValoriCondizione[7][0] = 1;
  AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 1);
  AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 7);
  // Failures per draw: 1, 1, 0, 1; the damaged line counts nowhere.
  auto t = CalcolaStatisticheLink(a.s, 1);
  ASSERT_TRUE(t.letto);
  EXPECT_EQ(t.lette, 4);
  EXPECT_EQ(t.Quota(0), "25,0");
  EXPECT_EQ(t.Quota(1), "75,0");
  EXPECT_EQ(t.Quota(2), "0,00");
  // 48 has no value on a draw: as a member it always fails.
  AggiungiAlGruppo(imp, TipoGruppo::Link, 1, 48);
  t = CalcolaStatisticheLink(a.s, 1);
  EXPECT_EQ(t.conteggi[0], 0);
  EXPECT_EQ(t.conteggi[2], 3);
  // An empty link: every draw in row 0.
  EXPECT_EQ(CalcolaStatisticheLink(a.s, 2).Quota(0), "100,");
}

TEST(ValoriEstrazione, StatisticheDelQuadroSuUnArchivioFattoAMano) {
  Archivio4 a;
  auto& imp = a.s.condizioni;
  imp.ValoriCondizione[1][3] = 1;
  for (int v = 0; v <= 280; ++v) imp.ValoriSomme[1][v] = 1;
  AggiungiAlGruppo(imp, TipoGruppo::Punti, 1, 1);
  AggiungiAlGruppo(imp, TipoGruppo::Punti, 1, 111);
  const auto t = CalcolaStatisticheQuadro(a.s, 1);
  EXPECT_EQ(t.lette, 4);
  EXPECT_EQ(t.sbagliate, 1);  // six even numbers: condition 1 rejects the draw
  for (int r : {116, 24, 138}) EXPECT_EQ(t.Quota(r), "25,00%") << r;
  EXPECT_EQ(t.Quota(45), " 0");
  EXPECT_EQ(t.Sbagliate(), "Condizioni Sbagliate= 25,00%");
  const auto vuoto = CalcolaStatisticheQuadro(a.s, 3);
  EXPECT_EQ(vuoto.Quota(0), "100,0%");
  EXPECT_EQ(vuoto.Sbagliate(), "Condizioni Sbagliate= 0,00 %");
  // A missing subset: the panel ends with nothing counted.
  a.Scrivi(kFileArchivioInGioco, "");
  std::filesystem::remove(a.s.dati.Percorso(kFileArchivioInGioco));
  EXPECT_FALSE(CalcolaStatisticheQuadro(a.s, 1).letto);
}

TEST(NatiStanchi, PontePassoNDelleStatisticheEConsecutiviSulPronostico) {
  EXPECT_EQ(PontiNonPreceduti(Col({2, 4, 9, 11, 20, 30})), 1);
  EXPECT_EQ(PontiNonPreceduti(Col({3, 5, 7, 9, 20, 30})), 1);
  EXPECT_EQ(GapUgualiSenzaSovrapposti(Distanze(Col({3, 5, 7, 9, 20, 30})), 2), 2);
  test::StatoInMemoria m;
  for (int n : {10, 11, 12, 13, 30}) m.s.pronostico.StatoNumeri[static_cast<size_t>(n)] = 1;
  const auto ctx = ContestoMisure(m.s);
  const auto c = Col({10, 11, 12, 13, 30, 40});
  EXPECT_EQ(MisuraNatiStanchi(34, c, ctx), 2);
  EXPECT_EQ(MisuraNatiStanchi(35, c, ctx), 3);
  EXPECT_EQ(MisuraNatiStanchi(36, c, ctx), 4);
  EXPECT_EQ(MisuraNatiStanchi(37, Col({1, 2, 3, 4, 10, 20}), ctx), 5);
  EXPECT_EQ(MisuraNatiStanchi(0, c, ctx), -1);
  EXPECT_EQ(MisuraNatiStanchi(38, c, ctx), -1);
}

TEST(NatiStanchi, CifreOrdineEChiaviSuUnArchivioFattoAMano) {
  Archivio4 a;
  a.s.colonne.ColonneTotali = 13;
  auto& d = a.s.distribuzioni.DistribCondizioni[1];
  d[3] = 10;  // key 5 x 10 / 3
  d[6] = 2;   // key 5 x 2 / 1
  d[0] = 1;   // never drawn: key 10 x 1
  AvanzamentoMuto av;
  // The list clears the unsaved mark: told once, before the long count.
  a.s.esecuzione.ModificheNonSalvate = 1;
  std::vector<std::int32_t> segni;
  const Ascolto ascolto(a.s.notifiche, [&](std::uint32_t c) {
    if (c & CambioTesti) segni.push_back(a.s.esecuzione.ModificheNonSalvate);
  });
  const auto l = CalcolaNatiStanchi(a.s, av);
  EXPECT_EQ(segni, std::vector<std::int32_t>{0});
  ASSERT_TRUE(l.calcolata);
  ASSERT_EQ(l.righe.size(), 3u);
  EXPECT_EQ(l.righe[0].valore, 3);
  EXPECT_EQ(l.righe[1].valore, 0);
  EXPECT_EQ(l.righe[2].valore, 6);
  const auto& r3 = l.righe[0];
  EXPECT_EQ(r3.voce, 1);
  EXPECT_EQ(r3.sistema, 10);
  EXPECT_EQ(r3.usciti, 3);
  EXPECT_EQ(r3.ritardo, 1);
  EXPECT_EQ(r3.ritardoMassimo, 0);
  EXPECT_DOUBLE_EQ(r3.frequenza, 1.3333);
  EXPECT_DOUBLE_EQ(r3.ciclo, 0.75);
  EXPECT_EQ(l.righe[1].ritardo, 4);
  EXPECT_EQ(l.righe[1].ciclo, 0);
  EXPECT_EQ(l.righe[2].ritardoMassimo, 3);
  EXPECT_EQ(l.righe[2].posto, 3);
  // Without a developed system nothing is computed.
  a.s.colonne.ColonneTotali = 0;
  EXPECT_FALSE(CalcolaNatiStanchi(a.s, av).calcolata);
}

TEST(NatiStanchi, LaListaSiFermaAllaRichiesta) {
  Archivio4 a;
  a.s.colonne.ColonneTotali = 1;
  a.s.distribuzioni.DistribCondizioni[1][3] = 1;  // key 5/3: thousands of sweeps before it
  struct Ferma : Avanzamento {
    Stato* s;
    void Cedi() override { s->esecuzione.CalcoloAnnullato = 1; }
  } av;
  av.s = &a.s;
  a.s.distribuzioni.DistribCondizioni[2][0] = 100;  // starts the sweep high
  const auto l = CalcolaNatiStanchi(a.s, av);
  EXPECT_TRUE(l.interrotta);
}

TEST(NatiStanchi, RimozioneERifiuto) {
  test::StatoInMemoria m;
  auto& imp = m.s.condizioni;
  int avvisi = 0;
  Ascolto a(m.s.notifiche, [&](std::uint32_t c) { avvisi += (c & CambioCondizioni) != 0; });
  ASSERT_TRUE(TogliValoreNatiStanchi(m.s, 12, 3));  // "Gemelli", condition 12, off
  EXPECT_EQ(avvisi, 1);
  for (int v = 0; v <= 6; ++v) EXPECT_EQ(imp.ValoriCondizione[12][v], v == 3 ? 0 : 1) << v;
  EXPECT_EQ(imp.CondizioneAttiva[12], 1);
  EXPECT_EQ(m.s.esecuzione.ModificheNonSalvate, 1);
  imp.ValoriCondizione[12][5] = 2;
  TogliValoreNatiStanchi(m.s, 12, 1);  // already on: only value 1 changes
  EXPECT_EQ(imp.ValoriCondizione[12][5], 2);
  EXPECT_EQ(imp.ValoriCondizione[12][1], 0);
  TogliValoreNatiStanchi(m.s, 28, 2);  // "Sequenze due", condition 39: range 0..4
  EXPECT_EQ(imp.ValoriCondizione[39][4], 1);
  EXPECT_EQ(imp.ValoriCondizione[39][5], 0);
  TogliValoreNatiStanchi(m.s, 37, 0);  // "Unità Differenti" acts on 62
  EXPECT_EQ(imp.CondizioneAttiva[62], 1);
  const auto prima = imp;
  EXPECT_FALSE(TogliValoreNatiStanchi(m.s, 0, 1));
  EXPECT_FALSE(TogliValoreNatiStanchi(m.s, 38, 1));
  EXPECT_FALSE(TogliValoreNatiStanchi(m.s, 1, 7));
  EXPECT_TRUE(imp == prima);
  EXPECT_EQ(avvisi, 4);

  struct Caso {
    uint8_t annullato;
    int tipo, differenza;
    uint8_t rielabora;
    bool rifiutato;
  };
  for (const Caso& k : std::initializer_list<Caso>{{0, 0, 0, 0, false},
                                                   {1, 0, 0, 0, true},
                                                   {0, 2, 0, 0, true},
                                                   {0, 0, 3, 0, true},
                                                   {1, 2, 3, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "row " << int{k.annullato} << ", " << k.tipo);
    m.s.esecuzione.CalcoloAnnullato = k.annullato;
    m.s.sviluppo.TipoSviluppo = k.tipo;
    m.s.sviluppo.ValoreDifferenza = k.differenza;
    m.s.sviluppo.ModoRielaborazione = k.rielabora;
    EXPECT_EQ(NatiStanchiRifiutato(m.s), k.rifiutato);
  }
}

}  // namespace
}  // namespace zef
