#include <gtest/gtest.h>

#include <vector>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/state/DepositoColonne.h"

namespace zef {
namespace {

std::vector<Colonna6> Colonne(int quante) {
  std::vector<Colonna6> v;
  for (int i = 0; i < quante; ++i)
    v.push_back({1, 2, 3, 4, static_cast<std::uint8_t>(5 + i / 40),
                 static_cast<std::uint8_t>(50 + i % 40)});
  return v;
}

// The overflow file written and read back with a fault at each step in turn: every write that
// fails says so, and a read meets either every column or an error, never a shorter sequence
// that looks whole.
TEST(DepositoColonne, FileEccedenteAOgniPassoGuasto) {
  const auto colonne = Colonne(60);  // 10 in the matrix, 50 in the file
  const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int passo) {
    test::StatoDiProva t(test::StatoDiProva::Forniti::No);
    DepositoColonne& d = t.s.colonne;
    ASSERT_TRUE(d.Dimensiona(10));
    const auto file = t.s.dati.Percorso(kFileColonneEccedenti);
    bool scritte = d.ApriEccedenti(file, strato);
    for (std::size_t i = 0; i < colonne.size() && scritte; ++i)
      scritte = d.Memorizza(colonne[i].data());
    scritte = scritte && d.ChiudiEccedenti();
    if (!scritte) {
      EXPECT_NE(d.ErroreEccedenti, 0) << passo;
      d.AbbandonaEccedenti();
      return;
    }
    SequenzaColonne seq(d, file, strato);
    std::vector<Colonna6> lette;
    for (Colonna6 c{}; seq.Prossima(c);) lette.push_back(c);
    if (!seq.Errore()) {
      EXPECT_EQ(lette, colonne) << passo;
    }
    EXPECT_EQ(seq.Errore(), strato.Guastato()) << passo;
  });
  // The opening, a write of the whole buffer, the close; the opening and reads.
  EXPECT_GE(passi, 5);
}

// A line of the overflow file longer than any the program writes, a line without its end, and
// blank lines between the columns.
TEST(DepositoColonne, RigheDelFileEccedente) {
  struct Caso {
    const char* nome;
    std::string testo;
    std::size_t colonne;
    bool errore;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"ultima senza fine riga", " 1  2  3  4  5  6 \r\n 1  2  3  4  5  7", 2, false},
           {"righe vuote", "\r\n 1  2  3  4  5  6 \r\n\r\n\n 1  2  3  4  5  7 \r\n", 2, false},
           {"riga lunghissima", " 1  2  3  4  5  6 \r\n" + std::string(300, ' ') + "1 2\r\n", 1,
            true},
           {"riga piu lunga del blocco", std::string(70000, ' ') + "\r\n", 0, true},
           {"numero fuori misura", " 1  2  3  4  5  91\r\n", 0, true}}) {
    test::StatoDiProva t(test::StatoDiProva::Forniti::No);
    t.Scrivi(kFileColonneEccedenti, k.testo);
    SequenzaColonne seq(t.s.colonne, t.s.dati.Percorso(kFileColonneEccedenti), StratoDisco());
    std::size_t n = 0;
    for (Colonna6 c{}; seq.Prossima(c);) ++n;
    EXPECT_EQ(n, k.colonne) << k.nome;
    EXPECT_EQ(seq.Errore(), k.errore) << k.nome;
  }
}

}  // namespace
}  // namespace zef
