// The shared editor frame, driven through a small editor of condition 111 (sum of the column):
// a mark button, "OK" and "Annulla".
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "core/TestStato.h"
#include "core/forecast/TabelleBinomiali.h"
#include "core/shell/Avvio.h"
#include "gui/conditions/editors/CorniceEditor.h"

namespace zef {
namespace {

// Index of the stored horizontal position in PosizioniFinestre; the next entry, 50, holds the
// vertical one. Both are kept at 15 units per pixel.
constexpr int kSlot = 49;

ModelloEditor::Opzioni OpzioniProva(ModelloEditor::Modo modo, ModelloEditor::Segna segna) {
  ModelloEditor::Opzioni o;
  o.modo = modo;
  o.segna = segna;
  o.codiceFinestra = 6;
  o.posizione = kSlot;
  // The model's only knowledge of what belongs to this editor: the same copy serves to commit the
  // work and to put the old values back. A field left out here would be neither committed nor
  // restored by "Annulla".
  o.parte = [](const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a) {
    a.ValoriSomme[1] = da.ValoriSomme[1];
    a.CondizioneAttiva[111] = da.CondizioneAttiva[111];
    a.LivelloCondizione[111] = da.LivelloCondizione[111];
  };
  return o;
}

// The smallest editor the frame can drive: it supplies the three buttons and one edit, while
// closing, committing and restoring stay with the base class and its model.
class EditorDiProva : public CorniceEditor {
 public:
  EditorDiProva(Stato& s, ModelloEditor::Modo modo, ModelloEditor::Segna segna)
      : CorniceEditor(s, OpzioniProva(modo, segna)) {
    Segna = new QPushButton(QStringLiteral("Segna"), this);
    Segna->setObjectName(QStringLiteral("Segna"));
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Cancella0"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Cancella1"));
    CollegaAnnulla(annulla);
    CollegaOk(ok);
    // Marks the sum 100 and, with the option on, develops again at once.
    connect(Segna, &QPushButton::clicked, this, [this] {
      // Lavoro() is the shared setting in mode SulPosto and the private copy in CopiaDiLavoro, so
      // one handler serves both modes.
      ImpostazioneCondizioni& c = Modello().Lavoro();
      c.ValoriSomme[1][100] = 1;
      c.CondizioneAttiva[111] = 1;
      Modello().Modifica();
      // Runs last, so the development already sees the new sum and the change mark.
      if (stato().opzioni.CalcoloImmediato == 1) Modello().RicalcoloImmediato(*this);
    });
  }
  QPushButton* Segna;
  std::function<void()> AllaCessione;
  // Reached while a recalculation is running, which lets a test act in the middle of one. The hook
  // is emptied before it is called, so it runs once even if it leads to another yield.
  void Cedi() override {
    CorniceEditor::Cedi();
    if (auto f = std::exchange(AllaCessione, {})) f();
  }
  QPushButton* Pulsante(const char* nome) { return findChild<QPushButton*>(QLatin1String(nome)); }
};

// The reference s is bound to a member of p, so p must stay declared before it.
struct Banco {
  test::StatoDiProva p;
  Stato& s = p.s;
  Banco() {
    PreparaStatoIniziale(s);
    TabellaColonneIntegrali(s);
    s.colonne.Dimensiona(2000);
    for (int n = 1; n <= 7; ++n) s.pronostico.StatoNumeri[n] = 1;
  }
};

TEST(CorniceEditor, OkSegnaLeModificheSoloSeQualcosaECambiato) {
  struct Caso {
    ModelloEditor::Modo modo;
    ModelloEditor::Segna segna;
    bool segna_, modificaSegnata;
  };
  using M = ModelloEditor::Modo;
  using S = ModelloEditor::Segna;
  // The second and third rows both press "OK" with nothing edited: SeCambiato leaves the marks at
  // 0, Sempre sets them to 1.
  for (const Caso& c : std::initializer_list<Caso>{{M::SulPosto, S::SeCambiato, true, true},
                                                   {M::SulPosto, S::SeCambiato, false, false},
                                                   {M::CopiaDiLavoro, S::Sempre, false, true},
                                                   {M::CopiaDiLavoro, S::SeCambiato, true, true}}) {
    SCOPED_TRACE(testing::Message() << "row " << static_cast<int>(c.modo) << ", "
                                    << static_cast<int>(c.segna) << ", " << c.segna_);
    Banco b;
    b.s.esecuzione.SistemaSviluppato = true;
    EditorDiProva w(b.s, c.modo, c.segna);
    w.show();
    w.move(30, 45);
    if (c.segna_) w.Segna->click();
    // A working copy leaves the shared setting alone until "OK".
    EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], c.segna_ && c.modo == M::SulPosto ? 1 : 0);
    w.Pulsante("Cancella1")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], c.segna_ ? 1 : 0);
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, c.modificaSegnata ? 1 : 0);
    EXPECT_EQ(b.s.esecuzione.CondizioniModificate, c.modificaSegnata ? 1 : 0);
    EXPECT_EQ(b.s.esecuzione.ChiusuraRichiesta, 200);
    // Compared with the geometry read back, not with 30 * 15 = 450, so the check holds even if the
    // window is placed elsewhere.
    EXPECT_EQ(b.s.PosizioniFinestre[kSlot], w.geometry().x() * 15);
    EXPECT_EQ(b.s.PosizioniFinestre[kSlot + 1], w.geometry().y() * 15);
  }
}

TEST(CorniceEditor, AnnullaCasellaDiChiusuraEdEscRimettonoLaCopia) {
  for (int via = 0; via < 3; ++via) {
    Banco b;
    // Set before the editor is built, so a copy of the whole setting would hold this 1.
    b.s.condizioni.ValoriSomme[2][50] = 1;  // outside the editor's part: never touched
    b.s.PosizioniFinestre[kSlot] = 600;
    b.s.PosizioniFinestre[kSlot + 1] = 900;
    EditorDiProva w(b.s, ModelloEditor::Modo::SulPosto, ModelloEditor::Segna::SeCambiato);
    // 600 / 15 = 40 and 900 / 15 = 60.
    EXPECT_EQ(w.pos(), QPoint(40, 60));  // the saved place, in pixels
    w.show();
    w.Segna->click();
    // Changed while the editor is open: "Annulla" must leave this 2, where restoring the whole
    // setting would bring back the 1.
    b.s.condizioni.ValoriSomme[2][50] = 2;
    if (via == 0) w.Pulsante("Cancella0")->click();
    if (via == 1) w.close();
    if (via == 2) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(&w, &esc);
    }
    EXPECT_FALSE(w.isVisible()) << via;
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], 0);
    EXPECT_EQ(b.s.condizioni.CondizioneAttiva[111], 0);
    EXPECT_EQ(b.s.condizioni.ValoriSomme[2][50], 2);
    EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
  }
}

TEST(CorniceEditor, RicalcoloImmediatoEChiusuraDuranteIlCalcolo) {
  Banco b;
  // Must be set before the click, since the button's handler reads it to decide whether to
  // develop.
  b.s.opzioni.CalcoloImmediato = 1;
  EditorDiProva w(b.s, ModelloEditor::Modo::CopiaDiLavoro, ModelloEditor::Segna::Sempre);
  w.show();
  int codice = -1;
  bool rifiutata = false;
  // Runs inside the recalculation. A close at that moment is refused and only asks the calculation
  // to stop, so the window is still there when the loop returns to it.
  w.AllaCessione = [&] {
    codice = b.s.esecuzione.FinestraChiamante;
    // The working copy went to the shared setting before the run.
    EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], 1);
    rifiutata = !w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(b.s.esecuzione.CalcoloAnnullato, 1);
  };
  // Returns only when the recalculation is over, so the values caught by the hook can be checked
  // right after; a codice still at -1 would mean the hook never ran.
  w.Segna->click();
  EXPECT_EQ(codice, 6);
  EXPECT_TRUE(rifiutata);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Modello().SviluppoEseguito());
  EXPECT_FALSE(w.Modello().Modificato());
  // The close ended the loop: one pass, the option back on, the request spent.
  EXPECT_EQ(b.s.esecuzione.ChiusuraRichiesta, 0);
  EXPECT_EQ(b.s.opzioni.CalcoloImmediato, 1);
  EXPECT_EQ(b.s.esecuzione.CalcoloInCorso, 0);
  // "Annulla" after a development from the window discards the system it made.
  w.Pulsante("Cancella0")->click();
  EXPECT_FALSE(w.isVisible());
  // The run had already put the 1 into the shared setting, so cancelling has to undo it there,
  // even with a working copy.
  EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], 0);
  EXPECT_EQ(b.s.colonne.ColonneInMemoria, 0);
  EXPECT_FALSE(b.s.calcolo.MenuSistemaAbilitati);
}

TEST(CorniceEditor, IlControlloDeiRecuperiTieneApertaLaFinestra) {
  Banco b;
  EditorDiProva w(b.s, ModelloEditor::Modo::CopiaDiLavoro, ModelloEditor::Segna::Sempre);
  w.show();
  w.move(75, 30);
  int domande = 0;
  // Refuses the first time (1 > 1 is false) and agrees the second (2 > 1).
  w.ControlloRecuperi = [&] { return ++domande > 1; };
  w.Segna->click();
  w.Pulsante("Cancella1")->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], 0);  // nothing committed
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 0);
  EXPECT_EQ(b.s.PosizioniFinestre[kSlot],
            w.geometry().x() * 15);  // the place was stored all the same
  // "OK" stays pressed: the close box now closes as "OK".
  w.close();
  EXPECT_FALSE(w.isVisible());
  // The close box asked the check again instead of skipping it; this second answer lets the commit
  // through.
  EXPECT_EQ(domande, 2);
  EXPECT_EQ(b.s.condizioni.ValoriSomme[1][100], 1);
  EXPECT_EQ(b.s.esecuzione.ModificheNonSalvate, 1);
}

}  // namespace
}  // namespace zef
