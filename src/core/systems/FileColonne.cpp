#include "core/systems/FileColonne.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>

#include "core/base/ScritturaSicura.h"

namespace zef {

namespace {

// The 3-character field of every byte value: a blank, then the number cut or padded to two.
struct CampiNumeri {
  std::array<std::array<char, 3>, 256> campo{};
  CampiNumeri() {
    for (int n = 0; n < 256; ++n) {
      char t[8] = {};
      std::snprintf(t, sizeof t, " %-2d", n);
      std::copy(t, t + 3, campo[static_cast<std::size_t>(n)].begin());
    }
  }
};
const CampiNumeri& Campi() {
  static const CampiNumeri c;
  return c;
}

// The number in the two characters after a field's blank, " d" or "dd" (no leading zero); 0 for
// anything else. Indexed by the two bytes as a little-endian 16-bit word.
struct ValoriCampi {
  std::array<std::uint8_t, 65536> v{};
  ValoriCampi() {
    for (int a = 1; a <= 9; ++a) {
      v[static_cast<std::size_t>('0' + a) | (std::size_t{' '} << 8)] = static_cast<std::uint8_t>(a);
      for (int b = 0; b <= 9; ++b)
        v[static_cast<std::size_t>('0' + a) | (static_cast<std::size_t>('0' + b) << 8)] =
            static_cast<std::uint8_t>(10 * a + b);
    }
  }
};
const ValoriCampi& Valori() {
  static const ValoriCampi v;
  return v;
}

std::uint64_t Parola8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
std::uint32_t Parola4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}
std::uint16_t Parola2(const char* p) {
  std::uint16_t w;
  std::memcpy(&w, p, 2);
  return w;
}

constexpr std::size_t kBlocco = 1 << 20;

bool Spazio(int ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

}  // namespace

std::string RigaColonna(const Colonna6& c) {
  char riga[kLunghezzaRigaColonna];
  FormattaRigheColonne(c.data(), 1, riga);
  return std::string(riga, 18);
}

void FormattaRigheColonne(const std::uint8_t* colonne, std::size_t quante, char* out) {
  const auto& campo = Campi().campo;
  for (std::size_t j = 0; j < quante; ++j, colonne += 6, out += kLunghezzaRigaColonna) {
    for (int i = 0; i < 6; ++i) std::memcpy(out + 3 * i, campo[colonne[i]].data(), 3);
    out[18] = '\r';
    out[19] = '\n';
  }
}

LettoreFileColonne::~LettoreFileColonne() { Chiudi(); }

bool LettoreFileColonne::Apri(const std::filesystem::path& file, int massimo) {
  Chiudi();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  f_ = std::fopen(file.c_str(), "rb");
  massimo_ = massimo;
  lette_ = 0;
  pos_ = fine_ = 0;
  errore_ = false;
  if (f_) {
    // The reads go straight into our own block.
    std::setvbuf(f_, nullptr, _IONBF, 0);
    buf_.resize(kBlocco);
  }
  return f_ != nullptr;
}

void LettoreFileColonne::Chiudi() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

bool LettoreFileColonne::Riempi(std::size_t almeno) {
  if (fine_ - pos_ >= almeno) return true;
  if (!f_ || errore_) return false;
  // The unread tail moves to the front of the block.
  std::memmove(buf_.data(), buf_.data() + pos_, fine_ - pos_);
  fine_ -= pos_;
  pos_ = 0;
  while (fine_ < almeno) {
    const std::size_t n = std::fread(buf_.data() + fine_, 1, buf_.size() - fine_, f_);
    fine_ += n;
    if (n == 0) {
      errore_ = std::ferror(f_) != 0;
      return false;
    }
  }
  return true;
}

int LettoreFileColonne::Numero() {
  int ch;
  do {
    ch = Carattere();
  } while (Spazio(ch));
  if (ch == EOF) return errore_ ? -2 : -1;
  if (ch < '0' || ch > '9') return -2;
  int v = 0;
  while (ch >= '0' && ch <= '9') {
    v = v * 10 + (ch - '0');
    if (v > 999) return -2;
    ch = Carattere();
  }
  // A number ends at a blank, a line end or the end of the file.
  if (ch == EOF && errore_) return -2;
  if (ch != EOF && !Spazio(ch)) return -2;
  return v;
}

bool LettoreFileColonne::RigaFissa(std::uint8_t* c) {
  if (fine_ - pos_ < kLunghezzaRigaColonna && !Riempi(kLunghezzaRigaColonna)) return false;
  const char* r = buf_.data() + pos_;
  // The blanks before the six fields (bytes 0, 3, 6, 9, 12, 15) and the CR LF at 18.
  constexpr std::uint64_t kM0 = 0xFF0000FF0000FFull, kS0 = 0x20000020000020ull;
  constexpr std::uint64_t kM1 = 0xFF0000FF0000FF00ull, kS1 = 0x2000002000002000ull;
  if ((Parola8(r) & kM0) != kS0 || (Parola8(r + 8) & kM1) != kS1 ||
      (Parola4(r + 16) >> 16) != 0x0A0Du)
    return false;
  // The numbers Numero would read from the same bytes; a leading zero is left to it.
  const auto& v = Valori().v;
  std::uint8_t n[6];
  for (int i = 0; i < 6; ++i) n[i] = v[Parola2(r + 3 * i + 1)];
  const bool ok = n[0] != 0 && n[0] < n[1] && n[1] < n[2] && n[2] < n[3] && n[3] < n[4] &&
                  n[4] < n[5] && n[5] <= massimo_;
  if (!ok) return false;  // Numero's way names the damage
  std::memcpy(c, n, 6);
  pos_ += kLunghezzaRigaColonna;
  return true;
}

std::int64_t LettoreFileColonne::Prossime(std::uint8_t* righe, std::int64_t quante, Esito& esito) {
  esito = Esito::Colonna;
  std::int64_t j = 0, fisse = 0;
  while (j < quante) {
    if (RigaFissa(righe + 6 * j)) {
      ++j;
      ++fisse;
      continue;
    }
    Colonna6 c;
    esito = Prossima(c);
    if (esito != Esito::Colonna) break;
    std::memcpy(righe + 6 * j, c.data(), 6);
    ++j;
  }
  lette_ += fisse;  // Prossima counts its own
  return j;
}

LettoreFileColonne::Esito LettoreFileColonne::Prossima(Colonna6& c) {
  if (!f_) return Esito::Danneggiato;
  if (RigaFissa(c.data())) {
    ++lette_;
    return Esito::Colonna;
  }
  for (int i = 0; i < 6; ++i) {
    int v = Numero();
    if (v == -1 && i == 0) return Esito::Fine;
    if (v < 1 || v > massimo_) return Esito::Danneggiato;
    if (i > 0 && v <= c[i - 1]) return Esito::Danneggiato;
    c[i] = static_cast<std::uint8_t>(v);
  }
  ++lette_;
  return Esito::Colonna;
}

EsitoFileColonne LeggiFileColonne(const std::filesystem::path& file, std::int64_t attese,
                                  int massimo, std::vector<Colonna6>& colonne,
                                  const std::function<bool(std::int64_t)>& continua,
                                  std::int64_t passo) {
  LettoreFileColonne l;
  if (!l.Apri(file, massimo)) return EsitoFileColonne::Mancante;
  if (attese < 0) return EsitoFileColonne::Danneggiato;
  std::vector<Colonna6> lette;
  // The count comes from a file: reserve no more than a modest start, the vector grows as read.
  lette.reserve(static_cast<std::size_t>(std::min<std::int64_t>(attese, 1 << 20)));
  Colonna6 c{};
  for (std::int64_t j = 1; j <= attese; ++j) {
    if (l.Prossima(c) != LettoreFileColonne::Esito::Colonna) return EsitoFileColonne::Danneggiato;
    lette.push_back(c);
    if (continua && passo > 0 && j % passo == 0 && !continua(j)) return EsitoFileColonne::Fermato;
  }
  // Columns beyond the count would be lost or misread by the next save.
  if (l.Prossima(c) != LettoreFileColonne::Esito::Fine) return EsitoFileColonne::Danneggiato;
  colonne = std::move(lette);
  return EsitoFileColonne::Letto;
}

std::string TestoFileColonne(const std::vector<Colonna6>& colonne) {
  std::string t(colonne.size() * kLunghezzaRigaColonna, ' ');
  char* out = t.data();
  for (const Colonna6& c : colonne) {
    FormattaRigheColonne(c.data(), 1, out);
    out += kLunghezzaRigaColonna;
  }
  return t;
}

bool ScriviFileColonne(const StratoFile& strato, const std::filesystem::path& file,
                       const std::vector<Colonna6>& colonne, std::string* errore) {
  return ScriviFileSicuro(strato, file, TestoFileColonne(colonne), errore);
}

}  // namespace zef
