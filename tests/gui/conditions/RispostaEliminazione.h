#pragma once
// "Elimina Colonne:" answered with the run n..m and "OK", as the filter-column window's and the
// AND/OR box window's tests both drive it.
#include <QLineEdit>
#include <QPushButton>

#include "gui/Controlli.h"
#include "gui/conditions/editors/filter/ColonneFiltroElimona.h"

namespace zef::test {

inline std::shared_ptr<std::vector<PassoModale>> RispondiEliminazione(int n, int m) {
  return RispondiModali({{QStringLiteral("ColonneFiltroElimona"), [n, m](QWidget* d) {
                            auto* e = static_cast<ColonneFiltroElimona*>(d);
                            e->TextColUsc[0]->setText(QString::number(n));
                            e->TextColUsc[1]->setText(QString::number(m));
                            e->Command1[0]->click();
                          }}});
}

}  // namespace zef::test
