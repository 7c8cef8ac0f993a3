#include "gui/systems/ElencoFile.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Cp1252.h"
#include "core/state/Stato.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Shell.h"
#include "gui/platform/TastiElenco.h"

namespace zef {

namespace {
// The names' cell keeps the file's name as the disk has it.
constexpr int kByteNome = Qt::UserRole + 1;
}  // namespace

QTableWidget* GrigliaElenco(QWidget* genitore, std::initializer_list<int> larghezze,
                            int altezzaRiga) {
  return GrigliaElenco(genitore, std::vector<int>(larghezze), altezzaRiga);
}

namespace {

void DaiForma(QTableView* g, const FormaGriglia& forma) {
  g->setObjectName(forma.nome);
  if (!forma.testata) g->horizontalHeader()->hide();
  if (!forma.testateRighe) g->verticalHeader()->hide();
  g->setEditTriggers(forma.modifica);
  g->setSelectionMode(forma.selezione);
  g->setSelectionBehavior(forma.selezionaRighe);
  if (!forma.barre) {
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

}  // namespace

QTableWidget* GrigliaElenco(QWidget* genitore, const FormaGriglia& forma) {
  auto* g = new QTableWidget(forma.righe, forma.colonne, genitore);
  DaiForma(g, forma);
  return g;
}

QTableView* VistaElenco(QWidget* genitore, QAbstractItemModel* modello, const FormaGriglia& forma) {
  auto* g = new QTableView(genitore);
  g->setModel(modello);
  DaiForma(g, forma);
  return g;
}

QTableWidget* GrigliaSemplice(QWidget* genitore, const QString& nome, int righe, int colonne,
                              TrattoGriglia tratto) {
  auto* g =
      GrigliaElenco(genitore, {.nome = nome, .righe = righe, .colonne = colonne, .barre = false});
  if (tratto == TrattoGriglia::CelleSottili) {
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
  } else {
    g->setFocusPolicy(Qt::StrongFocus);
    g->setMouseTracking(true);
    g->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #808080; }"));
  }
  return g;
}

QTableWidget* GrigliaElenco(QWidget* genitore, const std::vector<int>& larghezze, int altezzaRiga) {
  auto* g = GrigliaElenco(genitore, {.nome = QStringLiteral("MSFGestioneS"),
                                     .colonne = static_cast<int>(larghezze.size())});
  int c = 0;
  for (int l : larghezze) g->setColumnWidth(c++, Pixel(l));
  g->verticalHeader()->setDefaultSectionSize(Pixel(altezzaRiga));
  return g;
}

int LarghezzeColonne(QTableWidget* g, const std::vector<int>& twips,
                     const std::vector<QString>& campioni) {
  constexpr int kMargine = 16;  // the cell's own margins and a little air
  const QFontMetrics testo(g->font());
  const QFontMetrics titoli(g->horizontalHeader()->font());
  int totale = 0;
  for (int c = 0; c < g->columnCount() && c < static_cast<int>(twips.size()); ++c) {
    int l = Pixel(twips[static_cast<size_t>(c)]);
    if (const QTableWidgetItem* h = g->horizontalHeaderItem(c))
      l = std::max(l, titoli.horizontalAdvance(h->text()) + kMargine);
    if (c < static_cast<int>(campioni.size()) && !campioni[static_cast<size_t>(c)].isEmpty())
      l = std::max(l, testo.horizontalAdvance(campioni[static_cast<size_t>(c)]) + kMargine);
    g->setColumnWidth(c, l);
    totale += l;
  }
  return totale;
}

int ColonneDaTabella(QTableWidget* g, std::span<const ColonnaGriglia> colonne,
                     const std::vector<QString>& campioni) {
  g->setColumnCount(static_cast<int>(colonne.size()));
  QStringList teste;
  for (const std::string& t : TestaGriglia(colonne)) teste << QString::fromStdString(t);
  g->setHorizontalHeaderLabels(teste);
  std::vector<int> twips;
  for (const ColonnaGriglia& c : colonne) twips.push_back(c.twip);
  return LarghezzeColonne(g, twips, campioni);
}

void CreaCelle(QTableWidget* g, Qt::Alignment allineamento) {
  for (int r = 0; r < g->rowCount(); ++r)
    for (int c = 0; c < g->columnCount(); ++c) {
      if (g->item(r, c)) continue;
      auto* it = new QTableWidgetItem;
      it->setTextAlignment(allineamento);
      g->setItem(r, c, it);
    }
}

bool TogliRigaElenco(QTableWidget& g, bool& inAggiornamento) {
  const int riga = g.currentRow();
  if (g.rowCount() > 1) {
    inAggiornamento = true;
    g.removeRow(riga);
    inAggiornamento = false;
    g.setCurrentCell(std::min(riga, g.rowCount() - 1), 1);
    return true;
  }
  for (int c = 0; c < g.columnCount(); ++c)
    if (auto* it = g.item(riga, c)) {
      it->setText(QString());
      it->setData(kByteNome, QVariant());
    }
  return false;
}

void MettiNomeNellaCella(QTableWidgetItem& it, const std::string& nome) {
  it.setText(QString::fromStdString(NomeLeggibile(nome)));
  it.setData(kByteNome, QByteArray::fromStdString(nome));
}

std::string NomeDellaCella(const QTableWidgetItem* it) {
  if (!it) return {};
  const QVariant byte = it->data(kByteNome);
  return byte.isValid() ? byte.toByteArray().toStdString() : it->text().trimmed().toStdString();
}

namespace {

const QColor kCiano(0, 255, 255);
const QColor kBande[2] = {QColor(255, 192, 192), QColor(255, 224, 192)};

// The list's width for its columns' width, with the frame and room for the scroll bar.
int LarghezzaElenco(const QTableWidget& g, int colonne) {
  return colonne + 2 * g.frameWidth() + g.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace

void FinestraElencoFile::DoppioClic() {
  if (forma_.sopraIlTabellone) IgnoraProssimoClickTabellone(st_);
  CommApri_Click();
}

FinestraElencoFile::FinestraElencoFile(Stato& s, FormaElencoFile forma, QWidget* parent)
    : QDialog(parent), st_(s), forma_(std::move(forma)) {
  setObjectName(forma_.finestra);
  setWindowTitle(forma_.titolo);
  setModal(true);
  if (!forma_.senzaCornice) {
    Frame2 = new QGroupBox(forma_.cornice, this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
  }
  MSFGestioneS = GrigliaElenco(this, forma_.colonne, forma_.altezzaRiga);
  MSFGestioneS->setWordWrap(false);
  int larghezza = 0;
  for (int l : forma_.colonne) larghezza += l;
  MSFGestioneS->setMinimumWidth(LarghezzaElenco(*MSFGestioneS, Pixel(larghezza)));
  if (forma_.altezzaElenco > 0) MSFGestioneS->setMinimumHeight(Pixel(forma_.altezzaElenco));
  MSFGestioneS->installEventFilter(this);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  auto* elenco = new QVBoxLayout;
  elenco->addWidget(MSFGestioneS);
  elenco->addWidget(Text1);
  if (Frame2) Frame2->setLayout(elenco);

  CommApri = new QPushButton(this);
  CommApri->setObjectName(QStringLiteral("CommApri"));
  CommGestione = new QPushButton(this);
  CommGestione->setObjectName(QStringLiteral("CommGestione"));
  chiudi_ = new QPushButton(forma_.chiudi, this);
  chiudi_->setObjectName(forma_.nomeChiudi);
  if (forma_.pulsantiAccanto) {
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    pulsanti_ = new QVBoxLayout(Frame1);
    pulsanti_->addWidget(CommApri);
    pulsanti_->addWidget(CommGestione);
    pulsanti_->addWidget(chiudi_);
    pulsanti_->addStretch();
    auto* l = new QHBoxLayout(this);
    if (Frame2)
      l->addWidget(Frame2, 1);
    else
      l->addLayout(elenco, 1);
    l->addWidget(Frame1);
  } else {
    pulsanti_ = new QHBoxLayout;
    pulsanti_->addWidget(CommApri);
    pulsanti_->addWidget(CommGestione);
    if (forma_.spazioPrimaDiChiudi) pulsanti_->addStretch();
    pulsanti_->addWidget(chiudi_);
    auto* l = new QVBoxLayout;
    if (forma_.latoADestra) {
      destra_ = new QHBoxLayout(this);
      destra_->addLayout(l);
    } else {
      setLayout(l);
    }
    if (Frame2)
      l->addWidget(Frame2);
    else
      l->addLayout(elenco);
    l->addLayout(pulsanti_);
    colonna_ = l;
  }

  connect(CommApri, &QPushButton::clicked, this, [this] { CommApri_Click(); });
  connect(CommGestione, &QPushButton::clicked, this, [this] { CommGestione_Click(); });
  connect(chiudi_, &QPushButton::clicked, this, &QDialog::close);
  connect(MSFGestioneS, &QTableWidget::cellDoubleClicked, this, [this] { DoppioClic(); });
  connect(MSFGestioneS, &QTableWidget::currentCellChanged, this,
          [this](int riga, int colonna, int rigaPrima, int colonnaPrima) {
            if (listaInAggiornamento_) return;
            auto* it = MSFGestioneS->item(rigaPrima, colonnaPrima);
            if (it && (!forma_.soloNomi || colonnaPrima == 1))
              it->setBackground(forma_.bandaResta && colonnaPrima == 0
                                    ? QBrush(kBande[rigaPrima % 2])
                                    : QBrush());
            if (forma_.nomeFisso && riga >= 0 && colonna != 1) {
              MSFGestioneS->setCurrentCell(riga, 1);
              return;
            }
            MostraRiga(riga);
          });
  RipristinaPosizione(*this, st_, forma_.posizione);
}

void FinestraElencoFile::Riempi(const std::vector<std::vector<QString>>& righe,
                                const std::vector<std::string>& nomi) {
  listaInAggiornamento_ = true;
  MSFGestioneS->setRowCount(std::max<int>(1, static_cast<int>(righe.size())));
  for (int r = 0; r < MSFGestioneS->rowCount(); ++r)
    for (int c = 0; c < MSFGestioneS->columnCount(); ++c) {
      const auto* riga =
          r < static_cast<int>(righe.size()) ? &righe[static_cast<size_t>(r)] : nullptr;
      auto* it = new QTableWidgetItem(
          riga && c < static_cast<int>(riga->size()) ? (*riga)[static_cast<size_t>(c)] : QString());
      if (c == 1 && r < static_cast<int>(nomi.size()))
        MettiNomeNellaCella(*it, nomi[static_cast<size_t>(r)]);
      // The column after the name (a count) reads from the left.
      it->setTextAlignment(c >= 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      if (c == 0 && forma_.bande) it->setBackground(kBande[r % 2]);
      MSFGestioneS->setItem(r, c, it);
    }
  if (forma_.colonneAdattate) AdattaColonne();
  listaInAggiornamento_ = false;
  MSFGestioneS->setCurrentCell(0, 1);
  MostraRiga(0);
}

void FinestraElencoFile::AdattaColonne() {
  int totale = 0;
  for (int c = 0; c < MSFGestioneS->columnCount(); ++c) {
    const int l = forma_.colonne[static_cast<size_t>(c)];
    MSFGestioneS->resizeColumnToContents(c);
    MSFGestioneS->setColumnWidth(c,
                                 std::clamp(MSFGestioneS->columnWidth(c), Pixel(l), Pixel(3 * l)));
    totale += MSFGestioneS->columnWidth(c);
  }
  MSFGestioneS->setMinimumWidth(LarghezzaElenco(*MSFGestioneS, totale));
}

void FinestraElencoFile::MostraRiga(int riga) {
  const int colonna = MSFGestioneS->currentColumn();
  auto* it = MSFGestioneS->item(riga, colonna);
  if (it && (!forma_.soloNomi || colonna == 1)) it->setBackground(kCiano);
  auto* nome = MSFGestioneS->item(riga, 1);
  Text1->setText(nome ? nome->text() : QString());
}

std::string FinestraElencoFile::NomeCorrente() {
  if (MSFGestioneS->currentColumn() > 1)
    MSFGestioneS->setCurrentCell(MSFGestioneS->currentRow(), 1);
  return NomeDellaCella(MSFGestioneS->item(MSFGestioneS->currentRow(), 1));
}

void FinestraElencoFile::TogliRiga() {
  if (TogliRigaElenco(*MSFGestioneS, listaInAggiornamento_))
    MostraRiga(MSFGestioneS->currentRow());
  else
    Text1->clear();
}

bool FinestraElencoFile::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFGestioneS && TastoElenco(
                               e, [this] { CommGestione_Click(); }, [this] { CommApri_Click(); }))
    return true;
  return QDialog::eventFilter(o, e);
}

void FinestraElencoFile::done(int r) {
  MemorizzaPosizione(*this, st_, forma_.posizione);
  QDialog::done(r);
}

}  // namespace zef
