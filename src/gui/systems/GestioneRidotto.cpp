#include "gui/systems/GestioneRidotto.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "core/systems/ElencoSistemi.h"
#include "core/shell/Midi.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/platform/TastiElenco.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

constexpr int kPosizione = 89;  // and 90, shared with the export and import window
const QColor kCiano(0, 255, 255);
const QColor kBande[2] = {QColor(255, 192, 192), QColor(255, 224, 192)};

}  // namespace

GestioneRidotto::GestioneRidotto(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("GestioneRidotto"));
  setWindowTitle(QStringLiteral("Ridotti personali:"));
  setModal(true);
  auto* frame2 = new QGroupBox(QStringLiteral("Apertura, eliminazione, ridotti"), this);
  MSFGestioneS = GrigliaElenco(frame2, {1200, 1500, 1000}, 350);
  MSFGestioneS->setWordWrap(false);
  MSFGestioneS->setMinimumSize(Pixel(3700) + 2 * MSFGestioneS->frameWidth() +
                                   MSFGestioneS->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                               Pixel(3000));
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(frame2);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  auto* l2 = new QVBoxLayout(frame2);
  l2->addWidget(MSFGestioneS);
  l2->addWidget(Text1);

  CommApri = new QPushButton(this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommApri->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  CommApri->setAccessibleName(QStringLiteral("Apri"));
  CommGestione = new QPushButton(this);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  CommGestione->setToolTip(QStringLiteral(" Elimina sistema evidenziato "));
  ComChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
  ComChiudi->setObjectName(QStringLiteral("ComChiudi"));
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(CommApri);
  pulsanti->addWidget(CommGestione);
  pulsanti->addStretch();
  pulsanti->addWidget(ComChiudi);
  auto* l = new QVBoxLayout(this);
  l->addWidget(frame2);
  l->addLayout(pulsanti);

  connect(CommApri, &QPushButton::clicked, this, &GestioneRidotto::CommApri_Click);
  connect(CommGestione, &QPushButton::clicked, this, &GestioneRidotto::CommGestione_Click);
  connect(ComChiudi, &QPushButton::clicked, this, &QDialog::close);
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, &GestioneRidotto::CommApri_Click);
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int, int rigaPrima, int colonnaPrima) {
            if (listaInAggiornamento_) return;
            if (auto* it = MSFGestioneS->item(rigaPrima, colonnaPrima))
              it->setBackground(colonnaPrima == 0 ? QBrush(kBande[rigaPrima % 2]) : QBrush());
            MostraRiga(riga);
          });

  RipristinaPosizione(*this, s_, kPosizione);
  Elenca();
}

void GestioneRidotto::Elenca() {
  listaInAggiornamento_ = true;
  const std::vector<VoceSistema> voci = ElencaRidottiESistemi(s_);
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(voci.size())));
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r) {
    const VoceSistema* v =
        r < static_cast<int>(voci.size()) ? &voci[static_cast<size_t>(r)] : nullptr;
    const QString testi[3] = {v ? QString::fromStdString(v->tipo) : QString(),
                              v ? QString::fromStdString(v->nome) : QString(),
                              v && v->colonne >= 0
                                  ? QString::fromStdString(TestoNumeroSenzaCoda(v->colonne))
                                  : QString()};
    for (int c = 0; c < 3; ++c) {
      auto* it = new QTableWidgetItem(testi[c]);
      it->setTextAlignment(c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      if (c == 0) it->setBackground(kBande[r % 2]);
      MSFGestioneS->setItem(r, c, it);
    }
  }
  listaInAggiornamento_ = false;
  MSFGestioneS->setCurrentCell(0, 1);
  MostraRiga(0);
}

void GestioneRidotto::MostraRiga(int riga) {
  if (auto* it = MSFGestioneS->item(riga, MSFGestioneS->currentColumn())) it->setBackground(kCiano);
  auto* nome = MSFGestioneS->item(riga, 1);
  Text1->setText(nome ? nome->text() : QString());
}

std::string GestioneRidotto::NomeCorrente() {
  if (MSFGestioneS->currentColumn() > 1)
    MSFGestioneS->setCurrentCell(MSFGestioneS->currentRow(), 1);
  auto* it = MSFGestioneS->item(MSFGestioneS->currentRow(), 1);
  return it ? it->text().trimmed().toStdString() : std::string();
}

void GestioneRidotto::CommApri_Click() {
  const std::string nome = NomeCorrente();
  // An empty list or a blanked row opens nothing.
  if (nome.empty()) return;
  auto* tipo = MSFGestioneS->item(MSFGestioneS->currentRow(), 0);
  const QString t = tipo ? tipo->text() : QString();
  const std::string estensione = t == QStringLiteral("Ridotto")   ? ".rid"
                                 : t == QStringLiteral("Sistema") ? ".cna"
                                                                  : "";
  s_.sistemi.SorgenteColonne = nome + estensione;
  close();
}

void GestioneRidotto::CommGestione_Click() {
  const std::string nome = NomeCorrente();
  auto* tipo = MSFGestioneS->item(MSFGestioneS->currentRow(), 0);
  const bool ridotto = tipo && tipo->text() == QStringLiteral("Ridotto");
  if (!nome.empty()) {
    Avviso a;
    if (!ridotto) {
      a.codice = 113;
      a.titolo = "Questo e un Sistema!";
      a.righe[2] = "Non e possibile eliminare un sistema da questa finestra!";
      MostraAvviso(s_, a);
      return;
    }
    a.codice = 103;
    a.titolo = "Ridotto personale  = " + nome + ".rid";
    a.righe[2] = "Eliminare il mio ridotto personale = " + nome + ".rid";
    if (MostraAvviso(s_, a) != 1) return;
    SuonoCestino(s_);
    EliminaFileCartella(s_, "ridotti", nome + ".rid");
  }
  if (TogliRigaElenco(*MSFGestioneS, listaInAggiornamento_))
    MostraRiga(MSFGestioneS->currentRow());
  else
    Text1->clear();
}

bool GestioneRidotto::eventFilter(QObject* o, QEvent* e) {
  if (o != MSFGestioneS) return QDialog::eventFilter(o, e);
  // F1 is swallowed; Delete deletes, any other key opens.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) return true;
  if (TastoElenco(
          e, [this] { CommGestione_Click(); }, [this] { CommApri_Click(); }))
    return true;
  return QDialog::eventFilter(o, e);
}

void GestioneRidotto::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::closeEvent(e);
}

void MostraGestioneRidotto(Stato& s, QWidget* parent) {
  s.sistemi.SorgenteColonne.clear();
  GestioneRidotto w(s, parent);
  w.exec();
}

}  // namespace zef
