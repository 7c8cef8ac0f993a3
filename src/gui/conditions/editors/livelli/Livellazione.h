#pragma once
// "Imposta livelli:": per recovery level the least and greatest number of recovery passes a
// column may have, and up to 40 mixed-level groups bounded together. The rules live in
// core/conditions/core/TabelleLivelli; the window shows and edits them.
#include "core/conditions/core/TabelleLivelli.h"
#include "gui/conditions/editors/CorniceEditor.h"

class QTableWidget;
class QTableWidgetItem;

namespace zef {

class FramSviluppo;

class Livellazione : public CorniceEditor {
  Q_OBJECT
 public:
  explicit Livellazione(Stato& s, QWidget* parent = nullptr);

  void Progresso(std::int64_t fatto, std::int64_t totale) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void RiempiGriglie();
  void MostraGruppo(int g);
  void Registra(QTableWidget* griglia, QTableWidgetItem* it);
  void CambiaMembroGruppo(int riga, int colonna);
  void RicalcolaSeCambiato();

  ConteggioLivelli inseriti_{};
  QTableWidget* MSFLivello_;
  QTableWidget* MSFLiv2_;
  FramSviluppo* FramSviluppo_;
  bool riempiendo_ = false;
};

}  // namespace zef
