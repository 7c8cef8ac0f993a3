// The condition catalogue: the numbering, the tables each condition's marks and levels live in,
// the check-list codes and the groups of the conditions-in-play grid.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef::test {
namespace {

TEST(CatalogoCondizioni, DescrittoriDiUnaTabellaDiCasi) {
  using F = FamigliaCondizione;
  using TM = TabellaMarche;
  using TL = TabellaLivelli;
  struct Caso {
    int n;
    F famiglia;
    const char* didascalia;
    const char* diagnosi;
    TM marche;
    int riga;
    TL livelli;
    int codiceB, voceA;
    const char* editor;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {0, F::ColonneFiltro, "Colonne filtro AND", "Colonne filtro", TM::ColonneFiltro, 0,
            TL::ValoriColonneFiltro, 2, 0, "ColonneFiltro"},
           {2, F::Forma, "Pari Consecutivi", "Pari consecutivi", TM::ValoriCondizione, 2,
            TL::LivelliRecupero, 0, 2, "ConBuconero"},
           {8, F::Forma, "Consecutivi 2  P.n ", "Consecutivi Passo n", TM::ValoriCondizione, 8,
            TL::LivelliRecupero, 0, 8, "CondizSequenze"},
           {23, F::Sequela, " 1 ) Sequele Pari Dispari", "Sequele pari dispari  = 1",
            TM::ValoriCondizione, 23, TL::LivelliRecupero, 0, 23, "SequeleDue"},
           {32, F::Sequela, " 10) Sequele Pari Dispari", "Sequele pari dispari  = 10",
            TM::ValoriCondizione, 32, TL::LivelliRecupero, 0, 32, "SequeleDue"},
           {43, F::Riservata, "", "", TM::ValoriCondizione, 43, TL::LivelliRecupero, 0, 43, ""},
           {47, F::Conteggio, "Confr. Con. Vin. -1 +1", "Confronta Colonne Vin. +1 -1",
            TM::ValoriCondizione, 47, TL::LivelliRecupero, 0, 47, "CondizUguVerticale"},
           {55, F::PariDispari, "Pari dispari  = 5", "Pari dispari  = 5", TM::ValoriCondizione, 55,
            TL::LivelliRecupero, 3, 0, "CondizTre"},
           {70, F::Nessuna, "", "", TM::Nessuna, 0, TL::Nessuna, 0, 0, ""},
           {78, F::RitardiVari, "Ritardi Vari", "Ritardi Vari", TM::RitVariLimiti, 0,
            TL::RitVariLivelli, 0, 78, "CondRitardiVari"},
           {79, F::DecinePiuUnita, "Totale Unità + Decine", "Somma Unita+Decine Diff.",
            TM::ValoriDecinePiuUnita, 0, TL::LivelliDecinePiuUnita, 0, 79, "ConDecPiuUniDiff"},
           {93, F::CifraPosizione, "3° Numero Unita", "Posizione 3° Unita",
            TM::ValoriCifrePosizione, 5, TL::LivelliCifrePosizione, 0, 93, "CondizCifrePerCasella"},
           {100, F::Resto, "Resto Diviso 2", "Resti 2", TM::ValoriResti, 0, TL::LivelloCondizione,
            0, 51, "CondResti"},
           {107, F::Resto, "Resto Diviso 9", "Resti 9", TM::ValoriResti, 7, TL::LivelloCondizione,
            0, 58, "CondResti"},
           {109, F::DifferenzaSomme, "Diff.Tra Somma Max", "Differenza tra somme Max",
            TM::ValoriDiffSomme, 1, TL::LivelloCondizione, 36, 0, "DiffTraSomme"},
           {110, F::NumeroCifre, "Numero di Cifre", "Numero di Cifre", TM::ValoriNumeroCifre, 0,
            TL::LivelliNumeroCifre, 24, 0, "CondizCifree"},
           {114, F::Somma, "Somma Ritardi", "Somma Ritardi", TM::ValoriSomme, 4,
            TL::LivelloCondizione, 7, 0, "CondizioneDue"},
           {116, F::Distanza, "Distanza Minima", "Distanza minima", TM::ValoriDistanze, 2,
            TL::LivelloCondizione, 9, 0, "CondizioniTre"},
           {124, F::Casella, "6° Casella", "Casella  6°", TM::ValoriCaselle, 6,
            TL::LivelloCondizione, 17, 0, "Condizioni3"},
           {126, F::Baricentro, "Baricentro Pari", "Baricentro pari", TM::ValoriBaricentro, 2,
            TL::LivelloCondizione, 19, 0, "CondBaricentro"},
           {130, F::SommaCifre, "Somma Tot. Dec.Uni.", "Somma Tot. Dec.+Uni.", TM::ValoriSommeCifre,
            2, TL::LivelloCondizione, 23, 0, "CondDecUnita"},
           {131, F::PresenzaCifra, "Presenza Cifra N°0", "Presenza Cifra N° 0",
            TM::ValoriPresenzaCifra, 0, TL::LivelliPresenzaCifra, 25, 0, "CondizCifre"},
           {141, F::RitardoAmbata, "Ritardo Somma Ambata", "Ritardo Somma Ambata",
            TM::ValoriRitardoAmbata, 0, TL::LivelloCondizione, 0, 141, "CondizAmbata"},
           {142, F::RitardoAmbi, "Ritardo Ambi", "Ritardo Ambi", TM::LimitiRitardiAmbi, 0,
            TL::LivelliRitardiAmbi, 0, 142, "CondizAmbo"},
           {143, F::SommaPicchetto, "Somma+Somma Picchetto", "Somma + Somma Picchetto",
            TM::IntervalliPicchettoSomma, 0, TL::LivelliPicchettoSomma, 0, 143, "PicchettoSomma"},
           {144, F::Nessuna, "", "", TM::Nessuna, 0, TL::Nessuna, 0, 0, ""},
           {152, F::DistanzaTraNumeri, "Dist. Tra Numeri 2 5", "Distanza tra Numeri 2 5",
            TM::ValoriDistTraNumeri, 8, TL::LivelloCondizione, 44, 0, "Condizioni4"},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << k.n);
    const DescrittoreCondizione& d = Condizione(k.n);
    EXPECT_EQ(d.Numero, k.n);
    EXPECT_EQ(d.Famiglia, k.famiglia) << k.n;
    EXPECT_EQ(d.Didascalia, k.didascalia) << k.n;
    EXPECT_EQ(d.EtichettaDiagnosi, k.diagnosi) << k.n;
    EXPECT_EQ(d.Marche, k.marche) << k.n;
    EXPECT_EQ(d.RigaMarche, k.riga) << k.n;
    EXPECT_EQ(d.Livelli, k.livelli) << k.n;
    EXPECT_EQ(d.CodiceB, k.codiceB) << k.n;
    EXPECT_EQ(d.VoceA, k.voceA) << k.n;
    EXPECT_EQ(d.Editor, k.editor) << k.n;
  }
  EXPECT_EQ(Condizione(-1).Famiglia, FamigliaCondizione::Nessuna);
  EXPECT_EQ(Condizione(160).Famiglia, FamigliaCondizione::Nessuna);
  EXPECT_EQ(CatalogoCondizioni().size(), 160u);
}

// Every range the catalogue holds, pinned span by span over all 160 numbers: the values of the
// marks row, the last value an editor marks, the values whose marks bring an active condition
// into play, the values the points-box window searches, and the last value a removal in "Nati
// stanchi" allows. A consumer that reads a range back from the catalogue cannot notice it drift.
TEST(CatalogoCondizioni, IntervalliDiOgniCondizione) {
  const int NG = kFinoANumeriGioco;
  struct Caso {
    int da, a;              // the condition numbers of the row
    int min, max, ultimo;   // ValoreMin, ValoreMax, UltimoMarcabile
    int scanDa, scanA;      // ScansioneDa, ScansioneA
    int puntiVC, puntiMar;  // PuntiValoriCondizioneA, PuntiMarcheA
    int nati;               // MassimoNatiStanchi
  };
  int prossimo = 0;  // the rows run over 0..159 without a gap
                     // clang-format off
  for (const Caso& k : std::initializer_list<Caso>{
           {0, 0,       0, 6, 6,       0, -1,    -1, -1,    -1},  // filter columns
           {1, 22,      0, 6, 6,       0, 6,     6, -1,     6},
           {23, 33,     0, 6, 6,       0, 6,     6, -1,     -1},   // sequele patterns
           {34, 38,     0, 6, 6,       0, 6,     6, -1,     6},
           {39, 39,     0, 6, 3,       0, 6,     6, -1,     4},    // runs of exactly two
           {40, 40,     0, 6, 2,       0, 6,     6, -1,     2},
           {41, 41,     0, 6, 1,       0, 6,     6, -1,     2},
           {42, 44,     0, 6, 6,       0, 6,     6, -1,     -1},   // reserved
           {45, 50,     0, 6, 6,       0, 6,     6, -1,     6},
           {51, 61,     0, 6, 6,       0, 6,     6, -1,     -1},   // odd/even patterns
           {62, 62,     0, 6, 6,       0, 6,     6, -1,     6},
           {63, 64,     0, 6, 6,       0, 6,     6, -1,     -1},
           {65, 77,     0, -1, -1,     0, -1,    6, -1,     -1},   // unused numbers
           {78, 78,     0, 5, 5,       0, -1,    6, -1,     -1},   // rows of RitVariLimiti
           {79, 79,     0, 12, 12,     0, 12,    6, 12,     -1},
           {80, 87,     0, -1, -1,     0, -1,    6, -1,     -1},
           {88, 99,     0, 9, 9,       0, 9,     6, -1,     -1},   // a digit
           {100, 107,   0, 10, 10,     0, 10,    -1, 8,     -1},   // remainders
           {108, 109,   0, 45, 43,     0, 43,    -1, 43,    -1},   // sum differences
           {110, 110,   0, 10, 10,     0, 10,    -1, 10,    -1},
           {111, 114,   0, 280, 280,   0, 280,   -1, 280,   -1},   // sums
           {115, 118,   0, 90, 90,     1, NG,    -1, NG,    -1},   // distances: 0 is never scanned
           {119, 127,   0, 90, 90,     0, NG,    -1, NG,    -1},   // positions, barycentres
           {128, 130,   0, 70, 67,     0, 70,    -1, 70,    -1},   // digit sums
           {131, 140,   0, 7, 7,       0, 7,     -1, 7,     -1},   // digit presence
           {141, 141,   0, 300, 300,   0, 300,   -1, 300,   -1},   // ambata delay sum
           {142, 142,   0, 15, 15,     0, -1,    -1, -1,    -1},   // rows of LimitiRitardiAmbi
           {143, 143,   1, 50, 50,     0, -1,    -1, -1,    -1},   // picchetto rows
           {144, 144,   0, -1, -1,     0, -1,    -1, -1,    -1},
           {145, 159,   0, 90, 90,     0, NG,    -1, NG,    -1},   // distances between positions
       }) {
    // clang-format on
    EXPECT_EQ(k.da, prossimo) << "row " << k.da << ".." << k.a;
    prossimo = k.a + 1;
    for (int n = k.da; n <= k.a; ++n) {
      SCOPED_TRACE(testing::Message() << "condition " << n);
      const DescrittoreCondizione& d = Condizione(n);
      EXPECT_EQ(d.ValoreMin, k.min);
      EXPECT_EQ(d.ValoreMax, k.max);
      EXPECT_EQ(d.UltimoMarcabile, k.ultimo);
      EXPECT_EQ(d.ScansioneDa, k.scanDa);
      EXPECT_EQ(d.ScansioneA, k.scanA);
      EXPECT_EQ(d.PuntiValoriCondizioneA, k.puntiVC);
      EXPECT_EQ(d.PuntiMarcheA, k.puntiMar);
      EXPECT_EQ(d.MassimoNatiStanchi, k.nati);
    }
  }
  EXPECT_EQ(prossimo, kCondizioniCatalogo);
}

// The codes and entries of the two check lists lead back to their conditions.
TEST(CatalogoCondizioni, CodiciEVociTornanoAllaCondizione) {
  std::set<int> codici;
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    if (d.CodiceB >= 4) {
      EXPECT_TRUE(codici.insert(d.CodiceB).second) << d.Numero;
      EXPECT_EQ(CondizioneDelCodiceB(d.CodiceB), d.Numero);
    }
    if (d.VoceA > 0) {
      EXPECT_EQ(CondizioneDellaVoceA(d.VoceA), d.Numero);
    }
  }
  EXPECT_EQ(codici.size(), 48u);  // codes 4..51, one condition each
  for (int codice : {0, 1, 2, 3, 52, -4}) EXPECT_EQ(CondizioneDelCodiceB(codice), 0) << codice;
  EXPECT_EQ(CondizioneDellaVoceA(59), 0);  // no entry: the patterns 51..61 are a first-pass block
}

// No two conditions share a marks row: an editor writing one never changes another.
TEST(CatalogoCondizioni, OgniCondizioneHaLaSuaRigaDiMarche) {
  ImpostazioneCondizioni imp;
  std::map<const uint8_t*, int> righe;
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    const std::span<const uint8_t> r = RigaMarche(imp, d.Numero);
    if (!d.MarchePerValore() || d.Marche == TabellaMarche::ValoriRitardoAmbata) {
      EXPECT_TRUE(r.empty()) << d.Numero;
      continue;
    }
    ASSERT_FALSE(r.empty()) << d.Numero;
    EXPECT_GE(static_cast<int>(r.size()), d.ValoreMax + 1) << d.Numero;
    EXPECT_TRUE(righe.emplace(r.data(), d.Numero).second)
        << d.Numero << " shares its row with " << righe[r.data()];
  }
}

TEST(CatalogoCondizioni, MarcheELivelliNelleTabelleGiuste) {
  ImpostazioneCondizioni imp;
  ImpostaMarca(imp, 116, 3, 2);
  EXPECT_EQ(imp.ValoriDistanze[2][3], 2);
  ImpostaMarca(imp, 141, 250, 1);
  EXPECT_EQ(imp.ValoriRitardoAmbata[250], 1);
  ImpostaMarca(imp, 93, 7, 1);
  EXPECT_EQ(imp.ValoriCifrePosizione[5][7], 1);
  ImpostaMarca(imp, 116, 91, 1);  // past the row: nothing written
  ImpostaMarca(imp, 78, 0, 1);    // a range family: nothing written
  EXPECT_EQ(MarcaValore(imp, 116, 3), 2);
  EXPECT_EQ(MarcaValore(imp, 141, 250), 1);
  EXPECT_EQ(MarcaValore(imp, 116, -1), 0);
  EXPECT_EQ(MarcaValore(imp, 116, 91), 0);

  ImpostaLivello(imp, 93, 7, 4);
  EXPECT_EQ(imp.LivelliCifrePosizione[5][7], 4);
  ImpostaLivello(imp, 133, 2, 5);
  EXPECT_EQ(imp.LivelliPresenzaCifra[2][2], 5);
  ImpostaLivello(imp, 120, 17, 6);  // one level for every value
  EXPECT_EQ(imp.LivelloCondizione[120], 6);
  EXPECT_EQ(LivelloValore(imp, 120, 0), 6);
  EXPECT_EQ(LivelloValore(imp, 93, 7), 4);
  EXPECT_EQ(LivelloValore(imp, 93, 10), 0);  // the levels of 88..99 hold the digits 0..9
  EXPECT_EQ(LivelliValori(imp, 120), std::vector<int32_t>(91, 6));
  EXPECT_EQ(LivelliValori(imp, 133), (std::vector<int32_t>{0, 0, 5, 0, 0, 0, 0, 0}));
}

// The engine's rule for entering a run, per family.
TEST(CatalogoCondizioni, CondizioneImpostata) {
  ImpostazioneCondizioni imp;
  for (const DescrittoreCondizione& d : CatalogoCondizioni())
    EXPECT_EQ(CondizioneImpostata(imp, d.Numero, 48),
              d.Famiglia == FamigliaCondizione::ColonneFiltro)
        << d.Numero;
  imp.ValoriDistanze[1][0] = 1;  // distance 0 is not scanned
  EXPECT_FALSE(CondizioneImpostata(imp, 115, 48));
  imp.ValoriCaselle[2][40] = 1;  // beyond the numbers in play
  EXPECT_FALSE(CondizioneImpostata(imp, 120, 30));
  EXPECT_TRUE(CondizioneImpostata(imp, 120, 40));
  imp.ValoriDiffSomme[0][44] = 1;
  EXPECT_FALSE(CondizioneImpostata(imp, 108, 48));
  imp.ValoriCifrePosizione[3][10] = 1;
  EXPECT_FALSE(CondizioneImpostata(imp, 91, 48));
  imp.LimitiRitardiAmbi[7][6] = 3;
  EXPECT_TRUE(CondizioneImpostata(imp, 142, 48));
  imp.RitVariLimiti[2][2] = kUnitaValuta / 2;  // 0.5 is 0 as a whole number
  EXPECT_FALSE(CondizioneImpostata(imp, 78, 48));
  imp.RighePicchettoSomma = 1;
  EXPECT_TRUE(CondizioneImpostata(imp, 143, 48));
}

// The groups of the conditions-in-play grid and the conditions each one lists.
TEST(CatalogoCondizioni, GruppiDellaGriglia) {
  ASSERT_EQ(GruppiCondizioni().size(), 42u);
  struct Caso {
    int colonna, riga;
    const char* didascalia;
    int voceMenu;
    std::vector<int> condizioni;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {0, 0, "Baricentro", 1, {125, 126, 127}},
           {0, 2, "Colonne filtro And", 3, {0}},
           {0, 4, "Consecutivi Tot+Max", 5, {63, 64}},
           {0, 17, "Pari dispari", 18, {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}},
           {0, 19, "Debug", 36, {}},
           {1, 2, "Posiz. Decina Unità", 22, {88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
           {1, 4, "Quadri And Or", 24, {}},
           {1, 11, "Somma Uni.Dec. Diff.", 31, {45, 62, 79}},
           {1, 14, "Somme + Picchetto", 34, {143}},
           {1, 20, "Livelli", 44, {}},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << k.colonna << ", " << k.riga);
    const GruppoCondizioni* g = GruppoDellaCella(k.colonna, k.riga);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Didascalia, k.didascalia);
    EXPECT_EQ(g->VoceMenu, k.voceMenu);
    EXPECT_EQ(g->Condizioni(), k.condizioni) << k.didascalia;
  }
  EXPECT_EQ(GruppoDellaCella(2, 0), nullptr);
  EXPECT_EQ(GruppoDellaCella(0, 21), nullptr);
  // Every condition that a window sets belongs to exactly one group, whose editor it names.
  for (const DescrittoreCondizione& d : CatalogoCondizioni()) {
    if (!d.Esiste()) {
      EXPECT_EQ(d.Gruppo, -1) << d.Numero;
      continue;
    }
    ASSERT_GE(d.Gruppo, 0) << d.Numero;
    EXPECT_EQ(d.Editor, GruppiCondizioni()[static_cast<size_t>(d.Gruppo)].Editor);
  }
  // The two openers differ on two cells only.
  EXPECT_EQ(GruppoDellaCella(0, 18)->CondizioneGriglia, 0);
  EXPECT_EQ(GruppoDellaCella(0, 18)->CondizioneMenu, kCondizioneMantenuta);
  EXPECT_EQ(GruppoDellaCella(1, 14)->CondizioneGriglia, kCondizioneMantenuta);
  EXPECT_EQ(GruppoDellaCella(1, 14)->CondizioneMenu, 1);
}

}  // namespace
}  // namespace zef::test
