#include "core/systems/FileColonne.h"

#include <algorithm>
#include <system_error>

#include "core/base/ScritturaSicura.h"

namespace zef {

std::string RigaColonna(const Colonna6& c) {
  std::string r;
  r.reserve(18);
  for (std::uint8_t n : c) {
    std::string campo = " " + std::to_string(n);
    campo.resize(3, ' ');
    r += campo;
  }
  return r;
}

LettoreFileColonne::~LettoreFileColonne() { Chiudi(); }

bool LettoreFileColonne::Apri(const std::filesystem::path& file, int massimo) {
  Chiudi();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  f_ = std::fopen(file.c_str(), "rb");
  massimo_ = massimo;
  lette_ = 0;
  if (f_) std::setvbuf(f_, nullptr, _IOFBF, 1 << 16);
  return f_ != nullptr;
}

void LettoreFileColonne::Chiudi() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

int LettoreFileColonne::Numero() {
  int ch;
  do {
    ch = std::getc(f_);
  } while (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n');
  if (ch == EOF) return std::ferror(f_) ? -2 : -1;
  if (ch < '0' || ch > '9') return -2;
  int v = 0;
  while (ch >= '0' && ch <= '9') {
    v = v * 10 + (ch - '0');
    if (v > 999) return -2;
    ch = std::getc(f_);
  }
  // A number ends at a blank, a line end or the end of the file.
  if (ch != EOF && ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') return -2;
  return v;
}

LettoreFileColonne::Esito LettoreFileColonne::Prossima(Colonna6& c) {
  if (!f_) return Esito::Danneggiato;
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
  std::string t;
  t.reserve(colonne.size() * 20);
  for (const Colonna6& c : colonne) {
    t += RigaColonna(c);
    t += "\r\n";
  }
  return t;
}

bool ScriviFileColonne(const StratoFile& strato, const std::filesystem::path& file,
                       const std::vector<Colonna6>& colonne, std::string* errore) {
  return ScriviFileSicuro(strato, file, TestoFileColonne(colonne), errore);
}

}  // namespace zef
