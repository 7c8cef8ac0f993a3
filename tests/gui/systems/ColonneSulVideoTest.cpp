/*
 * Drives the columns window by calling its click handlers directly and by sending key events to
 * its boxes, then checks the grid, captions and shared state. Each test fills a state first,
 * builds the window on that state and calls Form_Activate, which loads the columns the later
 * clicks work on. The file choosers are static hooks that tests replace with lambdas, and notices
 * take their answers from a list filled before the click. Edits stay in the grid until the closing
 * question is answered, so grid and memory are checked separately.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/systems/ColonneSulVideoSistemi.h"
#include "gui/systems/ColonneSulVideo.h"

namespace zef::test {
namespace {

using gui::ColonneSulVideo;

// A state with 1..7 developed as "kvz1": seven columns in memory.
struct Sviluppato : StatoSviluppo {
  // Seven numbers taken six at a time give 7 columns, from 1..6 in row 1 to 2..7 in row 7. The
  // tests below rely on this count and order.
  Sviluppato() {
    Gioca(7);
    s.esecuzione.NomeSistema = "kvz1";
    AvanzamentoDiProva av;
    AvviaSviluppo(s, av);
  }
  // Writes the pair of files that makes up a saved system, with the same column count in the .sse
  // header and in the .cna rows. A test that needs a damaged system calls this first and then
  // overwrites the .cna.
  void ScriviSistema(const std::string& nome, std::int64_t colonne) {
    std::array<std::int64_t, 21> h{};
    h[6] = h[8] = h[9] = colonne;
    std::array<std::int32_t, 91> stati{};
    Scrivi("kvz/" + nome + ".sse", TestoSistemaColonnare(h, stati, 48));
    std::string cna;
    // All rows are equal, which is enough here: duplicates are not merged on loading, so three of
    // them show as 3 columns.
    for (std::int64_t i = 0; i < colonne; ++i) cna += " 1  2  3  4  5  6\r\n";
    Scrivi("kvz/" + nome + ".cna", cna);
  }
};

// Restores the window's hooks after a test that replaced them.
struct Ganci {
  // The hooks are copied when the object is built, so declare it before replacing any of them.
  // They are static and would otherwise carry over into the next test; the destructor also runs
  // when an ASSERT leaves the test early.
  decltype(ColonneSulVideo::MostraGestioneUnione) unione = ColonneSulVideo::MostraGestioneUnione;
  decltype(ColonneSulVideo::MostraGestioneSalva) salva = ColonneSulVideo::MostraGestioneSalva;
  ~Ganci() {
    ColonneSulVideo::MostraGestioneUnione = unione;
    ColonneSulVideo::MostraGestioneSalva = salva;
  }
};

// Sends one key press per character, without a release. Qt's codes for Latin letters are those of
// the capitals, hence toUpper for the code, while the event's text keeps the character as typed.
// sendEvent is synchronous, so the box can be checked right after the call.
void Digita(QWidget* w, const QString& testo) {
  for (QChar c : testo) {
    const int tasto = c == u' ' ? int(Qt::Key_Space) : int(c.toUpper().unicode());
    QKeyEvent premi(QEvent::KeyPress, tasto, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &premi);
  }
}

TEST(ColonneSulVideoFinestra, MostraIlSistemaInUso) {
  Sviluppato t;
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 7"));
  EXPECT_EQ(w.MSFlexGrid1->model()->rowCount(), 7);
  EXPECT_EQ(w.TestoCella(1, 0), QStringLiteral(" 1"));
  EXPECT_EQ(w.TestoCella(1, 1), QStringLiteral("   1     2     3     4     5     6    "));
  EXPECT_EQ(w.TestoCella(7, 1), QStringLiteral("   2     3     4     5     6     7    "));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Colonne sul video   ...Nome sistema = kvz1.cna"));
  EXPECT_EQ(w.TextColUsc[1]->text(), QStringLiteral("7"));
  EXPECT_EQ(w.RigaCorrente(), 1);
  // The system in use is saved by keeping the changes, not by the two save buttons.
  EXPECT_FALSE(w.TastiColViveo[7]->isEnabled());
  EXPECT_FALSE(w.TastiColViveo[8]->isEnabled());
  EXPECT_TRUE(w.TastiColViveo[1]->isEnabled());
  EXPECT_TRUE(w.TastiColViveo[11]->isEnabled());
  EXPECT_FALSE(w.TastiColViveo[5]->isHidden());
  EXPECT_TRUE(w.Frame3->isHidden());  // no number is in every column
  EXPECT_TRUE(w.Check1->isChecked());
  EXPECT_EQ(w.Video().ConfrontaCapogiochi, 1);
}

// With nothing developed the button is already hidden by the constructor, before Form_Activate,
// and an empty memory gives an empty grid.
TEST(ColonneSulVideoFinestra, SenzaColonneInMemoriaNascondeSInCorso) {
  StatoSviluppo t;
  ColonneSulVideo w(t.s);
  EXPECT_TRUE(w.TastiColViveo[5]->isHidden());
  w.Form_Activate();
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 0"));
  EXPECT_EQ(w.MSFlexGrid1->model()->rowCount(), 0);
}

// Answer 3 keeps the window open, 2 closes it and drops the edit, 1 closes it and stores the 4
// remaining columns. Each case needs its own state because answer 1 changes the columns in memory.
TEST(ColonneSulVideoFinestra, EliminaTieniOLasciaLeModifiche) {
  struct Caso {
    int risposta;  // to the save question on "Chiudi"
    bool chiusa;   // the window closed
    std::int64_t colonneInMemoria;
  };
  for (const Caso& k : std::initializer_list<Caso>{{3, false, 7}, {2, true, 7}, {1, true, 4}}) {
    SCOPED_TRACE(k.risposta);
    Sviluppato t;
    ColonneSulVideo w(t.s);
    w.Form_Activate();
    // The current row stays at the starting end, 4, and the selection ends at 2. Deleting rows
    // 2..4 leaves 7 - 3 = 4 rows, the old row 5 moves up to row 2, and the row numbers are counted
    // again.
    w.SelezionaRighe(4, 2);  // upwards: rows 2..4
    EXPECT_EQ(w.RigaCorrente(), 4);
    EXPECT_EQ(w.FineSelezione(), 2);
    w.TastiColViveo_Click(1);
    EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 4"));
    EXPECT_EQ(w.TestoCella(2, 1), QStringLiteral("   1     2     4     5     6     7    "));
    EXPECT_EQ(w.TestoCella(4, 0), QStringLiteral(" 4"));
    EXPECT_EQ(w.TextColUsc[1]->text(), QStringLiteral("4"));
    EXPECT_EQ(w.Video().SegniTabellone[0], 1);
    EXPECT_EQ(t.s.colonne.ColonneTotali, 7);  // the grid only, until the changes are kept

    // The answer has to be queued before the click, because the question is asked and answered
    // inside that call.
    t.avvisi.risposte = {k.risposta};
    w.TastiColViveo_Click(11);
    EXPECT_EQ(w.Chiusa(), k.chiusa);
    EXPECT_EQ(w.Video().ChiusuraVideo, k.chiusa ? 1 : 0);
    EXPECT_EQ(t.s.colonne.ColonneTotali, k.colonneInMemoria);
    ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
    EXPECT_EQ(t.avvisi.mostrati[0].codice, 120);
    if (k.risposta == 1) {
      EXPECT_EQ(t.s.schermo.PannelloStato[4], "Colonne finali =  4");
    }
  }
}

// Six numbers give a single column, so deleting it empties the grid. Keeping the changes must
// still work then and bring the count in memory down to 0.
TEST(ColonneSulVideoFinestra, EliminaLUnicaColonna) {
  StatoSviluppo t;
  t.Gioca(6);
  t.s.esecuzione.NomeSistema = "kvz1";
  AvanzamentoDiProva av;
  AvviaSviluppo(t.s, av);
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  ASSERT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 1"));
  // The one column is a capogiochi of all its six numbers.
  EXPECT_FALSE(w.Frame3->isHidden());
  EXPECT_EQ(w.Frame3->title(), QStringLiteral("Capogiochi: 1-2-3-4-5-6"));
  w.TastiColViveo_Click(1);
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 0"));
  EXPECT_EQ(w.Video().SegniTabellone[0], 1);
  t.avvisi.risposte = {1};
  w.TastiColViveo_Click(11);
  EXPECT_TRUE(w.Chiusa());
  EXPECT_EQ(t.s.colonne.ColonneTotali, 0);
}

TEST(ColonneSulVideoFinestra, CaselleDallaAlla) {
  Sviluppato t;
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  QLineEdit* alla = w.TextColUsc[1];
  QLineEdit* dalla = w.TextColUsc[0];
  alla->clear();
  // 250 is above the 7 rows of the grid, so the box ends up at 7.
  Digita(alla, QStringLiteral("250"));
  EXPECT_EQ(alla->text(), QStringLiteral("7"));
  alla->setText(QStringLiteral("5"));
  alla->setCursorPosition(1);
  Digita(alla, QStringLiteral("x"));
  EXPECT_EQ(alla->text(), QStringLiteral("5"));
  // Space sets the box to 0, and Backspace on that 0 leaves it there instead of emptying the box.
  Digita(alla, QStringLiteral(" "));
  EXPECT_EQ(alla->text(), QStringLiteral("0"));
  QKeyEvent cancella(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  QApplication::sendEvent(alla, &cancella);
  EXPECT_EQ(alla->text(), QStringLiteral("0"));
  // "Evidenzia" selects the rows of the boxes: the range of the computations.
  dalla->setText(QStringLiteral("3"));
  alla->setText(QStringLiteral("5"));
  w.Pron_Click(6);
  EXPECT_EQ(w.RigaCorrente(), 3);
  EXPECT_EQ(w.FineSelezione(), 5);
  // PreparaIntervallo turns the selected rows into the stored range, here 3..5.
  w.PreparaIntervallo();
  EXPECT_EQ(w.Video().ColonnaDalla, 3);
  EXPECT_EQ(w.Video().ColonnaAlla, 5);
}

TEST(ColonneSulVideoFinestra, ApreSalvaColNomeERiapre) {
  Ganci g;
  Sviluppato t;
  t.ScriviSistema("altro", 3);
  // The open hook returns a name with its extension, the save hook a bare one; the window adds
  // .cna to the latter, as the title shows.
  ColonneSulVideo::MostraGestioneUnione = [](Stato&, QWidget*) {
    return std::optional<std::string>("altro.cna");
  };
  ColonneSulVideo::MostraGestioneSalva = [](Stato&, const std::string&, QWidget*) {
    return std::optional<std::string>("copia");
  };
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  w.TastiColViveo_Click(6);
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 3"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Colonne sul video   ...Nome sistema = altro.cna"));
  EXPECT_TRUE(w.TastiColViveo[7]->isEnabled());
  EXPECT_TRUE(w.TastiColViveo[8]->isEnabled());
  w.TastiColViveo_Click(8);
  EXPECT_EQ(w.windowTitle(),
            QStringLiteral("Colonne sul video   ...Sistema colonnare = copia.cna"));
  // The saved rows have a blank before the line end that the source file lacks, so the file is
  // written anew from the columns, not copied.
  EXPECT_EQ(t.Leggi("kvz/copia.cna"),
            " 1  2  3  4  5  6 \r\n 1  2  3  4  5  6 \r\n 1  2  3  4  5  6 \r\n");
  // Back to the system in use.
  w.TastiColViveo_Click(5);
  // Opening the other system did not replace the 7 developed columns in memory, so they can be
  // shown again.
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 7"));
}

TEST(ColonneSulVideoFinestra, TroppeColonneChiudeLaFinestra) {
  Ganci g;
  Sviluppato t;
  // One column above the limit of 100,000. The notice is followed by the window closing itself.
  t.ScriviSistema("enorme", 100'001);
  ColonneSulVideo::MostraGestioneUnione = [](Stato&, QWidget*) {
    return std::optional<std::string>("enorme.cna");
  };
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  w.TastiColViveo_Click(6);
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].righe[1], "Troppe colonne");
  EXPECT_EQ(t.avvisi.mostrati[0].righe[2], "Max 100.000 colonne.");
  EXPECT_TRUE(w.Chiusa());
}

TEST(ColonneSulVideoFinestra, SistemaManomessoLasciaLaGrigliaVuota) {
  Ganci g;
  Sviluppato t;
  t.ScriviSistema("rotto", 3);
  // The header still promises 3 columns while the file now holds one. Unlike the case of too many
  // columns, this leaves the window open with an empty grid.
  t.Scrivi("kvz/rotto.cna", " 1  2  3  4  5  6\r\n");
  ColonneSulVideo::MostraGestioneUnione = [](Stato&, QWidget*) {
    return std::optional<std::string>("rotto.cna");
  };
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  w.TastiColViveo_Click(6);
  EXPECT_FALSE(w.Chiusa());
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 0"));
  ASSERT_EQ(t.avvisi.mostrati.size(), 1u);
  EXPECT_EQ(t.avvisi.mostrati[0].righe[0],
            "Il sistema ( rotto.cna ) Non esiste o e stato manomesso!");
}

TEST(ColonneSulVideoFinestra, EscDuranteIlCaricamentoLoFermaEChiude) {
  Ganci g;
  Sviluppato t;
  t.ScriviSistema("lungo", 5000);
  ColonneSulVideo::MostraGestioneUnione = [](Stato&, QWidget*) {
    return std::optional<std::string>("lungo.cna");
  };
  ColonneSulVideo w(t.s);
  w.Form_Activate();
  // The timer can fire only if the load lets events through. If it never did, this flag would stay
  // false and the test would fail; 5000 columns make the load long enough to yield.
  bool chiusuraRifiutata = false;
  // Handled at the load's first yield: the close box is refused, Escape stops the load.
  QTimer::singleShot(0, &w, [&] {
    chiusuraRifiutata = !w.close();
    w.reject();
  });
  w.TastiColViveo_Click(6);
  EXPECT_TRUE(chiusuraRifiutata);
  EXPECT_TRUE(w.Chiusa());
  EXPECT_EQ(w.TestoIntestazione(), QStringLiteral("Numero colonne = 0"));
}

}  // namespace
}  // namespace zef::test
