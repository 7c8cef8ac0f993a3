#include <gtest/gtest.h>

#include "core/conditions/core/Verdetto.h"

namespace zef {
namespace {

// One link of conditions 1, 2, 3 with "Errori ammessi nella  Link" 0..1.
struct UnLink {
  ImpostazioneCondizioni imp;
  ElenchiControllo el;
  UnLink() {
    imp.LinkAttivo[1] = 1;
    for (int c : {1, 2, 3}) {
      imp.MembriLink[1][c] = 1;
      imp.LinkCondizione[c] = 1;
    }
    imp.LimitiLink[0][1] = 0;
    imp.LimitiLink[1][1] = 1;
    ContaLinksAttivi(imp, el);
  }
  // Fails the first `falliti` of the three conditions; true when the column survives.
  bool Colonna(int falliti) {
    TallyColonna t;
    for (int c = 1; c <= 3; ++c)
      if (!PassoMarca(imp, el, c, 0, c <= falliti ? 0 : 1, 0, t)) return false;
    return ControlliFinali(imp, el, t);
  }
};

TEST(Verdetto, ErroriDiUnLink) {
  UnLink k;
  EXPECT_TRUE(k.Colonna(0));
  EXPECT_TRUE(k.Colonna(1));
  EXPECT_FALSE(k.Colonna(2));  // excess 1 > ErroriLinkMax 0
  k.imp.ErroriLinkMax = 1;
  k.imp.LinkSbagliatiMax = 1;
  EXPECT_TRUE(k.Colonna(2));
  EXPECT_FALSE(k.Colonna(3));  // excess 2
  k.imp.ErroriLinkMin = 1;
  EXPECT_FALSE(k.Colonna(0));  // every link in range: excess 0 < 1
}

TEST(Verdetto, UnLinkPuoEsigereErrori) {
  UnLink k;
  k.imp.LimitiLink[0][1] = 1;
  EXPECT_FALSE(k.Colonna(0));
  EXPECT_TRUE(k.Colonna(1));
}

TEST(Verdetto, MarcaZeroFuoriDaiLinkRifiuta) {
  ImpostazioneCondizioni imp;
  ElenchiControllo el;
  TallyColonna t;
  EXPECT_FALSE(PassoMarca(imp, el, 7, 3, 0, 0, t));
  EXPECT_TRUE(PassoMarca(imp, el, 7, 3, 1, 0, t));
  EXPECT_TRUE(PassoMarca(imp, el, 7, 3, 2, 0, t));  // a recovery without a level binds nothing
  EXPECT_EQ(t.RecuperiPerLivello[0], 1);
  // A level outside 0..40 makes the value not allowed, never an index past the table.
  EXPECT_FALSE(PassoMarca(imp, el, 7, 3, 2, 41, t));
  EXPECT_FALSE(PassoMarca(imp, el, 7, 3, 2, -1, t));
  EXPECT_FALSE(PassoMarca(imp, el, 201, 3, 1, 0, t));
}

TEST(Verdetto, LivelliEGruppi) {
  ImpostazioneCondizioni imp;
  ElenchiControllo el;
  el.LivelliInUso[3] = 1;
  el.LivelloMassimo = 3;
  TallyColonna t;
  EXPECT_TRUE(ControlliFinali(imp, el, t));
  t.RecuperiPerLivello[3] = 1;
  EXPECT_FALSE(ControlliFinali(imp, el, t));  // level 3 allows 0..0
  // Levels 1 and 2 in group 1 with at most one recovery between them.
  ImpostazioneCondizioni g;
  ElenchiControllo eg;
  eg.LivelliInUso[1] = eg.LivelliInUso[2] = 1;
  eg.LivelloMassimo = 2;
  g.LivelloMax[1] = g.LivelloMax[2] = 1;
  g.LivelliMescolati[1][1] = g.LivelliMescolati[2][1] = 1;
  g.MescolatiMax[1] = 1;
  ContaLivelliAttivi(g, eg);
  eg.LivelliInUso[1] = eg.LivelliInUso[2] = 1;
  eg.LivelloMassimo = 2;
  TallyColonna u;
  u.RecuperiPerLivello[1] = 1;
  EXPECT_TRUE(ControlliFinali(g, eg, u));
  u.RecuperiPerLivello[2] = 1;
  EXPECT_FALSE(ControlliFinali(g, eg, u));
  // A level in use binds every column: with LivelloMin 1 a recovery at that level is required.
  g.MescolatiMax[1] = 5;
  g.LivelloMin[2] = 1;
  u.RecuperiPerLivello[2] = 0;
  EXPECT_FALSE(ControlliFinali(g, eg, u));
}

TEST(Verdetto, PuntiTraCondizioni) {
  // Conditions 111 (sum) and 115 (extreme distance) in point link 1, range 150..200.
  ImpostazioneCondizioni imp;
  imp.LinkPuntiAttivo[1] = 1;
  imp.MembriLinkPunti[1][111] = imp.MembriLinkPunti[1][115] = 1;
  imp.LinkPuntiCondizione[111] = imp.LinkPuntiCondizione[115] = 1;
  imp.LimitiLinkPunti[0][1] = 150;
  imp.LimitiLinkPunti[1][1] = 200;
  ElenchiControllo el;
  ContaLinksAttivi(imp, el);
  auto colonna = [&](int somma, int distanza) {
    TallyColonna t;
    EXPECT_TRUE(PassoMarca(imp, el, 111, somma, 1, 0, t));
    EXPECT_TRUE(PassoMarca(imp, el, 115, distanza, 1, 0, t));
    return ControlliFinali(imp, el, t);
  };
  EXPECT_TRUE(colonna(120, 40));
  EXPECT_FALSE(colonna(100, 40));
}

}  // namespace
}  // namespace zef
