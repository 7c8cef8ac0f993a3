#include "gui/conditions/editors/livelli/InsCondizione.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/conditions/analysis/NatiStanchi.h"
#include "core/development/SviluppoDaComando.h"
#include "core/state/Stato.h"
#include "gui/conditions/editors/ElementiEditore.h"
#include "gui/conditions/editors/livelli/FramSviluppo.h"
#include "gui/platform/PosizioneFinestra.h"
#include "gui/systems/ElencoFile.h"
#include "gui/systems/Ricerca.h"

namespace zef {

namespace {

constexpr int kCodiceFinestra = 20;
constexpr int kPosizione = 77;
constexpr int kColonne = 10;

QString Numero(int64_t v) { return QString::fromStdString(TestoNumeroSenzaCoda(v)); }

}  // namespace

InsCondizione::InsCondizione(Stato& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName(QStringLiteral("InsCondizione"));
  setModal(true);
  setWindowTitle(QStringLiteral("Nati stanchi:     (Seleziona le condizioni da togliere)"));
  RipristinaPosizione(*this, s_, kPosizione);

  MSFLStatistiche_ = GrigliaElenco(this, {.nome = QStringLiteral("MSFLStatistiche"),
                                          .righe = 34,
                                          .colonne = kColonne,
                                          .testata = true,
                                          .selezione = QAbstractItemView::SingleSelection});
  MSFLStatistiche_->verticalHeader()->setDefaultSectionSize(18);
  MSFLStatistiche_->horizontalHeader()->setFixedHeight(34);
  MSFLStatistiche_->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("Condizione"), QStringLiteral("Valore\nCondizione"),
       QStringLiteral("Num. Colonne\nSistema"), QStringLiteral("Usciti\nArchivio"),
       QStringLiteral("Frequenza\nArchivio"), QStringLiteral("Ritardo\nArchivio"),
       QStringLiteral("Rit.Max\nArchivio"), QStringLiteral("Ciclo\nArchivio"), QString()});
  // The widths of the design, widened for the captions in this font.
  const int larghezze[kColonne] = {22, 140, 78, 96, 62, 76, 62, 62, 62, 56};
  int totale = 0;
  for (int c = 0; c < kColonne; ++c) {
    MSFLStatistiche_->setColumnWidth(c, larghezze[c]);
    totale += larghezze[c];
  }
  MSFLStatistiche_->setFixedWidth(totale + 20);
  MSFLStatistiche_->installEventFilter(this);
  // The current cell reads light cyan and follows the pointer.
  editori::ColoraCellaCorrente(MSFLStatistiche_, editori::Azzurro(), false);
  MSFLStatistiche_->viewport()->setMouseTracking(true);
  MSFLStatistiche_->viewport()->installEventFilter(this);
  connect(MSFLStatistiche_, &QTableWidget::cellDoubleClicked, this, [this] { AzioneRiga(); });
  MSFLStatistiche_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(MSFLStatistiche_, &QTableWidget::customContextMenuRequested, this,
          [this](const QPoint& p) {
            const int r = MSFLStatistiche_->rowAt(p.y());
            if (r >= 0) MSFLStatistiche_->setCurrentCell(r, 1);
            AzioneRiga();
          });

  auto* ordina = new QHBoxLayout;
  ordina->setSpacing(0);
  ordina->setContentsMargins(1, 0, 0, 0);
  for (int i = 0; i < 9; ++i) {
    AggElim_[static_cast<size_t>(i)] =
        new QPushButton(i == 0 ? QStringLiteral("R") : QStringLiteral("<>"), this);
    AggElim_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("AggElim%1").arg(i));
    AggElim_[static_cast<size_t>(i)]->setFixedSize(larghezze[i], 18);
    AggElim_[static_cast<size_t>(i)]->setAutoDefault(false);
    connect(AggElim_[static_cast<size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Ordina(i); });
    ordina->addWidget(AggElim_[static_cast<size_t>(i)]);
  }
  ordina->addStretch();

  Frame4_ = new QWidget(this);
  FramSviluppo_ = new FramSviluppo(s_, Frame4_);
  Cancella_ = new QPushButton(QStringLiteral("Archivio"), Frame4_);
  Cancella_->setObjectName(QStringLiteral("Cancella"));
  Cancella_->setToolTip(QStringLiteral("  Impostazione di ricerca dell'archivio  "));
  CommVai_ = new QPushButton(QStringLiteral("Avvia Calcolo"), Frame4_);
  CommVai_->setObjectName(QStringLiteral("CommVai"));
  Command3_ = new QPushButton(QStringLiteral("Chiudi"), Frame4_);
  Command3_->setObjectName(QStringLiteral("Command3"));
  ComAnnulla_ = new QPushButton(QStringLiteral("Annulla Sviluppo"), this);
  ComAnnulla_->setObjectName(QStringLiteral("ComAnnulla"));
  for (QPushButton* b : {Cancella_, CommVai_, Command3_, ComAnnulla_}) b->setAutoDefault(false);
  auto* barra = new QHBoxLayout(Frame4_);
  barra->setContentsMargins(0, 0, 0, 0);
  barra->addWidget(FramSviluppo_);
  barra->addWidget(Cancella_);
  barra->addWidget(CommVai_);
  barra->addWidget(Command3_);
  connect(Command3_, &QPushButton::clicked, this, &QDialog::close);
  connect(ComAnnulla_, &QPushButton::clicked, this, [this] { ChiediArresto(s_); });
  connect(CommVai_, &QPushButton::clicked, this, [this] {
    ComAnnulla_->show();
    Aggiorna();
    ComAnnulla_->hide();
  });
  connect(Cancella_, &QPushButton::clicked, this, [this] {
    Ricerca r(s_, this);
    r.exec();
    CommVai_->click();
  });

  auto* basso = new QHBoxLayout;
  basso->addWidget(Frame4_);
  basso->addWidget(ComAnnulla_);
  basso->addStretch();
  auto* l = new QVBoxLayout(this);
  l->setSpacing(0);
  l->addLayout(ordina);
  l->addWidget(MSFLStatistiche_, 1);
  l->addSpacing(8);
  l->addLayout(basso);
  setFixedWidth(totale + 20 + 24);
  setMinimumHeight(444);
  resize(630, 460);
  // The wait sign stands over the middle of the grid while the figures are computed.
  ComAttesa_ = editori::SegnoAttesa(this);
  ComAttesa_->setText(QStringLiteral("Attendi:"));
  editori::Posiziona(ComAttesa_, 2760, 1440, 3255, 2175);
}

bool InsCondizione::Apribile() {
  if (!NatiStanchiRifiutato(s_)) return true;
  Avviso a;
  a.codice = 113;
  a.titolo = "Sistema non Sviluppato";
  a.righe = {"Sistema non sviluppato.", "Per avere queste statistiche, il sistema",
             "deve essere un sistema condizionato, e non un sistema",
             "Ortogonale, o differenza tra colonne"};
  MostraAvviso(s_, a);
  return false;
}

void InsCondizione::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (attivata_) return;
  attivata_ = true;
  // The first refresh once the window is on screen.
  QTimer::singleShot(0, this, [this] {
    distribuzioneAggiornata_ =
        s_.colonne.ColonneInMemoria != 0 && s_.opzioni.ModoCondizioniSistema != 0;
    ComAnnulla_->show();
    Aggiorna();
    ComAnnulla_->hide();
  });
}

void InsCondizione::Sviluppa() {
  FramSviluppo_->Azzera();
  SviluppaPerDistribuzione(s_, *this, kCodiceFinestra);
  FramSviluppo_->MostraColonne();
}

void InsCondizione::Aggiorna() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  editori::ConAttesa(ComAttesa_, [this] { Calcola(); });
  QApplication::restoreOverrideCursor();
}

void InsCondizione::Calcola() {
  MSFLStatistiche_->setEnabled(false);
  for (QPushButton* b : AggElim_) b->setEnabled(false);
  CommVai_->hide();
  Cancella_->hide();
  Command3_->hide();
  if (!distribuzioneAggiornata_) {
    distribuzioneAggiornata_ = true;
    Frame4_->setEnabled(false);
    Sviluppa();
    Frame4_->setEnabled(true);
  }
  const ListaNatiStanchi l = CalcolaNatiStanchi(s_, *this);
  if (l.interrotta) {
    // Stopped, or the archive unreadable: every cell empties, the rows stay.
    MSFLStatistiche_->clearContents();
    AzzeraArresto(s_);
  } else if (l.calcolata) {
    MSFLStatistiche_->clearContents();
    MSFLStatistiche_->setRowCount(std::max<int>(1, static_cast<int>(l.righe.size())));
    const auto& voci = VociNatiStanchi();
    int riga = 0;
    for (const RigaNatiStanchi& r : l.righe) {
      const QString testi[kColonne] = {
          QString::number(r.voce),
          QString::fromUtf8(voci[static_cast<size_t>(r.voce)].etichetta),
          QString::number(r.valore),
          QString::number(r.sistema),
          QString::number(r.usciti),
          QString::fromStdString(TestoDueDecimali(r.frequenza)),
          Numero(r.ritardo),
          Numero(r.ritardoMassimo),
          QString::fromStdString(TestoQuattroCaratteri(r.ciclo)),
          Numero(r.posto)};
      for (int c = 0; c < kColonne; ++c) {
        auto* it = new QTableWidgetItem(testi[c]);
        if (c != 1)
          it->setTextAlignment(c == 9 ? (Qt::AlignHCenter | Qt::AlignTop) : Qt::AlignCenter);
        if (c == 0 || c >= 2)
          it->setData(Qt::UserRole, testi[c].trimmed().replace(',', '.').toDouble());
        if (c == 8) {
          const ColoreCiclo colore = ColoreDelCiclo(testi[c].toStdString());
          if (colore != ColoreCiclo::Normale) {
            it->setForeground(colore == ColoreCiclo::Rosso ? QColor(255, 0, 0)
                                                           : QColor(255, 128, 0));
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
          }
        }
        MSFLStatistiche_->setItem(riga, c, it);
      }
      ++riga;
    }
  }
  MSFLStatistiche_->setEnabled(true);
  for (QPushButton* b : AggElim_) b->setEnabled(true);
  CommVai_->show();
  Cancella_->show();
  Command3_->show();
  if (MSFLStatistiche_->rowCount() > 0) MSFLStatistiche_->setCurrentCell(0, 1);
  MSFLStatistiche_->setFocus();
}

void InsCondizione::AzioneRiga() {
  int r = MSFLStatistiche_->currentRow();
  MSFLStatistiche_->setEnabled(false);
  ComAnnulla_->show();
  const QTableWidgetItem* e = r >= 0 ? MSFLStatistiche_->item(r, 0) : nullptr;
  const QTableWidgetItem* v = r >= 0 ? MSFLStatistiche_->item(r, 2) : nullptr;
  if (e && v) TogliValoreNatiStanchi(s_, e->text().toInt(), v->text().toInt());
  distribuzioneAggiornata_ = false;
  Aggiorna();
  MSFLStatistiche_->setEnabled(true);
  r = std::min(r, MSFLStatistiche_->rowCount() - 1);
  if (r >= 0) MSFLStatistiche_->setCurrentCell(r, 1);
  ComAnnulla_->hide();
}

void InsCondizione::Ordina(int indice) {
  const int k = indice == 0 ? 9 : indice == 1 ? 0 : indice;
  bool discendente = false;
  if (indice >= 2) {
    discendente = !decrescente_[static_cast<size_t>(indice)];
    decrescente_[static_cast<size_t>(indice)] = discendente;
  }
  // Numeric order on the values the cells hold; the sort is stable, as the grid's is.
  std::vector<std::vector<QTableWidgetItem*>> righe;
  for (int r = 0; r < MSFLStatistiche_->rowCount(); ++r) {
    std::vector<QTableWidgetItem*> riga;
    for (int c = 0; c < kColonne; ++c) riga.push_back(MSFLStatistiche_->takeItem(r, c));
    righe.push_back(std::move(riga));
  }
  auto chiave = [k](const std::vector<QTableWidgetItem*>& r) {
    return r[static_cast<size_t>(k)] ? r[static_cast<size_t>(k)]->data(Qt::UserRole).toDouble()
                                     : 0.0;
  };
  std::stable_sort(righe.begin(), righe.end(), [&](const auto& a, const auto& b) {
    return discendente ? chiave(a) > chiave(b) : chiave(a) < chiave(b);
  });
  for (int r = 0; r < static_cast<int>(righe.size()); ++r)
    for (int c = 0; c < kColonne; ++c)
      MSFLStatistiche_->setItem(r, c, righe[static_cast<size_t>(r)][static_cast<size_t>(c)]);
  if (MSFLStatistiche_->rowCount() > 0)
    MSFLStatistiche_->setCurrentCell(0, std::min(indice, kColonne - 1));
}

bool InsCondizione::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFLStatistiche_->viewport() && e->type() == QEvent::MouseMove &&
      MSFLStatistiche_->isEnabled()) {
    editori::CellaSottoIlPuntatore(MSFLStatistiche_, *static_cast<QMouseEvent*>(e));
    return false;
  }
  if (o == MSFLStatistiche_ && e->type() == QEvent::KeyRelease) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
      AzioneRiga();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void InsCondizione::Progresso(std::int64_t fatto, std::int64_t totale) {
  FramSviluppo_->Progresso(fatto, totale);
}

void InsCondizione::Cedi() { QCoreApplication::processEvents(); }

void InsCondizione::closeEvent(QCloseEvent* e) {
  if (s_.esecuzione.CalcoloInCorso != 0) {
    e->ignore();
    return;
  }
  MemorizzaPosizione(*this, s_, kPosizione);
  e->accept();
}

}  // namespace zef
