// Numbers from a statistics window into the forecast: added or in place of it.
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/forecast/NumeriNelPronostico.h"

namespace zef::test {
namespace {

TEST(NumeriNelPronostico, AggiuntiOSostituiti) {
  struct Caso {
    bool sostituisci;
    std::vector<int> numeri;
    std::vector<int> giocati, fissi;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           // added: 3 stays, fixed 5 becomes played, 91 and 0 are no numbers
           {false, {5, 9, 0, 91}, {3, 5, 9}, {7}},
           // in place: only the new numbers, no fixed one left
           {true, {9, 48}, {9, 48}, {}}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.sostituisci);
    StatoInMemoria t;
    auto& st = t.s.pronostico.StatoNumeri;
    st[3] = 1;
    st[5] = 2;
    st[7] = 2;
    t.s.comandi.TitoloFrame1 = "Rielaborazione";
    t.s.comandi.LabRicalcoloVisibile = true;
    t.s.sviluppo.ModoRielaborazione = 1;
    t.s.colonne.ColonneInMemoria = 12;
    InserisciNelPronostico(t.s, k.numeri, k.sostituisci);
    std::vector<int> giocati, fissi;
    for (int n = 1; n <= 90; ++n) {
      if (st[static_cast<std::size_t>(n)] == 1) giocati.push_back(n);
      if (st[static_cast<std::size_t>(n)] == 2) fissi.push_back(n);
    }
    EXPECT_EQ(giocati, k.giocati);
    EXPECT_EQ(fissi, k.fissi);
    EXPECT_EQ(t.s.pronostico.NumeroFisse, static_cast<int>(k.fissi.size()));
    EXPECT_EQ(t.s.comandi.TitoloFrame1, "Pronostico:");
    EXPECT_FALSE(t.s.comandi.LabRicalcoloVisibile);
    EXPECT_EQ(t.s.sviluppo.ModoRielaborazione, 0);
    // The developed system stays.
    EXPECT_EQ(t.s.colonne.ColonneInMemoria, 12);
  }
}

TEST(NumeriNelPronostico, ColonnaFiltro) {
  StatoInMemoria t;
  auto& c = t.s.condizioni;
  // No filter column yet: the first one is made.
  AggiungiAColonnaFiltro(t.s, {4, 0, 49, 48});
  ASSERT_EQ(c.NumeroColonneFiltro, 1);
  EXPECT_EQ(c.CondizioneAttiva[0], 1);
  auto numeri = [&](int f) {
    std::vector<int> v;
    for (int n = 0; n <= 90; ++n)
      if (c.NumeriColonneFiltro[static_cast<std::size_t>(f)][static_cast<std::size_t>(n)])
        v.push_back(n);
    return v;
  };
  EXPECT_EQ(numeri(1), (std::vector<int>{4, 48}));
  // With columns present the last one receives the numbers besides its own.
  c.DimensionaColonneFiltro(3);
  c.NumeriColonneFiltro[3][7] = 1;
  AggiungiAColonnaFiltro(t.s, {9});
  EXPECT_EQ(numeri(3), (std::vector<int>{7, 9}));
  EXPECT_EQ(numeri(1), (std::vector<int>{4, 48}));
}

}  // namespace
}  // namespace zef::test
