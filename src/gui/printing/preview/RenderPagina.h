#pragma once
// The one renderer of recorded pages: it converts the page's user units to device pixels itself,
// so that the screen preview, an image and the printer show the same page.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include "core/printing/RegistratorePagine.h"

class QPainter;

namespace zef::gui {

// The font that stands in for a face name of the recorded page ("Courier New" -> "Liberation
// Mono").
QString FontSostitutivo(const std::string& nome);
// 0x00BBGGRR as a colour.
QColor ColoreBgr(std::uint32_t c);

// The substitute font of a face name whose cell (ascent + descent) is that many pixels high.
QFont FontCella(const std::string& nome, double cella, bool grassetto, bool corsivo);
// The recorder's font measure (average width, height, leading) on the substitute fonts.
MetricaFont MisuraFontCella(const DescrizioneFont& d);
// The recorder's text measure: the width of a text in the substitute font, in pixels.
double MisuraTestoCella(const DescrizioneFont& d, const std::string& testo);

// Plays a page onto area, the printable page of altezzaMm millimetres' height stretched over it.
// The printer copy also follows the position setters that move only the printer's position.
void DisegnaPagina(QPainter& p, const QRectF& area, double altezzaMm,
                   const PaginaRegistrata& pagina, bool copiaStampante = false);

// A page as an image of the given width (the height follows the page's proportions); white paper.
QImage ImmaginePagina(const RegistratorePagine& doc, std::int32_t pagina, int larghezzaPixel,
                      bool copiaStampante = false);

}  // namespace zef::gui
