#pragma once
// The main window's toolbar `Bar`: 25 positions showing commands of the registry by their keys,
// and the user's own arrangement of the buttons.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QToolBar>
#include <array>
#include <functional>
#include <vector>

#include "gui/platform/ChiaviComandi.h"

class QAction;
class QStyleOptionToolBar;

namespace zef {

struct Stato;
class KVZZefiranto;

// The command key at each position 1..25 as first laid out (element 0 unused): other windows
// refer to the buttons by these numbers.
extern const std::array<ChiaveComando, 26> kVociBarra;
// The name a position shows in the customise lists: its tooltip without the blanks.
QString NomeInBarra(int indice);

// One element of an arrangement: the original position and whether it is shown.
struct ElementoBarra {
  int indice = 0;
  bool visibile = true;
  bool operator==(const ElementoBarra&) const = default;
};

class BarraStrumenti : public QToolBar {
  Q_OBJECT
 public:
  static constexpr int NumeroPulsanti = 25;

  explicit BarraStrumenti(KVZZefiranto& principale);

  // The button at its original position 1..25 (separators too); nullptr out of range.
  QAction* Pulsante(int indice) const;
  QAction* Pulsante(const QString& chiave) const;

  // After the user rearranged the buttons: the layout goes to the program's settings.
  void Bar_Change();

  // The whole bar is off during a run; each button follows its command.
  void Aggiorna();

  // The arrangement shown now, and a new one (positions out of range or repeated are dropped,
  // missing ones are appended hidden).
  std::vector<ElementoBarra> Disposizione() const;
  void Disponi(const std::vector<ElementoBarra>& disposizione);
  // The arrangement as one line of text ("Nuovo,Apri,!Salva,|,..."): "!" hidden, "|" separator.
  static QString TestoDisposizione(const std::vector<ElementoBarra>& d);
  // The file and the names under which Bar_Change keeps the layout.
  QString FileImpostazioni() const;
  static constexpr const char* kGruppo = "Quelvokvz";
  static constexpr const char* kValore = "BarraStrumenti";

  // The customise dialog; tests replace how it is shown.
  void Personalizza();
  std::function<bool(std::vector<ElementoBarra>&)> MostraPersonalizza;

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Bar_MouseMove();

  // The style's background as last drawn, one for each size, palette and state met.
  struct Sfondo {
    QString chiave;
    QPixmap immagine;
  };
  std::vector<Sfondo> sfondi_;
  const QPixmap& SfondoPer(const QStyleOptionToolBar& opzione);

  KVZZefiranto& p_;
  std::array<QAction*, NumeroPulsanti + 1> pulsanti_{};
  std::vector<ElementoBarra> disposizione_;
};

// Picture of a toolbar button, drawn for its key.
QIcon IconaBarra(const QString& chiave);

}  // namespace zef
