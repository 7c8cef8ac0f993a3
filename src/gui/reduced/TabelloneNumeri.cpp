#include "gui/reduced/TabelloneNumeri.h"

#include <QTableWidget>

#include "gui/systems/ElencoFile.h"

namespace zef::gui {

QTableWidget* CreaTabelloneNumeri(QWidget* parent, const QString& nome, int righe, int colonne,
                                  int larghezzaCella, int altezzaCella, int ultimo, QObject* filtro,
                                  bool testoConSegno) {
  auto* t = GrigliaElenco(parent, {.nome = nome, .righe = righe, .colonne = colonne});
  t->setFocusPolicy(Qt::StrongFocus);
  for (int r = 0; r < righe; ++r) {
    t->setRowHeight(r, altezzaCella);
    for (int c = 0; c < colonne; ++c) {
      t->setColumnWidth(c, larghezzaCella);
      const int n = r * colonne + c + 1;
      auto* it = new QTableWidgetItem(
          n > ultimo ? QString()
                     : (testoConSegno ? QStringLiteral(" %1") : QStringLiteral("%1")).arg(n));
      it->setTextAlignment(Qt::AlignCenter);
      t->setItem(r, c, it);
    }
  }
  t->setFixedSize(colonne * larghezzaCella + 4, righe * altezzaCella + 4);
  if (filtro) {
    t->viewport()->installEventFilter(filtro);
    t->installEventFilter(filtro);
  }
  return t;
}

}  // namespace zef::gui
