#pragma once
// The number boards of the reduced-system windows: a grid of righe x colonne cells numbered row
// by row from 1 up to `ultimo` (later cells stay empty), centred, of fixed size, whose mouse
// releases and keys go to `filtro`.
#include <QString>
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

// The board's own keys and clicks, all of them taken: a mouse release on a cell makes it current
// and alternates its number (fixed with the right or middle button); on the current cell
// Backspace, "-" and "c" take the number out, space, "+" and "s" play it, "f" fixes it, and any
// key then moves to the next cell, the last to the first.
void TastiTabellone(QTableWidget* t, std::function<void(int numero, SceltaNumero)> scelta);

}  // namespace zef::gui
