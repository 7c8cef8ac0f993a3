#include "gui/statistics/StatAnalisi4.h"

#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "core/archive/StatisticheArchivio.h"
#include "core/state/Stato.h"
#include "gui/statistics/StatEsportaPronostico.h"

namespace zef::gui {

std::vector<std::vector<std::string>> RigheMisure(const std::vector<std::string>& elementi,
                                                  const std::vector<MisureStatistiche>& misure) {
  std::vector<std::vector<std::string>> righe;
  righe.reserve(std::min(elementi.size(), misure.size()));
  for (std::size_t i = 0; i < elementi.size() && i < misure.size(); ++i) {
    const MisureStatistiche& m = misure[i];
    auto& riga = righe.emplace_back();
    riga.reserve(6);
    riga.push_back(elementi[i]);
    riga.push_back(TestoIntero(m.Usciti));
    riga.push_back(TestoDecimale(m.Frequenza));
    riga.push_back(TestoIntero(m.Ritardo));
    riga.push_back(TestoIntero(m.RitardoMassimo));
    riga.push_back(TestoDecimale(m.Ciclo));
  }
  return righe;
}

StatAnalisi4::StatAnalisi4(Stato& s, QWidget* parent)
    : FinestraStatistiche(
          s, parent, QStringLiteral("StatAnalisi4"), QStringLiteral("Frequenza dei 48 Numeri:"),
          {QStringLiteral("Val"), QStringLiteral("Usciti"), QStringLiteral("Frequenza"),
           QStringLiteral("Ritardo"), QStringLiteral("Rit.Max"), QStringLiteral("Ciclo")},
          {750, 850, 950, 950, 950, 720}, 280) {
  ComandiF[1]->setEnabled(true);
  Calcola();
  resize(std::max(507, sizeHint().width()), 490);  // once filled, as StatAmbi
}

void StatAnalisi4::Calcola() {
  std::vector<MisureStatistiche> m = StatisticheNumeri(s_);
  std::vector<std::string> numeri;
  for (std::size_t n = 1; n < m.size(); ++n) numeri.push_back(TestoIntero(static_cast<int>(n)));
  m.erase(m.begin());
  Riempi(RigheMisure(numeri, m), 5);
}

void StatAnalisi4::EsportaInPronostico() { MostraEsportaPronostico(s_, this, Griglia()); }

}  // namespace zef::gui
