#pragma once
// The toolbar's customise dialog: the buttons in their order, each ticked when shown; moved by
// drag or by the two move buttons, "Ripristina" gives back the first layout.
#include <QDialog>
#include <vector>

#include "gui/shell/BarraStrumenti.h"

class QListWidget;
class QPushButton;

namespace zef {

class PersonalizzaBarra : public QDialog {
  Q_OBJECT
 public:
  PersonalizzaBarra(const std::vector<ElementoBarra>& disposizione, QWidget* parent = nullptr);

  // The arrangement as the list shows it now.
  std::vector<ElementoBarra> Disposizione() const;

  QListWidget* Elenco = nullptr;
  QPushButton* Su = nullptr;
  QPushButton* Giu = nullptr;
  QPushButton* Ripristina = nullptr;

 public slots:
  void Sposta(int passo);
  void RipristinaIniziale();

 private:
  void Riempi(const std::vector<ElementoBarra>& d);
};

}  // namespace zef
