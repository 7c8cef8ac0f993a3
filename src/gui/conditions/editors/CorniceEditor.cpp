#include "gui/conditions/editors/CorniceEditor.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "core/base/FileTesto.h"

#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"

namespace zef {

CorniceEditor::CorniceEditor(Stato& s, ModelloEditor::Opzioni opzioni, QWidget* parent)
    : QDialog(parent), s_(s), modello_(s, std::move(opzioni)) {
  setModal(true);
  if (modello_.Impostazioni().posizione >= 0)
    RipristinaPosizione(*this, s_, modello_.Impostazioni().posizione);
}

void CorniceEditor::CollegaOk(QAbstractButton* pulsante) {
  connect(pulsante, &QAbstractButton::clicked, this, &CorniceEditor::Ok_Click);
}

void CorniceEditor::CollegaAnnulla(QAbstractButton* pulsante) {
  connect(pulsante, &QAbstractButton::clicked, this, &CorniceEditor::Annulla_Click);
}

void CorniceEditor::Cedi() {
  if (FramSviluppo_ && s_.esecuzione.FinestraChiamante == modello_.Impostazioni().codiceFinestra)
    MostraAvanzamento();
  QCoreApplication::processEvents();
}

QTableWidget* CorniceEditor::NuovaGriglia(QWidget* padre, const QString& nome, int righe,
                                          int colonne) {
  auto* g = new QTableWidget(righe, colonne, padre);
  g->setObjectName(nome);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->horizontalHeader()->setMinimumSectionSize(1);
  g->verticalHeader()->setMinimumSectionSize(1);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < colonne; ++c) {
      auto* it = new QTableWidgetItem;
      it->setTextAlignment(Qt::AlignCenter);
      g->setItem(r, c, it);
    }
  return g;
}

QPushButton* CorniceEditor::NuovoPulsante(QWidget* padre, const QString& nome,
                                          const QString& testo, const QString& suggerimento,
                                          int larghezza, int altezza) {
  auto* b = new QPushButton(testo, padre);
  b->setObjectName(nome);
  if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
  b->setFixedSize(larghezza / 15, altezza / 15);
  return b;
}

CorniceEditor::PulsantiEditore CorniceEditor::CreaPulsanti() {
  PulsantiEditore p;
  p.Statistiche = NuovoPulsante(this, QStringLiteral("Cancella2"), QStringLiteral("Statistica"),
                                QStringLiteral(" Analisi statistica "), 1000, 555);
  p.Azzera = NuovoPulsante(this, QStringLiteral("Cancella3"), QStringLiteral("Azzera"),
                           QStringLiteral(" Azzera condizione "), 1000, 555);
  p.Annulla =
      NuovoPulsante(this, QStringLiteral("Cancella0"), QStringLiteral("Annulla"), {}, 1000, 555);
  p.Ok = NuovoPulsante(this, QStringLiteral("Cancella1"), QStringLiteral("OK"), {}, 1000, 555);
  p.Ricerca = NuovoPulsante(this, QStringLiteral("Cancella6"), QStringLiteral("Ricerca"),
                            QStringLiteral("  Impostazione di ricerca dell'archivio  "), 1000, 555);
  p.Ricerca->hide();
  p.Aiuto = new QLabel(QStringLiteral("?"), this);
  p.Aiuto->setObjectName(QStringLiteral("ImageHelp"));
  p.Aiuto->setToolTip(QStringLiteral(" Help "));
  p.Aiuto->setAlignment(Qt::AlignCenter);
  p.Aiuto->setFixedSize(315 / 15, 315 / 15);
  p.Aiuto->setFrameShape(QFrame::Box);
  CollegaAnnulla(p.Annulla);
  return p;
}

QFrame* CorniceEditor::CreaRiquadroSviluppo() {
  constexpr int kTraccia = 2400 / 15;
  FramSviluppo_ = new QFrame(this);
  FramSviluppo_->setObjectName(QStringLiteral("FramSviluppo"));
  FramSviluppo_->setFrameShape(QFrame::StyledPanel);
  FramSviluppo_->setFixedSize(kTraccia + 12, 46);
  auto* traccia = new QLabel(FramSviluppo_);
  traccia->setObjectName(QStringLiteral("LabelCalcolo"));
  traccia->setGeometry(4, 4, kTraccia, 12);
  traccia->setStyleSheet(QStringLiteral("background: rgb(128,255,255)"));
  PictCalcolo_ = new QLabel(FramSviluppo_);
  PictCalcolo_->setObjectName(QStringLiteral("PictCalcolo"));
  PictCalcolo_->setGeometry(4, 4, 1, 12);
  PictCalcolo_->setStyleSheet(QStringLiteral("background: rgb(0,0,128)"));
  LabSegno_ = new QLabel(FramSviluppo_);
  LabSegno_->setObjectName(QStringLiteral("LabSegno"));
  LabSegno_->setGeometry(4, 20, kTraccia, 20);
  LabSegno_->setStyleSheet(QStringLiteral("background: rgb(255,224,192)"));
  FramSviluppo_->hide();
  return FramSviluppo_;
}

void CorniceEditor::MostraRiquadroSviluppo() {
  if (!FramSviluppo_) return;
  FramSviluppo_->show();
  LabSegno_->setText(
      QString::fromStdString("Sistema" + TestoNumeroSenzaCoda(s_.colonne.ColonneInMemoria)));
}

bool CorniceEditor::RiquadroSviluppoVisibile() const {
  return FramSviluppo_ && !FramSviluppo_->isHidden();
}

void CorniceEditor::InizioGiro() {
  if (PictCalcolo_) PictCalcolo_->resize(2, PictCalcolo_->height());
}

void CorniceEditor::FineGiro() {
  if (!LabSegno_) return;
  const DepositoColonne& c = s_.colonne;
  LabSegno_->setText(QString::fromStdString(
      "Sistema" +
      TestoNumeroSenzaCoda(c.ColonneRidotte > 0 ? c.ColonneRidotte : c.ColonneCondizionate)));
}

void CorniceEditor::MostraAvanzamento() {
  PictCalcolo_->resize(std::max(1, static_cast<int>(s_.calcolo.LarghezzaBarra) / 15),
                       PictCalcolo_->height());
  if (!s_.calcolo.TestoSegno.empty())
    LabSegno_->setText(QString::fromStdString(s_.calcolo.TestoSegno));
}

void CorniceEditor::Ok_Click() {
  modello_.Pulsante(true);
  close();
}

void CorniceEditor::Annulla_Click() {
  modello_.Pulsante(false);
  close();
}

void CorniceEditor::reject() { close(); }

void CorniceEditor::closeEvent(QCloseEvent* e) {
  if (modello_.RifiutaDuranteCalcolo()) {
    e->ignore();
    return;
  }
  // Stored before the checks: also when the recovery question keeps the window open.
  if (modello_.Impostazioni().posizione >= 0)
    MemorizzaPosizione(*this, s_, modello_.Impostazioni().posizione);
  if (!modello_.Chiudi(ControlloRecuperi)) {
    e->ignore();
    return;
  }
  e->accept();
  QDialog::done(modello_.Confermato() ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace zef
