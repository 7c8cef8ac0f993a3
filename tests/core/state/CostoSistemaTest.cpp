#include <gtest/gtest.h>

#include "core/state/CostoSistema.h"
#include "core/state/Stato.h"

namespace zef {

TEST(CostoSistema, ImportiLavorati) {
  Stato s;
  s.opzioni.CostoColonna = 1;  // a ten-thousandth: the count is the amount in ten-thousandths
  struct Caso {
    std::int64_t decimillesimi;
    const char* atteso;
  };
  for (const Caso& c : std::initializer_list<Caso>{{0, "0"},
                                                   {500, ".05"},
                                                   {900, ".09"},
                                                   {1000, "0,10"},
                                                   {7500, "0,75"},
                                                   {75000, "7,50"},
                                                   {120000, "12,00"},
                                                   {12345600, "1.234,56"},
                                                   {12345678, "1.234,56"},  // dropped, not rounded
                                                   {999999900, "99.999,99"},
                                                   {1000000000, "100.000,00"},
                                                   {10000000000, "1.000.000,00"},
                                                   {12345675000, "1.234.567,50"},
                                                   {100000000000, "10.000.000,00"},
                                                   {1000000000000, "100.000.000,00"},
                                                   {9999999990000, "999.999.999,00"},
                                                   {10000000000000, "1000000000"},
                                                   {12345000000000, "1234500000"}}) {
    CalcolaCostoSistema(s, c.decimillesimi);
    EXPECT_EQ(s.esecuzione.CostoSistema, c.atteso) << c.decimillesimi;
  }
}

TEST(CostoSistema, PrezzoEGiocoExtra) {
  Stato s;
  s.opzioni.CostoColonna = 5000;  // 0.50
  CalcolaCostoSistema(s, 1);
  EXPECT_EQ(s.esecuzione.CostoSistema, "0,50");
  CalcolaCostoSistema(s, 12'271'512);
  EXPECT_EQ(s.esecuzione.CostoSistema, "6.135.756,00");
  s.opzioni.CostoColonna = kUnitaValuta;
  s.esecuzione.NumeriExtra = 3;
  CalcolaCostoSistema(s, 10);
  EXPECT_EQ(s.esecuzione.CostoSistema, "10,00");  // extra numbers ignored when not played
  s.esecuzione.GiocoExtra = 2;
  CalcolaCostoSistema(s, 10);
  EXPECT_EQ(s.esecuzione.CostoSistema, "25,00");
  s.esecuzione.NumeriExtra = 0;  // counts as one
  CalcolaCostoSistema2(s, 10);
  EXPECT_EQ(s.esecuzione.CostoSistema, "15,00");
}

TEST(CostoSistema, TraboccoLasciaTestoVuoto) {
  Stato s;
  s.opzioni.CostoColonna = INT64_MAX / 2;
  CalcolaCostoSistema(s, 1000);
  EXPECT_EQ(s.esecuzione.CostoSistema, "");
}

}  // namespace zef
