#pragma once
// The chart panel of the columns window: the bars, the value and scale labels, the legend, the
// title and the grid lines of the spoglio, the win probability and the number distribution, all
// placed in twips of the window and drawn on one surface over the right-hand area.
#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace zef::gui {

struct BarraVideo {
  int left = 0, top = 0, width = 0, height = 0;  // twips of the window
  QColor colore;
  bool visibile = false;
  QString suggerimento;
};

struct EtichettaVideo {
  int left = 0, top = 0;
  QString testo;
  bool visibile = false;
  int larghezza = 540;  // twips; the text is centred in it (the legend starts at its left)
};

class GraficoVideo : public QWidget {
  Q_OBJECT
 public:
  // origineLeft/Top: the window place (twips) of the widget's corner.
  GraficoVideo(int origineLeft, int origineTop, QWidget* parent);

  std::array<BarraVideo, 8> Picture1;   // classes of the spoglio and of the probability chart
  std::array<BarraVideo, 91> PictNome;  // the number distribution, 1..90
  std::array<EtichettaVideo, 20> Labspoglio;
  EtichettaVideo Labspog;  // the legend under the bars
  QString Titolo;          // InserisciModifica
  struct Linea {
    int x1, y1, x2, y2;
  };
  std::vector<Linea> Linee;
  bool Righello = false;  // the ruler and the numbers under the distribution
  // Where the ruler stands (twips): bar n starts at sinistra + passo * n.
  struct RegolaNumeri {
    double sinistra = 4770, passo = 120, larghezza = 110;
    int alto = 5290;
  } Regola;

  // Clears the drawing surface: lines, ruler, and every bar and label hidden.
  void Pulisci();

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool event(QEvent* e) override;

 private:
  QRect Rettangolo(int left, int top, int width, int height) const;
  int ox_, oy_;
};

}  // namespace zef::gui
