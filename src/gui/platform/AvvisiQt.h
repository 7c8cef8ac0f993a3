#pragma once
// The program's notices on screen: the notice dialog for Avvisi::Mostra and the platform's
// Yes/No message box for Avvisi::ChiediSiNo. main hands one to the state (stato.avvisi).
#include <QPointer>
#include <QWidget>
#include <string>

#include "core/base/Avvisi.h"

namespace zef::gui {

class AvvisiQt : public zef::Avvisi {
 public:
  explicit AvvisiQt(QWidget* proprietario = nullptr) : proprietario_(proprietario) {}

  // The window the notices open over when no modal window is up (the main window).
  void ImpostaProprietario(QWidget* proprietario) { proprietario_ = proprietario; }

  int Mostra(const zef::Avviso& avviso) override;
  bool ChiediSiNo(const std::string& titolo, const std::string& testo) override;
  void Messaggio(const std::string& titolo, const std::string& testo, int stile) override;

 private:
  QWidget* Proprietario() const;

  QPointer<QWidget> proprietario_;
};

}  // namespace zef::gui
