#include "gui/systems/GestioneColFiltro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/state/Stato.h"
#include "core/systems/ElencoSistemi.h"
#include "core/shell/Midi.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/systems/ElencoFile.h"
#include "gui/platform/Shell.h"
#include "gui/platform/TastiElenco.h"

namespace zef {

namespace {
constexpr int kPosizione = 19;  // 20 holds the top edge
const QColor kRosaChiaro(255, 192, 192), kPesca(255, 224, 192), kCiano(0, 255, 255);
}  // namespace

GestioneColFiltro::GestioneColFiltro(Stato& stato, const QString& estensione, QWidget* parent)
    : QDialog(parent), stato_(stato), estensione_(estensione.left(4).toLower()) {
  setObjectName(QStringLiteral("GestioneColFiltro"));
  setWindowTitle(QStringLiteral("Gestione matrici   ...Colonne filtro:"));
  setModal(true);
  matrici_ = estensione_ != QStringLiteral(".cna");

  auto* Frame2 = new QGroupBox(QStringLiteral("Inserisci  matrici + sistemi:"), this);
  MSFGestioneS = GrigliaElenco(Frame2, {1200, 1870}, 350);
  MSFGestioneS->setMinimumWidth(Pixel(1200 + 1870) + 2 * MSFGestioneS->frameWidth() + 20);
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(Frame2);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  auto* l2 = new QVBoxLayout(Frame2);
  l2->addWidget(MSFGestioneS);
  l2->addWidget(Text1);

  CommApri = new QPushButton(QStringLiteral("Apri"), this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommGestione = new QPushButton(QStringLiteral("Elimina"), this);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setToolTip(QStringLiteral(" Elimina sistema evidenziato "));
  // The systems kind lists another folder's files: deleting them belongs to the systems manager.
  CommGestione->setEnabled(matrici_);
  CommApriEsci = new QPushButton(QStringLiteral("Annulla"), this);
  CommApriEsci->setObjectName(QStringLiteral("CommApriEsci"));
  auto* pulsanti = new QHBoxLayout;
  for (QPushButton* b : {CommApri, CommGestione, CommApriEsci}) pulsanti->addWidget(b);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Frame2);
  l->addLayout(pulsanti);

  connect(CommApri, &QPushButton::clicked, this, &GestioneColFiltro::CommApri_Click);
  connect(CommGestione, &QPushButton::clicked, this, &GestioneColFiltro::CommGestione_Click);
  connect(CommApriEsci, &QPushButton::clicked, this, &QDialog::close);
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int, int rigaPrima, int colPrima) {
            if (listaInAggiornamento_) return;
            if (auto* it = MSFGestioneS->item(rigaPrima, colPrima)) it->setBackground(QBrush());
            MostraRiga(riga);
          });
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this,
          &GestioneColFiltro::CommApri_Click);

  RipristinaPosizione(*this, stato_, kPosizione);
  Elenca();
}

QString GestioneColFiltro::Scegli(Stato& stato, const QString& estensione, QWidget* parent) {
  GestioneColFiltro w(stato, estensione, parent);
  w.exec();
  return w.Scelto();
}

void GestioneColFiltro::Elenca() {
  listaInAggiornamento_ = true;
  const auto nomi = ElencaFileCartella(stato_, matrici_ ? "andor" : "kvz",
                                       estensione_.toStdString());
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(nomi.size())));
  const QString tipo = matrici_ ? QStringLiteral("Matrice") : QStringLiteral("Sistemi");
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r) {
    const bool piena = r < static_cast<int>(nomi.size());
    auto* t = new QTableWidgetItem(piena ? tipo : QString());
    t->setTextAlignment(Qt::AlignCenter);
    t->setBackground(r % 2 == 0 ? kRosaChiaro : kPesca);
    auto* n = new QTableWidgetItem(piena ? QString::fromStdString(nomi[static_cast<size_t>(r)])
                                         : QString());
    n->setTextAlignment(Qt::AlignCenter);
    MSFGestioneS->setItem(r, 0, t);
    MSFGestioneS->setItem(r, 1, n);
  }
  listaInAggiornamento_ = false;
  MSFGestioneS->setCurrentCell(0, 1);
  MostraRiga(0);
}

void GestioneColFiltro::MostraRiga(int riga) {
  if (auto* it = MSFGestioneS->item(riga, MSFGestioneS->currentColumn())) it->setBackground(kCiano);
  auto* nome = MSFGestioneS->item(riga, 1);
  Text1->setText(nome ? nome->text() : QString());
}

QString GestioneColFiltro::NomeCorrente() {
  if (MSFGestioneS->currentColumn() > 1)
    MSFGestioneS->setCurrentCell(MSFGestioneS->currentRow(), 1);
  auto* it = MSFGestioneS->item(MSFGestioneS->currentRow(), 1);
  return it ? it->text() : QString();
}

void GestioneColFiltro::CommApri_Click() {
  scelto_ = NomeCorrente() + estensione_;
  accept();
}

void GestioneColFiltro::CommGestione_Click() {
  if (!matrici_) return;
  const std::string nome = NomeCorrente().toStdString();
  if (nome.empty()) return;
  const std::string file = nome + estensione_.toStdString();
  Avviso a;
  a.codice = 103;
  a.titolo = "Nome colonne filtro = " + file;
  a.righe[2] = "Eliminare le colonne filtro   = " + file;
  if (MostraAvviso(stato_, a) != 1) return;
  SuonoCestino(stato_);
  EliminaFileCartella(stato_, "andor", file);
  if (TogliRigaElenco(*MSFGestioneS, listaInAggiornamento_))
    MostraRiga(MSFGestioneS->currentRow());
  else
    Text1->clear();
}

bool GestioneColFiltro::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS &&
      TastoElenco(e, [this] { CommGestione_Click(); }, [this] { CommApri_Click(); }))
    return true;
  return QDialog::eventFilter(o, e);
}

void GestioneColFiltro::done(int r) {
  MemorizzaPosizione(*this, stato_, kPosizione);
  QDialog::done(r);
}

}  // namespace zef
