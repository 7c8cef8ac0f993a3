#pragma once
// "Somma punti uguali:": the equal-points bounds of the AND filter columns. For each value 0..6
// of points and of consecutives, the least ("Minimo") and greatest ("Massimo") number of filter
// columns that may give a developed column exactly that value, beside how many filter columns
// allow the value at all. An unset maximum shows 0. Edits act at once (immediate recalculation
// with code 24); "OK" checks and keeps, "Annulla" puts back; neither marks the conditions.
#include <array>
#include <cstdint>

#include "gui/conditions/editors/CorniceEditor.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zef {

namespace editori {
class AreaSviluppo;
}

class ColonneFiltroUguali : public CorniceEditor {
  Q_OBJECT
 public:
  // attivazione: the filter columns in play for the immediate recalculation as the opening
  // window has them, not as the setting does.
  ColonneFiltroUguali(Stato& s, std::uint8_t attivazione, QWidget* parent = nullptr);

  // [kind 0 points, 1 consecutives][value]: TexPicche/TexPiccheTre, TexPiccheDue/TexPiccheQua.
  std::array<std::array<QLineEdit*, 7>, 2> Minimo{};
  std::array<std::array<QLineEdit*, 7>, 2> Massimo{};
  std::array<std::array<QLabel*, 7>, 2> Consentite{};  // LabIn2 / LabCon2
  std::array<QPushButton*, 4> Command1{};              // 0 "OK", 1 "Annulla", 2 and 3 clear
  editori::AreaSviluppo* FramSviluppo = nullptr;

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Campo_Edited(int tipo, int valore, bool massimo);
  void Azzera(int tipo);
  void Mostra();
  void RicalcoloImmediatoUguali();

  std::uint8_t attivazione_;
};

// Sets the filter-column window's dialogs: delete a run, substitute a number, equal points.
void RegistraDialoghiColonneFiltro();

}  // namespace zef
