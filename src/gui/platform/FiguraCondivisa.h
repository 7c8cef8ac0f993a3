#pragma once
// Pictures of a widget's frame shared by the widgets that look alike. Drawn through a style sheet
// the style's own picture cache misses at every paint (the sheet hands it a fresh palette): drawn
// once and reused, the paint of a window of many such widgets is a fraction of what it was, pixel
// for pixel the same.
#include <QGroupBox>
#include <QScrollBar>
#include <QString>
#include <functional>

class QPainter;
class QPalette;
class QRegion;
class QStyleOption;
class QWidget;

namespace zef {

// All that a frame drawn for w with option o reads but o's text: the option's state, sub-controls,
// direction and size, the screen's scale, the style, every colour of the palette, the font, the
// sheets that reach w and its "fondo" property, w's name where a sheet names it. Empty where the
// picture cannot be shared (a colour that is not plain).
QString ChiaveAspetto(const QWidget& w, const QStyleOption& o);
// Draws at w's origin what disegna draws on a transparent picture of w's size, kept under chiave;
// with an empty chiave, disegna draws straight on p. For frames the style draws from pictures of
// its own: a frame it scales or antialiases straight on the surface may come out a shade apart.
void DisegnaCondiviso(QPainter& p, const QWidget& w, const QString& chiave,
                      const std::function<void(QPainter&)>& disegna);
// The same for a widget drawn whole over its window's plain background: the picture holds that
// background too, in the surface's own format, and is copied over it, so that a frame the style
// scales is the same pixels as drawn in place (blended onto a transparent picture first it comes
// out a shade apart), over esposta alone (the part of w being painted, in w's coordinates). Drawn
// in place where the background is not plain or the surface is of another kind.
void DisegnaSuFondo(QPainter& p, const QWidget& w, const QRegion& esposta, const QString& chiave,
                    const std::function<void(QPainter&)>& disegna);

// A group box whose frame, scaled from the style's picture at every paint, is drawn once for the
// boxes that look alike.
class RiquadroCondiviso : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A scroll bar drawn whole by the style, kept as a picture for each place of its slider while no
// pointer is over it or holds it.
class BarraCondivisa : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace zef
