// The spoglio panel of the bank window: the draw's register, its drawn numbers and the scores.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/base/Avvisi.h"
#include "core/base/FileTesto.h"
#include "core/printing/ImpostazioniStampa.h"
#include "core/retailer/bank/SpoglioBanco.h"
#include "core/state/Stato.h"
#include "gui/platform/Twip.h"
#include "gui/reduced/TabelloneNumeri.h"
#include "gui/retailer/bank/StampaSingola.h"
#include "gui/systems/ElencoFile.h"

namespace zef::gui {

namespace {

const QColor kRosso(255, 0, 0), kGiallo(255, 255, 0), kGrigio(159, 159, 159), kNero(0, 0, 0),
    kBianco(255, 255, 255);

QString N(std::int64_t v) { return QString::number(v); }

// The per-system grid emptied: the header and 15 empty rows.
void SvuotaRighe(QTableWidget* g) {
  // Dropping to zero rows destroys the old cells, so the 15 rows added next are blank; setting 15
  // directly would keep the previous texts in the rows that remain.
  g->setRowCount(0);
  g->setRowCount(15);
}

// Both fixed-number choices of the board stand for the bonus number here and reach the last
// return.
AzioneEstratto EstrattoDi(SceltaNumero s) {
  switch (s) {
    case SceltaNumero::AlternaGioca:
      return AzioneEstratto::Alterna;
    case SceltaNumero::Gioca:
      return AzioneEstratto::Segna;
    case SceltaNumero::Togli:
      return AzioneEstratto::Togli;
    case SceltaNumero::AlternaFissa:
    case SceltaNumero::Fissa:
      break;
  }
  return AzioneEstratto::Bonus;
}

}  // namespace

void StampaSingola::CostruisciSpoglio() {
  auto* g = new QGridLayout(FramSpoglio);
  MSFlexConcorso = GrigliaElenco(FramSpoglio, {.nome = QStringLiteral("MSFlexConcorso"),
                                               .righe = 200,
                                               .colonne = 1,
                                               .testata = true,
                                               .selezione = QAbstractItemView::SingleSelection});
  MSFlexConcorso->setFixedWidth(Pixel(1700) + 24);
  g->addWidget(MSFlexConcorso, 0, 0, 3, 1);
  auto* numeri = new QGroupBox(QStringLiteral("Numeri Estratti"), FramSpoglio);
  auto* ln = new QVBoxLayout(numeri);
  MSFSpoglio = GrigliaElenco(numeri, {.nome = QStringLiteral("MSFSpoglio"),
                                      .righe = 9,
                                      .colonne = 10,
                                      .selezione = QAbstractItemView::SingleSelection});
  for (int r = 0; r < 9; ++r) {
    MSFSpoglio->setRowHeight(r, 20);
    for (int c = 0; c < 10; ++c) {
      MSFSpoglio->setColumnWidth(c, 28);
      // Ten numbers to a row: row 3, column 4 holds 10 * 3 + 4 + 1 = 35. ColoraNumeriEstratti
      // inverts this formula, so the two must change together.
      auto* it = new QTableWidgetItem(QString::fromStdString(TestoNumeroSenzaCoda(10 * r + c + 1)));
      it->setTextAlignment(Qt::AlignCenter);
      MSFSpoglio->setItem(r, c, it);
    }
  }
  MSFSpoglio->setFixedSize(10 * 28 + 4, 9 * 20 + 4);
  TastiTabellone(
      MSFSpoglio, [this](int n, SceltaNumero scelta) { SegnaEstratto(n, EstrattoDi(scelta)); },
      RegoleBanco(false));  // the bonus number keeps its cell
  ln->addWidget(MSFSpoglio);
  g->addWidget(numeri, 0, 1);
  auto* comandi = new QVBoxLayout;
  SpoglioVai = new QPushButton(QStringLiteral("Inizia spoglio"), FramSpoglio);
  SpoglioVai->setObjectName(QStringLiteral("SpoglioVai"));
  SpoglioVai->setToolTip(QStringLiteral(" Inizia spoglio "));
  comandi->addWidget(SpoglioVai);
  // A label's position is the command number that CommSpoEsci_Click switches on, while the loop's
  // list gives the order on screen, from top to bottom. Empty entries get no button here.
  const char* testi[] = {"", "", "<- &Return ->", "Interrompi", "", "", "&Cancella"};
  for (int i : {3, 6, 2}) {
    auto* b = new QPushButton(QString::fromUtf8(testi[i]), FramSpoglio);
    b->setObjectName(QStringLiteral("CommSpoEsci%1").arg(i));
    CommSpoEsci[static_cast<std::size_t>(i)] = b;
    comandi->addWidget(b);
  }
  CommSpoEsci[2]->setToolTip(QStringLiteral("  Ritorna alla finestra precedente  "));
  CommSpoEsci[3]->setToolTip(QStringLiteral(" Interrompi lo spoglio "));
  comandi->addStretch();
  g->addLayout(comandi, 0, 2);
  auto* titolo = new QHBoxLayout;
  titolo->addWidget(
      new QLabel(QStringLiteral("Vincite sui singoli Sistemi del Concorso N°:"), FramSpoglio));
  Label3 = new QLabel(FramSpoglio);
  Label3->setObjectName(QStringLiteral("Label3"));
  titolo->addWidget(Label3);
  titolo->addStretch();
  g->addLayout(titolo, 0, 3);
  MSFlRisultato = GrigliaElenco(FramSpoglio, {.nome = QStringLiteral("MSFlRisultato"),
                                              .righe = 5,
                                              .testata = true,
                                              .selezione = QAbstractItemView::ExtendedSelection});
  MSFlRisultato->setMinimumHeight(170);
  g->addWidget(MSFlRisultato, 1, 1, 1, 3);
  MSFlexSpogRidotto = GrigliaElenco(FramSpoglio, {.nome = QStringLiteral("MSFlexSpogRidotto"),
                                                  .righe = 15,
                                                  .testata = true,
                                                  .selezione = QAbstractItemView::SingleSelection});
  g->addWidget(MSFlexSpogRidotto, 2, 1, 1, 3);
  g->setColumnStretch(3, 1);
  g->setRowStretch(2, 1);

  for (std::size_t i = 0; i < CommSpoEsci.size(); ++i)
    if (CommSpoEsci[i])
      connect(CommSpoEsci[i], &QPushButton::clicked, this,
              [this, i] { CommSpoEsci_Click(static_cast<int>(i)); });
  connect(SpoglioVai, &QPushButton::clicked, this, &StampaSingola::SpoglioVai_Click);
  // Grid rows count from 0 and contests from 1. When no cell is current the signal carries row -1,
  // which becomes 0 and is turned away by the range check.
  connect(MSFlexConcorso, &QTableWidget::currentCellChanged, this,
          [this](int r, int, int, int) { MSFlexConcorso_Click(r + 1); });
}

void StampaSingola::ColoraNumeriEstratti() {
  const auto& e = s_.spoglio.NumeriEstratti;
  for (int n = 1; n <= 90; ++n) {
    // Number 35 gives 34 / 10 = row 3 and 34 % 10 = column 4.
    QTableWidgetItem* it = MSFSpoglio->item((n - 1) / 10, (n - 1) % 10);
    const int m = e[static_cast<std::size_t>(n)];
    // The draw wins over the forecast: mark 1 or 2 gives red or yellow even when pronostico_ also
    // holds the number, and grey shows only where there is neither mark.
    const QColor c = m == 1                                         ? kRosso
                     : m == 2                                       ? kGiallo
                     : pronostico_[static_cast<std::size_t>(n)] > 0 ? kGrigio
                                                                    : kNero;
    it->setBackground(c);
    // White figures on the black cells, so that every number stays readable.
    it->setForeground(c == kNero ? kBianco : kNero);
  }
}

// SegnaEstrattoBanco changes the state and the board is then redrawn from it, so the cells show
// what was actually recorded instead of assuming that the key or click took effect.
void StampaSingola::SegnaEstratto(int numero, AzioneEstratto a) {
  SegnaEstrattoBanco(s_, numero, a);
  const int r = MSFSpoglio->currentRow(), c = MSFSpoglio->currentColumn();
  ColoraNumeriEstratti();
  MSFSpoglio->setCurrentCell(r, c);
}

// Makes a contest the panel's current one. It refuses during a run, because the run's callback
// processes events and concorsoSpoglio_ must stay the contest being examined.
void StampaSingola::MSFlexConcorso_Click(int riga) {
  if (riga < 1 || riga > 200 || spoglioInCorso_) return;
  concorsoSpoglio_ = riga;
  LeggiNumeroProgressivo(s_, concorsoSpoglio_);
  FramSpoglio->setTitle(QStringLiteral("Spoglio:    Concorso N°") + QString::number(riga));
  Label3->setText(QString::fromStdString(TestoNumeroSenzaCoda(riga)));
  // Each group k from 1 to 5 goes to grid row k - 1. Systems and amounts come from the register at
  // once, while the columns from kColonnaTotali on hold results of a run and go back to " 0".
  const RiepilogoRegistro r = ContaRegistro(s_, concorsoSpoglio_);
  for (int k = 1; k <= 5; ++k) {
    Cella(MSFlRisultato, k - 1, 1, N(r.sistemi[static_cast<std::size_t>(k)]));
    Cella(MSFlRisultato, k - 1, 2,
          QString::fromStdString(TestoEuro(r.centesimi[static_cast<std::size_t>(k)])));
    for (int c = kColonnaTotali; c < MSFlRisultato->columnCount(); ++c)
      Cella(MSFlRisultato, k - 1, c, QStringLiteral(" 0"));
  }
  SvuotaRighe(MSFlexSpogRidotto);
}

// Runs on the interface thread: it locks the controls, lets SpoglioConcorso work while its
// callback keeps the window alive, fills both result grids and releases the controls.
void StampaSingola::SpoglioVai_Click() {
  if (spoglioInCorso_) return;
  // Set before anything can process events: a second start, or a change of contest, delivered from
  // inside the callback then returns at once.
  spoglioInCorso_ = true;
  SpoglioVai->setEnabled(false);
  MSFSpoglio->setEnabled(false);
  MSFlexConcorso->setEnabled(false);
  CommSpoEsci[2]->setEnabled(false);
  CommSpoEsci[3]->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Leaving the panel with Return sets this flag to 1. Without the reset, the next run would be
  // told to stop at its first callback.
  s_.stampa.corsa.StampaAnnullata = 0;
  SvuotaRighe(MSFlexSpogRidotto);
  for (int k = 0; k < 5; ++k)
    for (int c = kColonnaTotali; c < MSFlRisultato->columnCount(); ++c)
      Cella(MSFlRisultato, k, c, QStringLiteral(" 0"));
  const auto& e = s_.spoglio.NumeriEstratti;
  // A click on Interrompi is delivered only because events are processed here; it sets
  // StampaAnnullata, which the callback then returns as the request to stop.
  const EsitoSpoglioBanco r = SpoglioConcorso(s_, concorsoSpoglio_, e, e[0], [this] {
    QApplication::processEvents();
    return s_.stampa.corsa.StampaAnnullata == 1;
  });
  // At least 15 rows, otherwise one blank row after the last system: 3 systems give 15 rows, 20
  // give 21.
  MSFlexSpogRidotto->setRowCount(std::max<int>(15, static_cast<int>(r.righe.size()) + 1));
  for (std::size_t k = 0; k < r.righe.size(); ++k) {
    const RigaSpoglioBanco& x = r.righe[k];
    const std::array<QString, kTabellaSpoglioBanco.size()> celle = {
        QString::fromStdString(x.etichetta),
        N(x.numeri),
        QString::fromStdString(x.garanziaFisse),
        N(x.combinazioni),
        N(x.punti[6]),
        N(x.punti5Piu),
        N(x.punti[5]),
        N(x.punti[4]),
        N(x.punti[3]),
        QString::fromStdString(x.data),
        QString::fromStdString(x.ora),
        QString::fromStdString(x.nome)};
    for (int c = 0; c < MSFlexSpogRidotto->columnCount(); ++c)
      Cella(MSFlexSpogRidotto, static_cast<int>(k), c, celle[static_cast<std::size_t>(c)]);
  }
  // A column widens to its longest entry ("02:41:07", a long name), never below its set width.
  for (int c = 0; c < MSFlexSpogRidotto->columnCount(); ++c) {
    // The starting width is the one left by the previous run, so a column widened once does not
    // shrink again when a later contest has shorter entries.
    const int larga = MSFlexSpogRidotto->columnWidth(c);
    MSFlexSpogRidotto->resizeColumnToContents(c);
    if (MSFlexSpogRidotto->columnWidth(c) < larga) MSFlexSpogRidotto->setColumnWidth(c, larga);
  }
  RegistroIntero();
  // Group 5 is written whenever the result is marked as read, whatever the rows contain. Groups 1
  // to 4 need a row that belongs to them, by GruppoDelTipo or by the exact labels "Ridotto" and
  // "Ortogonale".
  for (int g = 1; g <= 5; ++g) {
    if (g == 5 && !r.letto) break;
    // Groups with no system keep " 0".
    const auto& t = r.totali[static_cast<std::size_t>(g)];
    bool presente = g == 5;
    for (const auto& x : r.righe)
      presente = presente || GruppoDelTipo(x.etichetta).riga == g ||
                 (g == 3 && x.etichetta == "Ridotto") || (g == 4 && x.etichetta == "Ortogonale");
    if (!presente) continue;
    for (std::size_t c = 0; c < t.size(); ++c)
      Cella(MSFlRisultato, g - 1, kColonnaTotali + static_cast<int>(c), N(t[c]));
  }
  QApplication::restoreOverrideCursor();
  CommSpoEsci[2]->setEnabled(true);
  s_.stampa.corsa.StampaAnnullata = 0;
  SpoglioVai->setEnabled(true);
  MSFSpoglio->setEnabled(true);
  MSFlexConcorso->setEnabled(true);
  MSFSpoglio->setFocus();
  spoglioInCorso_ = false;
}

void StampaSingola::CommSpoEsci_Click(int indice) {
  switch (indice) {
    // 0 and 7 open the panel and differ only in pannelloRitorno_, which tells command 2 whether to
    // go back to page 1 or page 2.
    case 0:
    case 7:
      ColoraNumeriEstratti();
      pannelloRitorno_ = indice == 0 ? 1 : 2;
      MostraPagina(3);
      // Called directly because the grid gives no signal when its current cell has not changed.
      // With no current row, -1 is raised to 0 and contest 1 is shown.
      MSFlexConcorso_Click(std::max(MSFlexConcorso->currentRow(), 0) + 1);
      setWindowTitle(
          QStringLiteral("Spoglio di tutti i sistemi da banco generati nel Concorso..."));
      MSFSpoglio->setFocus();
      SpoglioVai->setDefault(true);
      break;
    case 1: {
      Avviso a;
      a.codice = 104;
      a.titolo = "Chiudere..?:";
      a.righe[1] = "Chiudere la finestra";
      a.righe[2] = "Schedine da Banco..?";
      if (MostraAvviso(s_, a) != 1) return;
      LeggiNumeroProgressivo(s_, s_.opzioni.NumeroConcorso);
      if (PuoChiudere()) QDialog::reject();
      break;
    }
    case 2:
      LeggiNumeroProgressivo(s_, s_.opzioni.NumeroConcorso);
      MostraPagina(pannelloRitorno_ == 2 ? 2 : 1);
      s_.stampa.corsa.StampaAnnullata = 1;
      setWindowTitle(QStringLiteral("Generazione Schedine per Sistemi da Banco:"));
      StampaGenera->setDefault(true);
      break;
    case 3:
      // Only raises the flag: the run learns of it when SpoglioConcorso next calls back.
      s_.stampa.corsa.StampaAnnullata = 1;
      break;
    case 4:
    case 5:
      for (int n = 1; n <= 90; ++n) pronostico_[static_cast<std::size_t>(n)] = indice == 4 ? 1 : 0;
      MostraPronostico();
      break;
    case 6: {
      // Grid rows are filled in the order of the result, and this 1-based row is also the position
      // given to EliminaSistemaConcorso. Sorting or filtering the grid would break that match.
      const int r = MSFlexSpogRidotto->currentRow() + 1;
      const QTableWidgetItem* it = r >= 1 ? MSFlexSpogRidotto->item(r - 1, 0) : nullptr;
      if (!it || it->text().trimmed().isEmpty()) return;
      // The row turns red while the question is open. Any answer but 1 restores the default brush
      // and deletes nothing.
      for (int c = 1; c < MSFlexSpogRidotto->columnCount(); ++c)
        if (auto* x = MSFlexSpogRidotto->item(r - 1, c)) x->setBackground(kRosso);
      Avviso a;
      a.codice = 103;
      a.titolo = "Eliminazione Sistema = " + it->text().toStdString();
      a.righe[1] = "Cancellare definitivamente il";
      a.righe[2] = "sistema selezionato..  ";
      a.righe[3] = "tipo Sistema ---> " + it->text().toStdString();
      if (MostraAvviso(s_, a) != 1) {
        for (int c = 1; c < MSFlexSpogRidotto->columnCount(); ++c)
          if (auto* x = MSFlexSpogRidotto->item(r - 1, c)) x->setBackground(QBrush());
        return;
      }
      // removeRow destroys the row's items, so the pointer it must not be used from here on; r was
      // taken beforehand.
      MSFlexSpogRidotto->removeRow(r - 1);
      EliminaSistemaConcorso(s_, concorsoSpoglio_, r);
      break;
    }
    default:
      break;
  }
}

}  // namespace zef::gui
