#pragma once
// "Condizioni uno": 28 count conditions on one grid (odd/even counts and runs, consecutives,
// symmetries, twins, bridges, interruptions, gaps, groups, different decades, consecutives on the
// forecast), each row with its seven values, its activation and seven level lists. Marks and
// levels are edited in place; the activation goes through a copy committed by "OK" and by the
// immediate recalculation.
#include <QComboBox>
#include <array>
#include <optional>

#include "core/development/EditoriSequenze.h"
#include "gui/conditions/editors/FinestraSequenze.h"
#include "gui/conditions/editors/GrigliaCondizione.h"

namespace zef {

class Sequele1 : public FinestraSequenze {
  Q_OBJECT
 public:
  explicit Sequele1(Stato& s, QWidget* parent = nullptr);

 protected:
  void PreparaStatistiche() override;
  bool AltezzaSegueIlPannello() const override { return false; }

 private:
  void RiempiGriglie();
  void CambiaStatoValore();
  void AzzeraLivelloCella(int v, int c);
  void MSFlFines2_KeyPress(int ascii, int modoValori);
  void MSFlFines2_Click();
  void MSFlFines2_MouseMove(int pulsante);
  void MSFlFines2_RowColChange();
  void CombRec_Click(int n, int indice);
  void DopoModifica();
  void CommittaAttivazione();
  bool ControllaRecuperi();
  int Marca(int c, int v);
  void ImpostaMarca(int c, int v, int m);

  GrigliaCondizione* MSFlFines2_ = nullptr;
  std::array<std::array<QComboBox*, 7>, 29> CombRec_{};
  std::array<uint8_t, 29> CopiaAttivazione_{};
  int ModoAzione_ = 0;
  int UltimaRigaValori_ = 0;
  // The measures of the pass, with the forecast as it stood when the pass began.
  std::optional<MisuraSequenze> misura_;
};

// Registers the window in the condition opener and opens it.
void ApriSequele1(Stato& s, QWidget* parent);

}  // namespace zef
