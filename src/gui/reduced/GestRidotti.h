#pragma once
// "Ridotti Immediati:": lists the built-in reduced systems that fit the window's own forecast,
// and adopts, shows or prints the one selected.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/base/Casuale.h"
#include "core/development/RidottiImmediati.h"
#include "gui/reduced/TabelloneNumeri.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace zef {
class FinestraPrincipale;
}

namespace zef::gui {

class GestRidotti : public QDialog {
  Q_OBJECT
 public:
  explicit GestRidotti(FinestraPrincipale& principale);
  ~GestRidotti() override;

  // Editing the forecast as the board's keys and clicks do: the number, and the mode.
  using Modo = SceltaNumero;
  void CambiaNumero(int numero, Modo m);
  void PronosticoCasuale();
  void CommCanc_Click();
  void CommApri_Click(int indice);
  void ComTabulato_Click(int indice);
  void SelezionaRiga(int riga);

  const PronosticoRidotto& Pronostico() const { return pronostico_; }
  // The window's answer: a system was adopted as the current one ("&Adatta al pronostico").
  bool Adottato() const { return adottato_; }
  // The compatibility key of the forecast ("N10F2"), kept by the window, not in the state.
  const std::string& Chiave() const { return chiave_; }

  QTableWidget* MSFGestioneS = nullptr;
  QTableWidget* MSFlexGrid3 = nullptr;
  QGroupBox* FramePronostico = nullptr;
  QLabel* LabNumCol = nullptr;
  QLabel* LabPrezzo = nullptr;
  QLabel* LabNome = nullptr;
  QLabel* Quotes = nullptr;
  QScrollBar* HScrNome = nullptr;
  QScrollBar* HScrQuoteS = nullptr;
  QLineEdit* texNumComp = nullptr;
  QPushButton* commComputer = nullptr;
  QPushButton* CommCancButton = nullptr;
  std::array<QPushButton*, 3> CommApri{};
  std::array<QPushButton*, 6> ComTabulato{};

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void AggiornaRidotti();
  void MostraRidottoScelto();
  void DisegnaPronostico();
  const VoceRidottoImmediato* Scelta() const;
  bool VerificaCompatibilita();

  FinestraPrincipale& p_;
  Stato& s_;
  PronosticoRidotto pronostico_{};
  std::vector<VoceRidottoImmediato> catalogo_;
  std::vector<int> elenco_;  // catalogue index per list row, -1 for an empty row
  std::string chiave_;
  bool adottato_ = false;
  int compatibili_ = 0;
  bool riempimento_ = false;
  Qt::MouseButton tasto_ = Qt::LeftButton;
  std::array<int, 6> verso_{};
  Casuale caso_;
};

// Shows the window modally; afterwards, when a system was adopted, redraws the forecast.
void ApriRidottiImmediati(FinestraPrincipale& principale);

}  // namespace zef::gui
