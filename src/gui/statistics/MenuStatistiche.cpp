#include "gui/statistics/MenuStatistiche.h"

#include "gui/platform/FinestraPrincipale.h"
#include "gui/platform/ImmagineHelp.h"
#include "gui/platform/RegistroComandi.h"
#include "gui/statistics/NumeriSpia.h"
#include "gui/statistics/StatAmbi.h"
#include "gui/statistics/StatAnalisi3.h"
#include "gui/statistics/StatAnalisi4.h"
#include "gui/statistics/StatAnalisi5.h"
#include "gui/statistics/StatRitardatari.h"

namespace zef {

namespace {

// The window exists once: created and shown on first use, brought to the front afterwards.
template <typename T>
T& ApriStatistica(FinestraPrincipale& p) {
  if (T* aperta = p.Finestre().Trova<T>()) {
    aperta->showNormal();
    aperta->raise();
    aperta->activateWindow();
    return *aperta;
  }
  T& w = p.Finestre().Ottieni<T>([&] { return new T(p.stato(), &p); });
  w.show();
  w.raise();
  w.activateWindow();
  return w;
}

template <typename T>
void Collega(FinestraPrincipale& p, ChiaveComando chiave) {
  FinestraPrincipale* pp = &p;
  p.Comandi().Collega(chiave, pp, [pp] { ApriStatistica<T>(*pp); });
}

}  // namespace

void CollegaComandiStatistiche(FinestraPrincipale& principale) {
  FinestraPrincipale* p = &principale;
  p->Comandi().Collega(comando::FrequenzaCicli, p, [p] { ApriStatistica<gui::StatAnalisi3>(*p); });
  Collega<gui::StatAnalisi4>(principale, comando::Frequenza49);
  Collega<gui::StatAnalisi5>(principale, comando::AnalisiSuperStar);
  Collega<gui::StatAmbi>(principale, comando::TuttiGliAmbi);
  Collega<gui::StataaTerni>(principale, comando::TuttiITerni);
  Collega<gui::NumeriSpia>(principale, comando::NumeriSpia);
  Collega<gui::StatRitardatari>(principale, comando::GiochiamoRitardi);
}

}  // namespace zef
