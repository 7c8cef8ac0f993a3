// The windows of the odd/even and sequence conditions, driven offscreen: opening from the
// opener, edits with keys, clicks and level lists, "OK" and "Annulla", and the immediate
// recalculation whose count follows the edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/Controlli.h"
#include "gui/SchermiDiProva.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/conditions/editors/CondizSequenze.h"
#include "gui/conditions/editors/EditorSchemi.h"
#include "gui/conditions/editors/EditoriSequenze.h"
#include "gui/conditions/editors/GrigliaCondizione.h"
#include "gui/conditions/editors/PannelloStatistiche.h"
#include "gui/conditions/editors/Sequele1.h"

namespace zef {
namespace {

using test::Controllo;

struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  // Numbers 1..8 in play: 28 columns.
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    for (int n = 1; n <= 8; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
};

void Tasti(QWidget* w, const QString& testo) {
  for (QChar ch : testo) {
    const int tasto =
        ch == QLatin1Char('\b') ? static_cast<int>(Qt::Key_Backspace) : ch.toUpper().unicode();
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier,
                ch == QLatin1Char('\b') ? QString() : QString(ch));
    QApplication::sendEvent(w, &e);
  }
}

void Scegli(QComboBox* c, int indice) {
  c->setCurrentIndex(indice);
  emit c->activated(indice);
}

QPushButton* Pulsante(QWidget& w, int i) {
  return Controllo<QPushButton>(w, QStringLiteral("Cancella%1").arg(i));
}

TEST(EditoriSequenze, Sequele1ModificaConfermaEAnnulla) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(testing::Message() << "ok=" << ok);
    Banco b;
    b.s.condizioni.CondizioneAttiva[2] = 0;
    b.s.condizioni.ValoriCondizione[2][1] = 1;  // a row with values stays as it was
    Sequele1 w(b.s);
    w.show();
    auto* g = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFlFines2"));
    EXPECT_EQ(g->Testo(0, 0), QStringLiteral("Pari"));
    EXPECT_EQ(g->Testo(27, 0), QStringLiteral("Consecutivi Max"));
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[1], 1);  // empty: switched on
    EXPECT_EQ(g->Testo(1, 8), QStringLiteral("Disattivo"));
    // "S" on value 0 of "Pari", "C" on value 1, "R" on value 2: the cursor walks right.
    g->Corrente(0, 1);
    Tasti(g, QStringLiteral("SCR"));
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[1][0], 1);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[1][1], 0);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[1][2], 1);
    EXPECT_EQ(g->Colonna(), 4);
    EXPECT_EQ(g->Sfondo(0, 1), QColor(0, 255, 255));
    // Row 23 is condition 45; a level puts the value under recovery.
    Scegli(Controllo<QComboBox>(w, QStringLiteral("CombRec23_3")), 1);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[45][3], 2);
    EXPECT_EQ(b.s.condizioni.LivelliRecupero[45][3], 1);
    EXPECT_EQ(g->Riga(), 22);
    // A click on the recovery cell makes it allowed and drops its level.
    g->Corrente(22, 4);
    emit g->Clic(1);
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[45][3], 1);
    EXPECT_EQ(b.s.condizioni.LivelliRecupero[45][3], 0);
    EXPECT_EQ(Controllo<QComboBox>(w, QStringLiteral("CombRec23_3"))->currentIndex(), 0);
    // The activation cell toggles without touching the marks.
    g->Corrente(2, 8);
    Tasti(g, QStringLiteral(" "));
    EXPECT_EQ(g->Testo(2, 8), QStringLiteral("Disattiva"));
    Pulsante(w, ok ? 1 : 0)->click();
    EXPECT_FALSE(w.isVisible());
    if (ok) {
      EXPECT_EQ(b.s.condizioni.ValoriCondizione[1][2], 1);
      EXPECT_EQ(b.s.condizioni.CondizioneAttiva[3], 0);
      EXPECT_EQ(b.s.condizioni.CondizioneAttiva[4], 0);  // no values: stored off
      EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
    } else {
      EXPECT_EQ(b.s.condizioni.ValoriCondizione[1][0], 0);
      EXPECT_EQ(b.s.condizioni.ValoriCondizione[45][3], 0);
      EXPECT_EQ(b.s.condizioni.CondizioneAttiva[1], 0);
      EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
    }
    EXPECT_EQ(b.s.condizioni.ValoriCondizione[2][1], 1);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[2], 0);
  }
}

TEST(EditoriSequenze, Sequele1OkSenzaModificheERecuperoSenzaLivello) {
  Banco b;
  b.s.condizioni.ValoriCondizione[5][0] = 1;
  b.s.condizioni.CondizioneAttiva[5] = 1;
  {
    Sequele1 w(b.s);
    w.show();
    Pulsante(w, 1)->click();
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
  }
  b.s.condizioni.ValoriCondizione[6][2] = 2;  // recovery without a level
  b.s.condizioni.CondizioneAttiva[6] = 1;
  Sequele1 w(b.s);
  w.show();
  b.p.avvisi.risposte = {1};
  Pulsante(w, 1)->click();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].titolo, std::optional<std::string>("Recupero Senza Livello:"));
  b.p.avvisi.risposte = {2};
  Pulsante(w, 1)->click();
  EXPECT_FALSE(w.isVisible());
}

TEST(EditoriSequenze, RicalcoloImmediatoSegueLaModifica) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  Sequele1 w(b.s);
  w.show();
  EXPECT_TRUE(Controllo<QWidget>(w, QStringLiteral("FramSviluppo"))->isVisible());
  auto* g = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFlFines2"));
  // "Pari" = 3 only: of the 28 columns of 1..8, C(4,3) x C(4,3) = 16.
  g->Corrente(0, 4);
  Tasti(g, QStringLiteral("S"));
  EXPECT_EQ(b.s.colonne.ColonneTotali, 16);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[1], 1);
  EXPECT_TRUE(w.Modello().SviluppoEseguito());
  // Adding value 4: C(4,4) x C(4,2) = 6 more.
  Tasti(g, QStringLiteral("S"));
  EXPECT_EQ(b.s.colonne.ColonneTotali, 22);
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabSegno"))->text(), QStringLiteral("Sistema 22"));
  // "Annulla" after a development from the window discards the system.
  Pulsante(w, 0)->click();
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[1][3], 0);
}

TEST(EditoriSequenze, CondizSequenzeFamiglieEValori) {
  Banco b;
  b.s.esecuzione.CondizioneCorrente = 10;
  {
    CondizSequenze w(b.s);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Simmetria:"));
    EXPECT_EQ(w.CondizioneSelezionata(), 10);
    EXPECT_FALSE(Controllo<QCheckBox>(w, QStringLiteral("CheckCol3"))->isVisible());
    EXPECT_TRUE(Controllo<QCheckBox>(w, QStringLiteral("CheckCol1"))->isChecked());
    // The filler row selects the last member.
    auto* elenco = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid6"));
    elenco->setCurrentCell(3, 0);
    EXPECT_EQ(w.CondizioneSelezionata(), 11);
    Pulsante(w, 1)->click();  // "OK" without edits
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[10], 0);  // no values: stored off
  }
  b.s.esecuzione.CondizioneCorrente = 41;
  CondizSequenze w(b.s);
  w.show();
  // The four rows of the list show whole inside their area.
  auto* elenco = Controllo<QTableWidget>(w, QStringLiteral("MSFlexGrid6"));
  EXPECT_LT(elenco->geometry().bottom(), elenco->parentWidget()->height());
  auto* riga = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFlCondizione"));
  EXPECT_EQ(riga->Testo(0, 1), QStringLiteral(" 1"));
  EXPECT_EQ(riga->Testo(0, 2), QStringLiteral("--"));
  // Keys on value 1 edit it and move onto a "--" cell, where they do nothing.
  riga->Corrente(0, 1);
  Tasti(riga, QStringLiteral("SS"));
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[41][1], 1);
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[41][2], 0);
  // A level under a "--" cell still puts the value under recovery.
  Scegli(Controllo<QComboBox>(w, QStringLiteral("Combos5")), 3);
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[41][5], 2);
  EXPECT_EQ(b.s.condizioni.LivelliRecupero[41][5], 3);
  // " Azzera condizione " on a cleared box: values gone, box ticked, condition on.
  Controllo<QCheckBox>(w, QStringLiteral("CheckCol3"))->click();
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[41], 0);
  Pulsante(w, 0)->click();
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[41][1], 0);
  EXPECT_EQ(b.s.condizioni.LivelliRecupero[41][5], 0);
  EXPECT_TRUE(Controllo<QCheckBox>(w, QStringLiteral("CheckCol3"))->isChecked());
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[41], 1);
  riga->Corrente(0, 0);
  Tasti(riga, QStringLiteral("S"));
  Pulsante(w, 3)->click();  // " Annulla "
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[41][0], 0);
}

TEST(EditoriSequenze, CondizTreSchemiValoriEConferma) {
  Banco b;
  CondizTre w(b.s);
  w.show();
  auto* schemi = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFColFil"));
  auto* valori = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFColFilRis"));
  // Pattern 2: "P", "D"; value 1 allowed. Pattern 1 stays empty: pattern 2 moves up on "OK".
  schemi->Corrente(1, 1);
  Tasti(schemi, QStringLiteral("PD"));
  EXPECT_EQ(schemi->Testo(1, 1), QStringLiteral("P"));
  EXPECT_EQ(schemi->Testo(1, 2), QStringLiteral("D"));
  valori->Corrente(1, 1);
  emit valori->Clic(1);
  EXPECT_EQ(b.s.condizioni.SchemiPariDispari[2][1], 2);  // the copy only, until "OK"
  Pulsante(w, 1)->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.SchemiPariDispari[1][1], 1);
  EXPECT_EQ(b.s.condizioni.SchemiPariDispari[1][2], 0);
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[51][1], 1);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[51], 1);
  EXPECT_EQ(b.s.condizioni.CondizioneAttiva[52], 0);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
  // "Annulla" puts everything back; "<--Canc." empties a row and leaves it on.
  CondizTre w2(b.s);
  w2.show();
  emit Controllo<GrigliaCondizione>(w2, QStringLiteral("MSFlCancella"))->Clic(1);
  Pulsante(w2, 0)->click();
  EXPECT_EQ(b.s.condizioni.SchemiPariDispari[1][1], 1);
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[51][1], 1);
}

TEST(EditoriSequenze, SequeleDueEntrataDaSinistraELunghezze) {
  Banco b;
  b.s.opzioni.CalcoloImmediato = 1;
  SequeleDue w(b.s);
  w.show();
  auto* seq = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFColFil"));
  seq->Corrente(0, 2);
  Tasti(seq, QStringLiteral("P"));  // item 2 before item 1: refused
  ASSERT_EQ(b.p.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(b.p.avvisi.mostrati[0].titolo, std::optional<std::string>("Informazione"));
  EXPECT_EQ(seq->Testo(0, 2), QString());
  EXPECT_EQ(seq->Colonna(), 3);
  seq->Corrente(0, 1);
  Tasti(seq, QStringLiteral("DPT"));
  EXPECT_EQ(seq->Testo(0, 3), QStringLiteral("PD"));
  // Value 1 allowed: the recalculation commits the sequela with its length and develops.
  auto* valori = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFColFilRis"));
  valori->Corrente(0, 1);
  Tasti(valori, QStringLiteral("S"));
  EXPECT_EQ(b.s.condizioni.SchemiSequele[1][0], 3);
  EXPECT_EQ(b.s.condizioni.ValoriCondizione[23][1], 1);
  EXPECT_GT(b.s.colonne.ColonneTotali, 0);
  EXPECT_LT(b.s.colonne.ColonneTotali, 28);
  Pulsante(w, 1)->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.SchemiSequele[1][0], 3);
}

// Four draws: even counts 3, 6, 0, 3; longest runs 6, 1, 1, 2; first number even in 2 and 4.
void ArchivioDiProva(Banco& b) {
  b.p.Scrivi("garv/archivio2.cna",
             "01-02-03-04-05-060701-01-2015\r\n02-04-06-08-10-121501-02-2015\r\n"
             "01-03-05-07-09-111313-01-2016\r\n02-04-06-07-09-111414-02-2016\r\n");
  b.s.ConcorsiInGioco = 4;
}

QString Cella(QTableWidget* g, int r, int c) {
  return g->item(r, c) ? g->item(r, c)->text().trimmed() : QString();
}

TEST(EditoriSequenze, StatisticheDellaRigaScelta) {
  Banco b;
  ArchivioDiProva(b);
  Sequele1 w(b.s);
  w.show();
  auto* pannello = Controllo<PannelloStatistiche>(w, QStringLiteral("PannelloStatistiche"));
  ASSERT_NE(pannello, nullptr);
  EXPECT_FALSE(pannello->Aperto());
  EXPECT_FALSE(Pulsante(w, 6)->isVisible());
  Pulsante(w, 2)->click();
  ASSERT_TRUE(pannello->Aperto());
  EXPECT_TRUE(Pulsante(w, 6)->isVisible());
  EXPECT_EQ(pannello->Cornice()->title(), QStringLiteral("Pari"));
  QTableWidget* g = pannello->Griglia();
  EXPECT_EQ(Cella(g, 3, 2), QStringLiteral("2"));  // "Usciti"
  EXPECT_EQ(Cella(g, 3, 4), QStringLiteral("0"));  // "Ritardo": came in the last draw
  EXPECT_EQ(Cella(g, 6, 2), QStringLiteral("1"));
  EXPECT_EQ(Cella(g, 6, 4), QStringLiteral("2"));
  EXPECT_EQ(Cella(g, 5, 4), QStringLiteral("4"));  // never came
  EXPECT_EQ(pannello->Anni()->rowCount(), 3);      // 2015, 2016, "Media"
  // Another row: its caption, its measure, its code in CondizioneCorrente.
  Controllo<GrigliaCondizione>(w, QStringLiteral("MSFlFines2"))->Corrente(27, 1);
  EXPECT_EQ(pannello->Cornice()->title(), QStringLiteral("Consecutivi Max"));
  EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, 28);
  EXPECT_EQ(Cella(g, 1, 2), QStringLiteral("2"));
  EXPECT_EQ(Cella(g, 6, 2), QStringLiteral("1"));
  Pulsante(w, 2)->click();
  EXPECT_FALSE(pannello->Aperto());
  EXPECT_FALSE(Pulsante(w, 6)->isVisible());
}

TEST(EditoriSequenze, StatisticheDelloSchemaInModifica) {
  Banco b;
  ArchivioDiProva(b);
  b.s.distribuzioni.DistribPariDispari[1][1] = 5;
  CondizTre w(b.s);
  test::SulloSchermoDiProva(w, QSize(1280, 1024));  // room for the open panel
  w.show();
  const int bassa = w.height();
  Pulsante(w, 2)->click();
  EXPECT_GT(w.height(), bassa);
  auto* pannello = Controllo<PannelloStatistiche>(w, QStringLiteral("PannelloStatistiche"));
  // The working copy counts before any commit: "P" on position 1.
  auto* schemi = Controllo<GrigliaCondizione>(w, QStringLiteral("MSFColFil"));
  schemi->Corrente(0, 1);
  Tasti(schemi, QStringLiteral("P"));
  EXPECT_EQ(Controllo<QLabel>(w, QStringLiteral("LabSeg"))->text(),
            QStringLiteral("P -  -  -  -  -"));
  QTableWidget* g = pannello->Griglia();
  EXPECT_EQ(Cella(g, 0, 2), QStringLiteral("2"));
  EXPECT_EQ(Cella(g, 1, 2), QStringLiteral("2"));
  EXPECT_EQ(Cella(g, 1, 0), QStringLiteral("5"));  // "Distr.Sistema"
  Pulsante(w, 2)->click();
  EXPECT_EQ(w.height(), w.minimumHeight());
}

TEST(EditoriSequenze, SiApronoDalleCondizioni) {
  RegistraEditoriSequenze();
  struct Caso {
    int condizione;
    const char* finestra;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {51, "CondizTre"}, {23, "SequeleDue"}, {38, "CondizSequenze"}, {48, "CondizSequenze"}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.finestra);
    Banco b;
    QString aperta;
    QTimer::singleShot(0, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        aperta = m->objectName();
        m->close();
      }
    });
    EXPECT_TRUE(ApriCondizione(b.s, k.condizione, nullptr));
    EXPECT_EQ(aperta, QString::fromLatin1(k.finestra));
    EXPECT_EQ(b.s.esecuzione.CondizioneCorrente, k.condizione);
  }
}

}  // namespace
}  // namespace zef
