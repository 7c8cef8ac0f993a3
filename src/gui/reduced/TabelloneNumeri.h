#pragma once
// The number boards of the reduced-system windows: a grid of righe x colonne cells numbered row
// by row from 1 up to `ultimo` (later cells stay empty), centred, of fixed size, whose mouse
// releases and keys go to `filtro`.
#include <QString>

class QObject;
class QTableWidget;
class QWidget;

namespace zef::gui {

QTableWidget* CreaTabelloneNumeri(QWidget* parent, const QString& nome, int righe, int colonne,
                                  int larghezzaCella, int altezzaCella, int ultimo, QObject* filtro,
                                  bool testoConSegno);

}  // namespace zef::gui
