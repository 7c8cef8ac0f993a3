#pragma once
// What the file-manager windows share about their list of files.
#include <initializer_list>

class QTableWidget;
class QWidget;

namespace zef {

// The list MSFGestioneS: one row, no heads, no editing; column widths and row height in twips.
QTableWidget* GrigliaElenco(QWidget* genitore, std::initializer_list<int> larghezze, int altezzaRiga);

// The deleted entry's row leaves the list; the last row is blanked instead, so the list keeps
// one. Answers whether the list still shows an entry (the current cell is then on column 1).
bool TogliRigaElenco(QTableWidget& g, bool& inAggiornamento);

}  // namespace zef
