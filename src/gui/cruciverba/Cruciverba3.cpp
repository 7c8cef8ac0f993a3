/*
 * Asks whether to develop the scheme, runs the development inside a modal dialog and shows its
 * counts. The run is a blocking call made from CommSI_Click; the dialog passes itself to it and
 * takes its reports through Progresso, Conteggi and Cedi. Since Cedi pumps the event queue,
 * buttons and close requests arrive in the middle of a run, and inCorso_ tells the handlers to put
 * off closing. Both ways out, closeEvent and done, end in Chiusura.
 */
#include "gui/cruciverba/Cruciverba3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/cruciverba/SchemaCruciverba.h"
#include "core/cruciverba/SviluppoSchema.h"
#include "core/state/Stato.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/PosizioneFinestra.h"

namespace zef::gui {

namespace {
// Key of the saved window position; the constructor restores and Chiusura stores under the same
// value.
constexpr int kPosizione = 105;
QString Numero(std::int64_t n) { return QString::fromStdString(TestoNumeroSenzaCoda(n)); }
}  // namespace

Cruciverba3::Cruciverba3(Stato& s, QWidget* parent, bool restaAperta)
    : QDialog(parent), s_(s), restaAperta_(restaAperta) {
  setObjectName(QStringLiteral("Cruciverba3"));
  setWindowTitle(QStringLiteral("Sviluppo Cruciverba:"));
  setModal(true);
  for (std::size_t i = 0; i < Label1.size(); ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
  }
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QVBoxLayout(Frame1);
  Label1[1]->setText(QStringLiteral("Sviluppo del Cruciverba:"));
  QFont grassetto = Label1[1]->font();
  grassetto.setBold(true);
  Label1[1]->setFont(grassetto);
  Label1[0]->setText(QStringLiteral(
      "Vuoi adattare il cruciverba al pronostico assieme allo sviluppo per fare il Ricalcolo o "
      "modificarlo o fare statistiche   ecc..ecc.."));
  Label1[0]->setWordWrap(true);
  Label1[0]->setMinimumWidth(330);
  CommSI = new QPushButton(QStringLiteral("SI"), Frame1);
  CommSI->setObjectName(QStringLiteral("CommSI"));
  CommNO = new QPushButton(QStringLiteral("NO"), Frame1);
  CommNO->setObjectName(QStringLiteral("CommNO"));
  f1->addWidget(Label1[1]);
  f1->addWidget(Label1[0]);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(CommSI);
  b->addWidget(CommNO);
  f1->addLayout(b);

  Frame2 = new QGroupBox(QStringLiteral("Sviluppo:"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* f2 = new QGridLayout(Frame2);
  Label1[5]->setText(QStringLiteral("Sistemi:"));
  Label1[6]->setText(QStringLiteral("Colonne:"));
  f2->addWidget(Label1[5], 0, 0);
  f2->addWidget(Label1[3], 0, 1);
  f2->addWidget(new QLabel(QStringLiteral("di"), Frame2), 0, 2);
  f2->addWidget(Label1[7], 0, 3);
  f2->addWidget(Label1[6], 1, 0);
  f2->addWidget(Label1[4], 1, 1, 1, 3);
  PictCalcolo = new QProgressBar(Frame2);
  PictCalcolo->setObjectName(QStringLiteral("PictCalcolo"));
  // The upper bound must match the 4300 that Progresso scales to.
  PictCalcolo->setRange(0, 4300);
  PictCalcolo->setTextVisible(false);
  PictCalcolo->hide();
  f2->addWidget(PictCalcolo, 2, 0, 1, 4);
  Frame3 = new QGroupBox(QStringLiteral("Colonne Uguali:"), Frame2);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  auto* f3 = new QHBoxLayout(Frame3);
  Label1[9]->setText(QStringLiteral("Eliminate:"));
  f3->addWidget(Label1[9]);
  f3->addWidget(Label1[8]);
  f2->addWidget(Frame3, 3, 0, 1, 4);
  Frame3->hide();
  Frame2->hide();
  // This label is in no layout, so left visible it would float over the dialog's corner.
  Label1[2]->hide();

  CommAnnulla = new QPushButton(QStringLiteral("Annulla Sviluppo:"), this);
  CommAnnulla->setObjectName(QStringLiteral("CommAnnulla"));
  CommChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  CommChiudi->setObjectName(QStringLiteral("CommChiudi"));
  CommChiudi->hide();
  auto* v = new QVBoxLayout(this);
  v->addWidget(Frame1);
  v->addWidget(Frame2);
  auto* fondo = new QHBoxLayout;
  fondo->addStretch();
  fondo->addWidget(CommAnnulla);
  fondo->addWidget(CommChiudi);
  v->addLayout(fondo);
  connect(CommSI, &QPushButton::clicked, this, [this] { CommSI_Click(); });
  connect(CommNO, &QPushButton::clicked, this, [this] { CommNO_Click(); });
  connect(CommAnnulla, &QPushButton::clicked, this, [this] { CommAnnulla_Click(); });
  connect(CommChiudi, &QPushButton::clicked, this, [this] { close(); });

  RipristinaPosizione(*this, s_, kPosizione);
  // Conteggi never rewrites this total; it updates only the running count to its left.
  Label1[7]->setText(Numero(s_.cruciverba.CodiciGaranziaCruciverba[0]));
  // A scheme with an empty cell has nothing to develop: the window goes at once.
  if (!SchemaCompleto(s_.cruciverba)) {
    ChiediArresto(s_);
    // Only a flag is set here; Mostra reads it and closes the dialog without entering exec.
    vuota_ = true;
  }
}

void Cruciverba3::Mostra(FinestraPrincipale& principale, QWidget* parent, bool restaAperta) {
  Cruciverba3 w(principale.stato(), parent, restaAperta);
  if (w.vuota_) {
    w.close();
    return;
  }
  w.exec();
}

void Cruciverba3::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog can be shown more than once, but the development must be activated and started once.
  if (avviato_) return;
  avviato_ = true;
  AttivaSviluppoSchema(s_);
  if (s_.cruciverba.CodiciGaranziaCruciverba[6] != 0) {
    Frame1->hide();
    Frame2->show();
    Frame3->setVisible(s_.cruciverba.EliminazioneUguali == 1);
    // The zero timer lets the show event return first; a direct call would block inside it before
    // the window is painted.
    QTimer::singleShot(0, this, [this] { CommSI_Click(); });
  }
}

void Cruciverba3::CommSI_Click() {
  // A second start could arrive through the events Cedi processes while the first run is still on
  // the stack.
  if (inCorso_) return;
  inCorso_ = true;
  Frame1->hide();
  Frame2->show();
  Frame3->setVisible(s_.cruciverba.EliminazioneUguali == 1);
  const SviluppoSchemaEsito e = EseguiSviluppoSchema(s_, *this, windowTitle().toStdString());
  PictCalcolo->hide();
  // Must be cleared before close() below, because closeEvent ignores the request while it is set.
  inCorso_ = false;
  if (restaAperta_ && !e.interrotto) {
    Label1[4]->setText(Numero(s_.colonne.ColonneInMemoria));
    Label1[8]->setText(Numero(e.uguali));
    // From here on a cancel would call AzzeraSistema on the finished result.
    CommAnnulla->setEnabled(false);
    CommChiudi->show();
  } else {
    close();
  }
}

// Needs no test of inCorso_: its button sits in Frame1, hidden during a run.
void Cruciverba3::CommNO_Click() {
  AzzeraSistema(s_);
  ChiediArresto(s_);
  close();
}

void Cruciverba3::CommAnnulla_Click() {
  AzzeraSistema(s_);
  // During a run this click is handled inside EseguiSviluppoSchema, so the dialog can't close yet.
  // Clearing the flag makes CommSI_Click close it when the run returns, even if the run was not
  // reported as interrupted.
  restaAperta_ = false;
  ChiediArresto(s_);
  if (!inCorso_) close();
}

void Cruciverba3::Progresso(std::int64_t fatto, std::int64_t totale) {
  // Avoids dividing by zero when there is no total. Otherwise 50 of 200 gives 4300 * 50 / 200 =
  // 1075 on the bar.
  if (totale <= 0) return;
  PictCalcolo->show();
  PictCalcolo->setValue(
      static_cast<int>(4300.0 * static_cast<double>(fatto) / static_cast<double>(totale)));
}

void Cruciverba3::Cedi() { QCoreApplication::processEvents(); }

void Cruciverba3::Conteggi(std::int32_t sistemi, std::int64_t colonne, std::int64_t uguali) {
  Label1[3]->setText(Numero(sistemi));
  Label1[4]->setText(Numero(colonne));
  Label1[8]->setText(Numero(uguali));
  // Paints the systems count at once; the other labels wait for the next event processing.
  Label1[3]->repaint();
}

void Cruciverba3::Chiusura() {
  // One closing can pass here twice, since QDialog::closeEvent rejects a visible dialog and so
  // reaches done.
  if (chiuso_) return;
  chiuso_ = true;
  MemorizzaPosizione(*this, s_, kPosizione);
  if (s_.esecuzione.CalcoloAnnullato == 1) ChiudiSviluppoSchema(s_);
}

// A run going on refuses to close: "Annulla Sviluppo:" stops it first.
void Cruciverba3::closeEvent(QCloseEvent* e) {
  if (inCorso_) {
    e->ignore();
    return;
  }
  Chiusura();
  QDialog::closeEvent(e);
}

void Cruciverba3::done(int r) {
  // Esc reaches done through reject without a close event, so the running test is needed here too.
  if (inCorso_) return;
  Chiusura();
  QDialog::done(r);
}

}  // namespace zef::gui
