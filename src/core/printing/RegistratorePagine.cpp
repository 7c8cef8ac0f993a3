/*
 * Records a document as a list of drawing operations per page and keeps the finished pages as
 * bytes in an anonymous spool file. StartDoc opens the spool and the first page. The setters and
 * drawing members then append to corrente_, and NewPage or EndDoc serializes that list to the
 * spool and notes where it ends. Reading back works only after EndDoc: LeggiPagina cuts one page
 * out by its offsets and decodes it. Beside the recording, a mapping and a current position in
 * device pixels are kept, so that positions and text sizes can be answered in user units without a
 * renderer.
 */
#include "core/printing/RegistratorePagine.h"

#include <cmath>
#include <cstring>

#include "core/base/Numeri.h"

namespace zef {

namespace {

// Writes the lowest byte first whatever the host's byte order: 0x00112233 becomes 33 22 11 00.
// Prendi32 relies on this order.
void Metti32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// On a short buffer it returns false and leaves pos and v as they were; on success pos moves on by
// 4.
bool Prendi32(const std::string& b, size_t& pos, std::uint32_t& v) {
  if (pos + 4 > b.size()) return false;
  v = 0;
  // The step through unsigned char matters where char is signed: a byte FF would otherwise widen
  // to FFFFFFFF and overwrite the higher bytes of v.
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + i])) << (8 * i);
  pos += 4;
  return true;
}

// Each operation takes 30 fixed bytes plus its text: 1 type, 5 x 4 coordinates, 4 colour, 1 pieno,
// 4 text length. Deserializza reads the same fields in the same order, so a change to Operazione
// has to be made in both.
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

// Rebuilds a page from the bytes of Serializza. A record that is cut off or has an unknown type
// makes the whole page nullopt, not a shorter page; an empty string gives an empty page.
std::optional<PaginaRegistrata> Deserializza(const std::string& b) {
  PaginaRegistrata p;
  size_t pos = 0;
  while (pos < b.size()) {
    Operazione op;
    auto tipo = static_cast<unsigned char>(b[pos++]);
    // The range check counts on Immagine being the last enumerator: a type added after it would be
    // refused here until this bound moves.
    if (tipo > static_cast<unsigned char>(TipoOperazione::Immagine)) return std::nullopt;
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
    // The length is compared with the bytes left rather than added to pos: Prendi32 never takes
    // pos beyond the size, so the subtraction cannot wrap.
    if (!Prendi32(b, pos, v[6]) || v[6] > b.size() - pos) return std::nullopt;
    op.testo = b.substr(pos, v[6]);
    pos += v[6];
    p.push_back(std::move(op));
  }
  return p;
}

// Takes 64 bits because the difference of two 32-bit bounds may not fit in 32; both ends of the
// range are accepted.
bool Entra16(std::int64_t v) { return v >= -32768 && v <= 32767; }

// Characters of a UTF-8 text, one at a time (continuation bytes belong to their lead).
template <typename F>
void PerCarattere(const std::string& t, F f) {
  // f receives only the lead byte, not the decoded character: the bytes C3 A0 62 give two calls,
  // with C3 and with 62.
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) f(c);
}

}  // namespace

// Example: 10 points at 600 per inch give 83.33, rounded to 83 and raised to 84; 12 points give
// exactly 100, which stays. The resolution itself is rounded to a whole number first.
std::int32_t AltezzaCellaFont(std::int32_t punti, double puntiPollice) {
  const std::int64_t dpi = std::llround(puntiPollice);
  std::int64_t v = std::llround(static_cast<double>(punti) * static_cast<double>(dpi) / 72.0);
  if (v % 2 != 0) ++v;
  return static_cast<std::int32_t>(v);
}

// The spool is a file of no name: closing it removes it, whatever state we are in.
RegistratorePagine::~RegistratorePagine() = default;

bool RegistratorePagine::StartDoc(double larghezzaMm, double altezzaMm, int orientamento) {
  // A recorder serves one document: chiuso_ is never cleared again, so a second document needs a
  // new object.
  if (aperto_ || chiuso_) return false;
  aperto_ = true;
  orientamento_ = orientamento;
  larghezzaMm_ = larghezzaMm;
  altezzaMm_ = altezzaMm;
  GeometriaDispositivo& g = dispositivo_;
  // Resolutions come first because the pixel sizes below are derived from them: 210 mm at 600 per
  // inch is 210 / 25.4 * 600 = 4960.6, so 4961 pixels. Sizes given by the caller are kept.
  if (g.puntiPolliceX <= 0) g.puntiPolliceX = 600;
  if (g.puntiPolliceY <= 0) g.puntiPolliceY = 600;
  if (g.puntiPolliceVideoX <= 0) g.puntiPolliceVideoX = 96;
  if (g.puntiPolliceVideoY <= 0) g.puntiPolliceVideoY = 96;
  if (g.larghezzaPixel <= 0)
    g.larghezzaPixel = static_cast<std::int32_t>(std::lround(larghezzaMm / 25.4 * g.puntiPolliceX));
  if (g.altezzaPixel <= 0)
    g.altezzaPixel = static_cast<std::int32_t>(std::lround(altezzaMm / 25.4 * g.puntiPolliceY));
  spool_ = strato_->ApriAnonimo();
  // The error is saved before the spool is dropped, since ErroreSpool has only erroreApertura_ to
  // answer with once spool_ is null. aperto_ stays true, so a later StartDoc is refused as well.
  if (spool_->Errore()) {
    erroreApertura_ = spool_->Errore();
    spool_.reset();
    return false;
  }
  pagine_ = 1;
  pagina_ = 1;
  // Page 1 starts at byte 0. AccodaPagina builds on the last entry, so this one must exist before
  // the first page is stored.
  inizioPagina_.assign(1, 0);
  // Until the caller sets a scale, user units are the printer's pixels.
  scala_[0] = scala_[1] = 0;
  scala_[2] = g.larghezzaPixel;
  scala_[3] = g.altezzaPixel;
  ApriPagina();
  return true;
}

void RegistratorePagine::Mappa(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  // Widened before subtracting, so that extreme bounds cannot overflow.
  const std::int64_t larghezza = static_cast<std::int64_t>(r) - l;
  const std::int64_t altezza = static_cast<std::int64_t>(b) - t;
  // The old extents are read before mappa_ is overwritten. They start at 1 and are replaced only
  // by nonzero ones, which keeps the divisions below away from zero.
  const std::int32_t vecchiaL = mappa_[2] - mappa_[0], vecchiaA = mappa_[3] - mappa_[1];
  mappa_[0] = l;
  // With old bounds 0..1000, a call with l = r = 500 stores 500..1500: the extent, and with it the
  // factor, stays while the origin moves. Negative extents are accepted and give a negative
  // factor, which flips the axis.
  mappa_[2] = (larghezza == 0 || !Entra16(larghezza)) ? l + vecchiaL : r;
  mappa_[1] = t;
  mappa_[3] = (altezza == 0 || !Entra16(altezza)) ? t + vecchiaA : b;
  fattoreX_ = static_cast<double>(dispositivo_.larghezzaPixel) / (mappa_[2] - mappa_[0]);
  scostamentoX_ = -fattoreX_ * mappa_[0];
  fattoreY_ = static_cast<double>(dispositivo_.altezzaPixel) / (mappa_[3] - mappa_[1]);
  scostamentoY_ = -fattoreY_ * mappa_[1];
  // Records the bounds as corrected above, not as passed, so that a player gets a usable extent.
  Aggiungi({TipoOperazione::Scala, mappa_[0], mappa_[1], mappa_[2], mappa_[3]});
}

// Example: 5000 device pixels over user bounds 100..1100 give factor 5 and offset -500, so user
// 300 lands on pixel 1000.
std::int32_t RegistratorePagine::XDevice(double x) const {
  return static_cast<std::int32_t>(InteroPari(fattoreX_ * x + scostamentoX_));
}
std::int32_t RegistratorePagine::YDevice(double y) const {
  return static_cast<std::int32_t>(InteroPari(fattoreY_ * y + scostamentoY_));
}
std::int32_t RegistratorePagine::XUtente(double x) const {
  // The factor is 0 when the printable area is 0 pixels wide; the answer is then 0 instead of a
  // division by zero.
  return fattoreX_ == 0 ? 0
                        : static_cast<std::int32_t>(InteroPari((x - scostamentoX_) / fattoreX_));
}
std::int32_t RegistratorePagine::YUtente(double y) const {
  return fattoreY_ == 0 ? 0
                        : static_cast<std::int32_t>(InteroPari((y - scostamentoY_) / fattoreY_));
}

MetricaFont RegistratorePagine::Metrica() const {
  DescrizioneFont f{font_, AltezzaCellaFont(dimensione_, dispositivo_.puntiPolliceY), grassetto_,
                    corsivo_};
  if (MisuraFont) return MisuraFont(f);
  // The cell height is always even (AltezzaCellaFont), so half of it is a whole number: 84 gives
  // an average width of 42.
  return {static_cast<std::int32_t>(InteroPari(f.altezzaCella / 2.0)), f.altezzaCella, 0};
}

// Replays the stored state as operations, so a page can be played without the ones before it.
// State that lasts across pages has to be added here too; the fill colour is absent because each
// shape carries its own.
void RegistratorePagine::ApriPagina() {
  // Must come before Mappa, which already appends the page's first operation.
  corrente_.clear();
  // A new page maps by the stored bounds and starts at the device's origin and alignment.
  Mappa(scala_[0], scala_[1], scala_[2], scala_[3]);
  posizioneX_ = posizioneY_ = 0;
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
  // After a failed StartDoc there is no spool and inizioPagina_ is empty, so back() below must not
  // be reached.
  if (!spool_) return false;
  const std::string b = Serializza(corrente_);
  corrente_.clear();
  // Each page keeps its place even after a failure, which ErroreSpool then tells.
  inizioPagina_.push_back(inizioPagina_.back() + static_cast<std::int64_t>(b.size()));
  return b.empty() || spool_->Accoda(b);
}

void RegistratorePagine::NewPage() {
  if (!aperto_) return;
  // The finished page is stored before ApriPagina clears corrente_. The result is not checked
  // here: the document goes on and a failure shows in ErroreSpool.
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
}

void RegistratorePagine::ShowReport() {
  if (chiuso_) pagina_ = 1;
}

bool RegistratorePagine::ShowPage(std::int32_t n) {
  if (!chiuso_ || n < 1 || n > pagine_) return false;
  // The page is read only to prove that it can be; pagina_ changes after that, so a failure leaves
  // the current page as it was.
  if (!LeggiPagina(n)) return false;
  pagina_ = n;
  return true;
}

std::optional<PaginaRegistrata> RegistratorePagine::LeggiPagina(std::int32_t n) const {
  if (!chiuso_ || !spool_ || spool_->Errore() || n < 1 || n > pagine_ ||
      static_cast<size_t>(n) >= inizioPagina_.size())
    return std::nullopt;
  // Pages of 100 and 40 bytes leave the offsets 0, 100, 140, so page 2 is the bytes from 100 up to
  // 140. The last page has an end only because EndDoc stored it too.
  const std::int64_t inizio = inizioPagina_[n - 1], fine = inizioPagina_[n];
  if (inizio < 0 || fine < inizio) return std::nullopt;
  std::string b(static_cast<size_t>(fine - inizio), '\0');
  if (!b.empty() && spool_->LeggiDa(inizio, b.data(), b.size()) != b.size()) return std::nullopt;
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
  scala_[0] = l;
  scala_[1] = t;
  scala_[2] = r;
  scala_[3] = b;
  Mappa(l, t, r, b);
}

void RegistratorePagine::ScaleMode2(std::int32_t l, std::int32_t t, std::int32_t r,
                                    std::int32_t b) {
  if (!aperto_) return;
  scala_[0] = l;
  scala_[1] = t;
  scala_[2] = r;
  scala_[3] = b;
}

void RegistratorePagine::Alignment(std::int32_t flags) {
  if (!aperto_) return;
  allineamento_ = flags;
  Imposta(TipoOperazione::Allineamento, flags);
}

void RegistratorePagine::CurrentX(std::int32_t x) {
  if (!aperto_) return;
  // The operation needs both coordinates, so y is taken back to user units and mapped again. This
  // keeps posizioneY_ equal to what the record says, and may shift it: at factor 5 and offset 0,
  // pixel 7 becomes user 1 and then pixel 5.
  const std::int32_t y = YUtente(posizioneY_);
  posizioneX_ = XDevice(x);
  posizioneY_ = YDevice(y);
  Aggiungi({TipoOperazione::Posizione, x, y, 0, 0, 1});
}

void RegistratorePagine::CurrentY(std::int32_t y) {
  if (!aperto_) return;
  const std::int32_t x = XUtente(posizioneX_);
  posizioneX_ = XDevice(x);
  posizioneY_ = YDevice(y);
  Aggiungi({TipoOperazione::Posizione, x, y, 0, 0, 1});
}

void RegistratorePagine::Move(std::int32_t x, std::int32_t y) {
  if (!aperto_) return;
  posizioneX_ = XDevice(x);
  posizioneY_ = YDevice(y);
  Aggiungi({TipoOperazione::Posizione, x, y});
}

std::int32_t RegistratorePagine::CurrentX() const { return XUtente(posizioneX_); }
std::int32_t RegistratorePagine::CurrentY() const { return YUtente(posizioneY_); }

std::int32_t RegistratorePagine::TextWidth(const std::string& testo) const {
  if (!aperto_) return 0;
  const double media = Metrica().larghezzaMedia;
  double w = 0;
  PerCarattere(testo, [&](unsigned char c) {
    // Rounds after each character, so the running sum stays whole. With an average of 42, "Ab"
    // gives 63 + 42 = 105 pixels. Capitals outside A-Z count as plain characters.
    w = ArrotondaPari(w + (c >= 'A' && c <= 'Z' ? media * 1.5 : media));
  });
  // Subtracting the image of 0 removes the mapping's offset and turns a position into a length:
  // 105 pixels at factor 5 and offset 0 are 21 units.
  return XUtente(w) - XUtente(0);
}

std::int32_t RegistratorePagine::LarghezzaTesto(const std::string& testo) const {
  if (!aperto_ || !MisuraTesto) return TextWidth(testo);
  const DescrizioneFont f{font_, AltezzaCellaFont(dimensione_, dispositivo_.puntiPolliceY),
                          grassetto_, corsivo_};
  return XUtente(MisuraTesto(f, testo)) - XUtente(0);
}

// The text is ignored: the result is the height of one line, even for a text with line breaks.
std::int32_t RegistratorePagine::TextHeight(const std::string&) const {
  if (!aperto_) return 0;
  const MetricaFont m = Metrica();
  return YUtente(static_cast<double>(m.altezza) + m.interlinea) - YUtente(0);
}

void RegistratorePagine::PrintOut(std::int32_t x, std::int32_t y, const std::string& testo,
                                  std::optional<std::uint32_t> fore,
                                  std::optional<std::uint32_t> back) {
  if (!aperto_) return;
  // Colours are recorded before the text, since operations take effect in the order they are
  // played.
  if (fore) ForeColor(*fore);
  if (back) BackColor(*back);
  Operazione op{TipoOperazione::TestoPunto, x, y};
  op.pieno = back.has_value();
  op.testo = testo;
  Aggiungi(op);
  if (allineamento_ & kAllineaPosizioneCorrente) {
    // The text starts at the current position, which moves past it (an estimate of its width).
    const std::int32_t w = XDevice(TextWidth(testo)) - XDevice(0);
    // kAllineaCentro (6) contains the bit of kAllineaDestra (2), so it serves as the mask: flags 1
    // give 0 (left), 3 gives 2 (right), 7 gives 6 (centre). Centred text leaves the position where
    // it is.
    const std::int32_t orizzontale = allineamento_ & kAllineaCentro;
    if (orizzontale == 0)
      posizioneX_ += w;
    else if (orizzontale == kAllineaDestra)
      posizioneX_ -= w;
  }
}

void RegistratorePagine::Stretch(const ImmagineSorgente& src, std::int32_t x, std::int32_t y,
                                 std::int32_t xSrc, std::int32_t ySrc, std::int32_t srcW,
                                 std::int32_t srcH, float sx, float sy) {
  if (!aperto_) return;
  constexpr std::int64_t kMassimoPixel = 16 * 1024 * 1024;
  // The exact pixel count is what keeps the index into src.pixel below within bounds.
  if (src.larghezza <= 0 || src.altezza <= 0 ||
      src.pixel.size() != static_cast<size_t>(src.larghezza) * static_cast<size_t>(src.altezza))
    return;
  if (srcW <= 0 || srcH <= 0 || static_cast<std::int64_t>(srcW) * srcH > kMassimoPixel) return;
  // Written as !(sx > 0) so that NaN is refused along with zero and negative scales.
  if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  // Size in micrometres at the screen's resolution: 96 pixels at 96 per inch and scale 1 are
  // 25400, at scale 0.5 they are 12700. The 2e9 limit below keeps the rounded value within 32
  // bits.
  const double c = srcW * static_cast<double>(sx) / dispositivo_.puntiPolliceVideoX * 25400.0;
  const double d = srcH * static_cast<double>(sy) / dispositivo_.puntiPolliceVideoY * 25400.0;
  if (c < 1 || d < 1 || c > 2e9 || d > 2e9) return;
  Operazione op{TipoOperazione::Immagine,
                x,
                y,
                static_cast<std::int32_t>(std::lround(c)),
                static_cast<std::int32_t>(std::lround(d)),
                srcW};
  // Only the row width is recorded (e); the number of rows follows from the text size, 4 bytes a
  // pixel: 100 x 50 pixels take 20000 bytes.
  op.testo.reserve(static_cast<size_t>(srcW) * srcH * 4);
  // Pixels outside the picture come out as white paper.
  for (std::int64_t r = ySrc; r < static_cast<std::int64_t>(ySrc) + srcH; ++r)
    for (std::int64_t k = xSrc; k < static_cast<std::int64_t>(xSrc) + srcW; ++k) {
      const bool dentro = r >= 0 && k >= 0 && r < src.altezza && k < src.larghezza;
      const std::uint32_t v =
          dentro ? src.pixel[static_cast<size_t>(r) * src.larghezza + static_cast<size_t>(k)]
                 : kBianco;
      for (int i = 0; i < 4; ++i) op.testo.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
  Aggiungi(std::move(op));
}

void RegistratorePagine::FontName(const std::string& nome) {
  if (!aperto_) return;
  // Cut to 31 bytes before it is stored and recorded, so that the getter, the font measuring and
  // the page agree on one name.
  font_ = nome.substr(0, 31);
  Operazione op{TipoOperazione::NomeFont};
  op.testo = font_;
  Aggiungi(op);
}

// Like the other recorded setters it does two things: the stored value feeds the getters, the
// measuring and the next page's opening state, while the operation changes the current page from
// here on.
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
  // back applies to this operation alone and leaves coloreRiempimento_ untouched, whereas fore
  // went through LineColor and lasts.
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
  // raggio is halved as a double and each side rounded half to even: centre 100 and raggio 50 give
  // 75..125, centre 10 and raggio 5 give 8..12 (from 7.5 and 12.5).
  const double r = raggio / 2.0;
  DrawEllipse(pieno, v(cx - r), v(cy - r), v(cx + r), v(cy + r), fore, back);
}

void RegistratorePagine::ClearPage() {
  if (!aperto_) return;
  // Saved because the setters below overwrite them. LineColor is called again at the end, not just
  // the member restored, so that the recorded page returns to the old colour too.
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
  // The end of the line becomes the printer copy's current position, without a Posizione operation
  // in the record.
  posizioneX_ = XDevice(x2);
  posizioneY_ = YDevice(y2);
}

}  // namespace zef
