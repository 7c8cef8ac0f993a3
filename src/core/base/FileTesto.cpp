#include "core/base/FileTesto.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "core/base/Cp1252.h"
#include "core/base/ScritturaSicura.h"

namespace zef {

std::string TestoDaFile(std::string_view byte) {
  // A file saved by an editor that marks UTF-8: the mark is no character of the file.
  constexpr std::string_view kMarca = "\xEF\xBB\xBF";
  if (byte.starts_with(kMarca)) {
    byte.remove_prefix(kMarca.size());
    if (Utf8Valido(byte)) return std::string(byte);
  }
  return Utf8DaCp1252(byte);
}

bool LettoreTesto::Apri(const std::filesystem::path& p, std::uintmax_t maxByte,
                        const StratoFile& strato, int* numero) {
  const auto byte = LeggiFileIntero(p, maxByte, strato, &errore_);
  if (numero) *numero = errore_;
  if (!byte) return false;
  testo_ = TestoDaFile(*byte);
  pos_ = 0;
  return true;
}

void LettoreTesto::DaTesto(std::string testo) {
  testo_ = std::move(testo);
  pos_ = 0;
}

namespace {

// The first CR or LF from da on, the text's end where there is none: find_first_of calls memchr
// over its set for every character, a quarter of a whole statistic's time on a large archive.
size_t FineRiga(const std::string& t, size_t da) {
  const char* const p = t.data();
  for (size_t i = da, n = t.size(); i < n; ++i)
    if (p[i] == '\r' || p[i] == '\n') return i;
  return t.size();
}

}  // namespace

std::optional<std::string> LettoreTesto::LeggiRiga() {
  if (FineFile()) return std::nullopt;
  const size_t fine = FineRiga(testo_, pos_);
  std::string r = testo_.substr(pos_, fine - pos_);
  pos_ = fine;
  if (pos_ < testo_.size() && testo_[pos_] == '\r') {
    ++pos_;
    if (pos_ < testo_.size() && testo_[pos_] == '\n') ++pos_;
  } else if (pos_ < testo_.size()) {
    ++pos_;
  }
  return r;
}

void LettoreTesto::SaltaDelimitatore() {
  while (pos_ < testo_.size() && (testo_[pos_] == ' ' || testo_[pos_] == '\t')) ++pos_;
  if (pos_ >= testo_.size()) return;
  if (testo_[pos_] == ',') {
    ++pos_;
  } else if (testo_[pos_] == '\r') {
    ++pos_;
    if (pos_ < testo_.size() && testo_[pos_] == '\n') ++pos_;
  } else if (testo_[pos_] == '\n') {
    ++pos_;
  }
}

std::string LettoreTesto::Token(bool fermaSuSpazio, bool* quotato) {
  *quotato = false;
  while (pos_ < testo_.size() && (testo_[pos_] == ' ' || testo_[pos_] == '\t')) ++pos_;
  std::string t;
  if (pos_ < testo_.size() && testo_[pos_] == '"') {
    *quotato = true;
    size_t fine = testo_.find('"', pos_ + 1);
    const size_t stop = FineRiga(testo_, pos_ + 1);
    if (fine == std::string::npos || stop < fine) fine = stop;
    t = testo_.substr(pos_ + 1, fine - pos_ - 1);
    pos_ = fine;
    if (pos_ < testo_.size() && testo_[pos_] == '"') ++pos_;
    // Whatever follows the closing quote up to the delimiter is dropped.
    while (pos_ < testo_.size() && testo_[pos_] != ',' && testo_[pos_] != '\r' &&
           testo_[pos_] != '\n')
      ++pos_;
  } else {
    size_t fine = pos_;
    while (fine < testo_.size()) {
      char c = testo_[fine];
      if (c == ',' || c == '\r' || c == '\n') break;
      if (fermaSuSpazio && (c == ' ' || c == '\t')) break;
      ++fine;
    }
    t = testo_.substr(pos_, fine - pos_);
    pos_ = fine;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  }
  SaltaDelimitatore();
  return t;
}

std::optional<std::string> LettoreTesto::LeggiCampo() {
  if (FineFile()) return std::nullopt;
  bool q;
  return Token(false, &q);
}

std::optional<double> LettoreTesto::LeggiNumero() {
  if (FineFile()) return std::nullopt;
  bool q;
  std::string t = Token(true, &q);
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i == t.size()) return 0.0;
  const char* inizio = t.c_str() + i;
  if (*inizio == '+') ++inizio;
  // Plain decimal numbers only ("inf", "nan" and hex are not numbers here), read whatever the
  // locale.
  for (const char* c = inizio; *c; ++c)
    if (!std::isdigit(static_cast<unsigned char>(*c)) && *c != '.' && *c != '-' && *c != '+' &&
        *c != 'e' && *c != 'E')
      return std::nullopt;
  double v = 0;
  const char* fine = t.c_str() + t.size();
  auto r = std::from_chars(inizio, fine, v);
  if (r.ec != std::errc() || r.ptr != fine) return std::nullopt;
  return v;
}

std::optional<std::int64_t> LettoreTesto::LeggiIntero() {
  auto v = LeggiNumero();
  if (!v) return std::nullopt;
  if (*v > 9.2e18 || *v < -9.2e18 || *v != *v) return std::nullopt;
  // Fractions round half to even, as a number stored into a whole variable does.
  double r = *v;
  double f = static_cast<double>(static_cast<std::int64_t>(r));
  double d = r - f;
  std::int64_t n = static_cast<std::int64_t>(f);
  if (d > 0.5 || (d == 0.5 && (n % 2 != 0))) ++n;
  if (d < -0.5 || (d == -0.5 && (n % 2 != 0))) --n;
  return n;
}

void ScrittoreTesto::Riga(std::string_view s) {
  buf_ += s;
  buf_ += "\r\n";
}

std::string CampoFisso(std::string_view testo, std::size_t larghezza) {
  std::string c(testo.substr(0, larghezza));
  c.resize(larghezza, ' ');
  return c;
}

std::optional<std::string> TestoCampo(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  if (s.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
  bool nudo = s.find(',') == std::string_view::npos &&
              (s.empty() || (!blank(s.front()) && s.front() != '"' && !blank(s.back())));
  if (nudo) return std::string(s);
  if (s.find('"') == std::string_view::npos) return "\"" + std::string(s) + "\"";
  return std::nullopt;
}

bool ScrittoreTesto::Campo(std::string_view s) {
  auto t = TestoCampo(s);
  Riga(t.value_or(""));
  return t.has_value();
}

void ScrittoreTesto::Numero(std::int64_t v) { Riga(TestoNumero(v)); }

bool ScrittoreTesto::Salva(const StratoFile& strato, const std::filesystem::path& p,
                           std::string* errore, int* numero) const {
  return ScriviFileSicuro(strato, p, Cp1252DaUtf8(buf_), errore, numero);
}

std::string TestoNumeroSenzaCoda(std::int64_t v) {
  // A space where the minus would be; written in place, as the statistics grids write thousands.
  char testo[24];
  testo[0] = ' ';
  char* const fine = std::to_chars(testo + 1, testo + sizeof testo, v).ptr;
  return v < 0 ? std::string(testo + 1, fine) : std::string(testo, fine);
}

std::string TestoNumero(std::int64_t v) { return TestoNumeroSenzaCoda(v) + " "; }

void AllaZonaSeguente(std::string& riga) {
  constexpr std::size_t kZona = 14;
  riga.resize((riga.size() / kZona + 1) * kZona, ' ');
}

double ValoreIniziale(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::string t(s.substr(i));
  // from_chars would accept "inf", "nan" and hex: keep to plain decimal numbers.
  size_t k = 0;
  if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
  bool cifre = false;
  while (k < t.size() && (std::isdigit(static_cast<unsigned char>(t[k])) || t[k] == '.')) {
    cifre = cifre || t[k] != '.';
    ++k;
  }
  if (!cifre) return 0;
  t.resize(k);
  const char* inizio = t.data() + (t[0] == '+' ? 1 : 0);
  double v = 0;
  auto r = std::from_chars(inizio, t.data() + t.size(), v);
  return r.ec == std::errc() ? v : 0;
}

}  // namespace zef
