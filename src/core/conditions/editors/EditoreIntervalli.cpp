#include "core/conditions/editors/EditoreIntervalli.h"

#include <cctype>

#include "core/base/Numeri.h"
#include "core/conditions/core/CatalogoCondizioni.h"

namespace zef {

const DescrittoreEditoreIntervalli& EditoreRitardiAmbi() {
  static const DescrittoreEditoreIntervalli d = [] {
    DescrittoreEditoreIntervalli e;
    e.Finestra = "CondizAmbo";
    e.Titolo = "Ritardo Somma Ambo   (dell'ultima colonna vincente)";
    e.Condizione = kCondizioneRitardoAmbi;
    e.Codice = Condizione(e.Condizione).CodiceFinestra;
    e.Posizione = 27;
    e.NomiRighe = {"Ritardo Totale Ambi"};
    static constexpr const char* kCoppie[] = {"1-2", "1-3", "1-4", "1-5", "1-6",
                                              "2-3", "2-4", "2-5", "2-6", "3-4",
                                              "3-5", "3-6", "4-5", "4-6", "5-6"};
    for (const char* c : kCoppie) e.NomiRighe.push_back(std::string("Ritardo Ambo ") + c);
    e.Decimale.assign(16, false);
    e.Larghezza = 7725;
    e.LarghezzaStatistiche = 13400;
    e.Altezza = 11355;
    return e;
  }();
  return d;
}

const DescrittoreEditoreIntervalli& EditoreRitardiVari() {
  static const DescrittoreEditoreIntervalli d = [] {
    DescrittoreEditoreIntervalli e;
    e.Finestra = "CondRitardiVari";
    e.Titolo = "Ritardi Vari";
    e.Condizione = kCondizioneRitardiVari;
    e.Codice = Condizione(e.Condizione).CodiceFinestra;
    e.Posizione = 27;
    e.NomiRighe = {"Usciti", "Frequenza", "Ritardo", "Ritardo Max", "Ciclo", "%Uscita"};
    e.Decimale = {false, true, false, false, true, true};
    e.Tetto = 100000;
    e.TestoTetto = "99999";
    e.Larghezza = 7665;
    e.LarghezzaStatistiche = 13925;
    e.Altezza = 7830;
    return e;
  }();
  return d;
}

int ColonnaDellaCella(int cella) {
  if (cella >= 1 && cella <= 6) return cella;
  if (cella == 7 || cella == 8) return cella + 1;
  return 0;
}

int CellaDellaColonna(int colonna) {
  if (colonna >= 1 && colonna <= 6) return colonna;
  if (colonna == 8 || colonna == 9) return colonna - 1;
  return 0;
}

namespace {

bool RigaValida(const DescrittoreEditoreIntervalli& d, int riga) {
  return riga >= 0 && riga < d.Righe();
}

}  // namespace

int64_t LeggiCella(const ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d,
                   int riga, int cella) {
  if (!RigaValida(d, riga) || cella < 1 || cella > 8) return 0;
  const auto r = static_cast<std::size_t>(riga), c = static_cast<std::size_t>(cella);
  if (d.Condizione == kCondizioneRitardiVari) return imp.RitVariLimiti[r][c];
  return static_cast<int64_t>(imp.LimitiRitardiAmbi[r][c]) * kUnitaValuta;
}

void ScriviCella(ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d, int riga,
                 int cella, int64_t diecimillesimi) {
  if (!RigaValida(d, riga) || cella < 1 || cella > 8) return;
  const auto r = static_cast<std::size_t>(riga), c = static_cast<std::size_t>(cella);
  if (d.Condizione == kCondizioneRitardiVari)
    imp.RitVariLimiti[r][c] = diecimillesimi;
  else
    imp.LimitiRitardiAmbi[r][c] = static_cast<int32_t>(diecimillesimi / kUnitaValuta);
}

int32_t LivelloRiga(const ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d,
                    int riga) {
  if (!RigaValida(d, riga)) return 0;
  const auto r = static_cast<std::size_t>(riga);
  return d.Condizione == kCondizioneRitardiVari ? imp.RitVariLivelli[r] : imp.LivelliRitardiAmbi[r];
}

void ImpostaLivelloRiga(ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d,
                        int riga, int32_t livello) {
  if (!RigaValida(d, riga) || livello < 0 || livello > LivelloMassimoAmmesso) return;
  const auto r = static_cast<std::size_t>(riga);
  (d.Condizione == kCondizioneRitardiVari ? imp.RitVariLivelli[r] : imp.LivelliRitardiAmbi[r]) =
      livello;
}

std::string TestoCellaIntervallo(const DescrittoreEditoreIntervalli& d, int riga, int64_t v) {
  if (v <= 0) return "0";
  if (RigaValida(d, riga) && d.Decimale[static_cast<std::size_t>(riga)])
    return Formatta(static_cast<double>(v) / kUnitaValuta, "###0.00");
  return std::to_string(v / kUnitaValuta);
}

bool TastoAmmesso(const DescrittoreEditoreIntervalli& d, int riga, char tasto,
                  const std::string& testo) {
  if ((tasto >= '0' && tasto <= '9') || tasto == '\b' || tasto == ' ' || tasto == '\r') return true;
  if (tasto == ',')
    return RigaValida(d, riga) && d.Decimale[static_cast<std::size_t>(riga)] &&
           testo.find(',') == std::string::npos;
  return false;
}

std::string NormalizzaNumero(std::string testo) {
  const auto primo = testo.find_first_not_of(' ');
  if (primo == std::string::npos) return "0";
  testo = testo.substr(primo, testo.find_last_not_of(' ') - primo + 1);
  const auto cifra = testo.find_first_not_of('0');
  testo = cifra == std::string::npos ? std::string() : testo.substr(cifra);
  if (testo.empty()) return "0";
  std::string r;
  for (std::size_t i = 0; i < testo.size(); ++i) {
    const char c = testo[i];
    if (c == ',' || c == '.') {
      r += ',';
      r += testo.substr(i + 1, 2);
      break;
    }
    r += c;
  }
  if (!r.empty() && r[0] == ',') r = "0" + r;
  return r;
}

namespace {

// The value of a number text up to its comma, as the program reads it (digits from the left).
int64_t InteroIniziale(const std::string& t) {
  int64_t v = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
    if (v > 1'000'000'000) break;
  }
  return v;
}

// The value with up to two decimals after the comma, in ten-thousandths.
int64_t ValoreDecimale(const std::string& t) {
  int64_t v = InteroIniziale(t) * kUnitaValuta;
  const auto virgola = t.find(',');
  if (virgola == std::string::npos) return v;
  int64_t scala = kUnitaValuta / 10;
  for (std::size_t i = virgola + 1; i < t.size() && scala > 0; ++i, scala /= 10) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) break;
    v += (t[i] - '0') * scala;
  }
  return v;
}

}  // namespace

TestoImpegnato ImpegnaTesto(const DescrittoreEditoreIntervalli& d, int riga,
                            const std::string& testo) {
  std::string t = testo.substr(0, 7);
  t.resize(7, ' ');
  t = NormalizzaNumero(t);
  if (InteroIniziale(t) > d.Tetto) t = d.TestoTetto;
  const bool decimale = RigaValida(d, riga) && d.Decimale[static_cast<std::size_t>(riga)];
  int64_t v = decimale ? ValoreDecimale(t) : InteroIniziale(t) * kUnitaValuta;
  if (v == 0) t = "0";
  // A pasted decimal on a whole-number row keeps the whole part rounded the program's way.
  if (!decimale && t.find(',') != std::string::npos)
    v = InteroPari(static_cast<double>(ValoreDecimale(t)) / kUnitaValuta) * kUnitaValuta;
  return {t, v};
}

std::optional<int> ControllaIntervalli(const ImpostazioneCondizioni& imp,
                                       const DescrittoreEditoreIntervalli& d) {
  for (int r = 0; r < d.Righe(); ++r)
    for (int i = 1; i <= 7; i += 2) {
      const int64_t mn = LeggiCella(imp, d, r, i), mx = LeggiCella(imp, d, r, i + 1);
      if (mx > 0 && mx < mn) return r;
    }
  return std::nullopt;
}

std::optional<int> IntervalloNonValido(const ImpostazioneCondizioni& imp,
                                       const DescrittoreEditoreIntervalli& d) {
  for (int r = 0; r < d.Righe(); ++r)
    for (int i = 1; i <= 7; i += 2) {
      const int64_t mn = LeggiCella(imp, d, r, i), mx = LeggiCella(imp, d, r, i + 1);
      if (mn > mx && !(mn <= 0 && mx <= 0)) return r;
    }
  return std::nullopt;
}

std::vector<int> RecuperiSenzaLivello(ImpostazioneCondizioni& imp,
                                      const DescrittoreEditoreIntervalli& d) {
  std::vector<int> righe;
  for (int r = 0; r < d.Righe(); ++r) {
    const bool recupero = LeggiCella(imp, d, r, 7) > 0 || LeggiCella(imp, d, r, 8) > 0;
    if (!recupero)
      ImpostaLivelloRiga(imp, d, r, 0);
    else if (LivelloRiga(imp, d, r) == 0)
      righe.push_back(r);
  }
  return righe;
}

bool CondizioneSenzaValori(const ImpostazioneCondizioni& imp,
                           const DescrittoreEditoreIntervalli& d) {
  for (int r = 0; r < d.Righe(); ++r)
    for (int c = 1; c <= 8; ++c)
      if (LeggiCella(imp, d, r, c) > 0) return false;
  return true;
}

bool CondizioneSenzaMassimi(const ImpostazioneCondizioni& imp,
                            const DescrittoreEditoreIntervalli& d) {
  for (int r = 0; r < d.Righe(); ++r)
    for (int c = 2; c <= 8; c += 2)
      if (LeggiCella(imp, d, r, c) > 0) return false;
  return true;
}

void AzzeraIntervalli(ImpostazioneCondizioni& imp, const DescrittoreEditoreIntervalli& d) {
  for (int r = 0; r < d.Righe(); ++r) {
    for (int c = 1; c <= 8; ++c) ScriviCella(imp, d, r, c, 0);
    ImpostaLivelloRiga(imp, d, r, 0);
  }
  imp.CondizioneAttiva[static_cast<std::size_t>(d.Condizione)] = 1;
}

void CopiaParteIntervalli(const ImpostazioneCondizioni& da, ImpostazioneCondizioni& a,
                          const DescrittoreEditoreIntervalli& d) {
  if (d.Condizione == kCondizioneRitardiVari) {
    a.RitVariLimiti = da.RitVariLimiti;
    a.RitVariLivelli = da.RitVariLivelli;
  } else {
    a.LimitiRitardiAmbi = da.LimitiRitardiAmbi;
    a.LivelliRitardiAmbi = da.LivelliRitardiAmbi;
  }
  const auto n = static_cast<std::size_t>(d.Condizione);
  a.CondizioneAttiva[n] = da.CondizioneAttiva[n];
}

}  // namespace zef
