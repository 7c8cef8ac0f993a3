/*
 * Checks how the print settings travel between the state and the files under garv, how the
 * progressive number of a play is kept, and which notices come before printing. The settings tests
 * save from one state and load into another, or load damaged files over values set beforehand, to
 * tell what was read from what was merely left alone. The notice test queues the user's answers
 * and stands in for the printer choice with two small functions.
 */
#include <gtest/gtest.h>

#include "core/TestStato.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/state/PosizioniFinestre.h"

namespace zef {

TEST(ImpostazioniStampa, SalvaERileggi) {
  test::StatoDiProva p;
  auto& st = p.s.stampa;
  st.StampanteSchedine = "Ufficio";
  st.StampanteTabulato = "PDF";
  // An empty name still takes a line in stampante.csv; without it the fourth printer would be read
  // back as the third.
  st.StampanteCedolina = "";
  st.StampanteCedolina2 = "Cucina 2";
  st.UltimaColonnaConfronto = 30;
  st.PrimaColonnaConfronto = 1;
  st.LimiteConfronto = 10;
  st.IntestazioneNome = "Bar Sport";
  st.TipoIntestazione = 2;
  st.IntestazioneVia = "Roma 1";
  st.IntestazioneCitta = "Città";
  st.IntestazioneTipoLibero = "";
  st.IntestazioneRiservata = "riservata";
  st.ValoreRiservato = 7;
  st.IntestazioneTelefono = " 0123 ";
  st.ModoPresenze = 1;
  // Slots 17 and 120 stand for the whole table; 120 is also the last line of quadri.csv, so a loop
  // that ends one short would lose it.
  p.s.PosizioniFinestre[17] = 1500;
  p.s.PosizioniFinestre[120] = 9;
  std::int32_t annulla = 0;
  ASSERT_TRUE(SalvaImpostazioniStampa(p.s, annulla));
  // The order is last column, first column, limit, then two values this test does not set.
  EXPECT_EQ(p.Leggi("garv/couscit2.txt"), " 30  1  10  121  121 \r\n");
  EXPECT_EQ(p.Leggi("garv/stampante.csv"), "Ufficio\r\nPDF\r\n\r\nCucina 2\r\n");

  // A second state receives nothing but the files, so every value checked below must have passed
  // through them.
  test::StatoDiProva q;
  for (const char* f :
       {"garv/quadri.csv", "garv/stampante.csv", "garv/couscit2.txt", "garv/cedolina.txt"})
    q.Scrivi(f, p.Leggi(f));
  CaricaImpostazioniStampa(q.s);
  const auto& r = q.s.stampa;
  EXPECT_EQ(r.StampanteSchedine, "Ufficio");
  EXPECT_EQ(r.StampanteTabulato, "PDF");
  EXPECT_EQ(r.StampanteCedolina, "");
  EXPECT_EQ(r.StampanteCedolina2, "Cucina 2");
  EXPECT_EQ(r.UltimaColonnaConfronto, 30);
  EXPECT_EQ(r.LimiteConfronto, 10);
  EXPECT_EQ(r.IntestazioneNome, "Bar Sport");
  EXPECT_EQ(r.TipoIntestazione, 2);
  EXPECT_EQ(r.IntestazioneCitta, "Città");
  EXPECT_EQ(r.IntestazioneRiservata, "riservata");
  EXPECT_EQ(r.ValoreRiservato, 7);
  EXPECT_EQ(r.IntestazioneTelefono, " 0123 ");  // the telephone line is not trimmed
  EXPECT_EQ(r.ModoPresenze, 1);
  EXPECT_EQ(q.s.PosizioniFinestre[17], 1500);
  EXPECT_EQ(q.s.PosizioniFinestre[120], 9);
  // The test never fills these condition tables; their values must be in place once the load
  // returns.
  EXPECT_EQ(q.s.condizioni.SchemiPariDispari[4][3], 2);
  EXPECT_EQ(q.s.condizioni.SchemiSequele[11][6], 3);
  EXPECT_EQ(q.s.condizioni.SchemiSequele[11][0], 0);
}

// A fresh data folder closes the systems manager after an open; a stored choice is kept.
TEST(ImpostazioniStampa, ChiudiAllAperturaDiPrimaInstallazione) {
  test::StatoDiProva nuova;
  CaricaImpostazioniStampa(nuova.s);
  EXPECT_EQ(nuova.s.PosizioniFinestre[kPosizioneChiudiAllApertura], 1);
  test::StatoDiProva tolta;
  std::string righe;
  // A full file of zeros is a stored choice, and the loader must tell it from no file at all: the
  // first keeps 0, the second gives 1.
  for (int slot = 1; slot <= 120; ++slot) righe += " 0 \r\n";
  tolta.Scrivi("garv/quadri.csv", righe);
  CaricaImpostazioniStampa(tolta.s);
  EXPECT_EQ(tolta.s.PosizioniFinestre[kPosizioneChiudiAllApertura], 0);
}

TEST(ImpostazioniStampa, FileCortiODanneggiati) {
  test::StatoDiProva p;
  std::string quadri;
  // Only 50 of the 120 lines exist. Slot 3 holds a negative value and becomes 0, slot 50 is the
  // last one read, and slot 60 keeps the 77 set below.
  for (int i = 1; i <= 50; ++i) quadri += i == 3 ? "-300 \r\n" : " " + std::to_string(i) + " \r\n";
  p.Scrivi("garv/quadri.csv", quadri);
  // The name loses its outer spaces, and the heading type 9 is out of range and becomes 0.
  p.Scrivi("garv/cedolina.txt", "  Nome  \r\n 9 \r\n");
  // The 5 before the stray letter is still taken, while the value that cannot be read becomes 0.
  p.Scrivi("garv/couscit2.txt", " 5  x \r\n");
  p.s.PosizioniFinestre[60] = 77;
  // No printer file is written in this test, so the name already in the state has to stay.
  p.s.stampa.StampanteSchedine = "resta";
  CaricaImpostazioniStampa(p.s);
  EXPECT_EQ(p.s.PosizioniFinestre[3], 0);
  EXPECT_EQ(p.s.PosizioniFinestre[50], 50);
  EXPECT_EQ(p.s.PosizioniFinestre[60], 77);
  EXPECT_EQ(p.s.stampa.IntestazioneNome, "Nome");
  EXPECT_EQ(p.s.stampa.TipoIntestazione, 0);
  EXPECT_EQ(p.s.stampa.UltimaColonnaConfronto, 5);
  EXPECT_EQ(p.s.stampa.PrimaColonnaConfronto, 0);
  EXPECT_EQ(p.s.stampa.StampanteSchedine, "resta");
}

TEST(ImpostazioniStampa, AnnullamentoLasciaLePosizioni) {
  test::StatoDiProva p;
  // This text is only a marker: a write of the positions would replace it.
  p.Scrivi("garv/quadri.csv", "vecchio");
  std::int32_t annulla = 1;
  SalvaImpostazioniStampa(p.s, annulla);
  // The flag is used up by the save, so the next one writes the positions again. It holds back
  // quadri.csv alone; the receipt heading is still saved.
  EXPECT_EQ(annulla, 0);
  EXPECT_EQ(p.Leggi("garv/quadri.csv"), "vecchio");
  EXPECT_FALSE(p.Leggi("garv/cedolina.txt").empty());
}

TEST(ImpostazioniStampa, NumeroProgressivo) {
  test::StatoDiProva p;
  LeggiNumeroProgressivo(p.s, 57);
  // A play without a file starts from 1.
  EXPECT_EQ(p.s.stampa.ProgressivoGiocata, 1);
  p.s.stampa.ProgressivoGiocata = 5;
  ScriviNumeroProgressivo(p.s, 57);
  EXPECT_EQ(p.Leggi("giocate/c57.txt"), " 5 \r\n");
  // Cleared so that the 5 expected next can only come from the file.
  p.s.stampa.ProgressivoGiocata = 0;
  LeggiNumeroProgressivo(p.s, 57);
  EXPECT_EQ(p.s.stampa.ProgressivoGiocata, 5);
  // An empty file counts as a missing one: the 5 still in memory must give way to 1.
  p.Scrivi("giocate/c58.txt", "");
  LeggiNumeroProgressivo(p.s, 58);
  EXPECT_EQ(p.s.stampa.ProgressivoGiocata, 1);
}

// Answer 1 accepts a notice and 2 refuses it; one refusal ends the sequence. Modes 0 and 1 show a
// single notice, mode 2 shows one for the receipt and one for the slips, and mode 3 shows none and
// is not confirmed.
TEST(ConfermaStampaSchedine, AvvisiPerModo) {
  struct Caso {
    int modo;
    std::string schedine, cedolina, cedolina2;
    std::deque<int> risposte;
    size_t avvisi;
    bool confermata;
  };
  for (const Caso& c : std::vector<Caso>{
           {0, "A", "A", "A", {1}, 1, true},
           {0, "A", "A", "A", {2}, 1, false},
           {1, "A", "B", "", {1}, 1, true},
           {2, "A", "A", "A", {1, 1}, 2, true},
           {2, "A", "B", "", {2}, 1, false},  // refused at the receipt notice
           {2, "A", "B", "", {1, 1}, 2, true},
           {2, "A", "B", "", {1, 2}, 2, false},  // refused at the slips notice
           {3, "A", "A", "A", {}, 0, false},
       }) {
    SCOPED_TRACE(testing::Message() << "row " << c.modo << ", " << c.schedine);
    test::StatoDiProva p;
    p.s.stampa.StampanteSchedine = c.schedine;
    p.s.stampa.StampanteCedolina = c.cedolina;
    p.s.stampa.StampanteCedolina2 = c.cedolina2;
    p.avvisi.risposte = c.risposte;
    std::string corrente = c.schedine;
    // The setter turns an empty name into "Ultima". Seeing that word in the second notice proves
    // that the empty printer name was handed to the setter and the current printer was then read
    // back.
    SceltaStampante sc{[&] { return corrente; },
                       [&](const std::string& n) { corrente = n.empty() ? "Ultima" : n; }};
    EXPECT_EQ(ConfermaStampaSchedine(p.s, c.modo, sc), c.confermata);
    // A fatal check, because the lines below index the list of notices and a missing one must stop
    // the test first.
    ASSERT_EQ(p.avvisi.mostrati.size(), c.avvisi) << c.modo;
    for (const auto& a : p.avvisi.mostrati) EXPECT_EQ(a.codice, 105);
    if (c.avvisi == 0) continue;
    const auto& primo = p.avvisi.mostrati[0];
    if (c.modo < 2) {
      EXPECT_EQ(*primo.titolo, "Stampante in corso... A");
      EXPECT_EQ(*primo.righe[0], "Accettarsi che le schedine siano inserite");
    } else if (c.cedolina == "B") {
      EXPECT_EQ(*primo.titolo, "Stampa Schedine...");
      EXPECT_EQ(*primo.righe[2], "Stampante Schedine Selezionata    A");
      EXPECT_EQ(*primo.righe[3], "Stampante Cedolina Selezionata    B");
      // A refusal at the first notice leaves no second one to look at.
      if (c.avvisi == 2) {
        EXPECT_EQ(*p.avvisi.mostrati[1].righe[3], "Stampante Cedolina Selezionata    Ultima");
      }
    } else {
      EXPECT_EQ(*primo.righe[1], "Premere 'Sì' per procedere con la Stampa.:");
    }
  }
}

}  // namespace zef
