// The rows after the condition loop: filter columns and their sums, the AND/OR box row, levels,
// mixed-level groups, links and point links.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/TestStato.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiCasi.h"
#include "core/conditions/analysis/diagnostics/column/DiagnosiColonna.h"

namespace zef {
namespace {

struct Attesa {
  std::string etichetta, valore;
  bool fallita;
  int32_t codice;
};

// Rows 1.. of the result against the expected ones, in order.
void Confronta(const std::vector<RigaDiagnosi>& righe, const std::vector<Attesa>& attese,
               const std::string& caso) {
  ASSERT_EQ(righe.size(), attese.size() + 1) << caso;
  for (size_t i = 0; i < attese.size(); ++i) {
    const RigaDiagnosi& r = righe[i + 1];
    EXPECT_EQ(r.Etichetta, attese[i].etichetta) << caso << " row " << i + 1;
    EXPECT_EQ(r.Valore, attese[i].valore) << caso << " row " << i + 1;
    EXPECT_EQ(r.Fallita, attese[i].fallita) << caso << " row " << i + 1;
    EXPECT_EQ(r.Codice, attese[i].codice) << caso << " row " << i + 1;
  }
}

struct Prova {
  test::StatoInMemoria p;
  Stato& s = p.s;
  ImpostazioneCondizioni& imp = s.condizioni;

  explicit Prova(std::initializer_list<int> colonna = {1, 2, 3, 4, 5, 6}) {
    for (int n = 1; n <= 48; ++n) s.pronostico.StatoNumeri[n] = 1;
    for (int n : colonna) s.spoglio.NumeriEstratti[n] = 1;
  }
  void Filtri(std::initializer_list<std::initializer_list<int>> colonne) {
    imp.CondizioneAttiva[0] = 1;
    imp.DimensionaColonneFiltro(static_cast<int>(colonne.size()));
    int j = 0;
    for (const auto& numeri : colonne) {
      ++j;
      for (int x : numeri) imp.NumeriColonneFiltro[j][x] = 1;
    }
  }
  // Marks that allow one value only, so that any other value fails and shows itself.
  static RigaValori7 Solo(int v) {
    RigaValori7 r{};
    r[static_cast<size_t>(v)] = 1;
    return r;
  }
};

TEST(DiagnosiFinali, PuntiEConsecutiviDelleColonneFiltro) {
  struct Caso {
    std::initializer_list<int> filtro, colonna;
    int punti, consecutivi;
  };
  for (const Caso& k :
       std::initializer_list<Caso>{{{3, 7, 12, 20, 25, 31}, {3, 5, 7, 12, 30, 31}, 4, 3},
                                   {{10, 20, 30, 40, 41, 42}, {1, 2, 3, 10, 20, 30}, 3, 3},
                                   {{40, 41, 42}, {1, 2, 3, 10, 20, 30}, 0, 0},
                                   {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 6, 6}}) {
    Prova t(k.colonna);
    t.Filtri({k.filtro});
    t.imp.LivelliPuntiFiltro[1] = Prova::Solo((k.punti + 1) % 7);
    t.imp.LivelliConsecutiviFiltro[1] = Prova::Solo((k.consecutivi + 1) % 7);
    Confronta(DiagnosiColonna(t.s, false).righe,
              {{"Colonne filtro N° 1", TestoDiagnosi(k.punti), true, 250},
               {"Colonna filtro Consecutivi N° 1", TestoDiagnosi(k.consecutivi), true, 0}},
              std::to_string(k.punti));
  }
}

TEST(DiagnosiFinali, RigheDelleColonneFiltro) {
  {  // Nothing fails: "OK".
    Prova t;
    t.Filtri({{1, 2, 40}});
    t.imp.LivelliPuntiFiltro[1] = Prova::Solo(2);
    Confronta(DiagnosiColonna(t.s, false).righe, {{"Colonne filtro", "OK", false, 250}}, "ok");
  }
  {  // Two fail on points, the second also on consecutives: no "OK" left.
    Prova t;
    t.Filtri({{1, 2, 40}, {3, 4, 5, 41}});
    t.imp.LivelliPuntiFiltro[1] = t.imp.LivelliPuntiFiltro[2] = Prova::Solo(0);
    t.imp.LivelliConsecutiviFiltro[2] = Prova::Solo(0);
    Confronta(DiagnosiColonna(t.s, false).righe,
              {{"Colonne filtro N° 1", " 2", true, 250},
               {"Colonne filtro N° 2", " 3", true, 250},
               {"Colonna filtro Consecutivi N° 2", " 3", true, 0}},
              "due");
  }
  {  // Points never flagged: the consecutives row takes the first row and keeps its code 250.
    Prova t;
    t.Filtri({{1, 2, 40}});
    t.imp.LivelliConsecutiviFiltro[1] = Prova::Solo(0);
    Confronta(DiagnosiColonna(t.s, false).righe,
              {{"Colonna filtro Consecutivi N° 1", " 2", true, 250}}, "consecutivi");
  }
  {  // The third of five is empty: only the first two are examined and counted.
    Prova t;
    t.Filtri({{40, 41}, {42}, {}, {43}, {44}});
    t.imp.LivelliPuntiFiltro[1] = t.imp.LivelliPuntiFiltro[2] = Prova::Solo(0);
    t.imp.LivelliPuntiFiltro[4] = t.imp.LivelliPuntiFiltro[5] = Prova::Solo(3);
    t.imp.PuntiUgualiMin[0] = 5;
    Confronta(DiagnosiColonna(t.s, false).righe, {{"Col. Filtro Somma Punti 0", " 2", true, 250}},
              "vuota");
  }
  {  // Points 2, 2 and 0: only the first value out of bounds is reported, for each sum.
    Prova t;
    t.Filtri({{1, 2, 40}, {3, 4, 41}, {42, 43}});
    t.imp.PuntiUgualiMin[0] = 2;
    t.imp.PuntiUgualiMax[2] = 1;
    t.imp.PuntiUgualiMax2[0] = 0;
    t.imp.PuntiUgualiMax2[2] = 0;
    Confronta(DiagnosiColonna(t.s, false).righe,
              {{"Col. Filtro Somma Punti 0", " 1", true, 250},
               {"Col. Filtro Somma Consec. 0", " 1", true, 250}},
              "somme");
  }
  {  // Condition 0 with no filter column: a sum row only where a minimum is above 0.
    Prova t;
    t.imp.CondizioneAttiva[0] = 1;
    t.imp.PuntiUgualiMin[3] = 1;
    Confronta(DiagnosiColonna(t.s, false).righe, {{"Col. Filtro Somma Punti 3", " 0", true, 250}},
              "nessuna");
  }
  {  // A recovery counts at its level; the level row follows.
    Prova t;
    t.Filtri({{1, 2, 40}, {3, 41}});
    t.imp.LivelliPuntiFiltro[1] = {0, 0, 2, 0, 0, 0, 0};
    t.imp.LivelliPuntiFiltro[2] = {0, 2, 0, 0, 0, 0, 0};
    t.imp.ValoriColonneFiltro[0][1][2] = 1;
    t.imp.ValoriColonneFiltro[0][2][1] = 1;
    t.imp.LivelloMax[1] = 1;
    Confronta(DiagnosiColonna(t.s, false).righe,
              {{"Colonne filtro", "OK", false, 250}, {"Livello A ", " 2", true, 141}}, "livello");
  }
}

TEST(DiagnosiFinali, QuadriAndOr) {
  {  // No box in use: no row, yet a maximum stored as 10000 is 0 afterwards.
    Prova t;
    t.imp.QuadroAndOrColonneMax[4] = 10000;
    t.imp.QuadroAndOrPuntiMax[2] = 10000;
    t.imp.QuadroAndOrColonneMax[1] = 7;
    Confronta(DiagnosiColonna(t.s, false).righe, {}, "nessuno");
    EXPECT_EQ(t.imp.QuadroAndOrColonneMax[4], 0);
    EXPECT_EQ(t.imp.QuadroAndOrPuntiMax[2], 0);
    EXPECT_EQ(t.imp.QuadroAndOrColonneMax[1], 7);
  }
  // An AND box of one filter column that every column hits; its maxima unset.
  auto quadro = [](Prova& t, int colonneMin) {
    t.imp.QuadroAndOrAttivo[1] = 1;
    t.imp.QuadroAndOrTipo[1] = 1;
    t.imp.DimensionaQuadro(1, 1);
    t.imp.NumeriQuadro[1][1][1] = 1;
    t.imp.ValoriQuadriAndOr[1][1].fill(1);
    t.imp.QuadroAndOrColonneMin[1] = colonneMin;
  };
  {
    Prova t;
    quadro(t, 1);
    Confronta(DiagnosiColonna(t.s, false).righe, {{"Quadri And Or", "OK", false, 241}}, "ok");
    EXPECT_EQ(t.imp.QuadroAndOrColonneMax[1], 0);
    EXPECT_EQ(t.imp.QuadroAndOrPuntiMax[1], 0);
  }
  {
    Prova t;
    quadro(t, 2);
    Confronta(DiagnosiColonna(t.s, false).righe, {{"Quadri And Or", "Errore", true, 241}},
              "errore");
  }
}

// Levels, groups, links and point links from the counters the loop leaves.
TEST(DiagnosiFinali, LivelliLinkELinkPunti) {
  Prova t;
  ImpostazioneCondizioni& imp = t.imp;
  imp.CondizioneAttiva[5] = imp.CondizioneAttiva[6] = 1;
  imp.LivelliRecupero[5][0] = 1;
  imp.LivelliRecupero[6][0] = 21;
  imp.LivelliRecupero[6][1] = 3;
  imp.LivelloMax[1] = 1;
  imp.LivelloMin[21] = 1;
  imp.LivelloMax[21] = 4;
  imp.LivelloMax[3] = 9;
  imp.LivelliMescolati[1][1] = 1;
  imp.LivelliMescolati[21][3] = 1;
  imp.MescolatiMax[1] = 5;
  imp.LinkAttivo[1] = imp.LinkAttivo[2] = 1;
  imp.LimitiLink[0][1] = 0;
  imp.LimitiLink[1][1] = 1;
  imp.LimitiLink[0][2] = 1;
  imp.LimitiLink[1][2] = 2;
  imp.ErroriLinkMax = 2;
  imp.LinkSbagliatiMax = 5;
  imp.LinkPuntiAttivo[1] = imp.LinkPuntiAttivo[2] = 1;
  imp.LimitiLinkPunti[1][1] = 10;
  imp.LimitiLinkPunti[0][2] = 5;
  imp.LimitiLinkPunti[1][2] = 6;
  Diagnosi d(t.s);
  d.col = {0, 1, 2, 3, 4, 5, 6};
  d.ContatoriLivello[1] = 2;
  d.ContatoriLivello[3] = 9;
  d.ErroriLink[1] = 3;
  d.PuntiLink[1] = 7;
  d.PuntiLink[2] = 9;
  DiagnosiRigheFinali(d);
  Confronta(d.righe,
            {{"Livello A ", " 2", true, 141},
             {"Livello C ", " 9", false, 141},
             {"Livello AA", " 0", true, 141},
             {"Livelli Mescolati N° 1", " 2", false, 141},
             {"Livelli Mescolati N° 2", " 0", false, 141},
             {"Livelli Mescolati N° 3", " 0", false, 141},
             {"Link N°  1", " 3", true, 142},
             {"Link N°  2", " 0", true, 142},
             {"Errori ammessi tra tutte le Link", " 3", true, 142},
             {"Link Sbagliati ", " 2", false, 142},
             {"Link Punti N°  1", " 7", false, 143},
             {"Link Punti N°  2", " 9", true, 143},
             {"Link Punti Sbagliati", " 1", true, 143}},
            "finali");
}

}  // namespace
}  // namespace zef
