#pragma once
// The small grids of the scheme's output windows: their cells and the preview of a scheme's cells
// sized to a box of the layout.
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace zef {
struct StatoCruciverba;
}

namespace zef::gui {

// The item of a cell, made (centred) when missing.
QTableWidgetItem* CellaGriglia(QTableWidget* g, int r, int c);

// giu rows of altezza / giu twips and lato columns of larghezza / lato twips (nearest twip),
// the grid 70 twips larger.
void DimensionaGrigliaSchema(QTableWidget* g, int giu, int lato, int altezza, int larghezza);
// The preview of the cells: a block dark without a number, a fixed number on yellow, a number
// as its digits; an empty cell shows 0 only with zeroVisibile.
void MostraCelleSchema(QTableWidget* g, const StatoCruciverba& c, int numeriGioco,
                       bool zeroVisibile);

}  // namespace zef::gui
