#include "gui/statistics/FinestraStatistiche.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>

#include "core/archive/StatisticheArchivio.h"
#include "core/base/FileTesto.h"
#include "core/state/Stato.h"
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
std::vector<double> Chiave(const QString& testo, bool etichetta) {
  std::vector<double> k;
  if (etichetta) {
    for (const QString& p : testo.split(QLatin1Char(',')))
      k.push_back(ValoreIniziale(p.toStdString()));
  } else {
    QString t = testo;
    k.push_back(ValoreIniziale(t.replace(QLatin1Char(','), QLatin1Char('.')).toStdString()));
  }
  return k;
}

}  // namespace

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
  FramFrequenza = new QGroupBox(this);
  FramFrequenza->setObjectName(QStringLiteral("FramFrequenza"));
  MSFrequenza = GrigliaElenco(FramFrequenza, {.nome = QStringLiteral("MSFrequenza"),
                                              .righe = 0,
                                              .colonne = static_cast<int>(intestazioni.size()),
                                              .testata = true,
                                              .selezione = QAbstractItemView::SingleSelection});
  MSFrequenza->setHorizontalHeaderLabels(intestazioni);
  MSFrequenza->verticalHeader()->setDefaultSectionSize(std::max(Pixel(altezzaRigaTwips), 18));
  MSFrequenza->horizontalHeader()->setSectionsClickable(true);
  MSFrequenza->horizontalHeader()->setSortIndicatorShown(false);
  MSFrequenza->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  QPalette tavolozza = MSFrequenza->palette();
  tavolozza.setColor(QPalette::Base, Qt::white);
  tavolozza.setColor(QPalette::Window, QColor(128, 255, 255));
  MSFrequenza->setPalette(tavolozza);
  MSFrequenza->viewport()->setAutoFillBackground(true);
  MSFrequenza->setStyleSheet(
      QStringLiteral("QTableWidget { background-color: rgb(128,255,255); color: black; }"
                     "QTableWidget::item { background-color: white; color: black; }"
                     "QTableWidget::item:selected { background-color: "
                     "rgb(0,0,128); color: white; }"));
  connect(MSFrequenza->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &FinestraStatistiche::MSFrequenza_Click);
  auto* lg = new QVBoxLayout(FramFrequenza);
  lg->setContentsMargins(4, 4, 4, 4);
  lg->addWidget(MSFrequenza);

  Frame4 = new QGroupBox(this);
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
    b->setIcon(style()->standardIcon(figure[i]));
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

void FinestraStatistiche::Riempi(const std::vector<std::vector<std::string>>& righe,
                                 int colonnaCiclo) {
  MSFrequenza->setUpdatesEnabled(false);
  MSFrequenza->clearContents();
  MSFrequenza->setRowCount(static_cast<int>(righe.size()));
  // Per column, the row of its longest text, plain and bold: the cells of a column are of one
  // kind (a label, an integer, a decimal) whose digits share one width.
  const auto colonne = static_cast<std::size_t>(MSFrequenza->columnCount());
  std::vector<std::array<int, 2>> piuLunga(colonne, {-1, -1});
  std::vector<std::array<std::size_t, 2>> lunghezza(colonne, {0, 0});
  for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
    const auto& riga = righe[static_cast<std::size_t>(r)];
    for (int c = 0; c < MSFrequenza->columnCount() && c < static_cast<int>(riga.size()); ++c) {
      const std::string& t = riga[static_cast<std::size_t>(c)];
      const std::size_t grassetto = c == colonnaCiclo && LivelloCiclo(t) > 0 ? 1 : 0;
      if (piuLunga[static_cast<std::size_t>(c)][grassetto] < 0 ||
          t.size() > lunghezza[static_cast<std::size_t>(c)][grassetto]) {
        piuLunga[static_cast<std::size_t>(c)][grassetto] = r;
        lunghezza[static_cast<std::size_t>(c)][grassetto] = t.size();
      }
      auto* it = new QTableWidgetItem(QString::fromStdString(t));
      it->setTextAlignment(Qt::AlignCenter);
      // "Rit.Max" counts only the runs an appearance closed: a current delay beyond it is shown
      // as the longest one yet, in bold with a word on it (an item never out shows "Usciti" 0).
      if (colonnaCiclo >= 4 && c == colonnaCiclo - 2 &&
          static_cast<int>(riga.size()) > colonnaCiclo - 1 &&
          ValoreIniziale(riga[static_cast<std::size_t>(colonnaCiclo - 4)]) > 0 &&
          ValoreIniziale(t) > ValoreIniziale(riga[static_cast<std::size_t>(colonnaCiclo - 1)])) {
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
        it->setToolTip(QStringLiteral("Ritardo in corso oltre il Rit.Max: il piu lungo finora"));
      }
      if (c == colonnaCiclo) {
        const int livello = LivelloCiclo(t);
        it->setForeground(livello == 2   ? QColor(255, 0, 0)
                          : livello == 1 ? QColor(255, 128, 0)
                                         : QColor(0, 0, 0));
        QFont f = it->font();
        f.setBold(livello > 0);
        it->setFont(f);
      }
      MSFrequenza->setItem(r, c, it);
    }
  }
  // The designed widths, widened where a head or the longest cell would not fit: measuring every
  // cell of a large grid was half of its first paint.
  for (int c = 0; c < MSFrequenza->columnCount(); ++c) {
    const int progetto = c < static_cast<int>(larghezze_.size())
                             ? Pixel(larghezze_[static_cast<std::size_t>(c)])
                             : 60;
    int contenuto = MSFrequenza->horizontalHeader()->sectionSizeHint(c);
    for (int r : piuLunga[static_cast<std::size_t>(c)])
      if (r >= 0)
        contenuto = std::max(
            contenuto, MSFrequenza->sizeHintForIndex(MSFrequenza->model()->index(r, c)).width());
    MSFrequenza->setColumnWidth(c, std::max(progetto, contenuto + 8));
  }
  // The whole row stays in sight: the window grows with its grid.
  int larghezza =
      2 * MSFrequenza->frameWidth() + MSFrequenza->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < MSFrequenza->columnCount(); ++c) larghezza += MSFrequenza->columnWidth(c);
  MSFrequenza->setMinimumWidth(larghezza + 2);
  if (MSFrequenza->rowCount() > 0) MSFrequenza->setCurrentCell(0, 0);
  MSFrequenza->setUpdatesEnabled(true);
}

void FinestraStatistiche::MSFrequenza_Click(int colonna) {
  if (colonna < 0 || colonna >= MSFrequenza->columnCount() || colonna >= 7) return;
  auto& ordine = OrdineColonna[static_cast<std::size_t>(colonna)];
  const bool discendente = ordine == 0;
  ordine = discendente ? 1 : 0;
  const int righe = MSFrequenza->rowCount(), colonne = MSFrequenza->columnCount();
  // Whole rows move: the items are taken out and put back in the new order.
  std::vector<std::vector<QTableWidgetItem*>> celle(static_cast<std::size_t>(righe));
  std::vector<std::vector<double>> chiavi(static_cast<std::size_t>(righe));
  const bool etichetta = colonna == 0;
  for (int r = 0; r < righe; ++r) {
    const QTableWidgetItem* it = MSFrequenza->item(r, colonna);
    chiavi[static_cast<std::size_t>(r)] = Chiave(it ? it->text() : QString(), etichetta);
    for (int c = 0; c < colonne; ++c)
      celle[static_cast<std::size_t>(r)].push_back(MSFrequenza->takeItem(r, c));
  }
  std::vector<std::size_t> ordineRighe(static_cast<std::size_t>(righe));
  std::iota(ordineRighe.begin(), ordineRighe.end(), std::size_t{0});
  std::stable_sort(ordineRighe.begin(), ordineRighe.end(), [&](std::size_t a, std::size_t b) {
    return discendente ? chiavi[b] < chiavi[a] : chiavi[a] < chiavi[b];
  });
  for (int r = 0; r < righe; ++r)
    for (int c = 0; c < colonne; ++c)
      MSFrequenza->setItem(
          r, c, celle[ordineRighe[static_cast<std::size_t>(r)]][static_cast<std::size_t>(c)]);
  MSFrequenza->setCurrentCell(righe > 0 ? 0 : -1, colonna);
}

GrigliaTesti FinestraStatistiche::Griglia() const {
  GrigliaTesti g;
  std::vector<std::string> teste;
  for (int c = 0; c < MSFrequenza->columnCount(); ++c) {
    const QTableWidgetItem* h = MSFrequenza->horizontalHeaderItem(c);
    teste.push_back(h ? h->text().replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString()
                      : std::string());
  }
  g.push_back(std::move(teste));
  for (int r = 0; r < MSFrequenza->rowCount(); ++r) {
    std::vector<std::string> riga;
    for (int c = 0; c < MSFrequenza->columnCount(); ++c) {
      const QTableWidgetItem* it = MSFrequenza->item(r, c);
      riga.push_back(it ? it->text().toStdString() : std::string());
    }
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
