#pragma once
// The progress box of the level, link, point-box and "Nati stanchi" windows: a bar the engines
// widen as a run advances and "Sistema" followed by the column count.
#include <QFrame>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace zef {

struct Stato;

class FramSviluppo : public QFrame {
 public:
  FramSviluppo(Stato& s, QWidget* parent);
  // Before a run: the bar back to its start.
  void Azzera();
  void Progresso(std::int64_t fatto, std::int64_t totale);
  // "Sistema" and the count of the columns in memory.
  void MostraColonne();

 private:
  Stato& s_;
  QProgressBar* PictCalcolo_;
  QLabel* LabSegno_;
};

}  // namespace zef
