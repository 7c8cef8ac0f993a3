#pragma once
// What the receipt windows share: the decorative picture of a category with the personal text
// of each picture (category list, picture numbers, the picture fitted in its box, the settings
// files of the category), and the palette of 40 colours.
#include <QObject>
#include <functional>
#include <string>

#include "core/printing/DecoroCedolina.h"

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QWidget;

namespace zef {
struct Stato;
}

namespace zef::gui {

class ImmaginiCedolina : public QObject {
  Q_OBJECT
 public:
  // The controls are children of the given parents; the picture is centred on centroX (twips of
  // its parent) with its top at alto.
  ImmaginiCedolina(Stato& stato, QWidget* finestra, QWidget* ricevuta, LimitiImmagine limiti,
                   int centroX, int alto, int lunghezzaTesto);

  QListWidget* List3 = nullptr;   // the categories, one line high
  QComboBox* CombFoto = nullptr;  // the picture numbers
  QLabel* ImagCheVoglio = nullptr;
  QLineEdit* TexScritta = nullptr;  // the personal text of the picture shown

  std::string categoria;  // empty: the pictures of "immagini" itself
  ImpostaCartellaCedolina imposta;
  int ImmagineCorrente = 0;

  // Fills the category list and selects the category of "immagini/cartella.txt" without
  // reading its settings; the first category when none is chosen and "immagini" itself holds
  // no picture.
  void ElencaCategorie();
  // Reads the settings of the current category (texts and names first cleared when nuova).
  void LeggiImposta(bool nuova);
  // Lists the pictures of the category ("0" alone when it has none) and shows picture 0.
  void ElencaImmagini();
  // Shows picture i (the combo follows); an index outside the list shows picture 0.
  void Mostra(int i);
  // Writes the category's settings and the current category.
  void Salva();
  // The category selected in the list becomes the current one (its settings read afresh).
  void PrendiCategoriaSelezionata();

 signals:
  // A key or mouse release on the category list: the window saves, changes and chooses.
  void CategoriaRilasciata();
  // The user picked a picture number.
  void ImmagineScelta(int indice);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MostraImmagine();
  Stato& stato_;
  LimitiImmagine limiti_;
  int centroX_, alto_;
};

// The receipts' fonts (design names through their stand-ins) and control colours (blue-green-red).
QFont FontCedolina(const char* nome, double punti, bool grassetto);
void ColoreTestoCedolina(QWidget* w, std::uint32_t bgr);
void ColoreSfondoCedolina(QWidget* w, std::uint32_t bgr);

// The palette grid "MSFlexColore": 8 rows of 5 colours (kTavolozzaColori unless given), 340 x 300
// twips a cell, no headers, no selection.
QTableWidget* TavolozzaColori(
    QWidget* genitore,
    const std::array<std::array<std::uint32_t, 5>, 8>& colori = kTavolozzaColori);

// Prints the window as one picture with its top left corner at (x, y) millimetres through the
// command recorder: into its preview, or straight to the printer. comandi(false) hides the
// editing controls before the snapshot, comandi(true) shows them again; meanwhile
// SistemaInStampa keeps the window from closing. With ricevuta the picture is that part of the
// window alone, without the margin its buttons stand in. True when the recorder's job was printed.
bool StampaRicevuta(Stato& s, QWidget& finestra, float x, float y, bool anteprima,
                    const std::function<void(bool visibili)>& comandi, QWidget* ricevuta = nullptr);

}  // namespace zef::gui
