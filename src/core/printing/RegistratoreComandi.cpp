#include "core/printing/RegistratoreComandi.h"

namespace zef {

void ZadaRodez::Anteprima(bool v) {
  pagine_.clear();
  corrente_ = ClsPagina{};
  registra_ = v;
  documentoAnteprima_ = v;
}

bool ZadaRodez::Registra(std::int16_t codice, std::initializer_list<ParametroComando> parametri) {
  if (!registra_) return false;
  ClsComandi c;
  c.Comando = codice;
  size_t i = 0;
  for (const auto& p : parametri)
    if (i < c.P.size()) c.P[i++] = p;
  corrente_.Param.push_back(std::move(c));
  return true;
}

void ZadaRodez::SpaziaturaLinea(float mm) {
  if (mm == 0) mm = 1;
  Registra(CmdSpaziaturaLinea, {mm});
  spaziatura_ = mm;
}

void ZadaRodez::NewPage() {
  if (!Registra(CmdNewPage, {})) return;
  pagine_.push_back(std::move(corrente_));
  corrente_ = ClsPagina{};
}

void ZadaRodez::EndDoc() {
  if (!registra_) return;
  pagine_.push_back(std::move(corrente_));
  corrente_ = ClsPagina{};
  if (MostraAnteprima) {
    registra_ = false;  // the replay draws, it does not record
    MostraAnteprima(*this);
  }
  Anteprima(false);
}

std::int16_t ZadaRodez::Page() const {
  return documentoAnteprima_ ? static_cast<std::int16_t>(pagine_.size() + 1) : 0;
}

std::int32_t ContaRighe(const std::string& testo) {
  std::int32_t n = 0;
  for (char c : testo) n += c == '\r';
  return n;
}

namespace {

std::string Taglia(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::string EstraiRiga(const std::string& testo, std::int32_t n) {
  std::string resto = testo;
  for (std::int32_t i = 0; i <= n; ++i) {
    if (resto.empty()) return "";
    const size_t cr = resto.find('\r');
    std::string riga = resto.substr(0, cr);
    if (i == n) return Taglia(riga);
    resto = cr == std::string::npos ? "" : resto.substr(cr);
    if (!resto.empty() && resto[0] == '\r') resto.erase(0, 1);
    if (!resto.empty() && resto[0] == '\n') resto.erase(0, 1);
    resto = Taglia(resto);
  }
  return "";
}

bool CarattereAlfanumerico(const std::string& c) {
  if (c.size() != 1) return false;
  const char x = c[0];
  return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || (x >= '0' && x <= '9');
}

std::string AdattaTestoLarghezza(std::string testo, double larghezza, bool dallaFine,
                                 const std::function<double(const std::string&)>& misura) {
  while (!testo.empty() && misura(testo) > larghezza) {
    if (dallaFine) {
      size_t i = testo.size() - 1;  // start of the last character
      while (i > 0 && (static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) --i;
      testo.erase(i);
    } else {
      size_t n = 1;
      while (n < testo.size() && (static_cast<unsigned char>(testo[n]) & 0xC0) == 0x80) ++n;
      testo.erase(0, n);
    }
  }
  return testo;
}

double ScalaZoom(double valore, std::int32_t zoom) {
  const double r = valore + valore * (zoom - 100) / 100.0;
  return r >= 1 ? r : valore;
}

}  // namespace zef
