#pragma once
// Pages of a window shown one at a time. The accessibility layer reads a grid cell as shown
// whenever it lies within its grid's rectangle, hidden or not, and a grid on a page never shown
// sits at the window's top corner, over its tabs: a hidden page's grids take no room until the
// page comes back, so that no screen reader aims at their cells.
class QWidget;

namespace zef {

void MostraPaginaAccessibile(QWidget* pagina, bool visibile);

}  // namespace zef
