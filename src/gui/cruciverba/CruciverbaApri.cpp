#include "gui/cruciverba/CruciverbaApri.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <optional>

#include "core/base/FileTesto.h"
#include "core/shell/Midi.h"
#include "core/state/Stato.h"
#include "gui/cruciverba/GrigliaSchema.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 103;
int P(int twip) { return Tw(twip); }
QRect R(int x, int y, int w, int h) { return QRect(P(x), P(y), P(w), P(h)); }
QTableWidgetItem* Cella(QTableWidget* g, int r, int c) { return CellaGriglia(g, r, c); }

const QColor kSelezione(0, 255, 255);

}  // namespace

CruciverbaApri::CruciverbaApri(Stato& stato, QWidget* parent) : QDialog(parent), stato_(stato) {
  setObjectName(QStringLiteral("CruciverbaApri"));
  setWindowTitle(QStringLiteral("Apri Schema Cruciverba:"));
  setFixedSize(P(11550), P(6705));

  auto* elenco = new QGroupBox(this);
  elenco->setGeometry(R(220, 150, 4245, 5580));
  MSFGestioneS = GrigliaElenco(elenco, {1200, 1500, 1000}, 450);
  MSFGestioneS->setGeometry(R(200, 240, 3840, 4800));
  MSFGestioneS->installEventFilter(this);
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int colonna, int vecchiaRiga, int vecchiaColonna) {
            if (!ElencoInCostruzione && vecchiaRiga >= 0 && vecchiaColonna >= 0)
              Cella(MSFGestioneS, vecchiaRiga, vecchiaColonna)->setBackground(QBrush());
            // Column 0 is fixed: the row's name is selected instead.
            if (colonna != 1 && riga >= 0) {
              MSFGestioneS->setCurrentCell(riga, 1);
              return;
            }
            Seleziona(riga);
          });
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, &CruciverbaApri::CommApri_Click);
  Text1 = new QLineEdit(elenco);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(R(80, 5040, 4060, 405));
  Text1->setReadOnly(true);

  auto* anteprima = new QGroupBox(this);
  anteprima->setGeometry(R(4720, 150, 6700, 5340));
  MsCruc = GrigliaSemplice(anteprima, "MsCruc");
  MsCruc->move(P(200), P(240));
  MsCruc->setFocusPolicy(Qt::NoFocus);
  Danneggiato = new QLabel(anteprima);
  Danneggiato->setObjectName(QStringLiteral("Danneggiato"));
  Danneggiato->setStyleSheet(QStringLiteral("QLabel { color: #c00000; font-weight: bold; }"));
  Danneggiato->move(P(200), P(5340 - 330));
  Danneggiato->hide();

  auto* dimensioni = new QGroupBox(this);
  dimensioni->setGeometry(R(4820, 5550, 2080, 900));
  const char* sfondi[] = {"#ffc0c0", "#ffe0c0"};
  for (int k = 0; k < 2; ++k) {
    auto* l = new QLabel(dimensioni);
    l->setObjectName(QStringLiteral("Label%1").arg(k));
    l->setGeometry(R(120, k == 0 ? 165 : 495, 1875, 315));
    l->setStyleSheet(QStringLiteral("QLabel { background: %1; }").arg(QLatin1String(sfondi[k])));
    Label[static_cast<std::size_t>(k)] = l;
  }
  auto* diagonali = new QGroupBox(this);
  diagonali->setGeometry(R(7280, 5550, 2900, 900));
  const char* voci[] = {"Diagonali  Principali", "Diagonali  Secondarie"};
  for (int k = 0; k < 2; ++k) {
    auto* c = new QCheckBox(QString::fromUtf8(voci[k]), diagonali);
    c->setObjectName(QStringLiteral("Check1_%1").arg(k));
    c->setGeometry(R(120, k == 0 ? 160 : 520, 2700, 255));
    // The options show the scheme's: a click puts them back.
    connect(c, &QCheckBox::clicked, this, [this] {
      for (std::size_t i = 0; i < Check1.size(); ++i)
        Check1[i]->setChecked(DiagonaliSchema[i] == 1);
    });
    Check1[static_cast<std::size_t>(k)] = c;
  }

  CommGestione = new QPushButton(this);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setGeometry(R(480, 5880, 1125, 555));
  CommGestione->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  CommGestione->setToolTip(QStringLiteral(" Elimina Sistema Evidenziato "));
  connect(CommGestione, &QPushButton::clicked, this, &CruciverbaApri::CommGestione_Click);
  CommApri = new QPushButton(this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommApri->setGeometry(R(1800, 5880, 1125, 555));
  CommApri->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  CommApri->setAccessibleName(QStringLiteral("Apri"));
  connect(CommApri, &QPushButton::clicked, this, &CruciverbaApri::CommApri_Click);
  ComChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  ComChiudi->setObjectName(QStringLiteral("ComChiudi"));
  ComChiudi->setGeometry(R(3120, 5880, 1125, 555));
  connect(ComChiudi, &QPushButton::clicked, this, &CruciverbaApri::reject);
  for (QPushButton* b : {CommGestione, CommApri, ComChiudi}) b->setAutoDefault(false);

  RipristinaPosizione(*this, stato_, kPosizione);
  ElencoInCostruzione = true;
  StatoElenco = "Ancora";
  ElencaSchemi();
  ElencoInCostruzione = false;
  QCursor::setPos(CommApri->mapToGlobal(CommApri->rect().center()));
}

void CruciverbaApri::ElencaSchemi() {
  const std::vector<std::string> nomi = zef::ElencaSchemi(stato_);
  // The list keeps one row, empty when there is no scheme.
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(nomi.size())));
  for (std::size_t i = 0; i < nomi.size(); ++i) {
    const int r = static_cast<int>(i);
    MSFGestioneS->setRowHeight(r, P(450));
    Cella(MSFGestioneS, r, 0)->setText(QStringLiteral("Schema Cruciverba"));
    Cella(MSFGestioneS, r, 1)->setText(QString::fromStdString(nomi[i]));
    // A damaged file stays in the list, so that it can be deleted.
    const std::optional<SchemaLetto> letto = LeggiFileSchema(stato_, nomi[i]);
    Cella(MSFGestioneS, r, 2)
        ->setText(letto ? QString::fromStdString(
                              TestoNumeroSenzaCoda(letto->schema.RigheCruciverba) + "   x  " +
                              TestoNumeroSenzaCoda(letto->schema.ColonneCruciverba))
                        : QStringLiteral("danneggiato"));
    Cella(MSFGestioneS, r, 0)
        ->setBackground(r % 2 == 0 ? QColor(255, 192, 192) : QColor(255, 224, 192));
    for (int c : {0, 1}) Cella(MSFGestioneS, r, c)->setTextAlignment(Qt::AlignCenter);
  }
  // Wide enough for the longest size or notice.
  MSFGestioneS->setColumnWidth(
      2,
      std::max(P(1000),
               MSFGestioneS->fontMetrics().horizontalAdvance(QStringLiteral("danneggiato")) + 10));
  MSFGestioneS->setCurrentCell(0, 1);
  Cella(MSFGestioneS, 0, 1)->setBackground(kSelezione);
  Text1->setText(Cella(MSFGestioneS, 0, 1)->text());
}

std::string CruciverbaApri::NomeSelezionato() const {
  const int r = MSFGestioneS->currentRow();
  const QTableWidgetItem* i = r >= 0 ? MSFGestioneS->item(r, 1) : nullptr;
  return i ? i->text().toStdString() : std::string{};
}

void CruciverbaApri::Seleziona(int riga) {
  if (riga < 0) return;
  if (!ElencoInCostruzione) {
    Cella(MSFGestioneS, riga, 1)->setBackground(kSelezione);
    Text1->setText(Cella(MSFGestioneS, riga, 1)->text());
  }
  const std::string nome = NomeSelezionato();
  sorgente_ = nome + ".sck";
  const std::optional<SchemaLetto> letto =
      nome.empty() ? std::nullopt : LeggiFileSchema(stato_, nome);
  // A scheme file that cannot be read says so; the last complete reading stays shown.
  Danneggiato->setVisible(!letto && !nome.empty());
  if (!letto) {
    Danneggiato->setText(
        QStringLiteral("Schema danneggiato:  %1.sck").arg(QString::fromStdString(nome)));
    Danneggiato->adjustSize();
    return;
  }
  const StatoCruciverba& c = letto->schema;
  DisegnaAnteprimaSchema(c);
  DiagonaliSchema = {c.DiagonalePrincipale, c.DiagonaleSecondaria};
  for (std::size_t i = 0; i < Check1.size(); ++i) Check1[i]->setChecked(DiagonaliSchema[i] == 1);
  Label[0]->setText(QStringLiteral("  Verticale     =") +
                    QString::fromStdString(TestoNumeroSenzaCoda(c.RigheCruciverba)));
  Label[1]->setText(QStringLiteral("  Orizzontale =") +
                    QString::fromStdString(TestoNumeroSenzaCoda(c.ColonneCruciverba)));
  stato_.cruciverba.NomeSchema = nome;
  setWindowTitle(QStringLiteral("Apri Sistema   = ") + QString::fromStdString(nome) +
                 QStringLiteral(".sck"));
}

void CruciverbaApri::DisegnaAnteprimaSchema(const StatoCruciverba& c) {
  MsCruc->hide();
  MsCruc->clear();
  DimensionaGrigliaSchema(MsCruc, c.RigheCruciverba, c.ColonneCruciverba, 4700, 6200);
  MostraCelleSchema(MsCruc, c, stato_.gioco.NumeriGioco, false);
  MsCruc->show();
}

void CruciverbaApri::CommApri_Click() {
  SchemaAperto = true;
  sorgente_ = NomeSelezionato() + ".sck";
  Chiudi();
}

void CruciverbaApri::CommGestione_Click() {
  const std::string nome = NomeSelezionato();
  if (!nome.empty()) {
    const bool si =
        stato_.avvisi && stato_.avvisi->ChiediSiNo("Eliminare il sistema  = " + nome,
                                                   "Eliminare questo sistema = " + nome);
    stato_.esecuzione.CodiceAvviso = si ? 6 : 7;
    if (!si) return;
    SuonoCestino(stato_);
    EliminaSchema(stato_, nome);
  }
  const int r = MSFGestioneS->currentRow();
  if (StatoElenco == "Ancora") {
    ElencoInCostruzione = true;
    if (MSFGestioneS->rowCount() > 1) MSFGestioneS->removeRow(r);
    ElencoInCostruzione = false;
    const int nuova = std::min(r, MSFGestioneS->rowCount() - 1);
    MSFGestioneS->setCurrentCell(nuova, 1);
    Cella(MSFGestioneS, nuova, 1)->setBackground(kSelezione);
    StatoElenco = MSFGestioneS->rowCount() == 1 && nuova == 0 ? "Ultima" : "Ancora";
    Text1->setText(Cella(MSFGestioneS, nuova, 1)->text());
    Seleziona(nuova);
  } else {
    for (int c = 0; c < 3; ++c) Cella(MSFGestioneS, r, c)->setText({});
  }
}

bool CruciverbaApri::eventFilter(QObject* o, QEvent* e) {
  // Any key in the list opens the selected scheme (the arrows and Esc aside).
  if (o == MSFGestioneS && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Escape && k != Qt::Key_Tab &&
        !TastoModificatore(k)) {
      CommApri_Click();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void CruciverbaApri::Chiudi() {
  MemorizzaPosizione(*this, stato_, kPosizione);
  if (!SchemaAperto) sorgente_.clear();
  stato_.sistemi.SorgenteColonne = sorgente_;
  if (SchemaAperto)
    QDialog::accept();
  else
    QDialog::reject();
}

void CruciverbaApri::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, stato_, kPosizione);
  if (!SchemaAperto) sorgente_.clear();
  stato_.sistemi.SorgenteColonne = sorgente_;
  QDialog::closeEvent(e);
}

void CruciverbaApri::reject() { Chiudi(); }

}  // namespace zef::gui
