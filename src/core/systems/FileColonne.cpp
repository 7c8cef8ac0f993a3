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

bool LettoreFileColonne::RigaFissa(Colonna6& c) {
  if (!Riempi(kLunghezzaRigaColonna)) return false;
  const char* r = buf_.data() + pos_;
  if (r[18] != '\r' || r[19] != '\n') return false;
  int prima = 0;
  for (int i = 0; i < 6; ++i, r += 3) {
    // " d ", " dd": the numbers Numero would read from the same bytes, leading zeros aside.
    if (r[0] != ' ' || r[1] < '1' || r[1] > '9') return false;
    int v = r[1] - '0';
    if (r[2] >= '0' && r[2] <= '9')
      v = v * 10 + (r[2] - '0');
    else if (r[2] != ' ')
      return false;
    if (v > massimo_ || v <= prima) return false;  // Numero's way names the damage
    c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
    prima = v;
  }
  pos_ += kLunghezzaRigaColonna;
  return true;
}

LettoreFileColonne::Esito LettoreFileColonne::Prossima(Colonna6& c) {
  if (!f_) return Esito::Danneggiato;
  if (RigaFissa(c)) {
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

bool ScriviFileColonne(const std::filesystem::path& file, const std::vector<Colonna6>& colonne,
                       std::string* errore) {
  return ScriviFileSicuro(file, TestoFileColonne(colonne), errore);
}

}  // namespace zef
