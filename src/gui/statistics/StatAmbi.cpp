#include "gui/statistics/StatAmbi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/archive/StatisticheArchivio.h"
#include "core/state/Stato.h"
#include "gui/platform/FiguraCondivisa.h"
#include "gui/statistics/StatAnalisi4.h"

namespace zef::gui {

StatAmbi::StatAmbi(Stato& s, QWidget* parent) : StatAmbi(s, parent, false) {}

StatAmbi::StatAmbi(Stato& s, QWidget* parent, bool terni)
    : FinestraStatistiche(
          s, parent, terni ? QStringLiteral("StataaTerni") : QStringLiteral("StatAmbi"),
          terni ? QStringLiteral("Analisi dei Terni") : QStringLiteral("Analisi degli Ambi"),
          {terni ? QStringLiteral("Terni") : QStringLiteral("Ambi"), QStringLiteral("Usciti"),
           QStringLiteral("Frequenza"), QStringLiteral("Ritardo"), QStringLiteral("Rit Max"),
           QStringLiteral("Ciclo")},
          {800, 920, 950, 950, 950, 650}, 280),
      terni_(terni) {
  Frame1 = new RiquadroCondiviso(QStringLiteral("Imposta Segno"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  QStringList voci;
  if (!terni) voci.append(QStringLiteral("Tutti"));
  const int N = std::clamp(s.gioco.NumeriGioco, 1, 90);
  for (int n = 1; n <= N; ++n)
    voci.append(terni ? QString::number(n) : QString::fromStdString(TestoIntero(n)));
  Combo1->addItems(voci);
  auto* l = new QVBoxLayout(Frame1);
  l->addWidget(Combo1);
  ColonnaDestra()->insertWidget(0, Frame1);
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  Combo1->setCurrentIndex(0);
  Combo1_Click();
  // Sized once filled: a window that grows while it opens comes back off its saved place.
  resize(std::max(539, sizeHint().width()), 507);
}

void StatAmbi::Combo1_Click() {
  NumeroScelto = terni_ ? Combo1->currentIndex() + 1 : Combo1->currentIndex();
  Calcola();
}

void StatAmbi::Calcola() {
  const std::vector<RigaStatistica> r =
      terni_ ? StatisticheTerni(s_, NumeroScelto) : StatisticheAmbi(s_, NumeroScelto);
  std::vector<std::string> etichette;
  std::vector<MisureStatistiche> misure;
  for (const RigaStatistica& x : r) {
    etichette.push_back(x.Etichetta);
    misure.push_back(x.Misure);
  }
  Riempi(RigheMisure(etichette, misure), 5);
}

TitoloStatistiche StatAmbi::Titolo() const {
  TitoloStatistiche t{terni_ ? RapportoStatistiche::Terni : RapportoStatistiche::Ambi};
  t.numeroScelto = NumeroScelto;
  return t;
}

}  // namespace zef::gui
