#include "gui/printing/calibration/GestionePanello.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/printing/TaraturaUniversale.h"
#include "core/shell/Midi.h"
#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

const QColor kCorrente(0x00, 0xFF, 0xFF);

}  // namespace

GestionePanello::GestionePanello(Stato& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
  setObjectName(QStringLiteral("GestionePanello"));
  setWindowTitle(QStringLiteral("Apri Tararura di stampa:"));
  estensione_ = stato_.sistemi.PercorsoFile.substr(0, 4);
  estensione_.resize(4, ' ');
  auto* radice = new QVBoxLayout(this);
  MSFGestioneS = GrigliaElenco(nullptr, {1000, 1870}, 350);
  MSFGestioneS->setMinimumSize(2900 / 15 + 24, 200);
  MSFGestioneS->installEventFilter(this);
  radice->addWidget(MSFGestioneS, 1);
  Text1 = new QLineEdit;
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  radice->addWidget(Text1);
  auto* pulsanti = new QHBoxLayout;
  CommApri = new QPushButton;
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommApri->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  CommApri->setToolTip(QStringLiteral("Apri"));
  CommGestione = new QPushButton;
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  CommGestione->setToolTip(QStringLiteral("Elimina"));
  CommApriEsci = new QPushButton(QStringLiteral("Annulla"));
  CommApriEsci->setObjectName(QStringLiteral("CommApriEsci"));
  for (QPushButton* b : {CommApri, CommGestione, CommApriEsci}) {
    b->setAutoDefault(false);
    pulsanti->addWidget(b);
  }
  radice->addLayout(pulsanti);
  connect(CommApri, &QPushButton::clicked, this, &GestionePanello::CommApri_Click);
  connect(CommGestione, &QPushButton::clicked, this, &GestionePanello::CommGestione_Click);
  connect(CommApriEsci, &QPushButton::clicked, this, &QDialog::reject);
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, &GestionePanello::CommApri_Click);
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this, &GestionePanello::CellaCorrente);

  RipristinaPosizione(*this, stato_, 19);
  elencoInCorso_ = true;
  stato_.sistemi.PercorsoFile.clear();
  ElencaTarature();
  elencoInCorso_ = false;
}

void GestionePanello::ElencaTarature() {
  const std::vector<std::string> nomi = zef::ElencaTarature(stato_);
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(nomi.size())));
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r) {
    const bool c = r < static_cast<int>(nomi.size());
    auto* a = new QTableWidgetItem(c ? QStringLiteral("Taratura") : QString());
    auto* b =
        new QTableWidgetItem(c ? QString::fromStdString(nomi[static_cast<size_t>(r)]) : QString());
    a->setTextAlignment(Qt::AlignCenter);
    b->setTextAlignment(Qt::AlignCenter);
    if (c) a->setBackground(r % 2 == 0 ? QColor(0xFF, 0xC0, 0xC0) : QColor(0xFF, 0xE0, 0xC0));
    MSFGestioneS->setItem(r, 0, a);
    MSFGestioneS->setItem(r, 1, b);
    MSFGestioneS->setRowHeight(r, 350 / 15);
  }
  MSFGestioneS->setCurrentCell(0, 1);
  MSFGestioneS->item(0, 1)->setBackground(kCorrente);
  Text1->setText(MSFGestioneS->item(0, 1)->text());
}

void GestionePanello::CellaCorrente(int riga, int colonna, int rigaPrima, int colonnaPrima) {
  if (elencoInCorso_) return;
  if (QTableWidgetItem* i = MSFGestioneS->item(rigaPrima, colonnaPrima); i && colonnaPrima == 1)
    i->setBackground(QBrush());
  if (QTableWidgetItem* i = MSFGestioneS->item(riga, colonna); i && colonna == 1)
    i->setBackground(kCorrente);
  if (QTableWidgetItem* i = MSFGestioneS->item(riga, 1)) Text1->setText(i->text());
}

void GestionePanello::CommApri_Click() {
  const QTableWidgetItem* i = MSFGestioneS->item(std::max(0, MSFGestioneS->currentRow()), 1);
  scelta_ = true;
  stato_.sistemi.PercorsoFile = (i ? i->text().toStdString() : std::string{}) + ".txx";
  accept();
}

void GestionePanello::CommGestione_Click() {
  const int riga = std::max(0, MSFGestioneS->currentRow());
  QTableWidgetItem* i = MSFGestioneS->item(riga, 1);
  const std::string nome = i ? i->text().toStdString() : std::string{};
  if (!nome.empty()) {
    Avviso a;
    a.codice = 103;
    a.titolo = "Nome Taratura di Stampa = " + nome + estensione_;
    a.righe[2] = "Eliminare la taratura..?   = " + nome + estensione_;
    if (MostraAvviso(stato_, a) != 1) return;
  }
  SuonoCestino(stato_);
  zef::EliminaTaratura(stato_, nome);
  if (!ultima_) {
    EliminaRigaElenco();
  } else {
    for (int c = 0; c < 2; ++c)
      if (QTableWidgetItem* k = MSFGestioneS->item(riga, c)) k->setText(QString());
    Text1->clear();
  }
}

void GestionePanello::EliminaRigaElenco() {
  elencoInCorso_ = true;
  // The grid keeps its last row.
  if (MSFGestioneS->rowCount() > 1) MSFGestioneS->removeRow(MSFGestioneS->currentRow());
  elencoInCorso_ = false;
  const int riga = std::max(0, MSFGestioneS->currentRow());
  MSFGestioneS->setCurrentCell(riga, 1);
  if (QTableWidgetItem* i = MSFGestioneS->item(riga, 1)) {
    i->setBackground(kCorrente);
    Text1->setText(i->text());
  }
  ultima_ = MSFGestioneS->rowCount() == 1 && riga == 0;
}

bool GestionePanello::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (TastoModificatore(k->key())) return QDialog::eventFilter(o, e);
    if (k->key() == Qt::Key_Delete) {
      CommGestione_Click();
      return true;
    }
    // Any other key opens the row the key leads to.
    QMetaObject::invokeMethod(this, &GestionePanello::CommApri_Click, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(o, e);
}

void GestionePanello::done(int r) {
  MemorizzaPosizione(*this, stato_, 19);
  if (!scelta_) stato_.sistemi.PercorsoFile.clear();
  QDialog::done(r);
}

}  // namespace zef::gui
