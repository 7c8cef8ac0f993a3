#pragma once
// "Apri sistemi colonnari:": picks a saved system with its columns, or a saved box of condition
// 143, and answers with the choice; it can also delete the listed files.
#include <optional>
#include <string>

#include "gui/systems/ElencoFile.h"

namespace zef {

// What the picker lists, fixed when it opens.
enum class ElencoUnione { Sistemi, Picchetto };

class GestioneUnione : public FinestraElencoFile {
  Q_OBJECT
 public:
  explicit GestioneUnione(Stato& s, ElencoUnione elenco = ElencoUnione::Sistemi,
                          QWidget* parent = nullptr);

  bool ModoPicchetto() const { return picchetto_; }
  // The file opened: "<name>.cna" for a system, the bare name for a box; none when closed
  // without a choice.
  const std::optional<std::string>& Scelta() const { return scelta_; }

 public slots:
  void CommApri_Click() override;
  void CommGestione_Click() override;

 private:
  void Elenca();

  Stato& s_;
  bool picchetto_ = false;
  std::optional<std::string> scelta_;
};

// Shows the picker modally and answers with its choice.
std::optional<std::string> ScegliGestioneUnione(Stato& s, ElencoUnione elenco, QWidget* parent);

}  // namespace zef
