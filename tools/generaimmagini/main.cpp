// Draws the pictures the program ships for the receipts and the pyramid slip: a few small
// drawings in each of the sixteen picture categories, written as 8-bit run-length BMP files
// (the formats the slips read are GIF and BMP) under data/utente/immagini/<category>.
// Run by hand: build/test/tools/generaimmagini data/utente
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The drawings are made on a 160 x 120 grid and written at 200 x 150 pixels, near the size the
// receipts give their picture box.
constexpr int kLarghezza = 160, kAltezza = 120;
constexpr double kScala = 1.25;

using Disegno = std::function<void(QPainter&)>;

struct Immagine {
  const char* categoria;
  const char* nome;  // lower case, at most 20 characters with the extension
  Disegno disegna;
};

// The colours every picture is reduced to: flat areas keep long runs, so the files stay small.
const QVector<QRgb>& Tavolozza() {
  static const QVector<QRgb> t = [] {
    QVector<QRgb> v;
    for (const char* c :
         {"#ffffff", "#000000", "#404040", "#808080", "#c0c0c0", "#e8e8e8", "#c62828", "#ef5350",
          "#f8bbd0", "#ad1457", "#6a1b9a", "#ba68c8", "#1565c0", "#42a5f5", "#bbdefb", "#00838f",
          "#4dd0e1", "#2e7d32", "#66bb6a", "#c5e1a5", "#f9a825", "#ffee58", "#fff59d", "#ef6c00",
          "#ffb74d", "#6d4c41", "#a1887f", "#d7ccc8", "#ffe0b2", "#fafafa"})
      v.push_back(QColor(QString::fromLatin1(c)).rgb());
    return v;
  }();
  return t;
}

QColor C(const char* nome) { return QColor(QString::fromLatin1(nome)); }

void Le(std::string& b, std::uint32_t v, int byte) {
  for (int i = 0; i < byte; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An 8-bit BMP with run-length coding (BI_RLE8): runs only, a row end after each row.
std::string Bmp(const QImage& img) {
  std::string dati;
  for (int y = img.height() - 1; y >= 0; --y) {
    const uchar* riga = img.constScanLine(y);
    for (int x = 0; x < img.width();) {
      int n = 1;
      while (x + n < img.width() && n < 255 && riga[x + n] == riga[x]) ++n;
      dati.push_back(static_cast<char>(n));
      dati.push_back(static_cast<char>(riga[x]));
      x += n;
    }
    dati.push_back(0);
    dati.push_back(y == 0 ? 1 : 0);  // end of the picture after the top row
  }
  const auto colori = static_cast<std::uint32_t>(img.colorCount());
  const std::uint32_t inizio = 14 + 40 + colori * 4;
  std::string b = "BM";
  Le(b, inizio + static_cast<std::uint32_t>(dati.size()), 4);
  Le(b, 0, 4);
  Le(b, inizio, 4);
  Le(b, 40, 4);
  Le(b, static_cast<std::uint32_t>(img.width()), 4);
  Le(b, static_cast<std::uint32_t>(img.height()), 4);
  Le(b, 1, 2);
  Le(b, 8, 2);
  Le(b, 1, 4);  // BI_RLE8
  Le(b, static_cast<std::uint32_t>(dati.size()), 4);
  Le(b, 2835, 4);  // 72 dpi
  Le(b, 2835, 4);
  Le(b, colori, 4);
  Le(b, 0, 4);
  for (std::uint32_t i = 0; i < colori; ++i) {
    const QRgb c = img.color(static_cast<int>(i));
    b.push_back(static_cast<char>(qBlue(c)));
    b.push_back(static_cast<char>(qGreen(c)));
    b.push_back(static_cast<char>(qRed(c)));
    b.push_back(0);
  }
  return b + dati;
}

// --- shapes shared by the drawings ---

QPainterPath Cuore(QPointF centro, double r) {
  QPainterPath p;
  const double x = centro.x(), y = centro.y();
  p.moveTo(x, y + r);
  p.cubicTo(x - 1.6 * r, y - 0.1 * r, x - 0.9 * r, y - 1.3 * r, x, y - 0.45 * r);
  p.cubicTo(x + 0.9 * r, y - 1.3 * r, x + 1.6 * r, y - 0.1 * r, x, y + r);
  return p;
}

QPolygonF Stella(QPointF c, double esterno, double interno, int punte = 5, double rotazione = -90) {
  QPolygonF p;
  for (int i = 0; i < 2 * punte; ++i) {
    const double a = qDegreesToRadians(rotazione + i * 180.0 / punte);
    const double r = i % 2 ? interno : esterno;
    p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
  }
  return p;
}

void Tratto(QPainter& p, const QColor& c, double w) {
  p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Scritta(QPainter& p, const QString& t, int y, int punti = 13, const char* colore = "#404040") {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(punti);
  f.setBold(true);
  p.setFont(f);
  p.setPen(C(colore));
  p.drawText(QRectF(0, y, kLarghezza, punti + 6), Qt::AlignHCenter | Qt::AlignTop, t);
}

void Cornice(QPainter& p, const char* colore) {
  Tratto(p, C(colore), 3);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3, 3, kLarghezza - 6, kAltezza - 6), 10, 10);
}

// --- the drawings ---

void Pallone(QPainter& p) {
  Cornice(p, "#2e7d32");
  p.setBrush(C("#66bb6a"));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(8, 88, 144, 24));
  Tratto(p, C("#000000"), 2);
  p.setBrush(C("#ffffff"));
  p.drawEllipse(QPointF(80, 56), 34, 34);
  p.setBrush(C("#000000"));
  p.drawPolygon(Stella(QPointF(80, 56), 12, 12 * 0.809));  // inner points on the sides: a pentagon
  for (int i = 0; i < 5; ++i) {
    const double a = qDegreesToRadians(-90 + i * 72.0);
    const QPointF q(80 + 30 * std::cos(a), 56 + 30 * std::sin(a));
    p.drawLine(QPointF(80 + 12 * std::cos(a), 56 + 12 * std::sin(a)), q);
  }
}

void Porta(QPainter& p) {
  p.setBrush(C("#66bb6a"));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(0, 80, 160, 40));
  Tratto(p, C("#c0c0c0"), 1);
  for (int x = 30; x <= 130; x += 10) p.drawLine(x, 25, x, 85);
  for (int y = 25; y <= 85; y += 10) p.drawLine(30, y, 130, y);
  Tratto(p, C("#ffffff"), 5);
  p.drawLine(28, 88, 28, 22);
  p.drawLine(28, 22, 132, 22);
  p.drawLine(132, 22, 132, 88);
  Tratto(p, C("#000000"), 1.5);
  p.setBrush(C("#ffffff"));
  p.drawEllipse(QPointF(96, 98), 9, 9);
  Scritta(p, QStringLiteral("GOL!"), 40, 22, "#c62828");
}

void Coppa(QPainter& p) {
  Cornice(p, "#f9a825");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#f9a825"));
  QPainterPath calice;
  calice.moveTo(52, 18);
  calice.lineTo(108, 18);
  calice.cubicTo(108, 58, 92, 66, 80, 66);
  calice.cubicTo(68, 66, 52, 58, 52, 18);
  p.drawPath(calice);
  p.drawRect(QRectF(75, 64, 10, 18));
  p.setBrush(C("#6d4c41"));
  p.drawRect(QRectF(60, 82, 40, 14));
  Tratto(p, C("#f9a825"), 5);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(38, 22, 22, 26), 90 * 16, 180 * 16);
  p.drawArc(QRectF(100, 22, 22, 26), 270 * 16, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffee58"));
  p.drawPolygon(Stella(QPointF(80, 36), 10, 4));
  Scritta(p, QStringLiteral("CAMPIONI"), 98, 12, "#6d4c41");
}

void Maschera(QPainter& p) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    static const char* const colori[] = {"#ef5350", "#42a5f5", "#ffee58", "#66bb6a", "#ba68c8"};
    p.setBrush(C(colori[i % 5]));
    p.drawEllipse(QPointF((i * 37) % 150 + 5, (i * 53) % 110 + 5), 2.5, 2.5);
  }
  QPainterPath m;
  m.moveTo(20, 50);
  m.cubicTo(40, 30, 70, 36, 80, 48);
  m.cubicTo(90, 36, 120, 30, 140, 50);
  m.cubicTo(135, 80, 100, 82, 80, 66);
  m.cubicTo(60, 82, 25, 80, 20, 50);
  Tratto(p, C("#6a1b9a"), 2);
  p.setBrush(C("#ba68c8"));
  p.drawPath(m);
  p.setBrush(C("#ffffff"));
  p.drawEllipse(QPointF(55, 56), 12, 8);
  p.drawEllipse(QPointF(105, 56), 12, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffee58"));
  p.drawPolygon(Stella(QPointF(80, 36), 7, 3));
  Tratto(p, C("#6d4c41"), 3);
  p.drawLine(138, 54, 150, 104);
}

void StelleFilanti(QPainter& p) {
  static const char* const colori[] = {"#ef5350", "#42a5f5", "#f9a825", "#66bb6a", "#ba68c8"};
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    Tratto(p, C(colori[i]), 3);
    QPainterPath s;
    s.moveTo(10 + i * 8, 12 + i * 18);
    for (int k = 0; k < 5; ++k)
      s.cubicTo(30 + k * 28 + i * 4, 2 + i * 18, 30 + k * 28 + i * 4, 34 + i * 18,
                44 + k * 28 + i * 4, 14 + i * 18);
    p.drawPath(s);
  }
  Scritta(p, QStringLiteral("Buon Carnevale"), 96, 14, "#6a1b9a");
}

void Torta(QPainter& p) {
  Cornice(p, "#ef5350");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#d7ccc8"));
  p.drawRoundedRect(QRectF(34, 58, 92, 40), 6, 6);
  p.setBrush(C("#f8bbd0"));
  p.drawRoundedRect(QRectF(30, 50, 100, 16), 8, 8);
  p.setBrush(C("#ef5350"));
  for (int x = 44; x <= 116; x += 18) p.drawEllipse(QPointF(x, 78), 4, 4);
  for (int i = 0; i < 5; ++i) {
    const double x = 46 + i * 17;
    p.setBrush(C(i % 2 ? "#42a5f5" : "#ffee58"));
    p.drawRect(QRectF(x - 2.5, 30, 5, 20));
    p.setBrush(C("#ef6c00"));
    p.drawEllipse(QPointF(x, 25), 3, 5);
  }
  p.setBrush(C("#c0c0c0"));
  p.drawRect(QRectF(22, 98, 116, 5));
}

void Palloncini(QPainter& p) {
  static const char* const colori[] = {"#ef5350", "#42a5f5", "#ffee58", "#66bb6a"};
  const QPointF centri[] = {{45, 40}, {80, 30}, {115, 42}, {62, 62}};
  for (int i = 0; i < 4; ++i) {
    Tratto(p, C("#808080"), 1);
    p.drawLine(centri[i] + QPointF(0, 20), QPointF(80, 112));
    Tratto(p, C("#404040"), 1);
    p.setBrush(C(colori[i]));
    p.drawEllipse(centri[i], 16, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(C("#ffffff"));
    p.drawEllipse(centri[i] + QPointF(-6, -8), 3, 5);
  }
  Scritta(p, QStringLiteral("Auguri!"), 84, 16, "#c62828");
}

void Regalo(QPainter& p) {
  Cornice(p, "#1565c0");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#42a5f5"));
  p.drawRect(QRectF(42, 50, 76, 52));
  p.setBrush(C("#1565c0"));
  p.drawRect(QRectF(38, 40, 84, 14));
  p.setBrush(C("#ef5350"));
  p.drawRect(QRectF(74, 40, 12, 62));
  Tratto(p, C("#c62828"), 4);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(56, 22, 24, 18));
  p.drawEllipse(QRectF(80, 22, 24, 18));
}

void Calza(QPainter& p) {
  Cornice(p, "#6d4c41");
  QPainterPath c;
  c.moveTo(62, 16);
  c.lineTo(98, 16);
  c.lineTo(98, 70);
  c.cubicTo(98, 100, 80, 108, 56, 104);
  c.cubicTo(34, 100, 36, 80, 50, 76);
  c.lineTo(62, 68);
  c.closeSubpath();
  Tratto(p, C("#c62828"), 2);
  p.setBrush(C("#ef5350"));
  p.drawPath(c);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffffff"));
  p.drawRect(QRectF(58, 14, 44, 14));
  p.setBrush(C("#ffee58"));
  for (const QPointF q : {QPointF(80, 44), QPointF(72, 64), QPointF(88, 82)})
    p.drawPolygon(Stella(q, 6, 2.5));
  p.setBrush(C("#6d4c41"));
  p.drawEllipse(QPointF(116, 30), 8, 8);
  p.drawEllipse(QPointF(124, 42), 6, 6);
}

void StellaCometa(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#1565c0"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#fff59d"));
  QPainterPath coda;
  coda.moveTo(104, 36);
  coda.cubicTo(70, 50, 40, 80, 8, 112);
  coda.cubicTo(50, 88, 80, 62, 112, 44);
  p.drawPath(coda);
  p.setBrush(C("#ffee58"));
  p.drawPolygon(Stella(QPointF(110, 38), 18, 7));
  p.setBrush(C("#ffffff"));
  for (const QPointF q : {QPointF(20, 20), QPointF(50, 14), QPointF(140, 90), QPointF(70, 30),
                          QPointF(136, 14), QPointF(120, 104)})
    p.drawEllipse(q, 1.5, 1.5);
}

void StellaNatale(QPainter& p) {
  Cornice(p, "#f9a825");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#fff59d"));
  p.drawPolygon(Stella(QPointF(80, 48), 40, 8, 8, -90));
  Tratto(p, C("#ef6c00"), 2);
  p.setBrush(C("#f9a825"));
  p.drawPolygon(Stella(QPointF(80, 48), 30, 13));
  Scritta(p, QStringLiteral("Buon Natale"), 92, 15, "#c62828");
}

void Albero(QPainter& p) {
  Cornice(p, "#2e7d32");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#6d4c41"));
  p.drawRect(QRectF(72, 92, 16, 16));
  p.setBrush(C("#2e7d32"));
  for (int i = 0; i < 3; ++i) {
    const double cima = 18 + i * 22, base = 56 + i * 18, mezza = 26 + i * 10;
    p.drawPolygon(
        QPolygonF({QPointF(80, cima), QPointF(80 + mezza, base), QPointF(80 - mezza, base)}));
  }
  static const char* const colori[] = {"#ef5350", "#ffee58", "#42a5f5", "#ba68c8"};
  const QPointF palline[] = {{70, 48}, {92, 60}, {62, 74}, {98, 84}, {80, 72}, {56, 88}};
  for (int i = 0; i < 6; ++i) {
    p.setBrush(C(colori[i % 4]));
    p.drawEllipse(palline[i], 4, 4);
  }
  p.setBrush(C("#f9a825"));
  p.drawPolygon(Stella(QPointF(80, 16), 9, 4));
}

void Campana(QPainter& p) {
  Cornice(p, "#c62828");
  QPainterPath c;
  c.moveTo(80, 20);
  c.cubicTo(56, 20, 54, 50, 50, 76);
  c.lineTo(40, 88);
  c.lineTo(120, 88);
  c.lineTo(110, 76);
  c.cubicTo(106, 50, 104, 20, 80, 20);
  Tratto(p, C("#ef6c00"), 2);
  p.setBrush(C("#f9a825"));
  p.drawPath(c);
  p.setBrush(C("#ef6c00"));
  p.drawEllipse(QPointF(80, 94), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#2e7d32"));
  p.drawEllipse(QRectF(58, 10, 22, 12));
  p.drawEllipse(QRectF(80, 10, 22, 12));
  p.setBrush(C("#c62828"));
  p.drawEllipse(QPointF(80, 16), 5, 5);
}

void Cuori(QPainter& p) {
  Cornice(p, "#ad1457");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#f8bbd0"));
  p.drawPath(Cuore(QPointF(58, 56), 28));
  p.setBrush(C("#c62828"));
  p.drawPath(Cuore(QPointF(100, 62), 32));
  Tratto(p, C("#f9a825"), 3);
  p.drawLine(22, 92, 138, 28);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#f9a825"));
  p.drawPolygon(QPolygonF({QPointF(142, 26), QPointF(128, 28), QPointF(136, 38)}));
}

void Rosa(QPainter& p) {
  Cornice(p, "#c62828");
  Tratto(p, C("#2e7d32"), 4);
  QPainterPath gambo;
  gambo.moveTo(80, 60);
  gambo.cubicTo(74, 80, 86, 94, 80, 112);
  p.setBrush(Qt::NoBrush);
  p.drawPath(gambo);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#66bb6a"));
  p.drawEllipse(QRectF(82, 80, 24, 10));
  p.drawEllipse(QRectF(54, 90, 24, 10));
  p.setBrush(C("#c62828"));
  p.drawEllipse(QPointF(80, 44), 24, 22);
  Tratto(p, C("#ad1457"), 2);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(66, 30, 28, 26), 0, 300 * 16);
  p.drawArc(QRectF(72, 36, 16, 14), 90 * 16, 300 * 16);
}

void SoleMare(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, 70), C("#bbdefb"));
  p.fillRect(QRectF(0, 70, kLarghezza, 30), C("#1565c0"));
  p.fillRect(QRectF(0, 100, kLarghezza, 20), C("#ffe0b2"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#f9a825"));
  p.drawEllipse(QPointF(120, 30), 16, 16);
  Tratto(p, C("#f9a825"), 2);
  for (int i = 0; i < 12; ++i) {
    const double a = qDegreesToRadians(i * 30.0);
    p.drawLine(QPointF(120 + 20 * std::cos(a), 30 + 20 * std::sin(a)),
               QPointF(120 + 27 * std::cos(a), 30 + 27 * std::sin(a)));
  }
  Tratto(p, C("#42a5f5"), 2);
  for (int x = 8; x < 150; x += 24) p.drawArc(QRectF(x, 78, 16, 8), 0, 180 * 16);
  Tratto(p, C("#404040"), 1.5);
  p.drawArc(QRectF(30, 30, 12, 8), 0, 180 * 16);
  p.drawArc(QRectF(42, 30, 12, 8), 0, 180 * 16);
}

void Ombrellone(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  p.fillRect(QRectF(0, 86, kLarghezza, 34), C("#ffe0b2"));
  Tratto(p, C("#6d4c41"), 3);
  p.drawLine(80, 36, 92, 108);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    p.setBrush(C(i % 2 ? "#ffffff" : "#ef5350"));
    p.drawPie(QRectF(30, 14, 100, 50), (i * 30) * 16, 30 * 16);
  }
  p.setBrush(C("#42a5f5"));
  p.drawRoundedRect(QRectF(96, 96, 44, 10), 4, 4);
  p.setBrush(C("#f9a825"));
  p.drawEllipse(QPointF(30, 100), 8, 8);
}

void BarcaVela(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  p.fillRect(QRectF(0, 88, kLarghezza, 32), C("#1565c0"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffffff"));
  p.drawPolygon(QPolygonF({QPointF(82, 14), QPointF(82, 78), QPointF(126, 78)}));
  p.setBrush(C("#ef5350"));
  p.drawPolygon(QPolygonF({QPointF(78, 24), QPointF(78, 78), QPointF(44, 78)}));
  p.setBrush(C("#6d4c41"));
  p.drawPolygon(QPolygonF({QPointF(36, 82), QPointF(130, 82), QPointF(116, 98), QPointF(50, 98)}));
  Tratto(p, C("#404040"), 2);
  p.drawLine(80, 12, 80, 82);
  Tratto(p, C("#42a5f5"), 2);
  for (int x = 4; x < 160; x += 22) p.drawArc(QRectF(x, 102, 14, 6), 0, 180 * 16);
}

void Quadrifoglio(QPainter& p) {
  Cornice(p, "#2e7d32");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#2e7d32"));
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(80, 52);
    p.rotate(45 + i * 90);
    p.drawPath(Cuore(QPointF(0, -18), 16));
    p.restore();
  }
  Tratto(p, C("#2e7d32"), 4);
  p.setBrush(Qt::NoBrush);
  QPainterPath g;
  g.moveTo(80, 56);
  g.cubicTo(82, 72, 90, 82, 98, 88);
  p.drawPath(g);
  Scritta(p, QStringLiteral("Buona fortuna"), 96, 12, "#2e7d32");
}

void Monete(QPainter& p) {
  Cornice(p, "#f9a825");
  for (int i = 0; i < 5; ++i) {
    const QPointF c(52 + (i % 3) * 28 + (i / 3) * 14, 80 - (i / 3) * 30);
    Tratto(p, C("#ef6c00"), 2);
    p.setBrush(C("#f9a825"));
    p.drawEllipse(c, 18, 18);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 12, 12);
    p.setPen(C("#ef6c00"));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(c.x() - 12, c.y() - 10, 24, 20), Qt::AlignCenter, QString(QChar(0x20AC)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffffff"));
  p.drawPolygon(Stella(QPointF(128, 26), 8, 2.5, 4, 0));
}

void FerroCavallo(QPainter& p) {
  Cornice(p, "#6d4c41");
  Tratto(p, C("#808080"), 16);
  p.setBrush(Qt::NoBrush);
  QPainterPath u;
  u.moveTo(52, 28);
  u.lineTo(52, 62);
  u.arcTo(QRectF(52, 26, 56, 72), 180, 180);
  u.lineTo(108, 28);
  p.drawPath(u);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffffff"));
  for (int i = 0; i < 3; ++i) {
    p.drawEllipse(QPointF(52, 36 + i * 12), 2, 2);
    p.drawEllipse(QPointF(108, 36 + i * 12), 2, 2);
  }
  p.setBrush(C("#f9a825"));
  p.drawPolygon(Stella(QPointF(80, 52), 9, 4));
}

// A zodiac sign: its glyph in a medallion and its name under it.
Disegno Segno(char16_t glifo, const char* nome) {
  return [glifo, nome](QPainter& p) {
    Cornice(p, "#6a1b9a");
    Tratto(p, C("#6a1b9a"), 3);
    p.setBrush(C("#e8e8e8"));
    p.drawEllipse(QPointF(80, 50), 36, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(C("#f9a825"));
    for (int i = 0; i < 12; ++i) {
      const double a = qDegreesToRadians(i * 30.0);
      p.drawEllipse(QPointF(80 + 31 * std::cos(a), 50 + 31 * std::sin(a)), 2, 2);
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(38);
    p.setFont(f);
    p.setPen(C("#6a1b9a"));
    p.drawText(QRectF(44, 14, 72, 72), Qt::AlignCenter, QString(QChar(glifo)));
    Scritta(p, QString::fromUtf8(nome), 92, 14, "#6a1b9a");
  };
}

void Arcobaleno(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  static const char* const colori[] = {"#c62828", "#ef6c00", "#ffee58",
                                       "#66bb6a", "#42a5f5", "#6a1b9a"};
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    Tratto(p, C(colori[i]), 7);
    const double r = 62 - i * 7;
    p.drawArc(QRectF(80 - r, 96 - r, 2 * r, 2 * r), 0, 180 * 16);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffffff"));
  for (const QPointF c : {QPointF(22, 96), QPointF(34, 90), QPointF(46, 98), QPointF(114, 98),
                          QPointF(126, 90), QPointF(138, 96)})
    p.drawEllipse(c, 12, 9);
}

void Fiore(QPainter& p) {
  Cornice(p, "#ad1457");
  Tratto(p, C("#2e7d32"), 4);
  p.drawLine(80, 60, 80, 110);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#66bb6a"));
  p.drawEllipse(QRectF(80, 82, 26, 10));
  p.setBrush(C("#f8bbd0"));
  for (int i = 0; i < 8; ++i) {
    const double a = qDegreesToRadians(i * 45.0);
    p.drawEllipse(QPointF(80 + 18 * std::cos(a), 44 + 18 * std::sin(a)), 10, 10);
  }
  p.setBrush(C("#f9a825"));
  p.drawEllipse(QPointF(80, 44), 11, 11);
}

void Farfalla(QPainter& p) {
  Cornice(p, "#00838f");
  Tratto(p, C("#00838f"), 2);
  p.setBrush(C("#4dd0e1"));
  p.drawEllipse(QRectF(34, 22, 44, 40));
  p.drawEllipse(QRectF(82, 22, 44, 40));
  p.setBrush(C("#ba68c8"));
  p.drawEllipse(QRectF(44, 60, 34, 30));
  p.drawEllipse(QRectF(82, 60, 34, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#404040"));
  p.drawRoundedRect(QRectF(76, 26, 8, 66), 4, 4);
  Tratto(p, C("#404040"), 2);
  p.drawLine(80, 28, 70, 12);
  p.drawLine(80, 28, 90, 12);
}

void LunaStelle(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#1565c0"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#fff59d"));
  QPainterPath luna;
  luna.addEllipse(QPointF(64, 58), 34, 34);
  QPainterPath morso;
  morso.addEllipse(QPointF(82, 48), 30, 30);
  p.drawPath(luna.subtracted(morso));
  p.setBrush(C("#ffee58"));
  for (const QPointF c : {QPointF(110, 30), QPointF(130, 70), QPointF(100, 92), QPointF(24, 20)})
    p.drawPolygon(Stella(c, 8, 3.5));
}

void Nuvola(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#f9a825"));
  p.drawEllipse(QPointF(104, 40), 24, 24);
  p.setBrush(C("#ffffff"));
  for (const QRectF r : {QRectF(28, 50, 50, 40), QRectF(56, 36, 56, 52), QRectF(92, 54, 44, 36),
                         QRectF(40, 66, 90, 28)})
    p.drawEllipse(r);
  Tratto(p, C("#42a5f5"), 2);
  for (int x = 44; x <= 116; x += 18) p.drawLine(x, 100, x - 4, 110);
}

void Casa(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  p.fillRect(QRectF(0, 96, kLarghezza, 24), C("#66bb6a"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffe0b2"));
  p.drawRect(QRectF(44, 54, 72, 46));
  p.setBrush(C("#c62828"));
  p.drawPolygon(QPolygonF({QPointF(36, 56), QPointF(80, 22), QPointF(124, 56)}));
  p.setBrush(C("#6d4c41"));
  p.drawRect(QRectF(72, 72, 16, 28));
  p.setBrush(C("#42a5f5"));
  p.drawRect(QRectF(52, 64, 14, 14));
  p.drawRect(QRectF(94, 64, 14, 14));
  p.setBrush(C("#808080"));
  p.drawRect(QRectF(100, 26, 10, 20));
}

void Montagne(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#808080"));
  p.drawPolygon(QPolygonF({QPointF(0, 100), QPointF(50, 30), QPointF(100, 100)}));
  p.setBrush(C("#404040"));
  p.drawPolygon(QPolygonF({QPointF(60, 100), QPointF(110, 20), QPointF(160, 100)}));
  p.setBrush(C("#ffffff"));
  p.drawPolygon(QPolygonF({QPointF(110, 20), QPointF(98, 40), QPointF(110, 36), QPointF(122, 40)}));
  p.drawPolygon(QPolygonF({QPointF(50, 30), QPointF(40, 44), QPointF(50, 40), QPointF(60, 44)}));
  p.setBrush(C("#2e7d32"));
  p.drawRect(QRectF(0, 96, kLarghezza, 24));
  for (int x = 14; x < 160; x += 30)
    p.drawPolygon(QPolygonF({QPointF(x, 80), QPointF(x - 8, 100), QPointF(x + 8, 100)}));
}

void Pesce(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#bbdefb"));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ef6c00"));
  p.drawEllipse(QRectF(36, 34, 76, 48));
  p.drawPolygon(QPolygonF({QPointF(106, 58), QPointF(136, 36), QPointF(136, 80)}));
  p.setBrush(C("#ffb74d"));
  p.drawPolygon(QPolygonF({QPointF(70, 36), QPointF(84, 22), QPointF(90, 38)}));
  p.setBrush(C("#ffffff"));
  p.drawEllipse(QPointF(54, 52), 6, 6);
  p.setBrush(C("#000000"));
  p.drawEllipse(QPointF(54, 52), 3, 3);
  Tratto(p, C("#42a5f5"), 1.5);
  p.setBrush(Qt::NoBrush);
  for (const QPointF c : {QPointF(28, 40), QPointF(22, 26), QPointF(30, 14)})
    p.drawEllipse(c, 4, 4);
  Tratto(p, C("#2e7d32"), 3);
  QPainterPath alga;
  alga.moveTo(140, 118);
  alga.cubicTo(130, 104, 150, 96, 140, 84);
  p.drawPath(alga);
}

void Gatto(QPainter& p) {
  Cornice(p, "#404040");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#808080"));
  p.drawEllipse(QRectF(50, 54, 60, 50));
  p.drawEllipse(QPointF(80, 44), 24, 22);
  p.drawPolygon(QPolygonF({QPointF(58, 36), QPointF(60, 14), QPointF(74, 26)}));
  p.drawPolygon(QPolygonF({QPointF(102, 36), QPointF(100, 14), QPointF(86, 26)}));
  p.setBrush(C("#66bb6a"));
  p.drawEllipse(QPointF(71, 42), 4, 5);
  p.drawEllipse(QPointF(89, 42), 4, 5);
  p.setBrush(C("#f8bbd0"));
  p.drawEllipse(QPointF(80, 52), 3, 2);
  Tratto(p, C("#404040"), 1);
  for (int k : {-1, 1}) {
    p.drawLine(QPointF(80 + k * 6, 54), QPointF(80 + k * 26, 50));
    p.drawLine(QPointF(80 + k * 6, 56), QPointF(80 + k * 26, 58));
  }
  Tratto(p, C("#808080"), 6);
  p.setBrush(Qt::NoBrush);
  QPainterPath coda;
  coda.moveTo(108, 92);
  coda.cubicTo(136, 96, 130, 60, 140, 50);
  p.drawPath(coda);
}

void Cornicetta(QPainter& p) {
  Tratto(p, C("#00838f"), 2);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(6, 6, 148, 108));
  p.drawRect(QRectF(12, 12, 136, 96));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#4dd0e1"));
  for (const QPointF c : {QPointF(12, 12), QPointF(148, 12), QPointF(12, 108), QPointF(148, 108)})
    p.drawPolygon(Stella(c, 9, 3.5, 4, 0));
  Scritta(p, QStringLiteral("Grazie!"), 42, 24, "#00838f");
}

void Sole(QPainter& p) {
  Cornice(p, "#f9a825");
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ffee58"));
  p.drawPolygon(Stella(QPointF(80, 60), 50, 30, 12, 0));
  p.setBrush(C("#f9a825"));
  p.drawEllipse(QPointF(80, 60), 28, 28);
  Tratto(p, C("#ef6c00"), 2.5);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(66, 58, 28, 16), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(C("#ef6c00"));
  p.drawEllipse(QPointF(71, 52), 3, 3);
  p.drawEllipse(QPointF(89, 52), 3, 3);
}

void Ape(QPainter& p) {
  p.fillRect(QRectF(0, 0, kLarghezza, kAltezza), C("#c5e1a5"));
  Tratto(p, C("#808080"), 1.5);
  p.setBrush(C("#ffffff"));
  p.drawEllipse(QRectF(62, 22, 26, 30));
  p.drawEllipse(QRectF(84, 22, 26, 30));
  p.setPen(Qt::NoPen);
  p.setBrush(C("#f9a825"));
  p.drawEllipse(QRectF(46, 46, 72, 44));
  p.setBrush(C("#000000"));
  p.drawRect(QRectF(70, 47, 9, 42));
  p.drawRect(QRectF(88, 48, 9, 40));
  p.drawEllipse(QPointF(44, 66), 14, 14);
  p.drawPolygon(QPolygonF({QPointF(116, 62), QPointF(130, 68), QPointF(116, 74)}));
  p.setBrush(C("#ffffff"));
  p.drawEllipse(QPointF(40, 62), 3, 3);
}

std::vector<Immagine> Immagini() {
  return {
      {"Calcio", "pallone.bmp", Pallone},
      {"Calcio", "porta.bmp", Porta},
      {"Calcio", "coppa.bmp", Coppa},
      {"Carnevale", "maschera.bmp", Maschera},
      {"Carnevale", "stellefilanti.bmp", StelleFilanti},
      {"Compleanno", "torta.bmp", Torta},
      {"Compleanno", "palloncini.bmp", Palloncini},
      {"Compleanno", "regalo.bmp", Regalo},
      {"Epifania", "calza.bmp", Calza},
      {"Epifania", "stellacometa.bmp", StellaCometa},
      {"Natale", "albero.bmp", Albero},
      {"Natale", "campana.bmp", Campana},
      {"Natale", "stella.bmp", StellaNatale},
      {"San Valentino", "cuori.bmp", Cuori},
      {"San Valentino", "rosa.bmp", Rosa},
      {"Vacanze", "solemare.bmp", SoleMare},
      {"Vacanze", "ombrellone.bmp", Ombrellone},
      {"Vacanze", "barcavela.bmp", BarcaVela},
      {"Vincite", "quadrifoglio.bmp", Quadrifoglio},
      {"Vincite", "monete.bmp", Monete},
      {"Vincite", "ferrocavallo.bmp", FerroCavallo},
      {"Zodiaco1", "ariete.bmp", Segno(u'\u2648', "Ariete")},
      {"Zodiaco1", "toro.bmp", Segno(u'\u2649', "Toro")},
      {"Zodiaco1", "gemelli.bmp", Segno(u'\u264A', "Gemelli")},
      {"Zodiaco1", "cancro.bmp", Segno(u'\u264B', "Cancro")},
      {"Zodiaco2", "leone.bmp", Segno(u'\u264C', "Leone")},
      {"Zodiaco2", "vergine.bmp", Segno(u'\u264D', "Vergine")},
      {"Zodiaco2", "bilancia.bmp", Segno(u'\u264E', "Bilancia")},
      {"Zodiaco2", "scorpione.bmp", Segno(u'\u264F', "Scorpione")},
      {"Zodiaco3", "sagittario.bmp", Segno(u'\u2650', "Sagittario")},
      {"Zodiaco3", "capricorno.bmp", Segno(u'\u2651', "Capricorno")},
      {"Zodiaco3", "acquario.bmp", Segno(u'\u2652', "Acquario")},
      {"Zodiaco3", "pesci.bmp", Segno(u'\u2653', "Pesci")},
      {"Varie", "arcobaleno.bmp", Arcobaleno},
      {"Varie", "fiore.bmp", Fiore},
      {"Varie", "farfalla.bmp", Farfalla},
      {"Varie2", "lunastelle.bmp", LunaStelle},
      {"Varie2", "nuvola.bmp", Nuvola},
      {"Varie2", "sole.bmp", Sole},
      {"Varie3", "casa.bmp", Casa},
      {"Varie3", "montagne.bmp", Montagne},
      {"Varie4", "pesce.bmp", Pesce},
      {"Varie4", "gatto.bmp", Gatto},
      {"Varie4", "ape.bmp", Ape},
      {"Varie5", "cornice.bmp", Cornicetta},
      {"Varie5", "cuore.bmp",
       [](QPainter& p) {
         Cornice(p, "#c62828");
         p.setPen(Qt::NoPen);
         p.setBrush(C("#c62828"));
         p.drawPath(Cuore(QPointF(80, 56), 40));
       }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts need it
  if (argc != 2) {
    std::fprintf(stderr, "uso: generaimmagini <cartella data/utente>\n");
    return 2;
  }
  const std::filesystem::path radice = std::filesystem::path(argv[1]) / "immagini";
  for (const Immagine& i : Immagini()) {
    QImage tela(static_cast<int>(kLarghezza * kScala), static_cast<int>(kAltezza * kScala),
                QImage::Format_RGB32);
    tela.fill(Qt::white);
    {
      QPainter p(&tela);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(kScala, kScala);
      i.disegna(p);
    }
    const QImage indicizzata = tela.convertToFormat(QImage::Format_Indexed8, Tavolozza(),
                                                    Qt::ThresholdDither | Qt::AvoidDither);
    const std::filesystem::path file = radice / i.categoria / i.nome;
    std::filesystem::create_directories(file.parent_path());
    const std::string byte = Bmp(indicizzata);
    bool scritto = false;
    {
      std::ofstream f(file, std::ios::binary | std::ios::trunc);
      f.write(byte.data(), static_cast<std::streamsize>(byte.size()));
      scritto = static_cast<bool>(f.flush());
    }
    // What was written must read back as the drawing.
    const QImage letta(QString::fromStdString(file.string()));
    if (!scritto || letta.isNull() || letta.size() != tela.size() ||
        letta.convertToFormat(QImage::Format_RGB32) !=
            indicizzata.convertToFormat(QImage::Format_RGB32)) {
      std::fprintf(stderr, "scrittura non riuscita: %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
