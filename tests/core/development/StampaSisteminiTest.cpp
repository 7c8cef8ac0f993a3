// The print document of the automatic sistemini: slips per sistemino, the pages every print
// finds by their order, and the receipt hand-off.
#include <gtest/gtest.h>

#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/development/StampaSistemini.h"
#include "core/printing/FileDatiCedolina.h"
#include "core/printing/RegistratorePagine.h"
#include "core/state/Stato.h"

namespace zef {

namespace {

using Schede = std::vector<std::int32_t>;

SisteminoSviluppato Sviluppato(const std::string& nome, int colonne) {
  SisteminoSviluppato v;
  v.nome = nome;
  v.codice = "R6N07F0G36V01";
  for (int c = 0; c < colonne; ++c)
    v.colonne.push_back(
        {static_cast<std::uint8_t>(1 + c % 40), 41, 42, 43, 44, static_cast<std::uint8_t>(50 + c)});
  return v;
}

// The texts of a recorded page.
std::vector<std::string> Testi(const RegistratorePagine& r, std::int32_t pagina) {
  std::vector<std::string> v;
  const auto p = r.LeggiPagina(pagina);
  if (!p) return v;
  for (const auto& op : *p)
    if (op.tipo == TipoOperazione::Testo) v.push_back(op.testo);
  return v;
}

bool Contiene(const std::vector<std::string>& v, const std::string& t) {
  return std::find(v.begin(), v.end(), t) != v.end();
}

}  // namespace

TEST(StampaSistemini, ColonneDelleSchedine) {
  struct Caso {
    std::int64_t colonne;
    std::int32_t per;
    bool propria;
    Schede attese;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {11, 5, false, {5, 4, 2}},  // never a last slip of one column
           {6, 5, false, {4, 2}},
           {16, 5, false, {5, 5, 4, 2}},
           {10, 5, false, {5, 5}},
           {7, 5, false, {5, 2}},
           {1, 5, false, {1}},
           {0, 5, false, {0}},        // still one slip, empty
           {13, 6, true, {6, 6, 1}},  // the printer's own layout keeps a last slip of one
       }) {
    EXPECT_EQ(ColonneDelleSchedine(c.colonne, c.per, c.propria), c.attese) << c.colonne;
  }
}

TEST(StampaSistemini, PagineDelDocumento) {
  // Two sistemini of 3 and 2 slips: pages 1-4 and 5-7.
  const Schede s = {3, 2};
  EXPECT_EQ(PagineSchedineSistemini(s), (Schede{2, 3, 4, 6, 7}));
  EXPECT_EQ(PagineCedoleSistemini(s), (Schede{1, 5}));
  EXPECT_EQ(PaginaCedolinaSistemino(s, 2), 5);
  EXPECT_EQ(PagineRistampa(s, 2, 2, 2), (Schede{7}));
  EXPECT_EQ(PagineRistampa(s, 1, 1, 3), (Schede{2, 3, 4}));
  EXPECT_EQ(PagineRistampa(s, 2, 1, 9), (Schede{6, 7}));  // no page of the next sistemino
  EXPECT_TRUE(PagineRistampa(s, 3, 1, 1).empty());
  EXPECT_TRUE(PagineRistampa(s, 0, 1, 1).empty());
  EXPECT_TRUE(PagineRistampa(Schede{}, 1, 0, 0).empty());  // nothing generated
}

TEST(StampaSistemini, RegistraRicevuteESchedine) {
  test::StatoDiProva p;
  Stato& s = p.s;
  s.opzioni.CostoColonna = kUnitaValuta;
  s.stampa.QuoteSistema = 3;  // the current system's, not the sistemini's
  const std::vector<Sistemino> sistemini(2);
  const std::vector<SisteminoSviluppato> v = {Sviluppato("rex1", 11), Sviluppato("rex2", 6)};
  SchedineSistemini imp;
  imp.opzioni.StampaNumeroSchedina = 1;
  imp.CodiceAbbonamento = 3;
  RegistratorePagine r;
  r.StartDoc(200, 287);
  r.ScaleMode(0, 0, 20000, 28700);
  const DocumentoSistemini d = RegistraSistemini(s, sistemini, v, imp, r);
  r.EndDoc();
  EXPECT_FALSE(d.fermato);
  EXPECT_EQ(d.schedine, (Schede{3, 2}));
  EXPECT_EQ(r.Pages(), 1 + 3 + 1 + 2);  // no empty page after the last slip
  EXPECT_TRUE(Contiene(Testi(r, 1), "Garanzia 3 Punti su 6"));
  EXPECT_TRUE(Contiene(Testi(r, 1), "Nome Sistema = rex1"));
  // One share, as the sistemino's receipt window shows: the whole cost, no fraction.
  EXPECT_TRUE(Contiene(Testi(r, 1), "€ 11,00"));
  EXPECT_FALSE(Contiene(Testi(r, 1), "----- ="));
  EXPECT_TRUE(Contiene(Testi(r, 5), "Nome Sistema = rex2"));
  // Subscription code 3: a slip of 5 columns costs 15, of 4 columns 12.
  EXPECT_TRUE(Contiene(Testi(r, 2), "rex1 =1= €15,00"));
  EXPECT_TRUE(Contiene(Testi(r, 3), "rex1 =2= €12,00"));
  EXPECT_TRUE(Contiene(Testi(r, 7), "rex2 =2= €6,00"));
  EXPECT_EQ(s.stampa.corsa.SistemaInStampa, "");

  // A stop after the second slip: no further slip nor sistemino.
  RegistratorePagine f;
  f.StartDoc(200, 287);
  const DocumentoSistemini g =
      RegistraSistemini(s, sistemini, v, imp, f, [](std::int32_t n) { return n == 2; });
  EXPECT_TRUE(g.fermato);
  EXPECT_EQ(g.schedine, (Schede{2}));
}

// With the extra game played every slip costs half a unit more a column, and carries an extra
// number only when the pool holds some.
TEST(StampaSistemini, SchedineConNumeriAggiunti) {
  test::StatoDiProva p;
  Stato& s = p.s;
  s.opzioni.CostoColonna = kUnitaValuta;
  s.esecuzione.GiocoExtra = 2;
  s.esecuzione.NumeriExtra = 1;
  const std::vector<Sistemino> sistemini(1);
  const std::vector<SisteminoSviluppato> v = {Sviluppato("rex1", 5)};
  SchedineSistemini imp;
  imp.opzioni.StampaNumeroSchedina = 1;
  auto registra = [&](RegistratorePagine& r) {
    r.StartDoc(200, 287);
    r.ScaleMode(0, 0, 20000, 28700);
    RegistraSistemini(s, sistemini, v, imp, r);
    r.EndDoc();
  };
  RegistratorePagine senzaNumeri, conNumeri;
  registra(senzaNumeri);
  s.stampa.SceltaNumeriExtra[7] = 1;
  registra(conNumeri);
  for (const RegistratorePagine* r : {&senzaNumeri, &conNumeri}) {
    SCOPED_TRACE(testing::Message() << (r == &conNumeri ? "conNumeri" : "senzaNumeri"));
    EXPECT_TRUE(Contiene(Testi(*r, 2), "rex1 =1= €7,50"));
  }
  ASSERT_TRUE(conNumeri.LeggiPagina(2) && senzaNumeri.LeggiPagina(2));
  EXPECT_GT(conNumeri.LeggiPagina(2)->size(), senzaNumeri.LeggiPagina(2)->size());
}

TEST(StampaSistemini, CedolinaDelSistemino) {
  test::StatoDiProva p;
  p.s.opzioni.CostoColonna = kUnitaValuta;
  Sistemino m;
  m.stati[2] = 2;
  m.stati[49] = 1;
  m.stati[60] = 1;  // the receipt holds the numbers up to 49
  const DatiCedolina d = DatiCedolinaSistemino(p.s, m, Sviluppato("rex1", 7), "1/1/26", "10:00");
  EXPECT_EQ(d.titolo, "Garanzia 3 Punti su 6");
  EXPECT_EQ(d.costo, "7,00");
  EXPECT_EQ(d.stati[2], 2);
  EXPECT_EQ(d.stati[49], 1);
  EXPECT_EQ(d.valori, (std::array<std::int32_t, 9>{7, 7, 0, 90, 0, 0, 1, 0, 0}));
}

// Each receipt is printed over its own sistemino's hand-off and name; the first not printed, a
// hand-off that cannot be written, or soloImposta ends the run.
TEST(StampaSistemini, CedoleUnaPerSistemino) {
  test::StatoDiProva p;
  const std::vector<Sistemino> sistemini(3);
  const std::vector<SisteminoSviluppato> sviluppati = {Sviluppato("uno", 2), Sviluppato("due", 3),
                                                       Sviluppato("tre", 4)};
  struct Caso {
    const char* nome;
    std::size_t registrati;
    bool soloImposta;
    int nonStampata;  // the receipt that does not print, from 1; 0 none
    std::size_t scritte;
    std::vector<std::string> stampate;  // the name of each receipt printed
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"tutte", 3, false, 0, 3, {"uno 2", "due 3", "tre 4"}},
           {"solo le registrate", 2, false, 0, 2, {"uno 2", "due 3"}},
           {"la seconda non stampa", 3, false, 2, 2, {"uno 2", "due 3"}},
           {"solo imposta", 3, true, 0, 1, {}},
       }) {
    SCOPED_TRACE(k.nome);
    std::vector<std::string> stampate;
    const std::size_t scritte = StampaCedoleSistemini(
        p.s, sistemini, sviluppati, k.registrati, "1/1/26", "10:00", k.soloImposta, [&] {
          stampate.push_back(p.s.esecuzione.NomeSistema + " " +
                             std::to_string(LeggiDatiCedolina(p.s)->valori[1]));
          return static_cast<int>(stampate.size()) != k.nonStampata;
        });
    EXPECT_EQ(scritte, k.scritte);
    EXPECT_EQ(stampate, k.stampate);
  }
  test::StratoGuasto guasto(1);
  p.s.dati.UsaStrato(guasto);
  int aperte = 0;
  EXPECT_EQ(StampaCedoleSistemini(p.s, sistemini, sviluppati, 3, "1/1/26", "10:00", false,
                                  [&] {
                                    ++aperte;
                                    return true;
                                  }),
            0u);
  EXPECT_EQ(aperte, 0);
}

}  // namespace zef
