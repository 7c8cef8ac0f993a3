#include "gui/systems/GestioneUnione.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "core/systems/ElencoSistemi.h"
#include "core/shell/Midi.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/platform/TastiElenco.h"

namespace zef {

namespace {

constexpr int kPosizione = 95;  // shared with the systems manager; 96 holds the top edge
const QColor kCiano(0, 255, 255);

QTableWidgetItem* Cella(const std::string& testo, Qt::Alignment allineamento) {
  auto* it = new QTableWidgetItem(QString::fromStdString(testo));
  it->setTextAlignment(allineamento);
  return it;
}

}  // namespace

GestioneUnione::GestioneUnione(Stato& s, QWidget* parent)
    : QDialog(parent), s_(s), picchetto_(s.sistemi.SorgenteColonne == kSorgentePicchetto) {
  setObjectName(QStringLiteral("GestioneUnione"));
  setModal(true);
  const QString titolo = picchetto_ ? QStringLiteral("Apri Colonne Picchetto Salvate")
                                    : QStringLiteral("Apri sistemi colonnari:");
  setWindowTitle(titolo);
  Frame2 = new QGroupBox(picchetto_ ? titolo : QStringLiteral("Apri, sistemi colonnari"), this);
  MSFGestioneS = new QTableWidget(1, 3, Frame2);
  MSFGestioneS->setObjectName(QStringLiteral("MSFGestioneS"));
  MSFGestioneS->horizontalHeader()->hide();
  MSFGestioneS->verticalHeader()->hide();
  MSFGestioneS->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFGestioneS->setSelectionMode(QAbstractItemView::NoSelection);
  MSFGestioneS->setWordWrap(false);
  MSFGestioneS->setColumnWidth(0, Pixel(1200));
  MSFGestioneS->setColumnWidth(1, Pixel(1500));
  MSFGestioneS->setColumnWidth(2, Pixel(1000));
  MSFGestioneS->verticalHeader()->setDefaultSectionSize(Pixel(picchetto_ ? 350 : 450));
  MSFGestioneS->setMinimumSize(Pixel(3700) + 2 * MSFGestioneS->frameWidth() +
                                   MSFGestioneS->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                               Pixel(3000));
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(Frame2);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  auto* l2 = new QVBoxLayout(Frame2);
  l2->addWidget(MSFGestioneS);
  l2->addWidget(Text1);

  CommApri = new QPushButton(this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommApri->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  CommApri->setToolTip(QStringLiteral(" Apri "));
  CommGestione = new QPushButton(this);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  CommGestione->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  CommGestione->setToolTip(QStringLiteral(" Elimina Sistema Evidenziato "));
  ComChiudi = new QPushButton(QStringLiteral("Annulla"), this);
  ComChiudi->setObjectName(QStringLiteral("ComChiudi"));
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(CommApri);
  pulsanti->addWidget(CommGestione);
  pulsanti->addStretch();
  pulsanti->addWidget(ComChiudi);
  auto* l = new QVBoxLayout(this);
  l->addWidget(Frame2);
  l->addLayout(pulsanti);

  connect(CommApri, &QPushButton::clicked, this, &GestioneUnione::CommApri_Click);
  connect(CommGestione, &QPushButton::clicked, this, &GestioneUnione::CommGestione_Click);
  connect(ComChiudi, &QPushButton::clicked, this, &QDialog::close);
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, &GestioneUnione::CommApri_Click);
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int colonna, int rigaPrima, int colonnaPrima) {
            if (listaInAggiornamento_) return;
            if (auto* it = MSFGestioneS->item(rigaPrima, colonnaPrima)) it->setBackground(QBrush());
            if (auto* it = MSFGestioneS->item(riga, colonna)) it->setBackground(kCiano);
            auto* nome = MSFGestioneS->item(riga, 1);
            Text1->setText(nome ? nome->text() : QString());
          });

  RipristinaPosizione(*this, s_, kPosizione);
  Elenca();
}

void GestioneUnione::Elenca() {
  listaInAggiornamento_ = true;
  struct Riga {
    std::string descrizione, nome, colonne;
  };
  std::vector<Riga> righe;
  if (picchetto_) {
    for (const std::string& n : ElencaQuadriPicchetto(s_)) righe.push_back({"Picchetto", n, ""});
  } else {
    for (const VoceSistema& v : ElencaSistemiColonnari(s_))
      righe.push_back({v.tipo, v.nome, TestoNumeroSenzaCoda(v.colonne)});
  }
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(righe.size())));
  for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
    const Riga& x = righe[static_cast<size_t>(r)];
    MSFGestioneS->setItem(r, 0, Cella(x.descrizione, Qt::AlignCenter));
    MSFGestioneS->setItem(r, 1, Cella(x.nome, Qt::AlignCenter));
    MSFGestioneS->setItem(r, 2, Cella(x.colonne, Qt::AlignLeft | Qt::AlignVCenter));
  }
  listaInAggiornamento_ = false;
  MSFGestioneS->setCurrentCell(0, 1);
}

std::string GestioneUnione::NomeCorrente() {
  if (MSFGestioneS->currentColumn() > 1)
    MSFGestioneS->setCurrentCell(MSFGestioneS->currentRow(), 1);
  auto* it = MSFGestioneS->item(MSFGestioneS->currentRow(), 1);
  return it ? it->text().trimmed().toStdString() : std::string();
}

void GestioneUnione::CommApri_Click() {
  const std::string nome = NomeCorrente();
  // An empty list or a blanked row opens nothing.
  if (nome.empty()) return;
  s_.sistemi.SorgenteColonne = picchetto_ ? nome : nome + ".cna";
  close();
}

void GestioneUnione::CommGestione_Click() {
  const std::string nome = NomeCorrente();
  if (!nome.empty()) {
    if (!s_.avvisi || !s_.avvisi->ChiediSiNo("Eliminare il sistema  = " + nome,
                                             "Eliminare questo sistema = " + nome))
      return;
    SuonoCestino(s_);
    if (picchetto_)
      EliminaFileCartella(s_, "picchetto", nome + ".txt");
    else
      EliminaFileSistema(s_, nome);
  }
  const int riga = MSFGestioneS->currentRow();
  if (MSFGestioneS->rowCount() > 1) {
    MSFGestioneS->removeRow(riga);
    MSFGestioneS->setCurrentCell(std::min(riga, MSFGestioneS->rowCount() - 1), 1);
  } else {
    for (int c = 0; c < 3; ++c)
      if (auto* it = MSFGestioneS->item(riga, c)) it->setText(QString());
    Text1->clear();
  }
}

bool GestioneUnione::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS &&
      TastoElenco(e, [this] { CommGestione_Click(); }, [this] { CommApri_Click(); }))
    return true;
  return QDialog::eventFilter(o, e);
}

void GestioneUnione::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  QDialog::closeEvent(e);
}

void MostraGestioneUnione(Stato& s, QWidget* parent) {
  GestioneUnione w(s, parent);
  w.exec();
}

}  // namespace zef
