#include "gui/conditions/MenuCondizioni.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <map>
#include <memory>

#include "core/conditions/core/CatalogoCondizioni.h"
#include "core/conditions/core/CondizioniInGioco.h"
#include "core/state/Stato.h"
#include "gui/conditions/ApriCondizione.h"

namespace zef {

namespace {

constexpr int kVoceRitardiVari = 35;
constexpr int kVoceLivello = 44;
constexpr int kSeparatori[] = {40, 43};

// Ticks and enabled states from the state; owned by the menu.
class AggiornaMenu : public QObject {
 public:
  AggiornaMenu(QMenu& menu, Stato& s, std::map<size_t, QAction*> voci)
      : QObject(&menu),
        s_(s),
        voci_(std::move(voci)),
        ascolto_(s.notifiche, [this](std::uint32_t cambi) { Aggiorna(MarcheDaRivedere(cambi)); }) {
    Aggiorna(true);
  }
  void Aggiorna(bool spunte) {
    const auto marche = spunte ? MarcheCondizioniAttive(s_) : std::vector<StatoGruppo>();
    const auto gruppi = GruppiCondizioni();
    for (auto& [i, a] : voci_) {
      if (i < marche.size()) a->setChecked(marche[i].spuntato);
      bool abilitata = EditoreDisponibile(gruppi[i].Editor);
      if (gruppi[i].VoceMenu == kVoceRitardiVari)
        abilitata = abilitata && s_.calcolo.MenuSistemaAbilitati;
      a->setEnabled(abilitata);
    }
  }

 private:
  Stato& s_;
  std::map<size_t, QAction*> voci_;
  Ascolto ascolto_;
};

}  // namespace

void CreaMenuCondizioni(QMenu& menu, Stato& s) {
  const auto gruppi = GruppiCondizioni();
  std::map<int, size_t> perVoce;  // menu index -> group
  for (size_t i = 0; i < gruppi.size(); ++i)
    if (gruppi[i].VoceMenu > 0) perVoce[gruppi[i].VoceMenu] = i;
  std::map<size_t, QAction*> voci;
  for (int voce = 1; voce <= kVoceLivello; ++voce) {
    if (std::find(std::begin(kSeparatori), std::end(kSeparatori), voce) != std::end(kSeparatori)) {
      menu.addSeparator();
      continue;
    }
    auto it = perVoce.find(voce);
    if (it == perVoce.end()) continue;
    const size_t i = it->second;
    const GruppoCondizioni& g = gruppi[i];
    QAction* a = menu.addAction(QString::fromStdString(g.DidascaliaMenu));
    a->setObjectName(QStringLiteral("CondProgramma%1").arg(voce));
    // The tick is a mark, not a switch: a click opens the editor.
    a->setCheckable(true);
    QObject::connect(a, &QAction::triggered, &menu, [&s, &g, &menu, a] {
      a->setChecked(!a->isChecked());
      if (ApriGruppo(s, g, true, &menu) == EsitoFinestra::LivelliChiusi) RiprendiDopoLivelli(s);
    });
    voci[i] = a;
  }
  new AggiornaMenu(menu, s, std::move(voci));
}

}  // namespace zef
