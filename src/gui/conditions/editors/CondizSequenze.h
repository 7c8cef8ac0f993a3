#pragma once
// The consecutive, symmetry, interruption, sequence and forecast-consecutive conditions: one
// family per opening (chosen by CondizioneCorrente), one condition at a time in the value row,
// with its level lists, the activation boxes of the family and " Azzera condizione ". Every edit
// goes to the shared setting at once.
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/development/EditoriSequenze.h"
#include "gui/conditions/editors/FinestraSequenze.h"
#include "gui/conditions/editors/GrigliaCondizione.h"

namespace zef {

class CondizSequenze : public FinestraSequenze {
  Q_OBJECT
 public:
  explicit CondizSequenze(Stato& s, QWidget* parent = nullptr);

  int CondizioneSelezionata() const { return CondizioneSelezionata_; }

 protected:
  void PreparaStatistiche() override;

 private:
  void PreparaElencoCondizioni();
  void MostraIntervalloValori();
  void ColoraRigaValori();
  void SelezionaCondizione();
  void CambiaStatoValore();
  void AzzeraLivelloCella(int v, int c);
  void MSFlCondizione_Click();
  void MSFlCondizione_KeyPress(int ascii, int modoValori);
  void MSFlCondizione_MouseMove(int pulsante);
  void Combos_Click(int v);
  void MSFlexGrid6_SelChange();
  void CheckCol_Click(int k);
  void AzzeraCondizione();
  void DopoModifica();
  bool ControllaRecuperi();
  uint8_t& Marca(int c, int v);
  int32_t& Livello(int c, int v);

  const FamigliaSequenze* famiglia_ = nullptr;
  QTableWidget* MSFlexGrid6_ = nullptr;
  GrigliaCondizione* MSFlCondizione_ = nullptr;
  std::array<QCheckBox*, 4> CheckCol_{};
  std::array<QComboBox*, 7> Combos_{};
  int CondizioneSelezionata_ = 0;
  int PrimaCondizioneFamiglia_ = 0;
  int UltimaRigaFamiglia_ = 0;
  int ValoreMassimo_ = 6;
  int ModoAzione_ = 0;
  bool InAggiornamento_ = false;
  std::vector<int> membri_;
  std::optional<MisuraSequenze> misura_;
};

void ApriCondizSequenze(Stato& s, QWidget* parent);

}  // namespace zef
