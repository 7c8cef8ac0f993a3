#pragma once
// "Debug della colonna Vincente.!": the user marks six numbers on a 7 x 7 board and reads, in a
// list of 90 rows, the value each condition measure takes on them. The marked numbers are kept in
// their file between openings; the list can be saved as text and printed on one sheet.
#include <QDialog>
#include <array>
#include <functional>

#include "core/conditions/analysis/diagnostics/debug/ColonnaDebug.h"

class QPushButton;
class QTableWidget;

namespace zef {

struct Stato;

namespace gui {
class cPrinterPreview;
}

// Registers the window with the condition opener ("Debug" of the conditions menu and grid).
void RegistraDebuGG();

class DebuGG : public QDialog {
  Q_OBJECT
 public:
  void done(int r) override;

  explicit DebuGG(Stato& s, QWidget* parent = nullptr);

  QTableWidget* MSFSpoglio;  // the board
  QTableWidget* MSFLink1;    // the list
  std::array<QPushButton*, 4> SpoglioVai{};

  // How the next board action treats the current cell: 0 toggle, 1 choose, 2 unchoose.
  int ModoTastoDebug = 0;
  const NumeriDebug& Numeri() const { return NumeriDebug_; }
  const std::array<int32_t, 91>& RitardiDebug() const { return RitardiDebug_; }

  void SegnaNumeroDebug();
  // A key on the board, by its character code.
  void MSFSpoglio_KeyPress(int codice);
  void SpoglioVai_Click(int indice);
  void EsportaDebugTesto();
  void StampaFoglioDebug();

  // Sends the recorded sheet to the printer; tests replace it.
  std::function<bool(gui::cPrinterPreview&)> InviaStampa;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void NomiCondizioniDebug();
  void ValoriCondizioniDebug();
  void ColoraTabelloneDebug();
  void Dipingi(int n);
  void AbilitaUscite(bool abilita);
  void SvuotaLista();
  TestiDebug Colonna(int c) const;

  Stato& s_;
  NumeriDebug NumeriDebug_{};
  std::array<int32_t, 91> RitardiDebug_{};
};

}  // namespace zef
