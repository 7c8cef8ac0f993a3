#include "gui/statistics/FinestraStatistiche.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

#include "core/archive/StatisticheArchivio.h"
#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
#include "gui/platform/CelleTesto.h"
#include "gui/platform/FiguraCondivisa.h"
#include "gui/platform/IconeStile.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/ScritturaXlsx.h"
#include "gui/platform/Twip.h"
#include "gui/printing/preview/StampanteComandi.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/Ricerca.h"

namespace zef::gui {

namespace {

constexpr int kPosizione = 81;  // and 82, shared by the statistics windows

// A cell as a sort key: the label columns by their numbers in turn ("05,12,30"), the others as
// one number with the decimal comma.
std::vector<double> Chiave(const std::string& testo, bool etichetta) {
  std::vector<double> k;
  if (etichetta) {
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo.find(',', inizio)) != std::string::npos; inizio = fine + 1)
      k.push_back(ValoreIniziale(testo.substr(inizio, fine - inizio)));
    k.push_back(ValoreIniziale(testo.substr(inizio)));
  } else {
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    k.push_back(ValoreIniziale(t));
  }
  return k;
}

}  // namespace

// The grid's cells as shown: their texts, and the few marks a cell may carry.
class ModelloStatistiche : public QAbstractTableModel {
 public:
  enum Segno : std::uint8_t { kNessuno = 0, kGrassetto = 1, kSuggerimento = 2, kColore = 4 };
  struct Cella {
    // Made a QString only when shown: most cells of a large grid never are.
    std::string testo;
    std::uint8_t segni = kNessuno;
    QRgb colore = 0;
  };

  using QAbstractTableModel::QAbstractTableModel;

  QStringList teste;
  std::vector<std::vector<Cella>> righe;

  int rowCount(const QModelIndex& p) const override {
    return p.isValid() ? 0 : static_cast<int>(righe.size());
  }
  int columnCount(const QModelIndex& p) const override {
    return p.isValid() ? 0 : static_cast<int>(teste.size());
  }
  QVariant data(const QModelIndex& i, int ruolo) const override {
    if (!i.isValid() || i.row() >= rowCount({}) || i.column() >= columnCount({})) return {};
    const auto& riga = righe[static_cast<std::size_t>(i.row())];
    if (i.column() >= static_cast<int>(riga.size())) return {};
    const Cella& c = riga[static_cast<std::size_t>(i.column())];
    switch (ruolo) {
      case Qt::DisplayRole:
        return QString::fromStdString(c.testo);
      case Qt::BackgroundRole:
        return QBrush(Qt::white);
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
      case Qt::FontRole:
        if (c.segni & kGrassetto) {
          QFont f;
          f.setBold(true);
          return f;
        }
        return {};
      case Qt::ForegroundRole:
        if (c.segni & kColore) return QBrush(QColor(c.colore));
        return {};
      case Qt::ToolTipRole:
        if (c.segni & kSuggerimento)
          return QStringLiteral("Ritardo in corso oltre il Rit.Max: il piu lungo finora");
        return {};
      default:
        return {};
    }
  }
  QVariant headerData(int sezione, Qt::Orientation verso, int ruolo) const override {
    if (verso == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 &&
        sezione < teste.size())
      return teste[sezione];
    return QAbstractTableModel::headerData(sezione, verso, ruolo);
  }
  void Azzera(std::vector<std::vector<Cella>> nuove) {
    beginResetModel();
    righe = std::move(nuove);
    endResetModel();
  }
};

std::function<void(Stato&, QWidget*)> FinestraStatistiche::Ricerca = [](Stato& s, QWidget* w) {
  MostraRicerca(s, w);
};
std::function<QString(Stato&, QWidget*, TipoEsportazione)> FinestraStatistiche::ScegliFile =
    [](Stato& s, QWidget* w, TipoEsportazione t) { return DialogoFileEsporta(s, w, t); };
std::function<void(ZadaRodez&)> FinestraStatistiche::MostraAnteprima;

FinestraStatistiche::FinestraStatistiche(Stato& s, QWidget* parent, const QString& nome,
                                         const QString& titolo, const QStringList& intestazioni,
                                         const std::vector<int>& larghezzeTwips,
                                         int altezzaRigaTwips)
    : QDialog(parent), s_(s), larghezze_(larghezzeTwips) {
  setObjectName(nome);
  setWindowTitle(titolo);
  setAttribute(Qt::WA_DeleteOnClose);
  FramFrequenza = new RiquadroCondiviso(this);
  FramFrequenza->setObjectName(QStringLiteral("FramFrequenza"));
  modello_ = new ModelloStatistiche(this);
  modello_->teste = intestazioni;
  MSFrequenza = VistaElenco(FramFrequenza, modello_,
                            {.nome = QStringLiteral("MSFrequenza"),
                             .testata = true,
                             .selezione = QAbstractItemView::SingleSelection});
  MSFrequenza->verticalHeader()->setDefaultSectionSize(std::max(Pixel(altezzaRigaTwips), 18));
  // Every text fits its column: no cell breaks into lines, and none has its breaks looked for.
  MSFrequenza->setWordWrap(false);
  MSFrequenza->setItemDelegate(new CelleTesto(MSFrequenza));
  MSFrequenza->setVerticalScrollBar(new BarraCondivisa(Qt::Vertical, MSFrequenza));
  MSFrequenza->horizontalHeader()->setSectionsClickable(true);
  MSFrequenza->horizontalHeader()->setSortIndicatorShown(false);
  MSFrequenza->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Cyan beyond the cells, white cells, navy selection; by palette and model: a style sheet on
  // the grid was most of its paint.
  QPalette propria = MSFrequenza->palette();
  QPalette tavolozza = propria;
  // Set, not inherited: the heads and the scroll bars keep the usual colours.
  propria.setColor(QPalette::Base, propria.color(QPalette::Base));
  propria.setColor(QPalette::Window, propria.color(QPalette::Window));
  tavolozza.setColor(QPalette::Base, QColor(128, 255, 255));
  tavolozza.setColor(QPalette::Window, QColor(128, 255, 255));
  tavolozza.setColor(QPalette::Highlight, QColor(0, 0, 128));
  tavolozza.setColor(QPalette::HighlightedText, Qt::white);
  // Black on white on a dark desktop too.
  tavolozza.setColor(QPalette::Text, Qt::black);
  MSFrequenza->setPalette(tavolozza);
  MSFrequenza->viewport()->setAutoFillBackground(true);
  for (QWidget* w : std::initializer_list<QWidget*>{MSFrequenza->horizontalHeader(),
                                                    MSFrequenza->verticalScrollBar(),
                                                    MSFrequenza->horizontalScrollBar()})
    w->setPalette(propria);
  connect(MSFrequenza->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &FinestraStatistiche::MSFrequenza_Click);
  auto* lg = new QVBoxLayout(FramFrequenza);
  lg->setContentsMargins(4, 4, 4, 4);
  lg->addWidget(MSFrequenza);

  Frame4 = new RiquadroCondiviso(this);
  Frame4->setObjectName(QStringLiteral("Frame4"));
  auto* lb = new QVBoxLayout(Frame4);
  lb->setContentsMargins(6, 6, 6, 6);
  const QStringList suggerimenti = {QStringLiteral("Exporta in Excel"),
                                    QStringLiteral("  Esporta in Pronostico  "),
                                    QStringLiteral(" Salva in TXT "),
                                    QStringLiteral("Anteprima di Stampa"),
                                    QStringLiteral("  Impostazione di ricerca dell'archivio  "),
                                    QStringLiteral(" Chiudi ")};
  const QStyle::StandardPixmap figure[6] = {
      QStyle::SP_FileDialogDetailedView, QStyle::SP_ArrowForward,
      QStyle::SP_DialogSaveButton,       QStyle::SP_FileDialogContentsView,
      QStyle::SP_FileDialogListView,     QStyle::SP_DialogCloseButton};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(Frame4);
    b->setObjectName(QStringLiteral("ComandiF_%1").arg(i));
    b->setToolTip(suggerimenti[i]);
    b->setIcon(IconaStandard(this, figure[i]));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(Pixel(615), Pixel(615));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { ComandiF_Click(i); });
    ComandiF[static_cast<std::size_t>(i)] = b;
  }
  for (int i : {0, 2, 4, 1, 3, 5}) lb->addWidget(ComandiF[static_cast<std::size_t>(i)]);
  // Only the windows that hand rows to the forecast enable it.
  ComandiF[1]->setEnabled(false);

  destra_ = new QVBoxLayout;
  destra_->addWidget(Frame4, 0, Qt::AlignHCenter);
  destra_->addStretch();
  auto* l = new QHBoxLayout(this);
  l->addWidget(FramFrequenza, 1);
  l->addLayout(destra_);
  RipristinaPosizione(*this, s_, kPosizione);
}

void FinestraStatistiche::Riempi(std::vector<std::vector<std::string>> righe, int colonnaCiclo) {
  using Cella = ModelloStatistiche::Cella;
  const int colonne = modello_->columnCount({});
  // Per column, the row of its longest text, plain and bold: the cells of a column are of one
  // kind (a label, an integer, a decimal) whose digits share one width.
  std::vector<std::array<int, 2>> piuLunga(static_cast<std::size_t>(colonne), {-1, -1});
  std::vector<std::array<std::size_t, 2>> lunghezza(static_cast<std::size_t>(colonne), {0, 0});
  std::vector<std::vector<Cella>> celle(righe.size());
  for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
    auto& riga = righe[static_cast<std::size_t>(r)];
    auto& fila = celle[static_cast<std::size_t>(r)];
    fila.resize(static_cast<std::size_t>(colonne));
    for (int c = 0; c < colonne && c < static_cast<int>(riga.size()); ++c) {
      const std::string& t = riga[static_cast<std::size_t>(c)];
      Cella& cella = fila[static_cast<std::size_t>(c)];
      // "Rit.Max" counts only the runs an appearance closed: a current delay beyond it is shown
      // as the longest one yet, in bold with a word on it (an item never out shows "Usciti" 0).
      if (colonnaCiclo >= 4 && c == colonnaCiclo - 2 &&
          static_cast<int>(riga.size()) > colonnaCiclo - 1 &&
          ValoreIniziale(riga[static_cast<std::size_t>(colonnaCiclo - 4)]) > 0 &&
          ValoreIniziale(t) > ValoreIniziale(riga[static_cast<std::size_t>(colonnaCiclo - 1)]))
        cella.segni = ModelloStatistiche::kGrassetto | ModelloStatistiche::kSuggerimento;
      if (c == colonnaCiclo) {
        const int livello = LivelloCiclo(t);
        cella.colore = livello == 2   ? qRgb(255, 0, 0)
                       : livello == 1 ? qRgb(255, 128, 0)
                                      : qRgb(0, 0, 0);
        cella.segni = ModelloStatistiche::kColore;
        if (livello > 0) cella.segni |= ModelloStatistiche::kGrassetto;
      }
      const std::size_t grassetto = (cella.segni & ModelloStatistiche::kGrassetto) ? 1 : 0;
      if (piuLunga[static_cast<std::size_t>(c)][grassetto] < 0 ||
          t.size() > lunghezza[static_cast<std::size_t>(c)][grassetto]) {
        piuLunga[static_cast<std::size_t>(c)][grassetto] = r;
        lunghezza[static_cast<std::size_t>(c)][grassetto] = t.size();
      }
    }
    // Only now: the marks of the row's later cells read its earlier ones.
    for (int c = 0; c < colonne && c < static_cast<int>(riga.size()); ++c)
      fila[static_cast<std::size_t>(c)].testo = std::move(riga[static_cast<std::size_t>(c)]);
  }
  MSFrequenza->setUpdatesEnabled(false);
  modello_->Azzera(std::move(celle));
  // The designed widths, widened where a head or the longest cell would not fit: measuring every
  // cell of a large grid was half of its first paint.
  for (int c = 0; c < colonne; ++c) {
    const int progetto = c < static_cast<int>(larghezze_.size())
                             ? Pixel(larghezze_[static_cast<std::size_t>(c)])
                             : 60;
    int contenuto = MSFrequenza->horizontalHeader()->sectionSizeHint(c);
    for (int r : piuLunga[static_cast<std::size_t>(c)])
      if (r >= 0)
        contenuto =
            std::max(contenuto, MSFrequenza->sizeHintForIndex(modello_->index(r, c)).width());
    MSFrequenza->setColumnWidth(c, std::max(progetto, contenuto + 8));
  }
  // The whole row stays in sight: the window grows with its grid.
  int larghezza =
      2 * MSFrequenza->frameWidth() + MSFrequenza->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < colonne; ++c) larghezza += MSFrequenza->columnWidth(c);
  MSFrequenza->setMinimumWidth(larghezza + 2);
  if (!modello_->righe.empty()) MSFrequenza->setCurrentIndex(modello_->index(0, 0));
  MSFrequenza->setUpdatesEnabled(true);
}

void FinestraStatistiche::MSFrequenza_Click(int colonna) {
  if (colonna < 0 || colonna >= modello_->columnCount({}) || colonna >= 7) return;
  auto& ordine = OrdineColonna[static_cast<std::size_t>(colonna)];
  const bool discendente = ordine == 0;
  ordine = discendente ? 1 : 0;
  auto& righe = modello_->righe;
  // Whole rows move, in the new order.
  std::vector<std::vector<double>> chiavi(righe.size());
  const bool etichetta = colonna == 0;
  for (std::size_t r = 0; r < righe.size(); ++r)
    chiavi[r] = Chiave(static_cast<int>(righe[r].size()) > colonna
                           ? righe[r][static_cast<std::size_t>(colonna)].testo
                           : std::string(),
                       etichetta);
  std::vector<std::size_t> ordineRighe(righe.size());
  std::iota(ordineRighe.begin(), ordineRighe.end(), std::size_t{0});
  std::stable_sort(ordineRighe.begin(), ordineRighe.end(), [&](std::size_t a, std::size_t b) {
    return discendente ? chiavi[b] < chiavi[a] : chiavi[a] < chiavi[b];
  });
  std::vector<std::vector<ModelloStatistiche::Cella>> nuove;
  nuove.reserve(righe.size());
  for (std::size_t r : ordineRighe) nuove.push_back(std::move(righe[r]));
  modello_->Azzera(std::move(nuove));
  MSFrequenza->setCurrentIndex(modello_->index(modello_->righe.empty() ? -1 : 0, colonna));
}

GrigliaTesti FinestraStatistiche::Griglia() const {
  GrigliaTesti g;
  std::vector<std::string> teste;
  for (const QString& h : modello_->teste)
    teste.push_back(QString(h).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString());
  g.push_back(std::move(teste));
  for (const auto& fila : modello_->righe) {
    std::vector<std::string> riga;
    for (const auto& cella : fila) riga.push_back(cella.testo);
    g.push_back(std::move(riga));
  }
  return g;
}

void FinestraStatistiche::ComandiF_Click(int indice) {
  switch (indice) {
    case 0:
      Esporta(TipoEsportazione::Excel);
      break;
    case 1:
      if (ComandiF[1]->isEnabled()) EsportaInPronostico();
      break;
    case 2:
      Esporta(TipoEsportazione::Testo);
      break;
    case 3:
      Stampa();
      break;
    case 4:
      if (Ricerca) Ricerca(s_, this);
      DopoRicerca();
      break;
    case 5:
      close();
      break;
    default:
      break;
  }
}

void FinestraStatistiche::Esporta(TipoEsportazione tipo) {
  const QString file = ScegliFile ? ScegliFile(s_, this, tipo) : QString();
  if (file.isEmpty()) return;
  std::string errore;
  const bool fatto = tipo == TipoEsportazione::Excel
                         ? ScriviFoglioXlsx(s_.dati.Strato(), file.toStdString(),
                                            FoglioStatistiche(Griglia(), Titolo()), &errore)
                         : ScriviRapportoStatistiche(s_.dati.Strato(), file.toStdString(),
                                                     Griglia(), Titolo(), &errore);
  if (!fatto) ErroreScrittura(file, errore);
}

void FinestraStatistiche::ErroreScrittura(const QString& file, const std::string& errore) {
  MostraAvviso(s_, {113,
                    "Errore di scrittura:",
                    {"", "Il file non è stato scritto:", file.toStdString(), errore}});
}

void FinestraStatistiche::Stampa() {
  StampanteComandi stampante(s_, this);
  ZadaRodez& z = stampante.cEasy();
  if (MostraAnteprima) z.MostraAnteprima = MostraAnteprima;
  z.Anteprima(true);
  QCoreApplication::processEvents();
  StampaStatistiche(z, Griglia(), Titolo());
  z.EndDoc();
}

void FinestraStatistiche::reject() { close(); }

void FinestraStatistiche::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
}

}  // namespace zef::gui
