#pragma once
// "SuperStar:": the pool the extra numbers of a slip are drawn from and how many each slip
// carries. The count follows the grid at once; the pool is kept only with "OK".
#include <QDialog>
#include <array>

#include "core/printing/NumeriExtra.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class ImSuperStar : public QDialog {
  Q_OBJECT
 public:
  explicit ImSuperStar(Stato& stato, QWidget* parent = nullptr);

  QTableWidget* MSFlexGrid3 = nullptr;
  QLineEdit* texNumComp = nullptr;
  QComboBox* CombRec = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QPushButton*, 3> Cancella{};

  const SceltaExtra& Scelta() const { return scelta_; }

 public slots:
  void Cancella_Click(int indice);
  void CombRec_Click();
  void CombRec_LostFocus();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  // The grid action on the current cell (0 recount, 1 choose, 3 remove, 5 toggle).
  void AggiornaCorrente(std::int32_t modo);
  void Colora(std::int32_t n);
  void RiempiElenco();

  Stato& stato_;
  SceltaExtra scelta_;
  bool confermato_ = false;
  Qt::MouseButton ultimoTasto_ = Qt::NoButton;
};

}  // namespace zef::gui
