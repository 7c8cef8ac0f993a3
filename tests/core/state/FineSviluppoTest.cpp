// The end of a run: whichever way the run leaves, nothing stays locked, and a run cut short by a
// throw is not offered as done.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "core/TestStato.h"
#include "core/state/FineSviluppo.h"
#include "core/state/Stato.h"

namespace zef {
namespace {

void InCorso(Stato& s) {
  s.esecuzione.SviluppoInCorso = 1;
  s.esecuzione.FinestraChiamante = 7;
  s.calcolo.MenuBloccati = true;
  s.calcolo.PulsantiPronosticoBloccati = true;
  s.calcolo.PulsanteStopVisibile = true;
  s.calcolo.BarraStrumentiBloccata = true;
  s.calcolo.Frame1Abilitato = false;
}

TEST(FineSviluppo, UscitaNormaleEPerEccezione) {
  struct Caso {
    const char* nome;
    bool lancia;
    std::uint8_t annullatoPrima;
    int annullato;
    bool menuSistema;
  };
  for (const Caso& k : std::initializer_list<Caso>{{"completato", false, 0, 0, true},
                                                   {"fermato", false, 1, 1, false},
                                                   {"eccezione", true, 0, 1, false}}) {
    SCOPED_TRACE(k.nome);
    test::StatoDiProva t(test::StatoDiProva::Forniti::No);
    Stato& s = t.s;
    std::uint32_t cambi = 0;
    Ascolto a(s.notifiche, [&](std::uint32_t c) { cambi |= c; });
    try {
      const FineSviluppo fine(s);
      InCorso(s);
      s.esecuzione.CalcoloAnnullato = k.annullatoPrima;
      if (k.lancia) throw std::runtime_error("guasto");
    } catch (const std::runtime_error&) {
      // The run's end has already run when the handler starts.
      EXPECT_EQ(s.esecuzione.SviluppoInCorso, 0);
    }
    EXPECT_EQ(s.esecuzione.SviluppoInCorso, 0);
    EXPECT_EQ(s.esecuzione.FinestraChiamante, 0);
    EXPECT_EQ(s.esecuzione.CalcoloAnnullato, k.annullato);
    EXPECT_EQ(s.calcolo.MenuSistemaAbilitati, k.menuSistema);
    EXPECT_FALSE(s.calcolo.MenuBloccati);
    EXPECT_FALSE(s.calcolo.PulsantiPronosticoBloccati);
    EXPECT_FALSE(s.calcolo.PulsanteStopVisibile);
    EXPECT_FALSE(s.calcolo.BarraStrumentiBloccata);
    EXPECT_TRUE(s.calcolo.Frame1Abilitato);
    EXPECT_EQ(cambi & (CambioCalcolo | CambioComandi), CambioCalcolo | CambioComandi);
  }
}

// A run begun while another throw is already on its way (a destructor's cleanup) counts only the
// throws that began after it.
TEST(FineSviluppo, EccezionePrecedenteNonConta) {
  test::StatoDiProva t(test::StatoDiProva::Forniti::No);
  Stato& s = t.s;
  struct Pulizia {
    Stato& s;
    ~Pulizia() {
      const FineSviluppo fine(s);
      s.esecuzione.CalcoloAnnullato = 0;
    }
  };
  try {
    const Pulizia p{s};
    throw std::runtime_error("prima");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(s.esecuzione.CalcoloAnnullato, 0);
}

}  // namespace
}  // namespace zef
