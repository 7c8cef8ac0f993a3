#include "core/printing/RegistratorePagine.h"

#include <cstring>

#include "core/base/Numeri.h"

namespace zef {

namespace {

void Metti32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool Prendi32(const std::string& b, size_t& pos, std::uint32_t& v) {
  if (pos + 4 > b.size()) return false;
  v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + i])) << (8 * i);
  pos += 4;
  return true;
}

std::string Serializza(const PaginaRegistrata& p) {
  std::string b;
  for (const Operazione& op : p) {
    b.push_back(static_cast<char>(op.tipo));
    for (std::int32_t v : {op.a, op.b, op.c, op.d, op.e}) Metti32(b, static_cast<std::uint32_t>(v));
    Metti32(b, op.colore);
    b.push_back(op.pieno ? 1 : 0);
    Metti32(b, static_cast<std::uint32_t>(op.testo.size()));
    b += op.testo;
  }
  return b;
}

std::optional<PaginaRegistrata> Deserializza(const std::string& b) {
  PaginaRegistrata p;
  size_t pos = 0;
  while (pos < b.size()) {
    Operazione op;
    auto tipo = static_cast<unsigned char>(b[pos++]);
    if (tipo > static_cast<unsigned char>(TipoOperazione::Ellisse)) return std::nullopt;
    op.tipo = static_cast<TipoOperazione>(tipo);
    std::uint32_t v[7];
    for (int i = 0; i < 6; ++i)
      if (!Prendi32(b, pos, v[i])) return std::nullopt;
    op.a = static_cast<std::int32_t>(v[0]);
    op.b = static_cast<std::int32_t>(v[1]);
    op.c = static_cast<std::int32_t>(v[2]);
    op.d = static_cast<std::int32_t>(v[3]);
    op.e = static_cast<std::int32_t>(v[4]);
    op.colore = v[5];
    if (pos >= b.size()) return std::nullopt;
    op.pieno = b[pos++] != 0;
    if (!Prendi32(b, pos, v[6]) || v[6] > b.size() - pos) return std::nullopt;
    op.testo = b.substr(pos, v[6]);
    pos += v[6];
    p.push_back(std::move(op));
  }
  return p;
}

}  // namespace

RegistratorePagine::~RegistratorePagine() {
  // The spool is an anonymous temporary file: closing it removes it, whatever state we are in.
  if (spool_) std::fclose(spool_);
}

bool RegistratorePagine::StartDoc(double larghezzaMm, double altezzaMm, int orientamento) {
  if (aperto_ || chiuso_) return false;
  aperto_ = true;
  orientamento_ = orientamento;
  larghezzaMm_ = larghezzaMm;
  altezzaMm_ = altezzaMm;
  spool_ = std::tmpfile();
  if (!spool_) return false;
  pagine_ = 1;
  pagina_ = 1;
  inizioPagina_.assign(1, 0);
  ApriPagina();
  return true;
}

void RegistratorePagine::ApriPagina() {
  corrente_.clear();
  Aggiungi({TipoOperazione::Scala, scala_[0], scala_[1], scala_[2], scala_[3]});
  Operazione nome{TipoOperazione::NomeFont};
  nome.testo = font_;
  Aggiungi(nome);
  Aggiungi({TipoOperazione::DimensioneFont, dimensione_});
  Aggiungi({TipoOperazione::Grassetto, grassetto_});
  Aggiungi({TipoOperazione::Corsivo, corsivo_});
  Aggiungi({TipoOperazione::Sottolineato, sottolineato_});
  Aggiungi({TipoOperazione::Barrato, barrato_});
  Aggiungi({TipoOperazione::AngoloFont, angolo_});
  for (auto [t, c] : {std::pair{TipoOperazione::ColoreTesto, coloreTesto_},
                      {TipoOperazione::ColoreSfondo, coloreSfondo_},
                      {TipoOperazione::ColoreLinea, coloreLinea_}}) {
    Operazione op{t};
    op.colore = c;
    Aggiungi(op);
  }
  Aggiungi({TipoOperazione::SpessoreLinea, spessore_});
  Aggiungi({TipoOperazione::StileLinea, stile_});
}

bool RegistratorePagine::AccodaPagina() {
  if (!spool_) return false;
  std::string b = Serializza(corrente_);
  corrente_.clear();
  if (std::fseek(spool_, 0, SEEK_END) != 0) return false;
  if (!b.empty() && std::fwrite(b.data(), 1, b.size(), spool_) != b.size()) return false;
  inizioPagina_.push_back(std::ftell(spool_));
  return true;
}

void RegistratorePagine::NewPage() {
  if (!aperto_) return;
  AccodaPagina();
  ++pagina_;
  ++pagine_;
  ApriPagina();
}

void RegistratorePagine::EndDoc() {
  if (!aperto_) return;
  aperto_ = false;
  chiuso_ = true;
  AccodaPagina();
  if (spool_) std::fflush(spool_);
}

void RegistratorePagine::ShowReport() {
  if (chiuso_) pagina_ = 1;
}

bool RegistratorePagine::ShowPage(std::int32_t n) {
  if (!chiuso_ || n < 1 || n > pagine_) return false;
  if (!LeggiPagina(n)) return false;
  pagina_ = n;
  return true;
}

std::optional<PaginaRegistrata> RegistratorePagine::LeggiPagina(std::int32_t n) const {
  if (!chiuso_ || !spool_ || n < 1 || n > pagine_ || static_cast<size_t>(n) >= inizioPagina_.size())
    return std::nullopt;
  long inizio = inizioPagina_[n - 1], fine = inizioPagina_[n];
  if (inizio < 0 || fine < inizio) return std::nullopt;
  std::string b(static_cast<size_t>(fine - inizio), '\0');
  if (std::fseek(spool_, inizio, SEEK_SET) != 0) return std::nullopt;
  if (!b.empty() && std::fread(b.data(), 1, b.size(), spool_) != b.size()) return std::nullopt;
  return Deserializza(b);
}

void RegistratorePagine::Imposta(TipoOperazione t, std::int32_t a) { Aggiungi({t, a}); }

void RegistratorePagine::ImpostaColore(TipoOperazione t, std::uint32_t c) {
  Operazione op{t};
  op.colore = c;
  Aggiungi(op);
}

void RegistratorePagine::ScaleMode(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  if (!aperto_) return;
  // An empty axis keeps the previous mapping, as a failed division would.
  if (r == l) {
    l = scala_[0];
    r = scala_[2];
  }
  if (b == t) {
    t = scala_[1];
    b = scala_[3];
  }
  scala_[0] = l;
  scala_[1] = t;
  scala_[2] = r;
  scala_[3] = b;
  Aggiungi({TipoOperazione::Scala, l, t, r, b});
}

void RegistratorePagine::FontName(const std::string& nome) {
  if (!aperto_) return;
  font_ = nome.substr(0, 31);
  Operazione op{TipoOperazione::NomeFont};
  op.testo = font_;
  Aggiungi(op);
}

void RegistratorePagine::FontSize(std::int32_t v) {
  if (!aperto_) return;
  dimensione_ = v;
  Imposta(TipoOperazione::DimensioneFont, v);
}
void RegistratorePagine::FontBold(bool v) {
  if (!aperto_) return;
  grassetto_ = v;
  Imposta(TipoOperazione::Grassetto, v);
}
void RegistratorePagine::FontItalic(bool v) {
  if (!aperto_) return;
  corsivo_ = v;
  Imposta(TipoOperazione::Corsivo, v);
}
void RegistratorePagine::FontUnderLine(bool v) {
  if (!aperto_) return;
  sottolineato_ = v;
  Imposta(TipoOperazione::Sottolineato, v);
}
void RegistratorePagine::FontStrikethru(bool v) {
  if (!aperto_) return;
  barrato_ = v;
  Imposta(TipoOperazione::Barrato, v);
}
void RegistratorePagine::FontAngle(std::int32_t v) {
  if (!aperto_) return;
  angolo_ = v;
  Imposta(TipoOperazione::AngoloFont, v);
}
void RegistratorePagine::ForeColor(std::uint32_t c) {
  if (!aperto_) return;
  coloreTesto_ = c;
  ImpostaColore(TipoOperazione::ColoreTesto, c);
}
void RegistratorePagine::BackColor(std::uint32_t c) {
  if (!aperto_) return;
  coloreSfondo_ = c;
  ImpostaColore(TipoOperazione::ColoreSfondo, c);
}
void RegistratorePagine::FillColor(std::uint32_t c) {
  if (!aperto_) return;
  coloreRiempimento_ = c;  // the brush travels with each shape
}
void RegistratorePagine::LineColor(std::uint32_t c) {
  if (!aperto_) return;
  coloreLinea_ = c;
  ImpostaColore(TipoOperazione::ColoreLinea, c);
}
void RegistratorePagine::LineWidth(std::int32_t w) {
  if (!aperto_) return;
  spessore_ = w;
  Imposta(TipoOperazione::SpessoreLinea, w);
}
void RegistratorePagine::LineStyle(std::int32_t s) {
  if (!aperto_) return;
  stile_ = s;
  Imposta(TipoOperazione::StileLinea, s);
}

void RegistratorePagine::DrawText(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2, const std::string& testo,
                                  std::int32_t formattazione, std::optional<std::uint32_t> fore,
                                  std::optional<std::uint32_t> back) {
  if (!aperto_) return;
  if (fore) ForeColor(*fore);
  if (back) BackColor(*back);
  Operazione op{TipoOperazione::Testo, x1, y1, x2, y2, formattazione};
  op.pieno = back.has_value();
  op.testo = testo;
  Aggiungi(op);
}

void RegistratorePagine::Forma(TipoOperazione t, bool pieno, std::int32_t x1, std::int32_t y1,
                               std::int32_t x2, std::int32_t y2, std::optional<std::uint32_t> fore,
                               std::optional<std::uint32_t> back) {
  if (!aperto_) return;
  if (fore) LineColor(*fore);
  Operazione op{t, x1, y1, x2, y2};
  op.pieno = pieno;
  op.colore = back ? *back : coloreRiempimento_;
  Aggiungi(op);
}

void RegistratorePagine::DrawRect(bool pieno, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2, std::optional<std::uint32_t> fore,
                                  std::optional<std::uint32_t> back) {
  Forma(TipoOperazione::Rettangolo, pieno, x1, y1, x2, y2, fore, back);
}

void RegistratorePagine::DrawEllipse(bool pieno, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                     std::int32_t y2, std::optional<std::uint32_t> fore,
                                     std::optional<std::uint32_t> back) {
  Forma(TipoOperazione::Ellisse, pieno, x1, y1, x2, y2, fore, back);
}

void RegistratorePagine::DrawCircle(bool pieno, std::int32_t cx, std::int32_t cy,
                                    std::int32_t raggio, std::optional<std::uint32_t> fore,
                                    std::optional<std::uint32_t> back) {
  auto v = [](double x) { return static_cast<std::int32_t>(InteroPari(x)); };
  const double r = raggio / 2.0;
  DrawEllipse(pieno, v(cx - r), v(cy - r), v(cx + r), v(cy + r), fore, back);
}

void RegistratorePagine::ClearPage() {
  if (!aperto_) return;
  const std::uint32_t linea = coloreLinea_, riempimento = coloreRiempimento_;
  LineColor(kBianco);
  FillColor(kBianco);
  DrawRect(true, scala_[0], scala_[1], scala_[2], scala_[3]);
  LineColor(linea);
  FillColor(riempimento);
}

void RegistratorePagine::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2, std::optional<std::uint32_t> fore) {
  if (!aperto_) return;
  if (fore) LineColor(*fore);
  Aggiungi({TipoOperazione::Linea, x1, y1, x2, y2});
}

}  // namespace zef
