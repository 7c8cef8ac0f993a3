#include "gui/conditions/valuegroups/GestioneCondiz.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/conditions/analysis/valuegroups/SchedaCondizioni.h"
#include "core/state/Stato.h"
#include "core/shell/Midi.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

constexpr int kPosizione = 95;  // PosizioniFinestre 95, 96
const QColor kCiano(0, 255, 255);

QTableWidgetItem* Cella(const QString& t, Qt::Alignment a) {
  auto* c = new QTableWidgetItem(t);
  c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  c->setTextAlignment(a | Qt::AlignVCenter);
  return c;
}

const QString kTratti = QStringLiteral("-\\-\\-\\-\\-\\-");

}  // namespace

GestioneCondiz::GestioneCondiz(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("GestioneCondiz"));
  setWindowTitle(QStringLiteral("Gestione Schede:"));
  Frame2 = new QGroupBox(QStringLiteral("Apertura Schede:"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  MSFGestioneS = GrigliaElenco(Frame2, {1200, 1500, 1000}, 450);
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(Frame2);
  Text1->setObjectName(QStringLiteral("Text1"));
  auto* f2 = new QVBoxLayout(Frame2);
  f2->addWidget(MSFGestioneS, 1);
  f2->addWidget(Text1);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  CommApri = new QPushButton(Frame1);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommApri->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  CommApri->setAccessibleName(QStringLiteral("Apri"));
  CommGestione = new QPushButton(Frame1);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  CommGestione->setToolTip(QStringLiteral(" Elimina sistema evidenziato "));
  CommApriEsci = new QPushButton(QStringLiteral("Chiudi"), Frame1);
  CommApriEsci->setObjectName(QStringLiteral("CommApriEsci"));
  ImageHelp = new ImmagineHelp(Frame1);
  auto* f1 = new QVBoxLayout(Frame1);
  f1->addWidget(CommApri);
  f1->addWidget(CommGestione);
  f1->addWidget(CommApriEsci);
  f1->addWidget(ImageHelp);
  f1->addStretch();

  auto* tutto = new QHBoxLayout(this);
  tutto->addWidget(Frame2, 1);
  tutto->addWidget(Frame1);
  MSFGestioneS->setMinimumWidth(Pixel(3700) + MSFGestioneS->verticalScrollBar()->sizeHint().width() + 4);
  resize(sizeHint().width(), Pixel(4500));
  RipristinaPosizione(*this, s_, kPosizione);

  connect(CommApri, &QPushButton::clicked, this, &GestioneCondiz::CommApri_Click);
  connect(CommGestione, &QPushButton::clicked, this, &GestioneCondiz::CommGestione_Click);
  connect(CommApriEsci, &QPushButton::clicked, this, &QDialog::close);
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, [this] {
    s_.esecuzione.ParametroComune = 981;
    CommApri_Click();
  });
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int r, int c, int pr, int pc) {
            if (eventiBloccati_) return;
            if (QTableWidgetItem* x = MSFGestioneS->item(pr, pc)) x->setBackground(QBrush());
            Evidenzia(r, c);
          });
  ElencaSchede();
}

void GestioneCondiz::Evidenzia(int riga, int colonna) {
  if (QTableWidgetItem* x = MSFGestioneS->item(riga, colonna)) x->setBackground(kCiano);
  const QTableWidgetItem* nome = MSFGestioneS->item(riga, 1);
  Text1->setText(nome ? nome->text() : QString());
}

void GestioneCondiz::ElencaSchede() {
  eventiBloccati_ = true;
  const std::vector<std::string> schede = zef::ElencaSchede(s_);
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(schede.size())));
  for (int i = 0; i < static_cast<int>(schede.size()); ++i) {
    MSFGestioneS->setItem(i, 0, Cella(kTratti, Qt::AlignHCenter));
    MSFGestioneS->setItem(i, 1, Cella(QString::fromStdString(schede[static_cast<size_t>(i)]),
                                      Qt::AlignHCenter));
    MSFGestioneS->setItem(i, 2, Cella(kTratti, Qt::AlignLeft));
    MSFGestioneS->item(i, 0)->setBackground(i % 2 == 0 ? QColor(255, 192, 192)
                                                        : QColor(255, 224, 192));
  }
  MSFGestioneS->setCurrentCell(0, 1);
  eventiBloccati_ = false;
  Evidenzia(0, 1);
  CommApri->setFocus();
}

std::string GestioneCondiz::NomeCorrente() {
  if (MSFGestioneS->currentColumn() == 2)
    MSFGestioneS->setCurrentCell(MSFGestioneS->currentRow(), 1);
  const QTableWidgetItem* x = MSFGestioneS->item(MSFGestioneS->currentRow(), 1);
  return x ? x->text().toStdString() : std::string();
}

void GestioneCondiz::CommApri_Click() {
  PercorsoFile = NomeCorrente();
  close();
}

void GestioneCondiz::CommGestione_Click() {
  const std::string nome = NomeCorrente();
  if (nome.empty()) return;
  Avviso a;
  a.codice = 104;
  a.titolo = "Elimina sistema  = " + nome;
  a.righe = {std::string(), std::string(), "Eliminare questo sistema = " + nome, std::string()};
  if (MostraAvviso(s_, a) != 1) return;
  SuonoCestino(s_);
  if (!EliminaScheda(s_, nome) && s_.avvisi)
    s_.avvisi->Messaggio("Scheda non eliminata:",
                         "Impossibile eliminare il file giocate\\" + nome + ".cne.", 48);
  TogliRigaElenco(*MSFGestioneS, eventiBloccati_);
  Evidenzia(MSFGestioneS->currentRow(), std::max(0, MSFGestioneS->currentColumn()));
}

bool GestioneCondiz::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS &&
      TastoElenco(e, [this] { CommGestione_Click(); }, [this] { CommApri_Click(); }))
    return true;
  return QDialog::eventFilter(o, e);
}

void GestioneCondiz::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Once the layout has placed it: the pointer waits on the open button.
  QTimer::singleShot(0, this, [this] { CursoreSuControllo(CommApri); });
}

void GestioneCondiz::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::closeEvent(e);
  CursoreSuSviluppa();
}

}  // namespace zef
