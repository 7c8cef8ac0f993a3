#include "gui/LettoreXlsx.h"

#include <zlib.h>

#include <QXmlStreamReader>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace zef::test {

namespace {

std::uint32_t Le(const std::string& b, std::size_t p, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[p + static_cast<std::size_t>(i)]);
  return v;
}

bool Inflate(const char* dati, std::size_t n, std::size_t atteso, std::string& out) {
  out.assign(atteso, '\0');
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati));
  z.avail_in = static_cast<uInt>(n);
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(atteso);
  const int r = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  return r == Z_STREAM_END && z.total_out == atteso;
}

QString Attributo(const QXmlStreamReader& x, const char* nome) {
  return x.attributes().value(QLatin1String(nome)).toString();
}

// "B12" -> (11, 1).
std::pair<int, int> Riferimento(const QString& r) {
  int col = 0, i = 0;
  while (i < r.size() && r[i].isLetter()) col = col * 26 + (r[i++].toUpper().unicode() - 'A' + 1);
  return {r.mid(i).toInt() - 1, col - 1};
}

}  // namespace

std::map<std::string, std::string> ApriZip(const std::string& b) {
  std::map<std::string, std::string> file;
  if (b.size() < 22) return {};
  std::size_t fine = b.size() - 22;
  while (Le(b, fine, 4) != 0x06054b50u) {
    if (fine == 0) return {};
    --fine;
  }
  const std::uint32_t voci = Le(b, fine + 10, 2);
  std::size_t p = Le(b, fine + 16, 4);
  for (std::uint32_t v = 0; v < voci; ++v) {
    if (p + 46 > b.size() || Le(b, p, 4) != 0x02014b50u) return {};
    const std::uint32_t metodo = Le(b, p + 10, 2), compresso = Le(b, p + 20, 4),
                        pieno = Le(b, p + 24, 4);
    const std::uint32_t lNome = Le(b, p + 28, 2), lExtra = Le(b, p + 30, 2),
                        lNota = Le(b, p + 32, 2);
    const std::size_t locale = Le(b, p + 42, 4);
    if (p + 46 + lNome > b.size() || locale + 30 > b.size()) return {};
    const std::string nome = b.substr(p + 46, lNome);
    const std::size_t dati = locale + 30 + Le(b, locale + 26, 2) + Le(b, locale + 28, 2);
    if (dati + compresso > b.size()) return {};
    std::string contenuto;
    if (metodo == 0)
      contenuto = b.substr(dati, compresso);
    else if (metodo != 8 || !Inflate(b.data() + dati, compresso, pieno, contenuto))
      return {};
    file[nome] = std::move(contenuto);
    p += 46 + lNome + lExtra + lNota;
  }
  return file;
}

FoglioLetto LeggiXlsx(const std::filesystem::path& percorso) {
  FoglioLetto f;
  std::ifstream in(percorso, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto parti = ApriZip(ss.str());
  if (!parti.count("xl/worksheets/sheet1.xml")) return f;

  QXmlStreamReader wb(QByteArray::fromStdString(parti["xl/workbook.xml"]));
  while (!wb.atEnd()) {
    wb.readNext();
    if (wb.isStartElement() && wb.name() == QLatin1String("sheet")) {
      f.Nome = Attributo(wb, "name").toStdString();
      break;
    }
  }

  std::vector<std::string> condivise;
  QXmlStreamReader sst(QByteArray::fromStdString(parti["xl/sharedStrings.xml"]));
  while (!sst.atEnd()) {
    sst.readNext();
    if (sst.isStartElement() && sst.name() == QLatin1String("si")) condivise.emplace_back();
    if (sst.isStartElement() && sst.name() == QLatin1String("t") && !condivise.empty())
      condivise.back() += sst.readElementText().toStdString();
  }

  std::vector<StileLetto> caratteri, stili;
  std::vector<std::string> sfondi;
  // The built-in formats a writer may use by number; others come in the styles' own list.
  std::map<int, std::string> formati{{1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}};
  QXmlStreamReader st(QByteArray::fromStdString(parti["xl/styles.xml"]));
  QString sezione;
  while (!st.atEnd()) {
    st.readNext();
    if (!st.isStartElement()) continue;
    const auto n = st.name();
    if (n == QLatin1String("fonts") || n == QLatin1String("fills") ||
        n == QLatin1String("cellXfs") || n == QLatin1String("cellStyleXfs"))
      sezione = n.toString();
    else if (n == QLatin1String("numFmt"))
      formati[Attributo(st, "numFmtId").toInt()] = Attributo(st, "formatCode").toStdString();
    else if (sezione == QLatin1String("fonts") && n == QLatin1String("font"))
      caratteri.emplace_back();
    else if (sezione == QLatin1String("fonts") && n == QLatin1String("sz"))
      caratteri.back().Dimensione = Attributo(st, "val").toDouble();
    else if (sezione == QLatin1String("fonts") && n == QLatin1String("name"))
      caratteri.back().Carattere = Attributo(st, "val").toStdString();
    else if (sezione == QLatin1String("fonts") && n == QLatin1String("b"))
      caratteri.back().Grassetto = true;
    else if (sezione == QLatin1String("fills") && n == QLatin1String("fill"))
      sfondi.emplace_back();
    else if (sezione == QLatin1String("fills") && n == QLatin1String("fgColor"))
      sfondi.back() = Attributo(st, "rgb").toStdString();
    else if (sezione == QLatin1String("cellXfs") && n == QLatin1String("xf")) {
      const auto font = static_cast<std::size_t>(Attributo(st, "fontId").toInt());
      const auto fill = static_cast<std::size_t>(Attributo(st, "fillId").toInt());
      StileLetto s = font < caratteri.size() ? caratteri[font] : StileLetto{};
      if (fill < sfondi.size()) s.Sfondo = sfondi[fill];
      const auto formato = formati.find(Attributo(st, "numFmtId").toInt());
      if (formato != formati.end()) s.FormatoNumero = formato->second;
      stili.push_back(s);
    } else if (sezione == QLatin1String("cellXfs") && n == QLatin1String("alignment") &&
               !stili.empty())
      stili.back().Orizzontale = Attributo(st, "horizontal").toStdString();
  }

  QXmlStreamReader ws(QByteArray::fromStdString(parti["xl/worksheets/sheet1.xml"]));
  CellaLetta* corrente = nullptr;
  bool condivisa = false;
  while (!ws.atEnd()) {
    ws.readNext();
    if (!ws.isStartElement()) continue;
    const auto n = ws.name();
    if (n == QLatin1String("col")) {
      for (int c = Attributo(ws, "min").toInt(); c <= Attributo(ws, "max").toInt(); ++c)
        f.Larghezze[c - 1] = Attributo(ws, "width").toDouble();
    } else if (n == QLatin1String("row")) {
      if (!Attributo(ws, "ht").isEmpty())
        f.Altezze[Attributo(ws, "r").toInt() - 1] = Attributo(ws, "ht").toDouble();
    } else if (n == QLatin1String("c")) {
      corrente = &f.Celle[Riferimento(Attributo(ws, "r"))];
      const auto s = static_cast<std::size_t>(Attributo(ws, "s").toInt());
      if (s < stili.size()) corrente->Stile = stili[s];
      condivisa = Attributo(ws, "t") == QLatin1String("s");
      corrente->Numero = Attributo(ws, "t").isEmpty();
    } else if (n == QLatin1String("v") && corrente) {
      const QString v = ws.readElementText();
      if (condivisa) {
        const auto i = static_cast<std::size_t>(v.toInt());
        corrente->Testo = i < condivise.size() ? condivise[i] : std::string();
      } else {
        corrente->Testo = v.toStdString();
      }
    }
  }
  // A cell without a value is a formatted blank, not a number.
  for (auto& [rc, c] : f.Celle)
    if (c.Testo.empty()) c.Numero = false;
  f.Valido = !ws.hasError();
  return f;
}

}  // namespace zef::test
