#include "gui/systems/ElencoFile.h"

#include <QTableWidget>
#include <algorithm>

namespace zef {

bool TogliRigaElenco(QTableWidget& g, bool& inAggiornamento) {
  const int riga = g.currentRow();
  if (g.rowCount() > 1) {
    inAggiornamento = true;
    g.removeRow(riga);
    inAggiornamento = false;
    g.setCurrentCell(std::min(riga, g.rowCount() - 1), 1);
    return true;
  }
  for (int c = 0; c < g.columnCount(); ++c)
    if (auto* it = g.item(riga, c)) it->setText(QString());
  return false;
}

}  // namespace zef
