#include "gui/systems/ElencoFile.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "gui/platform/Shell.h"

namespace zef {

QTableWidget* GrigliaElenco(QWidget* genitore, std::initializer_list<int> larghezze, int altezzaRiga) {
  auto* g = new QTableWidget(1, static_cast<int>(larghezze.size()), genitore);
  g->setObjectName(QStringLiteral("MSFGestioneS"));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  int c = 0;
  for (int l : larghezze) g->setColumnWidth(c++, Pixel(l));
  g->verticalHeader()->setDefaultSectionSize(Pixel(altezzaRiga));
  return g;
}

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
