#include "gui/reduced/GestRidottiP.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "core/systems/RidottoPersonale.h"
#include "core/systems/SistemaCorrente.h"
#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/platform/TastiElenco.h"
#include "gui/platform/Twip.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 95;  // 96 holds the top edge
constexpr int kRighe = 500;
const QColor kDispari(255, 224, 192), kPari(255, 192, 192), kCiano(0, 255, 255);

}  // namespace

GestRidottiP::GestRidottiP(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("GestRidottiP"));
  setWindowTitle(QStringLiteral("Ridotti personali"));
  setModal(true);
  auto* radice = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Apertura: ridotti personali"), this);
  auto* lf = new QVBoxLayout(frame);
  MSFGestioneS = GrigliaElenco(
      frame,
      {.nome = QStringLiteral("MSFGestioneS"), .righe = kRighe - 1, .colonne = 5, .testata = true});
  MSFGestioneS->setHorizontalHeaderLabels(
      {QStringLiteral("Numeri in gioco"), QStringLiteral("Garanzia di vincita"),
       QStringLiteral("Fisse"), QStringLiteral("Colonne"), QString()});
  MSFGestioneS->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  const int totale = LarghezzeColonne(MSFGestioneS, {950, 950, 850, 950, 1570});
  MSFGestioneS->horizontalHeader()->setFixedHeight(Pixel(400));
  MSFGestioneS->verticalHeader()->setDefaultSectionSize(Pixel(350));
  MSFGestioneS->setMinimumWidth(totale + 24);
  MSFGestioneS->setMinimumHeight(Pixel(350) * 10 + Pixel(400));
  MSFGestioneS->installEventFilter(this);
  lf->addWidget(MSFGestioneS);
  Text1 = new QLineEdit(frame);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  lf->addWidget(Text1);
  radice->addWidget(frame);
  auto* pulsanti = new QHBoxLayout;
  ImageHelp = new ImmagineHelp(this);
  pulsanti->addWidget(ImageHelp);
  pulsanti->addStretch();
  CommApri = new QPushButton(QStringLiteral("Apri"), this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  ComChiudi = new QPushButton(QStringLiteral("Annulla"), this);
  ComChiudi->setObjectName(QStringLiteral("ComChiudi"));
  pulsanti->addWidget(CommApri);
  pulsanti->addWidget(ComChiudi);
  radice->addLayout(pulsanti);
  connect(CommApri, &QPushButton::clicked, this, [this] { CommApri_Click(); });
  connect(ComChiudi, &QPushButton::clicked, this, [this] { ComChiudi_Click(); });
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, [this] { CommApri_Click(); });
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this, [this](int r, int, int pr, int) {
    if (caricamento_) return;
    if (pr >= 0) ColoraRiga(pr, false);
    if (r >= 0) ColoraRiga(r, true);
    const QTableWidgetItem* i = r >= 0 ? MSFGestioneS->item(r, 4) : nullptr;
    Text1->setText(i ? i->text() : QString());
  });
  RipristinaPosizione(*this, s_, kPosizione);
  caricamento_ = true;
  ElencaRidottiPersonali();
  caricamento_ = false;
}

void GestRidottiP::ColoraRiga(int riga, bool corrente) {
  // Rows alternate their colour; the current row shows cyan.
  const QColor c = corrente ? kCiano : (riga % 2 == 0 ? kDispari : kPari);
  for (int col = 0; col < 5; ++col) {
    QTableWidgetItem* i = MSFGestioneS->item(riga, col);
    if (!i) {
      i = new QTableWidgetItem;
      MSFGestioneS->setItem(riga, col, i);
    }
    i->setBackground(c);
  }
}

void GestRidottiP::ElencaRidottiPersonali() {
  const std::vector<VoceRidottoPersonale> voci = zef::ElencaRidottiPersonali(s_.dati);
  elencati_ = static_cast<int>(voci.size());
  if (MSFGestioneS->rowCount() < elencati_) MSFGestioneS->setRowCount(elencati_);
  for (int r = 0; r < elencati_; ++r) {
    const VoceRidottoPersonale& v = voci[static_cast<size_t>(r)];
    const QString testi[5] = {QString::fromStdString(TestoNumeroSenzaCoda(v.testata.P)),
                              QString::fromStdString(TestoNumeroSenzaCoda(v.testata.G)),
                              QString::fromStdString(TestoNumeroSenzaCoda(v.testata.F)),
                              QString::fromStdString(TestoNumeroSenzaCoda(v.testata.C)),
                              QString::fromStdString(v.file)};
    for (int c = 0; c < 5; ++c) {
      auto* i = new QTableWidgetItem(testi[c]);
      i->setTextAlignment(Qt::AlignCenter);
      MSFGestioneS->setItem(r, c, i);
    }
    ColoraRiga(r, false);
  }
  if (elencati_ > 0) {
    MSFGestioneS->setCurrentCell(0, 0);
    ColoraRiga(0, true);
    Text1->setText(MSFGestioneS->item(0, 4)->text());
  }
}

void GestRidottiP::CommApri_Click() {
  const int r = MSFGestioneS->currentRow();
  const QTableWidgetItem* i = r >= 0 ? MSFGestioneS->item(r, 4) : nullptr;
  // An empty list opens nothing.
  if (i && !i->text().isEmpty())
    scelta_ = i->text().toStdString();
  else
    scelta_.reset();
  close();
}

void GestRidottiP::ComChiudi_Click() {
  scelta_.reset();
  close();
}

bool GestRidottiP::eventFilter(QObject* o, QEvent* e) {
  // Any key on the list opens the current row; F1 opens nothing.
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (TastoModificatore(k->key())) return false;
    if (k->key() != Qt::Key_F1) CommApri_Click();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void GestRidottiP::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::closeEvent(e);
}

void InserisciRidottoPersonaleDaPronostico(FinestraPrincipale& principale) {
  Stato& s = principale.stato();
  std::optional<std::string> file;
  {
    GestRidottiP w(s, &principale);
    w.exec();
    file = w.Scelta();
  }
  if (file) InserisciRidottoPersonale(s, *file);
}

}  // namespace zef::gui
