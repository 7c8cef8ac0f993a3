#pragma once
// The value cells of one filter column (MSFColFilRis) and their level lists (CombRec, CombRec2):
// which counts of points (row 0, "Punti") and of consecutives (row 1, "Consecutivi") are
// allowed, allowed under recovery with a level, or not. A click or "R" toggles, Space/"+"/"S"
// allow, Backspace/"-"/"C" refuse (then the cursor moves right), dragging paints with the left
// button (allow) or the right one (refuse); a level makes a value a recovery value, "----"
// refuses it. Used by the filter-column window and its import dialogs.
#include <QWidget>
#include <array>

#include "core/conditions/editors/ElencoColonneFiltro.h"

class QComboBox;
class QTableWidget;

namespace zef {

class ValoriColonnaFiltro : public QWidget {
  Q_OBJECT
 public:
  explicit ValoriColonnaFiltro(QWidget* parent = nullptr, int larghezzaEtichetta = 1050,
                               int larghezzaValore = 710, int altezzaRiga = 380);

  // The marks and levels shown (StatoPunti, StatoConsecutivi and LivelloValore).
  const ColonnaEvidenziata& Valori() const { return v_; }
  void ImpostaValori(const ColonnaEvidenziata& v);
  // Some value allowed, plainly or under recovery.
  bool QualcheValore() const;
  // The row last under the mouse or current: 0 points, 1 consecutives.
  int RigaCorrente() const { return ultimaRiga_; }
  QComboBox* Livello(int tipo, int valore) const;
  // A click on the cell of a value (as the user's click).
  void Clic(int tipo, int valore);

  QTableWidget* MSFColFilRis = nullptr;

 signals:
  // A mark or a level changed (a drag reports once, when the button is released).
  void Cambiato();
  // The mouse passed onto the other row.
  void RigaCambiata(int riga);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  enum Azione { Commuta = 0, Consenti = 1, Rifiuta = 3 };
  void CambiaStatoValore(int tipo, int valore, Azione a);
  void TogliLivelloValore(int tipo, int valore);
  void ImpostaMarca(int tipo, int valore, uint8_t marca);
  void Livello_Click(int tipo, int valore, int indice);

  ColonnaEvidenziata v_;
  std::array<std::array<QComboBox*, 7>, 2> livelli_{};
  bool caricamento_ = false;
  bool trascinato_ = false;
  int ultimaRiga_ = 0;
};

}  // namespace zef
