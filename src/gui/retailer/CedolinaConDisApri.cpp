#include "gui/retailer/CedolinaConDisApri.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/Avvisi.h"
#include "core/shell/Midi.h"
#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {
constexpr int kPosizione = 103;
constexpr int kPassoPx = 15;  // twips per pixel
QString Colore(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF))
      .name();
}
}  // namespace

CedolinaConDisApri::CedolinaConDisApri(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setWindowTitle(QStringLiteral("Schema Piramidi"));
  MSFGestioneS = GrigliaElenco(this, {.nome = QStringLiteral("MSFGestioneS"),
                                      .righe = 0,
                                      .selezione = QAbstractItemView::SingleSelection});
  MSFGestioneS->setColumnCount(3);
  MSFGestioneS->verticalHeader()->setDefaultSectionSize(450 / kPassoPx);
  MSFGestioneS->setColumnWidth(0, 1200 / kPassoPx);
  MSFGestioneS->setColumnWidth(1, 1500 / kPassoPx);
  MSFGestioneS->setColumnWidth(2, 2000 / kPassoPx);
  MSFGestioneS->setStyleSheet(QStringLiteral(
      "QTableWidget { background: #008080; } QTableWidget::item:selected { background: #00FFFF; "
      "color: black; }"));
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  CommGestione = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), this);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setToolTip(QStringLiteral(" Elimina Sistema Evidenziato "));
  CommApri = new QPushButton(style()->standardIcon(QStyle::SP_DialogOpenButton), QString(), this);
  CommApri->setAccessibleName(QStringLiteral("Apri"));
  CommApri->setObjectName(QStringLiteral("CommApri"));
  ComChiudi = new QPushButton(QStringLiteral("Annulla"), this);
  ComChiudi->setObjectName(QStringLiteral("ComChiudi"));
  connect(CommApri, &QPushButton::clicked, this, [this] { CommApri_Click(); });
  connect(CommGestione, &QPushButton::clicked, this, [this] { CommGestione_Click(); });
  connect(ComChiudi, &QPushButton::clicked, this, [this] { close(); });
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, [this] { CommApri_Click(); });

  Frame2 = new QFrame(this);
  Frame2->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
  Frame2->setFixedSize((5950 + 540 + 360) / kPassoPx, (240 + 480 * 9 + 100) / kPassoPx);
  static const int kSinistra[] = {360, 1050, 1750, 2450, 3150, 3840, 4560, 5250, 5950};
  QFont f(QStringLiteral("Arial"), 24, QFont::Bold);
  f.setPixelSize(22);
  for (int k = 1; k <= kCellePiramide; ++k) {
    auto* l = new QLabel(QStringLiteral("0"), Frame2);
    l->setObjectName(QStringLiteral("LabNumeri%1").arg(k));
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(kSinistra[(k - 1) % 9] / kPassoPx, (240 + 480 * ((k - 1) / 9)) / kPassoPx,
                   540 / kPassoPx, 555 / kPassoPx);
    LabNumeri[static_cast<size_t>(k)] = l;
  }

  auto* sinistra = new QVBoxLayout;
  sinistra->addWidget(MSFGestioneS, 1);
  sinistra->addWidget(Text1);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(CommGestione);
  pulsanti->addWidget(CommApri);
  pulsanti->addWidget(ComChiudi);
  sinistra->addLayout(pulsanti);
  auto* h = new QHBoxLayout(this);
  h->addLayout(sinistra);
  h->addWidget(Frame2);
  MSFGestioneS->setMinimumWidth((1200 + 1500 + 2000) / kPassoPx + 4);

  RipristinaPosizione(*this, s_, kPosizione);
  ElencaSchemiPiramide();
  MostraAnteprimaSchema();
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
    if (r < 0) return;
    if (c != 1) {
      MSFGestioneS->setCurrentCell(r, 1);
      return;
    }
    Text1->setText(MSFGestioneS->item(r, 1) ? MSFGestioneS->item(r, 1)->text() : QString());
    MostraAnteprimaSchema();
  });
  CommApri->setFocus();
}

void CedolinaConDisApri::ElencaSchemiPiramide() {
  const auto schemi = zef::ElencaSchemiPiramide(s_);
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(schemi.size())));
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r) {
    auto* fissa = new QTableWidgetItem(QStringLiteral("Schema Piramidi"));
    fissa->setFlags(Qt::ItemIsEnabled);
    fissa->setTextAlignment(Qt::AlignCenter);
    fissa->setBackground(r % 2 ? QColor(255, 224, 192) : QColor(255, 192, 192));
    MSFGestioneS->setItem(r, 0, fissa);
    const bool c = static_cast<size_t>(r) < schemi.size();
    auto* nome = new QTableWidgetItem(
        c ? QString::fromStdString(schemi[static_cast<size_t>(r)].nome) : QString());
    nome->setTextAlignment(Qt::AlignCenter);
    MSFGestioneS->setItem(r, 1, nome);
    MSFGestioneS->setItem(r, 2,
                          new QTableWidgetItem(c ? QStringLiteral("Numeri: %1   Fisse %2")
                                                       .arg(schemi[static_cast<size_t>(r)].celle)
                                                       .arg(schemi[static_cast<size_t>(r)].fisse)
                                                 : QString()));
    if (!c)
      MSFGestioneS->item(r, 0)->setText(schemi.empty() ? QString()
                                                       : QStringLiteral("Schema Piramidi"));
  }
  MSFGestioneS->setCurrentCell(0, 1);
  Text1->setText(MSFGestioneS->item(0, 1)->text());
}

void CedolinaConDisApri::MostraAnteprimaSchema() {
  const int r = MSFGestioneS->currentRow();
  const QString nome =
      r >= 0 && MSFGestioneS->item(r, 1) ? MSFGestioneS->item(r, 1)->text() : QString();
  s_.sistemi.SorgenteColonne = nome.toStdString();
  Piramide p;
  // A damaged or missing file leaves the preview as it was.
  if (nome.isEmpty() || !LeggiPiramide(s_, nome.toStdString(), p)) return;
  for (int k = 1; k <= kCellePiramide; ++k) {
    QLabel* l = LabNumeri[static_cast<size_t>(k)];
    const int st = p.StatoCelle[static_cast<size_t>(k)];
    const QString colore = st == 0   ? QStringLiteral("#ffffff")
                           : st == 1 ? Colore(p.ColoreNumeri)
                                     : Colore(kColoreFissa);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colore));
    l->setText(QString::fromStdString(p.Didascalie[static_cast<size_t>(k)]));
    // A row set half a cell left in the pyramid is drawn so here too.
    const int riga = (k - 1) / 9;
    const bool spostata = p.Sinistra[static_cast<size_t>(riga * 9 + 1)] < 6;
    static const int kSinistra[] = {360, 1050, 1750, 2450, 3150, 3840, 4560, 5250, 5950};
    l->move((kSinistra[(k - 1) % 9] - (spostata ? 150 : 0)) / kPassoPx, l->y());
  }
  setWindowTitle(QStringLiteral("Apri Sistema   = ") + nome + QStringLiteral(".psc"));
}

void CedolinaConDisApri::CommApri_Click() {
  const int r = MSFGestioneS->currentRow();
  SchemaScelto_ = true;
  s_.sistemi.SorgenteColonne =
      r >= 0 && MSFGestioneS->item(r, 1) ? MSFGestioneS->item(r, 1)->text().toStdString() : "";
  close();
}

void CedolinaConDisApri::CommGestione_Click() {
  const int r = MSFGestioneS->currentRow();
  if (r < 0) return;
  const std::string nome =
      MSFGestioneS->item(r, 1) ? MSFGestioneS->item(r, 1)->text().toStdString() : "";
  if (!nome.empty() && s_.avvisi &&
      !s_.avvisi->ChiediSiNo("Eliminare il sistema  = " + nome,
                             "Eliminare questo sistema = " + nome))
    return;
  SuonoCestino(s_);
  if (!nome.empty()) EliminaSchemaPiramide(s_, nome);
  if (MSFGestioneS->rowCount() > 1) {
    MSFGestioneS->removeRow(r);
    const int n = std::min(r, MSFGestioneS->rowCount() - 1);
    MSFGestioneS->setCurrentCell(n, 1);
    Text1->setText(MSFGestioneS->item(n, 1)->text());
    MostraAnteprimaSchema();
  } else {
    for (int c = 0; c < 3; ++c) MSFGestioneS->item(r, c)->setText(QString());
  }
}

bool CedolinaConDisApri::eventFilter(QObject* o, QEvent* e) {
  // Any key in the grid opens the highlighted scheme.
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress &&
      !TastoModificatore(static_cast<QKeyEvent*>(e)->key())) {
    CommApri_Click();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void CedolinaConDisApri::Chiudi() {
  if (chiuso_) return;
  chiuso_ = true;
  MemorizzaPosizione(*this, s_, kPosizione);
  if (!SchemaScelto_) s_.sistemi.SorgenteColonne.clear();
}

void CedolinaConDisApri::closeEvent(QCloseEvent* e) {
  Chiudi();
  QDialog::closeEvent(e);
}

void CedolinaConDisApri::done(int r) {
  Chiudi();
  QDialog::done(r);
}

std::string ScegliPiramide(Stato& s, QWidget* parent) {
  s.sistemi.SorgenteColonne.clear();
  CedolinaConDisApri d(s, parent);
  d.exec();
  return s.sistemi.SorgenteColonne;
}

}  // namespace zef::gui
