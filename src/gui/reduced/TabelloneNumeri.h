#pragma once
// The number boards of the reduced-system windows: a grid of righe x colonne cells numbered row
// by row from 1 up to `ultimo` (later cells stay empty), centred, of fixed size, whose mouse
// releases and keys go to `filtro`.
#include <QString>
#include <Qt>
#include <functional>

class QObject;
class QTableWidget;
class QWidget;

namespace zef::gui {

QTableWidget* CreaTabelloneNumeri(QWidget* parent, const QString& nome, int righe, int colonne,
                                  int larghezzaCella, int altezzaCella, int ultimo, QObject* filtro,
                                  bool testoConSegno);

// What a key or a click on a board asks of its number.
enum class SceltaNumero { Gioca, Togli, Fissa, AlternaGioca, AlternaFissa };

// What the keys that choose nothing do: move to the next cell, go on to the board (its own
// arrows and search), or go on only when they bring no text.
enum class AltriTasti { Avanzano, Passano, SenzaTestoPassano };

// Where the windows' boards differ; the defaults are the reduced-system windows'.
struct RegoleTabellone {
  // The buttons whose click fixes the number (checked first), and those whose click plays it.
  Qt::MouseButtons clicFissa = Qt::RightButton | Qt::MiddleButton;
  Qt::MouseButtons clicGioca = Qt::AllButtons;
  // "f" fixes the number; else it is a key that chooses nothing.
  bool tastoFissa = true;
  // Whether the current cell moves on after Togli and Gioca, and after Fissa (a window may move
  // it itself).
  bool avanzaDopoSegno = true;
  bool avanzaDopoFissa = true;
  AltriTasti altri = AltriTasti::Avanzano;
};

// The board's own keys and clicks: a mouse release on a cell makes it current and alternates its
// number (fixed with the buttons of clicFissa); on the current cell Backspace, "-" and "c" take the
// number out, space, "+" and "s" play it, "f" fixes it, then the current cell moves to the next,
// the last to the first, as regole say. A board switched off takes no clicks.
void TastiTabellone(QTableWidget* t, std::function<void(int numero, SceltaNumero)> scelta,
                    RegoleTabellone regole = {});

}  // namespace zef::gui
