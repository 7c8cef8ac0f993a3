/*
 * Shows the groups of conditions as a fixed grid of captions whose colours tell each group's
 * state. A left click or a key opens the group's editor through Apri; a right click goes to
 * Interruttore, which switches a condition at once or through a menu. A switch that changed
 * something leads to DopoCambio, which marks the system as out of date, repaints and recalculates.
 * Changes made elsewhere arrive through ascolto_, which repaints the marks or only the enabled
 * state.
 */
#include "gui/conditions/CondizioniInGioco.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/CondizioniInGioco.h"
#include "core/conditions/core/SegnaCondizioniModificate.h"
#include "core/development/CicloRicalcolo.h"
#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"
#include "gui/platform/CelleRicordate.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

// The grid has no scroll bars and shows all its rows, so this count also fixes its height.
constexpr int kRighe = 21;
const QColor kStrumento(192, 255, 192);
const QColor kGrigio(159, 159, 159);
const QColor kGiallo(255, 255, 128);
const QColor kRosso(255, 0, 0);

// There is no default label, so the compiler can warn when an enumerator is added; Standard falls
// out of the switch to the white below.
QColor Colore(MarcaGruppo m) {
  switch (m) {
    case MarcaGruppo::InGioco:
      return kGrigio;
    case MarcaGruppo::Avviso:
      return kGiallo;
    case MarcaGruppo::MembroFuori:
      return kRosso;
    case MarcaGruppo::Standard:
      break;
  }
  return QColor(Qt::white);
}

}  // namespace

CondizioniInGioco::CondizioniInGioco(Stato& s, Avanzamento* avanzamento, QWidget* parent)
    : QMdiSubWindow(parent), s_(s), av_(avanzamento) {
  setObjectName(QStringLiteral("CondizioniInGioco"));
  setWindowTitle(QStringLiteral("Condizioni:"));
  // The grid has a fixed size, so a maximised window would only add empty space around it.
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  auto* corpo = new QWidget(this);
  auto* v = new QVBoxLayout(corpo);
  v->setContentsMargins(2, 2, 2, 2);
  griglia_ = GrigliaElenco(corpo, {.nome = QStringLiteral("MSFlexGrid3"),
                                   .righe = kRighe,
                                   .colonne = 2,
                                   .selezione = QAbstractItemView::SingleSelection,
                                   .barre = false});
  griglia_->setMouseTracking(true);
  // A run's lock and unlock repaint every caption with the same look.
  griglia_->setItemDelegate(new DelegatoCelleRicordate(griglia_));
  // Wide enough for the longest caption of each column in the font of the desktop.
  int larghezze[2] = {110, 110};
  const QFontMetrics fm(griglia_->font());
  // A group placed in another column is passed over, because its number would index past the two
  // widths.
  for (const GruppoCondizioni& g : GruppiCondizioni())
    if (g.Colonna == 0 || g.Colonna == 1)
      larghezze[g.Colonna] = std::max(
          larghezze[g.Colonna], fm.horizontalAdvance(QString::fromStdString(g.Didascalia)) + 16);
  const int altezza = fm.height() + 6;
  griglia_->setColumnWidth(0, larghezze[0]);
  griglia_->setColumnWidth(1, larghezze[1]);
  for (int r = 0; r < kRighe; ++r) griglia_->setRowHeight(r, altezza);
  for (const GruppoCondizioni& g : GruppiCondizioni()) {
    auto* it = new QTableWidgetItem(QString::fromStdString(g.Didascalia));
    it->setTextAlignment(Qt::AlignCenter);
    // These cells get their colour once, here; MostraCondizioniAttive leaves their background
    // alone and changes only the text colour.
    if (g.Strumento) it->setBackground(kStrumento);
    griglia_->setItem(g.Riga, g.Colonna, it);
  }
  // The frame counts on both sides: with the least widths and a frame of 1 pixel the grid is 110 +
  // 110 + 2 = 222 pixels wide.
  griglia_->setFixedSize(larghezze[0] + larghezze[1] + 2 * griglia_->frameWidth(),
                         kRighe * altezza + 2 * griglia_->frameWidth());
  // Mouse events go to the viewport and key events to the table itself, so the filter has to sit
  // on both.
  griglia_->viewport()->installEventFilter(this);
  griglia_->installEventFilter(this);
  v->addWidget(griglia_);
  // Under the grid: the label at the left, the help picture at the right.
  auto* sotto = new QHBoxLayout;
  modificato_ = new QLabel(QStringLiteral("Condizioni Modificate:"), corpo);
  modificato_->setObjectName(QStringLiteral("LabModifichato"));
  modificato_->setToolTip(
      QStringLiteral(" Condizioni modificate dall'ultimo sviluppo effettuato: "));
  // The picture keeps its place whether the label shows or not.
  QSizePolicy sp = modificato_->sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  modificato_->setSizePolicy(sp);
  sotto->addWidget(modificato_);
  sotto->addStretch();
  ImageHelp = new ImmagineHelp(corpo);
  sotto->addWidget(ImageHelp);
  v->addLayout(sotto);
  setWidget(corpo);
  // Set up after the widgets, since the handler writes to the grid and the label. A change that
  // cannot alter the marks refreshes only the label and the enabled state.
  ascolto_ = Ascolto(s_.notifiche, [this](std::uint32_t cambi) {
    if (MarcheDaRivedere(cambi))
      MostraCondizioniAttive();
    else
      MostraAbilitazione();
  });
  MostraCondizioniAttive();
  RipristinaPosizione(*this, s_, 41);
}

void CondizioniInGioco::MostraCondizioniAttive() {
  const auto marche = zef::MarcheCondizioniAttive(s_);
  const auto gruppi = GruppiCondizioni();
  // The two lists run in parallel, marche[i] belonging to gruppi[i], and the loop stops at the
  // shorter one.
  for (size_t i = 0; i < gruppi.size() && i < marche.size(); ++i) {
    QTableWidgetItem* it = griglia_->item(gruppi[i].Riga, gruppi[i].Colonna);
    if (!it) continue;
    // An editor not built yet: the caption reads grey and a left click opens nothing.
    it->setForeground(EditoreDisponibile(gruppi[i].Editor) ? QColor(Qt::black)
                                                           : QColor(120, 120, 120));
    if (!gruppi[i].Strumento) it->setBackground(Colore(marche[i].marca));
  }
  MostraAbilitazione();
}

// Both flags are read afresh from the state and not kept here, so a call at any time brings the
// window in line with it.
void CondizioniInGioco::MostraAbilitazione() {
  modificato_->setVisible(s_.calcolo.EtichettaModificheVisibile);
  setEnabled(s_.comandi.CondizioniInGiocoAbilitata);
}

// ApriGruppo returns the outcome without following it up, so the step after the levels' window is
// taken here, as ApriRigaDiagnosi does for its own row.
void CondizioniInGioco::Apri(int colonna, int riga, bool daTastiera) {
  const GruppoCondizioni* g = GruppoDellaCella(colonna, riga);
  if (!g) return;
  // Only clicks are refused while a calculation runs; an opening from the keyboard passes this
  // test.
  if (!daTastiera && s_.esecuzione.CalcoloInCorso == 1) return;
  // The marks follow the levels' changes through the notice.
  if (ApriGruppo(s_, *g, false, this) == EsitoFinestra::LivelliChiusi) RiprendiDopoLivelli(s_);
}

// The result is gathered in cambiata_, set at once for a single condition or by the menu's
// handlers, which run before exec returns. The test at the end therefore sees whether anything
// really changed, and a menu closed without a choice starts no recalculation.
void CondizioniInGioco::Interruttore(int colonna, int riga, const QPoint& pos) {
  const GruppoCondizioni* g = GruppoDellaCella(colonna, riga);
  if (!g) return;
  // The switch's recalculation below runs as the user asks, whatever the last window left.
  ScartaRichiestaChiusura(s_);
  // Being a member, it would otherwise keep a true from the last switch and recalculate for
  // nothing.
  cambiata_ = false;
  switch (InterruttoreDelGruppo(*g)) {
    // The zef:: is needed because inside the class the method Interruttore hides the type of the
    // same name.
    case zef::Interruttore::Nessuno:
      return;
    case zef::Interruttore::Diretto:
      // Takes the group's first condition, so a group switched this way must have at least one.
      cambiata_ = CommutaCondizione(s_, g->Condizioni().front());
      break;
    case zef::Interruttore::Menu: {
      // Dereferenced without a test: a group whose switch is Menu must have a menu. The handlers
      // below hold m by reference, so it has to live as long as menu_ does.
      const zef::MenuGruppo& m = *MenuDelGruppo(*g);
      const std::vector<VoceMostrata> voci = PreparaMenuGruppo(s_, m);
      if (voci.empty()) return;
      // The former menu is freed only when the next one is made, and on the first right click this
      // deletes a null pointer, which does nothing. The last menu goes with the window, its
      // parent.
      delete menu_;
      menu_ = new QMenu(this);
      menu_->setObjectName(QString::fromLatin1(m.Nome));
      for (const VoceMostrata& v : voci) {
        QAction* a = menu_->addAction(QString::fromUtf8(v.testo));
        a->setObjectName(QStringLiteral("Voce%1").arg(v.condizione));
        a->setCheckable(true);
        a->setChecked(v.spuntata);
        a->setEnabled(v.abilitata);
        // The entry is copied into the handler because the menu outlives voci. The call stands
        // left of the ||, so it runs even when cambiata_ is already true.
        connect(a, &QAction::triggered, this,
                [this, v] { cambiata_ = CliccaVoceMenu(s_, v) || cambiata_; });
      }
      // Only a menu that has a text for it gets the pair of entries that switch everything on or
      // off.
      if (m.TuttoAttivato) {
        QAction* tutto = menu_->addAction(QString::fromUtf8(m.TuttoAttivato));
        tutto->setObjectName(QStringLiteral("TuttoAttivato"));
        QAction* niente = menu_->addAction(QString::fromUtf8(m.TuttoDisattivato));
        niente->setObjectName(QStringLiteral("TuttoDisattivato"));
        connect(tutto, &QAction::triggered, this,
                [this, &m] { cambiata_ = CliccaTuttoMenu(s_, m, true) || cambiata_; });
        connect(niente, &QAction::triggered, this,
                [this, &m] { cambiata_ = CliccaTuttoMenu(s_, m, false) || cambiata_; });
      }
      menu_->exec(pos);
      break;
    }
  }
  if (cambiata_) DopoCambio();
}

// The marks are repainted before the recalculation, so the grid shows the switch before the run
// starts. With a null av_ the system is still marked and the grid repainted, but nothing is
// recalculated.
void CondizioniInGioco::DopoCambio() {
  SegnaSistemaSuperato(s_);
  MostraCondizioniAttive();
  if (av_) CicloRicalcolo(s_, *av_);
}

bool CondizioniInGioco::eventFilter(QObject* o, QEvent* e) {
  if (!griglia_) return QMdiSubWindow::eventFilter(o, e);
  if (o == griglia_->viewport() && e->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex i = griglia_->indexAt(m->position().toPoint());
    // A release beside the cells is not consumed and goes on to the viewport.
    if (!i.isValid()) return false;
    // The cell under the release counts, even if the press was on another one. Making it current
    // lets Enter or Space act next on the cell last clicked.
    griglia_->setCurrentCell(i.row(), i.column());
    if (m->button() == Qt::LeftButton) Apri(i.column(), i.row(), false);
    if (m->button() == Qt::RightButton)
      Interruttore(i.column(), i.row(), m->globalPosition().toPoint());
    return true;
  }
  if (o == griglia_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) {
      Apri(griglia_->currentColumn(), griglia_->currentRow(), true);
      return true;
    }
  }
  // QMdiSubWindow filters events for its own use, so whatever is not handled here must go on to
  // it.
  return QMdiSubWindow::eventFilter(o, e);
}

namespace {
// Only the bare keys count: Shift+F3 or Ctrl+F3 stays with the normal handling.
bool TastoDelPronostico(const QKeyEvent& k) {
  return (k.key() == Qt::Key_F3 || k.key() == Qt::Key_F4 || k.key() == Qt::Key_F5) &&
         k.modifiers() == Qt::NoModifier;
}
}  // namespace

// Accepting ShortcutOverride tells Qt that this window wants the key itself. No shortcut on F3, F4
// or F5 then fires, and the key arrives as an ordinary press and release, the release being what
// keyReleaseEvent passes on. With inoltro_ null the shortcuts work as usual.
bool CondizioniInGioco::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride && inoltro_ &&
      TastoDelPronostico(*static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QMdiSubWindow::event(e);
}

void CondizioniInGioco::keyReleaseEvent(QKeyEvent* e) {
  if (inoltro_ && TastoDelPronostico(*e)) {
    // sendEvent delivers before it returns, so an event on the stack is enough; postEvent would
    // need one from the heap.
    QKeyEvent copia(QEvent::KeyRelease, e->key(), e->modifiers());
    QCoreApplication::sendEvent(inoltro_, &copia);
    e->accept();
    return;
  }
  QMdiSubWindow::keyReleaseEvent(e);
}

void CondizioniInGioco::closeEvent(QCloseEvent* e) {
  // Open from start-up to shutdown: the close box only keeps the place.
  MemorizzaPosizione(*this, s_, 41);
  // At any other value the close is refused, but the place has already been stored by then.
  if (s_.esecuzione.ChiusuraRichiesta == 100) {
    e->accept();
    return;
  }
  e->ignore();
}

void CaricaCondizioniInGioco(FinestraPrincipale& principale, Avanzamento* avanzamento,
                             QWidget* pronostico) {
  Stato& s = principale.stato();
  CondizioniInGioco& w = principale.Finestre().Ottieni<CondizioniInGioco>(
      [&] { return new CondizioniInGioco(s, avanzamento, nullptr); });
  // A window already in an MDI area is not added twice, so a further call only renews the key
  // target and shows it again.
  if (!w.mdiArea()) principale.Area()->addSubWindow(&w);
  w.InoltraTastiA(pronostico);
  w.showNormal();
}

}  // namespace zef
