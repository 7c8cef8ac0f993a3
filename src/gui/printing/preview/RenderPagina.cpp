#include "gui/printing/preview/RenderPagina.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace zef::gui {

QString FontSostitutivo(const std::string& nome) {
  QString n = QString::fromStdString(nome).trimmed();
  if (n.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Mono");
  if (n.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  if (n.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (n.isEmpty()) return QStringLiteral("Liberation Sans");
  return n;
}

QColor ColoreBgr(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {

struct Contesto {
  double sinistra = 0, alto = 0, destra = 1, basso = 1;
  std::string nomeFont;
  int punti = 10;
  bool grassetto = false, corsivo = false, sottolineato = false, barrato = false;
  int angolo = 0;
  std::uint32_t testo = 0, sfondo = 0xFFFFFF, linea = 0;
  int spessore = 0, stile = 0;
  int allineamento = 0;
  QPointF posizione;  // current position, in device pixels of the target
};

}  // namespace

QFont FontCella(const std::string& nome, double cella, bool grassetto, bool corsivo) {
  QFont f(FontSostitutivo(nome));
  // The size is the cell height of the font, as the printer's fonts measure it.
  cella = std::max(1.0, cella);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(cella))));
  f.setBold(grassetto);
  f.setItalic(corsivo);
  QFontMetricsF m(f);
  const double h = m.ascent() + m.descent();
  if (h > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(cella * cella / h))));
  return f;
}

MetricaFont MisuraFontCella(const DescrizioneFont& d) {
  if (d.altezzaCella <= 0) return {};
  const QFontMetricsF m(FontCella(d.nome, d.altezzaCella, d.grassetto, d.corsivo));
  return {static_cast<std::int32_t>(std::lround(m.averageCharWidth())),
          static_cast<std::int32_t>(std::lround(m.ascent() + m.descent())),
          static_cast<std::int32_t>(std::lround(std::max(0.0, m.leading())))};
}

double MisuraTestoCella(const DescrizioneFont& d, const std::string& testo) {
  if (d.altezzaCella <= 0) return 0;
  const QFontMetricsF m(FontCella(d.nome, d.altezzaCella, d.grassetto, d.corsivo));
  return m.horizontalAdvance(QString::fromStdString(testo));
}

void DisegnaPagina(QPainter& p, const QRectF& area, double altezzaMm,
                   const PaginaRegistrata& pagina, bool copiaStampante) {
  if (area.isEmpty() || altezzaMm <= 0) return;
  Contesto c;
  const double pixelPerMm = area.height() / altezzaMm;
  auto X = [&](double x) {
    return area.left() + (x - c.sinistra) * area.width() / (c.destra - c.sinistra);
  };
  auto Y = [&](double y) { return area.top() + (y - c.alto) * area.height() / (c.basso - c.alto); };
  auto penna = [&] {
    QPen pen(ColoreBgr(c.linea));
    pen.setWidthF(c.spessore <= 0 ? 0.0 : c.spessore);
    pen.setStyle(c.stile == 1   ? Qt::DashLine
                 : c.stile == 2 ? Qt::DotLine
                 : c.stile == 5 ? Qt::NoPen
                                : Qt::SolidLine);
    return pen;
  };
  auto font = [&] {
    QFont f = FontCella(c.nomeFont, c.punti * 25.4 / 72.0 * pixelPerMm, c.grassetto, c.corsivo);
    f.setUnderline(c.sottolineato);
    f.setStrikeOut(c.barrato);
    return f;
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const Operazione& op : pagina) {
    switch (op.tipo) {
      case TipoOperazione::Scala:
        if (op.c != op.a && op.d != op.b) {
          c.sinistra = op.a;
          c.alto = op.b;
          c.destra = op.c;
          c.basso = op.d;
        }
        break;
      case TipoOperazione::NomeFont:
        c.nomeFont = op.testo;
        break;
      case TipoOperazione::DimensioneFont:
        c.punti = op.a;
        break;
      case TipoOperazione::Grassetto:
        c.grassetto = op.a != 0;
        break;
      case TipoOperazione::Corsivo:
        c.corsivo = op.a != 0;
        break;
      case TipoOperazione::Sottolineato:
        c.sottolineato = op.a != 0;
        break;
      case TipoOperazione::Barrato:
        c.barrato = op.a != 0;
        break;
      case TipoOperazione::AngoloFont:
        c.angolo = op.a;
        break;
      case TipoOperazione::ColoreTesto:
        c.testo = op.colore;
        break;
      case TipoOperazione::ColoreSfondo:
        c.sfondo = op.colore;
        break;
      case TipoOperazione::ColoreLinea:
        c.linea = op.colore;
        break;
      case TipoOperazione::SpessoreLinea:
        c.spessore = op.a;
        break;
      case TipoOperazione::StileLinea:
        c.stile = op.a;
        break;
      case TipoOperazione::Testo: {
        const QFont f = font();
        p.setFont(f);
        const QString testo = QString::fromStdString(op.testo);
        const QPointF inizio(X(op.a), Y(op.b));
        p.save();
        p.translate(inizio);
        if (c.angolo != 0) p.rotate(-c.angolo / 10.0);
        QRectF r(0, 0, std::max(1.0, X(op.c) - inizio.x()),
                 std::max(1.0, area.bottom() - inizio.y()));
        int allinea = Qt::AlignTop | Qt::TextDontClip;
        allinea |= (op.e & kTestoCentrato) ? Qt::AlignHCenter : Qt::AlignLeft;
        if (!(op.e & kTestoCentrato)) r.setWidth(1e6);
        const QRectF occupato = p.boundingRect(r, allinea, testo);
        if (op.pieno) p.fillRect(occupato, ColoreBgr(c.sfondo));
        p.setPen(ColoreBgr(c.testo));
        p.drawText(r, allinea, testo);
        p.restore();
        break;
      }
      case TipoOperazione::Rettangolo:
      case TipoOperazione::Ellisse: {
        QRectF r(QPointF(X(op.a), Y(op.b)), QPointF(X(op.c), Y(op.d)));
        r = r.normalized();
        p.setPen(penna());
        if (op.tipo == TipoOperazione::Rettangolo) {
          if (op.pieno) p.fillRect(r, ColoreBgr(op.colore));
          p.setBrush(Qt::NoBrush);
          p.drawRect(r);
        } else {
          p.setBrush(op.pieno ? QBrush(ColoreBgr(op.colore)) : QBrush(Qt::NoBrush));
          p.drawEllipse(r);
        }
        break;
      }
      case TipoOperazione::Linea:
        p.setPen(penna());
        p.drawLine(QPointF(X(op.a), Y(op.b)), QPointF(X(op.c), Y(op.d)));
        c.posizione = QPointF(X(op.c), Y(op.d));
        break;
      case TipoOperazione::Allineamento:
        c.allineamento = op.a;
        break;
      case TipoOperazione::Posizione:
        // The position setters move the printer copy only.
        if (op.e == 0 || copiaStampante) c.posizione = QPointF(X(op.a), Y(op.b));
        break;
      case TipoOperazione::TestoPunto: {
        const QFont f = font();
        p.setFont(f);
        const QFontMetricsF m(f);
        const QString testo = QString::fromStdString(op.testo);
        const bool daPosizione = c.allineamento & kAllineaPosizioneCorrente;
        const QPointF punto = daPosizione ? c.posizione : QPointF(X(op.a), Y(op.b));
        const double w = m.horizontalAdvance(testo);
        const int orizzontale = c.allineamento & kAllineaCentro;
        const int verticale = c.allineamento & kAllineaBaseline;
        const double dx = orizzontale == kAllineaCentro   ? -w / 2
                          : orizzontale == kAllineaDestra ? -w
                                                          : 0;
        const double dy = verticale == kAllineaBaseline ? -m.ascent()
                          : verticale == kAllineaBasso  ? -(m.ascent() + m.descent())
                                                        : 0;
        p.save();
        p.translate(punto);
        if (c.angolo != 0) p.rotate(-c.angolo / 10.0);
        const QRectF cella(dx, dy, w, m.ascent() + m.descent());
        if (op.pieno) p.fillRect(cella, ColoreBgr(c.sfondo));
        p.setPen(ColoreBgr(c.testo));
        p.drawText(QPointF(dx, dy + m.ascent()), testo);
        p.restore();
        if (daPosizione) {
          if (orizzontale == 0)
            c.posizione.rx() += w;
          else if (orizzontale == kAllineaDestra)
            c.posizione.rx() -= w;
        }
        break;
      }
      case TipoOperazione::Immagine: {
        const std::int32_t larghezza = op.e;
        if (larghezza <= 0 || op.testo.size() % 4 != 0) break;
        const size_t pixel = op.testo.size() / 4;
        if (pixel % static_cast<size_t>(larghezza) != 0) break;
        const int altezza = static_cast<int>(pixel / static_cast<size_t>(larghezza));
        QImage img(larghezza, altezza, QImage::Format_RGB32);
        const auto* b = reinterpret_cast<const unsigned char*>(op.testo.data());
        for (int r = 0; r < altezza; ++r)
          for (int k = 0; k < larghezza; ++k, b += 4) img.setPixel(k, r, qRgb(b[0], b[1], b[2]));
        // The picture keeps its size on paper whatever the scale; only its corner follows it.
        const QRectF dove(X(op.a), Y(op.b), op.c / 1000.0 * pixelPerMm, op.d / 1000.0 * pixelPerMm);
        p.drawImage(dove, img);
        break;
      }
    }
  }
  p.restore();
}

QImage ImmaginePagina(const RegistratorePagine& doc, std::int32_t pagina, int larghezzaPixel,
                      bool copiaStampante) {
  auto pg = doc.LeggiPagina(pagina);
  if (!pg || doc.LarghezzaMm() <= 0 || doc.AltezzaMm() <= 0 || larghezzaPixel <= 0) return {};
  const int altezza =
      static_cast<int>(std::lround(larghezzaPixel * doc.AltezzaMm() / doc.LarghezzaMm()));
  QImage img(larghezzaPixel, std::max(1, altezza), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  DisegnaPagina(p, QRectF(0, 0, img.width(), img.height()), doc.AltezzaMm(), *pg, copiaStampante);
  return img;
}

}  // namespace zef::gui
