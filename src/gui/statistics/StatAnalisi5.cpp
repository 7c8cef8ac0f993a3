#include "gui/statistics/StatAnalisi5.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "core/archive/StatisticheArchivio.h"
#include "gui/statistics/StatAnalisi4.h"

namespace zef::gui {

StatAnalisi5::StatAnalisi5(Stato& s, QWidget* parent)
    : FinestraStatistiche(
          s, parent, QStringLiteral("StatAnalisi5"), QStringLiteral("Analisi ZefiroTall"),
          {QStringLiteral("Val"), QStringLiteral("Usciti"), QStringLiteral("Frequenza"),
           QStringLiteral("Ritardo"), QStringLiteral("Rit.Max"), QStringLiteral("Ciclo")},
          {750, 920, 950, 950, 950, 750}, 280) {
  Combos = new QComboBox(this);
  Combos->setObjectName(QStringLiteral("Combos"));
  Combos->addItems({QStringLiteral("ZefiroTall"), QStringLiteral("ZefiroTall 2l")});
  Combos->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(255,192,192); }"));
  ColonnaDestra()->insertWidget(0, Combos);
  connect(Combos, &QComboBox::activated, this, [this] { Combos_Click(); });
  Combos_Click();
  resize(std::max(525, sizeHint().width()), 507);  // once filled, as StatAmbi
}

void StatAnalisi5::Combos_Click() { Calcola(); }

void StatAnalisi5::Calcola() {
  std::vector<MisureStatistiche> m = StatisticheAggiuntivo(s_, Combos->currentIndex() == 1);
  std::vector<std::string> numeri;
  for (std::size_t n = 1; n < m.size(); ++n) numeri.push_back(TestoIntero(static_cast<int>(n)));
  m.erase(m.begin());
  Riempi(RigheMisure(numeri, m), 5);
}

void StatAnalisi5::DopoRicerca() {
  // The search settings leave the bonus number's statistics, and the list says so.
  Combos->setCurrentIndex(0);
  Calcola();
}

TitoloStatistiche StatAnalisi5::Titolo() const {
  return {RapportoStatistiche::Aggiuntivo, Combos->currentIndex()};
}

}  // namespace zef::gui
