#pragma once
// "Apri sistemi colonnari:": picks a saved system with its columns, or (when SorgenteColonne
// reads "PicchettoPiu" as it opens) a saved box of condition 143, and hands the choice back in
// SorgenteColonne; it can also delete the listed files.
#include "gui/systems/ElencoFile.h"

namespace zef {

inline constexpr const char* kSorgentePicchetto = "PicchettoPiu";

class GestioneUnione : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestioneUnione(Stato& s, QWidget* parent = nullptr);

  bool ModoPicchetto() const { return picchetto_; }

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 private:
  void Elenca();

  Stato& s_;
  bool picchetto_ = false;
};

// Shows the picker modally; SorgenteColonne holds the answer afterwards.
void MostraGestioneUnione(Stato& s, QWidget* parent);

}  // namespace zef
