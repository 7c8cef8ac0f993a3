#pragma once
// "Quote:": divides the cost of the current system (or of the columns the caller hands, the
// crossword's scheme) into shares; the count is the system's QuoteSistema.
#include <QDialog>
#include <array>
#include <cstdint>

#include "core/base/Numeri.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zef {
struct Stato;
}

namespace zef::gui {

class Quote : public QDialog {
  Q_OBJECT
 public:
  // colonne > 0: the cost of that many columns is divided, not the system's in memory.
  explicit Quote(Stato& s, QWidget* parent = nullptr, std::int64_t colonne = 0);

  void CalcolaCostoQuota();
  void CommQuote_Click(int indice);

  QLineEdit* Quotes = nullptr;
  QScrollBar* HScrSequele2 = nullptr;
  std::array<QLabel*, 5> Labba{};
  std::array<QPushButton*, 2> CommQuote{};

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Stato& s_;
  Valuta CostoDaDividere_ = 0;
  bool CaricamentoQuote_ = false;
};

// Opens the dialog modally.
void ApriQuote(Stato& s, QWidget* parent, std::int64_t colonne = 0);

}  // namespace zef::gui
