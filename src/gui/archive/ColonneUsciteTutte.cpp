/*
 * Fills a modal three-column grid with the whole archive, to be looked at and closed. The
 * constructor does nearly all the work: it builds the grid over a ModelloEstrazioni, derives the
 * column widths and from them the window's width, restores the remembered place, then loads the
 * rows and makes the last one current. The button, Escape and the title bar's close box all end in
 * closeEvent, which stores the place before the dialog finishes.
 */
#include "gui/archive/ColonneUsciteTutte.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/EditorArchivio.h"
#include "core/state/Stato.h"
#include "gui/archive/ModelloEstrazioni.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/platform/Twip.h"
#include "gui/systems/ElencoFile.h"

namespace zef {

namespace {

constexpr int kPosizione = 55;  // and 56, shared with the archive editor

}  // namespace

ColonneUsciteTutte::ColonneUsciteTutte(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("ColonneUsciteTutte"));
  setWindowTitle(QStringLiteral("Visualizza tutto l'archivio"));
  setModal(true);
  modello_ = new ModelloEstrazioni(3, this);
  MSFlexGrid6 = VistaElenco(this, modello_,
                            {.nome = QStringLiteral("MSFlexGrid6"),
                             .testata = true,
                             .selezione = QAbstractItemView::SingleSelection});
  MSFlexGrid6->verticalHeader()->setDefaultSectionSize(Pixel(240));
  MSFlexGrid6->horizontalHeader()->setMinimumHeight(Pixel(450));
  const QFontMetrics fm = MSFlexGrid6->fontMetrics();
  // The first two columns also fit a sample of their text plus 16 pixels, so a wide desktop font
  // cuts neither dates nor numbers.
  const int larghezze[3] = {
      std::max(Pixel(1220), fm.horizontalAdvance(QStringLiteral("00-00-0000")) + 16),
      std::max(Pixel(1800), fm.horizontalAdvance(QStringLiteral("00-00-00-00-00-00")) + 16),
      Pixel(1220)};
  int totale = 0;
  for (int c = 0; c < 3; ++c) {
    // A heading can be wider than the cells below it, so the header has its say too.
    const int w = std::max(larghezze[c], MSFlexGrid6->horizontalHeader()->sectionSizeHint(c));
    MSFlexGrid6->setColumnWidth(c, w);
    totale += w;
  }
  QPalette tavolozza = MSFlexGrid6->palette();
  tavolozza.setColor(QPalette::Highlight, QColor(0, 255, 255));
  tavolozza.setColor(QPalette::HighlightedText, Qt::black);
  MSFlexGrid6->setPalette(tavolozza);
  AggElim = new QPushButton(QStringLiteral("Chiudi"), this);
  AggElim->setObjectName(QStringLiteral("AggElim"));
  connect(AggElim, &QPushButton::clicked, this, &ColonneUsciteTutte::close);
  auto* l = new QVBoxLayout(this);
  l->addWidget(MSFlexGrid6);
  l->addWidget(AggElim, 0, Qt::AlignHCenter);
  // The width follows the grid; the height is at least the designed 7215 twips.
  setFixedWidth(std::max(Pixel(5085), totale + 60));
  setMinimumHeight(Pixel(7215));
  resize(width(), Pixel(7215));
  RipristinaPosizione(*this, s_, kPosizione);

  std::vector<EstrazioneEditor> righe;
  // The measures stay empty: with three columns the model never reads them.
  for (RigaEditorArchivio& r : LeggiArchivioCompleto(s_)) righe.push_back({std::move(r), {}});
  modello_->Imposta(std::move(righe));
  // With no rows this asks for row -1 and gets an invalid index, which leaves the grid without a
  // current cell.
  const QModelIndex ultima = modello_->index(modello_->rowCount() - 1, 0);
  MSFlexGrid6->setCurrentIndex(ultima);
  MSFlexGrid6->scrollTo(ultima, QAbstractItemView::PositionAtTop);
}

// The base reject() ends the dialog without passing through closeEvent, and the place would not be
// stored.
void ColonneUsciteTutte::reject() { close(); }

// The base closeEvent is not called, because it would call reject(), which here leads back to
// close().
void ColonneUsciteTutte::closeEvent(QCloseEvent* e) {
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
  done(QDialog::Rejected);
}

void MostraColonneUsciteTutte(Stato& s, QWidget* proprietario) {
  ColonneUsciteTutte w(s, proprietario);
  w.exec();
}

}  // namespace zef
