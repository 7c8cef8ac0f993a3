// The rules the value-grid condition editors share: reachable sums, grid layouts, presets and
// sweeps, and the clean-up and comparison at "OK".
#include "core/conditions/editors/EditoreValori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {
namespace {

struct Banco {
  test::StatoInMemoria m;
  Stato& s = m.s;
  explicit Banco(std::initializer_list<int> numeri) {
    for (int n = 0; n <= 90; ++n) s.gioco.NumeroPari[static_cast<std::size_t>(n)] = n % 2 == 0;
    for (int n : numeri) s.pronostico.StatoNumeri[static_cast<std::size_t>(n)] = 1;
  }
};

TEST(EditoreValori, SommeRaggiungibiliDalPronostico) {
  struct Caso {
    std::initializer_list<int> numeri;
    int k;
    int64_t min, max;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {{1, 2, 3, 4, 5, 6}, 1, 21, 21},
           {{1, 2, 3, 4, 5, 6}, 2, 12, 12},
           {{1, 2, 3, 4, 5, 6}, 3, 9, 9},
           {{1, 2, 3, 4, 5}, 1, 0, 0},  // fewer than six numbers: no range
           // one odd number: the five smallest even numbers make the least even sum
           {{1, 2, 4, 6, 8, 10, 12}, 2, 30, 42},
           {{1, 2, 4, 6, 8, 10, 12}, 3, 0, 1},
           {{1, 3, 5, 7, 9, 11}, 2, 0, 0},  // no even number
           {{1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 8, 10, 12}, 2, 0, 42},
           {{1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 8, 10, 12}, 3, 0, 48},
           {{43, 44, 45, 46, 47, 48}, 1, 273, 273}}) {
    Banco b(c.numeri);
    const Raggiungibili r = RaggiungibiliSomma(b.s, c.k);
    EXPECT_EQ(r.Min, c.min) << c.k;
    EXPECT_EQ(r.Max, c.max) << c.k;
  }
}

TEST(EditoreValori, SommaDeiRitardiRaggiungibile) {
  Banco b({1, 2, 3, 4, 5, 6, 7});
  // All delays 0: the range 0..0, which means no range.
  EXPECT_FALSE(RaggiungibiliSomma(b.s, 4).Contiene(0));
  const int rit[] = {0, 5, 9, 9, 0, 2, 7, 1};
  for (int n = 1; n <= 7; ++n) b.s.archivio.RitardoCorrente[static_cast<std::size_t>(n)] = rit[n];
  const Raggiungibili r = RaggiungibiliSomma(b.s, 4);
  EXPECT_EQ(r.Max, 9 + 9 + 7 + 5 + 2 + 1);
  EXPECT_EQ(r.Min, 0 + 1 + 2 + 5 + 7 + 9);
  // A forecast without six delays above 0: the turns that find none add nothing to the maximum.
  Banco c({1, 2, 3, 4, 5, 6});
  c.s.archivio.RitardoCorrente[3] = 4;
  EXPECT_EQ(RaggiungibiliSomma(c.s, 4).Max, 4);
}

TEST(EditoreValori, CelleDelleGriglie) {
  struct Caso {
    const DescrittoreEditoreValori& d;
    int t, r, c, valore;
  };
  for (const Caso& k : std::initializer_list<Caso>{{EditoreSomme(), 0, 1, 1, 1},
                                                   {EditoreSomme(), 0, 14, 20, 280},
                                                   {EditoreSomme(), 1, 1, 1, 0},
                                                   {EditoreSomme(), 3, 14, 20, 279},
                                                   {EditoreDiffSomme(), 0, 7, 2, 43},
                                                   {EditoreDiffSomme(), 1, 7, 3, 44},
                                                   {EditoreDistanze(), 4, 7, 6, 48},
                                                   {EditoreDistanze(), 4, 7, 7, -1},
                                                   {EditoreAmbata(), 0, 1, 15, 15},
                                                   {EditoreAmbata(), 0, 20, 15, 300},
                                                   {EditoreAmbata(), 0, 21, 1, -1}})
    EXPECT_EQ(ValoreCella(k.d, k.t, k.r, k.c), k.valore) << k.d.Finestra << k.r << k.c;
  EXPECT_EQ(RigaDelTipo(EditoreDistanze(), 8), 7);   // condition 152, "dal 2 al 5"
  EXPECT_EQ(RigaDelTipo(EditoreDistanze(), 0), 0);   // out of range: the first pair
  EXPECT_EQ(RigaDelTipo(EditoreDiffSomme(), 1), 1);  // condition 109
}

TEST(EditoreValori, PreimpostazioniSulleTuttiIValori) {
  Banco b({1, 2, 3, 4, 5, 6, 7, 8});
  auto& imp = b.s.condizioni;
  const Raggiungibili r = RaggiungibiliSomma(b.s, 1);  // 21..33
  // "P" with the recovery pen over every value: also 0 and 280, which have no cell.
  Preimposta(imp, 111, 280, Preimpostazione::Pari, 2, r, 0);
  EXPECT_EQ(MarcaValore(imp, 111, 0), 2);
  EXPECT_EQ(MarcaValore(imp, 111, 280), 2);
  EXPECT_EQ(MarcaValore(imp, 111, 21), 0);
  // "R" fills the values still unmarked, "T" overwrites everything.
  Preimposta(imp, 111, 280, Preimpostazione::Resti, 1, r, 0);
  EXPECT_EQ(MarcaValore(imp, 111, 21), 1);
  EXPECT_EQ(MarcaValore(imp, 111, 22), 2);
  Preimposta(imp, 111, 280, Preimpostazione::Tutte, 1, r, 0);
  EXPECT_EQ(MarcaValore(imp, 111, 22), 1);
  // With "SB" only the reachable values move.
  Preimposta(imp, 111, 280, Preimpostazione::Cancella, 1, r, 1);
  EXPECT_EQ(MarcaValore(imp, 111, 21), 0);
  EXPECT_EQ(MarcaValore(imp, 111, 33), 0);
  EXPECT_EQ(MarcaValore(imp, 111, 34), 1);
  // Without a range "SB" marks nothing at all.
  Preimposta(imp, 112, 280, Preimpostazione::Tutte, 1, Raggiungibili{}, 1);
  EXPECT_TRUE(TipoVuoto(imp, 112, 280));
}

TEST(EditoreValori, SpazzateDiRigaEColonna) {
  Banco b({1, 2, 3, 4, 5, 6, 7, 8});
  auto& imp = b.s.condizioni;
  const auto& d = EditoreSomme();
  const Raggiungibili r = RaggiungibiliSomma(b.s, 1);  // 21..33
  std::vector<int> riga2;
  for (int c = 1; c <= 20; ++c) riga2.push_back(ValoreCella(d, 0, 2, c));  // 21..40
  Spazza(imp, 111, riga2, 280, true, 1, r, 1, true);
  EXPECT_EQ(MarcaValore(imp, 111, 21), 1);
  EXPECT_EQ(MarcaValore(imp, 111, 33), 1);
  EXPECT_EQ(MarcaValore(imp, 111, 34), 0);
  // The difference grid: a column sweep ends at the first value without marks (44).
  std::vector<int> colonna3;
  for (int rr = 1; rr <= 7; ++rr) colonna3.push_back(ValoreCella(EditoreDiffSomme(), 0, rr, 3));
  Spazza(imp, 108, colonna3, 43, true, 1, {0, 43}, 0, false);
  for (int v : {2, 9, 16, 23, 30, 37}) EXPECT_EQ(MarcaValore(imp, 108, v), 1) << v;
  EXPECT_EQ(imp.ValoriDiffSomme[0][44], 0);
}

TEST(EditoreValori, AperturaEConfermaDeiTipi) {
  Banco b({});
  auto& imp = b.s.condizioni;
  const auto& d = EditoreDistanze();
  imp.ValoriDistTraNumeri[2][10] = 1;  // pair 2 has a mark, inactive
  imp.ValoriDistTraNumeri[3][0] = 2;   // pair 3: only the distance 0, by a preset
  imp.LivelloCondizione[147] = 4;
  imp.LivelloCondizione[145] = 7;  // a level without any recovery mark
  const ImpostazioneCondizioni prima = imp;
  AttivaTipiVuoti(imp, d, 48);
  EXPECT_EQ(imp.CondizioneAttiva[145], 1);  // empty: opens ticked
  EXPECT_EQ(imp.CondizioneAttiva[146], 0);
  // Ticking boxes of empty kinds is no change; activating a kind with marks is.
  EXPECT_FALSE(CambiatoPerEditore(imp, prima, d, 48));
  imp.CondizioneAttiva[146] = 1;
  EXPECT_TRUE(CambiatoPerEditore(imp, prima, d, 48));
  imp.CondizioneAttiva[146] = 0;
  DisattivaTipiVuoti(imp, d, 48);
  AzzeraLivelliSenzaRecupero(imp, d, 48);
  EXPECT_EQ(imp.CondizioneAttiva[145], 0);
  EXPECT_EQ(imp.CondizioneAttiva[147], 0);  // the mark on 0 keeps the pair as it was
  EXPECT_EQ(imp.LivelloCondizione[145], 0);
  EXPECT_EQ(imp.LivelloCondizione[147], 4);
  EXPECT_TRUE(CambiatoPerEditore(imp, prima, d, 48));  // the level of pair 1 went to 0
  // The recovery scan: pair 3 has a level; a red value on pair 5 without one is found.
  EXPECT_FALSE(RecuperoSenzaLivello(imp, d, 48, 0, 0));
  imp.ValoriDistTraNumeri[5][20] = 2;
  imp.ValoriDistTraNumeri[5][30] = 2;
  auto p = RecuperoSenzaLivello(imp, d, 48, 0, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Riga, 4);
  EXPECT_EQ(p->Valore, 20);
  p = RecuperoSenzaLivello(imp, d, 48, 4, 21);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Valore, 30);
  EXPECT_FALSE(RecuperoSenzaLivello(imp, d, 48, 5, 0));
  // The reset of a kind, and the copy back of the whole part.
  AzzeraTipo(imp, 149, 48);
  EXPECT_TRUE(TipoVuoto(imp, 149, 48));
  EXPECT_EQ(imp.CondizioneAttiva[149], 1);
  CopiaParteEditore(prima, imp, d, 48);
  EXPECT_EQ(imp, prima);
}

TEST(EditoreValori, DifferenzeNonToccanoOltre43) {
  Banco b({});
  auto& imp = b.s.condizioni;
  imp.ValoriDiffSomme[1][44] = 1;
  const ImpostazioneCondizioni prima = imp;
  AzzeraTipo(imp, 109, 43);
  Preimposta(imp, 109, 43, Preimpostazione::Tutte, 1, {0, 43}, 0);
  EXPECT_EQ(imp.ValoriDiffSomme[1][43], 1);
  EXPECT_EQ(imp.ValoriDiffSomme[1][45], 0);
  CopiaParteEditore(prima, imp, EditoreDiffSomme(), 43);
  EXPECT_EQ(imp.ValoriDiffSomme[1][44], 1);
  EXPECT_EQ(imp.ValoriDiffSomme[1][43], 0);
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

// Three draws in play, oldest first, counted by hand for each window's measure.
struct ArchivioDiProva : test::StatoDiProva {
  ArchivioDiProva() {
    s.gioco.NumeriGioco = 48;
    Scrivi(kFileArchivioInGioco,
           "01-02-03-04-05-0607-01-02-2015\r\n"
           "01-02-03-04-05-0708-08-02-2015\r\n"
           "10-20-30-40-41-4809-15-02-2015\r\n");
    s.ConcorsiInGioco = 3;
  }
  StatisticheValori Calcola(const DescrittoreEditoreValori& d, int t) {
    const ValoriMostrati v = ValoriStatistiche(d, s);
    return CalcolaStatisticheValori(s, v.Primo, v.Ultimo, MisuraStatistica(d, s, t));
  }
};

TEST(EditoreValori, MisureDelleEstrazioniInGioco) {
  ArchivioDiProva a;
  struct Caso {
    const DescrittoreEditoreValori& d;
    int t;
    std::vector<int> valori;  // the measure of each draw, oldest first (-1: not counted)
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {EditoreSomme(), 0, {21, 22, 189}},
           {EditoreSomme(), 1, {12, 6, 148}},
           {EditoreSomme(), 2, {9, 16, 41}},
           // running delays before each draw: none yet, then 7 missed one draw, then 2 each
           {EditoreSomme(), 3, {0, 1, 12}},
           {EditoreDiffSomme(), 0, {0, 0, 3}},
           {EditoreDiffSomme(), 1, {0, 1, 12}},
           {EditoreDistanze(), 4, {5, 6, 38}},
           // the first draw is history, the second has six delays of 1, the third 2 each
           {EditoreAmbata(), 0, {-1, -1, 12}}}) {
    const StatisticheValori st = a.Calcola(c.d, c.t);
    ASSERT_TRUE(st.letto);
    int contati = 0;
    for (std::size_t i = 0; i < c.valori.size(); ++i) {
      const int v = c.valori[i];
      if (v < 0) continue;
      ++contati;
      EXPECT_GE(st.Valore(v).usciti, 1) << c.d.Finestra << " " << c.t << " " << v;
      // The newest draw's value is 0 draws old, the oldest one's 2 (where every draw counts).
      if (std::count(c.valori.begin(), c.valori.end(), v) == 1 &&
          std::count(c.valori.begin(), c.valori.end(), -1) == 0)
        EXPECT_EQ(st.Valore(v).ritardo, static_cast<int64_t>(c.valori.size() - 1 - i))
            << c.d.Finestra << " " << c.t << " " << v;
    }
    int64_t totale = 0;
    for (int v = st.primo; v <= st.ultimo; ++v) totale += st.Valore(v).usciti;
    EXPECT_EQ(totale, contati) << c.d.Finestra << " " << c.t;
  }
  // "Distr.Sistema": the developed columns of the kind on screen.
  a.s.distribuzioni.DistribDistanze[15 + 4][38] = 7;
  EXPECT_EQ(DistribuzioneValore(EditoreDistanze(), a.s, 4, 38), 7);
  EXPECT_EQ(DistribuzioneValore(EditoreSomme(), a.s, 0, 400), std::nullopt);
}

}  // namespace
}  // namespace zef
