#include "core/reduced/CatalogoRidotti.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "core/reduced/CodiceRidotto.h"

namespace zef {
namespace {

// One row per code family: "nn" in the code stands for the two N digits. Kinds:
// P own table, B base table, M table of the greatest multiple of k not above N (k and the name
// from `tabella`, with "mm" for the digits), T the named table, U one-row table, F file,
// G generator, N no target.
struct Famiglia {
  const char* codice;
  const char* valori;
  char tipo;
  const char* tabella = "";
};

constexpr Famiglia kSeiSei2[] = {
    {"O0NnnF0G00V00", "00", 'U'},
    {"R0NnnF0G00V00", "00", 'U'},
    {"R6NnnF0G26V01", "11", 'T', "O6N10F0G25V01"},
    {"R6NnnF0G26V01", "12", 'T', "O6N11F0G25V01"},
    {"R6NnnF0G26V01", "13-48", 'P'},
    {"R6NnnF0G36V01", "07-09", 'U'},
    {"R6NnnF0G36V01", "10-48", 'P'},
    {"R6NnnF0G46V01", "07-08", 'U'},
    {"R6NnnF0G46V01", "09", 'T', "O6N09F0G22V01"},
    {"R6NnnF0G46V01", "10-27", 'P'},
    {"R6NnnF0G46V01", "28-48", 'F'},
    {"R6NnnF0G56V01", "06-07", 'U'},
    {"R6NnnF0G56V01", "08-16", 'P'},
    {"R6NnnF0G56V01", "17-48", 'F'},
    {"O6NnnF0G35V01", "09", 'P'},
    {"O6NnnF0G35V01", "10", 'T', "O6N10F0G23V01"},
    {"O6NnnF0G35V01", "11-37, 39-48", 'P'},
    {"O6NnnF0G35V02", "26, 28", 'P'},
    {"O6NnnF0G35V03", "30, 31", 'P'},
};

constexpr Famiglia kSeiSei[] = {
    {"O0NnnF0G00V00", "00", 'U'},
    {"R0NnnF0G00V00", "00", 'U'},
    {"O6NnnF0G12V01", "06-48, 90", 'G'},
    {"O6NnnF1G12V01", "06-48, 90", 'G'},
    {"O6NnnF2G12V01", "06-48, 90", 'G'},
    {"O6NnnF3G12V01", "06-48, 90", 'G'},
    {"O6NnnF4G12V01", "06-48, 90", 'G'},
    {"O6NnnF0G22V01", "07-48", 'P'},
    {"O6NnnF0G23V01", "09-48", 'P'},
    {"O6NnnF0G24V01", "09-48", 'P'},
    {"O6NnnF0G25V01", "10-48", 'P'},
    {"O6NnnF0G33V01", "07-32", 'P'},
    {"O6NnnF0G33V01", "33-48", 'F'},
    {"O6NnnF0G33V02", "11-13, 16, 18", 'P'},
    {"O6NnnF0G33V03", "15", 'P'},
    {"O6NnnF0G33V05", "10", 'P'},
    {"O6NnnF0G33V08", "11", 'P'},
    {"O6NnnF0G34V01", "09-39", 'P'},
    {"O6NnnF0G34V01", "40-48", 'F'},
    {"O6NnnF0G44V01", "07-18", 'P'},
    {"O6NnnF0G44V01", "19-48", 'F'},
    {"O6NnnF0G44V02", "10-12", 'P'},
    {"O6NnnF0G44V03", "11", 'T', "O6N11F0G33V08"},
    {"O6NnnF0G45V01", "08", 'T', "O6N08F0G22V01"},
    {"O6NnnF0G45V01", "09", 'T', "O6N09F0G22V01"},
    {"O6NnnF0G45V01", "10-24", 'P'},
    {"O6NnnF0G45V01", "25-48", 'F'},
    {"O6NnnF0G45V02", "10, 11, 13-15", 'P'},
    {"O6NnnF0G45V03", "17", 'P'},
    {"O6NnnF0G45V06", "12, 14", 'P'},
    {"O6NnnF0G55V01", "07-13", 'P'},
    {"O6NnnF0G55V01", "14-40", 'F'},
};

constexpr Famiglia kCinque[] = {
    {"O0NnnF0G00V00", "00", 'U'},
    {"R0NnnF0G00V00", "00", 'U'},
    {"O5NnnF0G22V01", "05", 'U'},
    {"O5NnnF0G22V01", "06-77", 'P'},
    {"O5NnnF0G22V01", "78-90", 'F'},
    {"O5NnnF0G23V01", "07-90", 'P'},
    {"O5NnnF0G24V01", "08", 'P'},
    {"O5NnnF0G24V01", "09", 'T', "O5N08F0G24V01"},
    {"O5NnnF0G24V01", "10-90", 'P'},
    {"O5NnnF0G33V01", "05", 'U'},
    {"O5NnnF0G33V01", "06-26", 'P'},
    {"O5NnnF0G33V01", "27-48", 'F'},
    {"O5NnnF0G34V01", "07-32", 'P'},
    {"O5NnnF0G34V01", "33-48", 'F'},
    {"O5NnnF0G44V01", "05", 'U'},
    {"O5NnnF0G44V01", "06-15", 'P'},
    {"O5NnnF0G44V01", "16-40", 'F'},
    {"R5NnnF0G05V01", "05-48", 'U'},
    {"R5NnnF0G15V01", "05-09", 'U'},
    {"R5NnnF0G15V01", "10-90", 'M', "R5NmmF0G15V01"},
    {"R5NnnF0G25V01", "05-08", 'U'},
    // The list sends 12 to the table for 11, whose rows leave three positions of 12 out and miss
    // 16 draws; 12 has its own table of two disjoint rows.
    {"R5NnnF0G25V01", "09-48", 'P'},
    {"R5NnnF0G25V01", "49", 'N'},
    {"R5NnnF0G35V01", "05-07", 'U'},
    {"R5NnnF0G35V01", "08", 'T', "O5N08F0G23V01"},
    {"R5NnnF0G35V01", "09-42", 'P'},
    {"R5NnnF0G35V01", "43-48", 'F'},
    {"R5NnnF0G35V02", "18", 'P'},
    {"R5NnnF0G35V04", "17", 'P'},
    {"R5NnnF0G35V08", "15", 'P'},
    {"R5NnnF0G45V01", "05-06", 'U'},
    {"R5NnnF0G45V01", "07", 'P'},
    {"R5NnnF0G45V01", "08", 'T', "R6N08F1G56V01"},
    {"R5NnnF0G45V01", "09-19", 'P'},
    {"R5NnnF0G45V01", "20-48", 'F'},
    {"O5NnnF1G22V01", "05", 'U'},
    {"O5NnnF2G22V01", "05-25", 'U'},
    {"O5NnnF3G22V01", "05-25", 'U'},
    {"O5NnnF3G33V01", "05-25", 'U'},
    {"O5NnnF3G44V01", "05", 'U'},
    {"O6NnnF1G33V01", "06-77", 'B'},
    {"O6NnnF1G33V01", "78-90", 'F'},
    {"O6NnnF1G34V01", "07-90", 'B'},
    {"O6NnnF1G35V01", "08", 'B'},
    {"O6NnnF1G35V01", "09", 'T', "O5N08F0G24V01"},
    {"O6NnnF1G35V01", "10-90", 'B'},
    {"O6NnnF1G44V01", "06-26", 'B'},
    {"O6NnnF1G44V01", "27-48", 'F'},
    {"O6NnnF1G45V01", "07-32", 'B'},
    {"O6NnnF1G45V01", "33-48", 'F'},
    {"O6NnnF1G55V01", "06-15", 'B'},
    {"O6NnnF1G55V01", "16-40", 'F'},
    {"R6NnnF1G26V01", "05-09", 'U'},
    {"R6NnnF1G26V01", "10-89", 'M', "R5NmmF0G15V01"},
    {"R6NnnF1G36V01", "05-08", 'U'},
    {"R6NnnF1G36V01", "09-48", 'B'},
    {"R6NnnF1G36V01", "49", 'N'},
    {"R6NnnF1G46V01", "05-07", 'U'},
    {"R6NnnF1G46V01", "08", 'T', "O5N08F0G23V01"},
    {"R6NnnF1G46V01", "09-42", 'B'},
    {"R6NnnF1G46V01", "43-48", 'F'},
    {"R6NnnF1G46V02", "18", 'B'},
    {"R6NnnF1G46V04", "17", 'B'},
    {"R6NnnF1G46V08", "15", 'B'},
    {"R6NnnF1G56V01", "05-06", 'U'},
    {"R6NnnF1G56V01", "07", 'B'},
    {"R6NnnF1G56V01", "08", 'P'},
    {"R6NnnF1G56V01", "09-19", 'B'},
    {"R6NnnF1G56V01", "20-48", 'F'},
};

constexpr Famiglia kQuattro[] = {
    {"O0NnnF0G00V00", "00", 'U'},
    {"R0NnnF0G00V00", "00", 'U'},
    {"O4NnnF0G22V01", "04", 'U'},
    {"O4NnnF0G22V01", "05-48", 'P'},
    {"O4NnnF1G22V01", "04", 'U'},
    {"O4NnnF2G22V01", "04-25", 'U'},
    {"O4NnnF3G22V01", "04-25", 'U'},
    {"O4NnnF0G23V01", "06-09", 'P'},
    {"O4NnnF0G23V01", "10", 'T', "O5N10F1G34V01"},
    {"O4NnnF0G23V01", "11-18, 20-48", 'P'},
    {"O4NnnF0G33V01", "04", 'U'},
    {"O4NnnF0G33V01", "05-20", 'P'},
    {"O4NnnF0G33V01", "21-48", 'F'},
    {"O4NnnF1G33V01", "04", 'U'},
    {"O4NnnF2G33V01", "04", 'U'},
    {"O4NnnF3G33V01", "04-25", 'U'},
    {"O5NnnF1G33V01", "05-48", 'B'},
    {"O5NnnF1G34V01", "06-09", 'B'},
    {"O5NnnF1G34V01", "10", 'P'},
    {"O5NnnF1G34V01", "11-18, 20-48", 'B'},
    {"O5NnnF1G44V01", "05-20", 'B'},
    {"O5NnnF1G44V01", "21-48", 'F'},
    {"O6NnnF2G33V01", "05, 06, 08, 11, 18, 20-22", 'P'},
    {"O6NnnF2G44V01", "05-48", 'B'},
    {"O6NnnF2G45V01", "06-09", 'B'},
    {"O6NnnF2G45V01", "10", 'T', "O5N10F1G34V01"},
    {"O6NnnF2G45V01", "11-18, 20-48", 'B'},
    {"O6NnnF2G55V01", "05-20", 'B'},
    {"O6NnnF2G55V01", "21-48", 'F'},
    {"R4NnnF0G04V01", "04-48", 'U'},
    {"R4NnnF0G14V01", "04-07", 'U'},
    {"R4NnnF0G14V01", "08-49", 'M', "R4NmmF0G14V01"},
    {"R4NnnF0G24V01", "04-06", 'U'},
    {"R4NnnF0G24V01", "07-35", 'P'},
    {"R4NnnF0G24V01", "36", 'T', "R5N36F1G35V01"},
    {"R4NnnF0G24V01", "37-40", 'P'},
    {"R4NnnF0G24V01", "41", 'T', "R5N41F1G35V01"},
    {"R4NnnF0G24V01", "42-48", 'P'},
    {"R4NnnF0G34V01", "04-05", 'U'},
    {"R4NnnF0G34V01", "06-26", 'P'},
    {"R4NnnF0G34V01", "27-48", 'F'},
    {"R5NnnF1G25V01", "04-07", 'U'},
    {"R5NnnF1G25V01", "08-49", 'M', "R4NmmF0G14V01"},
    {"R5NnnF1G35V01", "04-06", 'U'},
    {"R5NnnF1G35V01", "07-35", 'B'},
    {"R5NnnF1G35V01", "36", 'P'},
    {"R5NnnF1G35V01", "37-40", 'B'},
    {"R5NnnF1G35V01", "41", 'P'},
    {"R5NnnF1G35V01", "42-48", 'B'},
    {"R5NnnF1G45V01", "04-05", 'U'},
    {"R5NnnF1G45V01", "06-26", 'B'},
    {"R5NnnF1G45V01", "27-48", 'F'},
    {"R6NnnF2G33V01", "05", 'P'},
    {"R6NnnF2G33V01", "06", 'T', "O6N06F2G33V01"},
    {"R6NnnF2G33V01", "07, 09, 10, 12-17", 'P'},
    // The list gives this code the 20-number table; the 18-number table is the one that fits it.
    {"R6NnnF2G33V01", "18", 'T', "O6N18F2G33V01"},
    {"R6NnnF2G33V01", "19, 23", 'P'},
    {"R6NnnF2G36V01", "04-07", 'U'},
    {"R6NnnF2G36V01", "08-49", 'M', "R4NmmF0G14V01"},
    {"R6NnnF2G46V01", "04-06", 'U'},
    {"R6NnnF2G46V01", "07-35", 'B'},
    {"R6NnnF2G46V01", "36", 'T', "R5N36F1G35V01"},
    {"R6NnnF2G46V01", "37-40", 'B'},
    {"R6NnnF2G46V01", "41", 'T', "R5N41F1G35V01"},
    {"R6NnnF2G46V01", "42-48", 'B'},
    {"R6NnnF2G56V01", "04-05", 'U'},
    {"R6NnnF2G56V01", "06-26", 'B'},
    {"R6NnnF2G56V01", "27-48", 'F'},
    // Listed twice; the second entry is never reached.
    {"O4NnnF2G22V01", "04", 'U'},
    {"O6NnnF2G33V01", "20", 'P'},
};

constexpr Famiglia kTre[] = {
    {"O0NnnF0G00V00", "00", 'U'},    {"R0NnnF0G00V00", "00", 'U'},
    {"O3NnnF0G22V01", "03", 'U'},    {"O3NnnF0G22V01", "04-42", 'P'},
    {"O3NnnF0G22V01", "43-48", 'F'}, {"O4NnnF1G33V01", "04-42", 'B'},
    {"O4NnnF1G33V01", "43-48", 'F'}, {"O5NnnF2G44V01", "04-42", 'B'},
    {"O5NnnF2G44V01", "43-48", 'F'}, {"O6NnnF3G55V01", "04-42", 'B'},
    {"O6NnnF3G55V01", "43-48", 'F'}, {"O6NnnF3G44V01", "04-22", 'P'},
    {"O3NnnF1G22V01", "03-04", 'U'}, {"O3NnnF2G22V01", "03-25", 'U'},
    {"O3NnnF3G22V01", "03-25", 'U'}, {"R3NnnF0G03V01", "03-48", 'U'},
    {"R3NnnF0G13V01", "03-05", 'U'}, {"R3NnnF0G13V01", "06-48", 'M', "R3NmmF0G13V01"},
    {"R4NnnF1G24V01", "03-05", 'U'}, {"R4NnnF1G24V01", "06-48", 'M', "R3NmmF0G13V01"},
    {"R5NnnF2G35V01", "03-05", 'U'}, {"R5NnnF2G35V01", "06-48", 'M', "R3NmmF0G13V01"},
    {"R6NnnF3G46V01", "03-05", 'U'}, {"R6NnnF3G46V01", "06-48", 'M', "R3NmmF0G13V01"},
    {"R3NnnF0G23V01", "03-04", 'U'}, {"R3NnnF0G23V01", "05-48", 'P'},
    {"R4NnnF1G34V01", "03-04", 'U'}, {"R4NnnF1G34V01", "05-48", 'B'},
    {"R5NnnF2G45V01", "03-04", 'U'}, {"R5NnnF2G45V01", "05-48", 'B'},
    {"R6NnnF3G56V01", "03-04", 'U'}, {"R6NnnF3G56V01", "05-48", 'B'},
};

constexpr Famiglia kDue[] = {
    {"O0NnnF0G00V00", "00", 'U'},
    {"R0NnnF0G00V00", "00", 'U'},
    {"R2NnnF0G12V01", "02-03", 'U'},
    {"R2NnnF0G12V01", "04-47", 'M', "R2NmmF0G12V01"},
    {"R2NnnF0G12V01", "48", 'T', "R6N48F4G56V01"},
    {"R3NnnF1G23V01", "02-03", 'U'},
    {"R3NnnF1G23V01", "04-47", 'M', "R2NmmF0G12V01"},
    {"R3NnnF1G23V01", "48", 'T', "R6N48F4G56V01"},
    {"R4NnnF2G34V01", "02-03", 'U'},
    {"R4NnnF2G34V01", "04-47", 'M', "R2NmmF0G12V01"},
    {"R4NnnF2G34V01", "48", 'T', "R6N48F4G56V01"},
    {"R5NnnF3G45V01", "02-03", 'U'},
    {"R5NnnF3G45V01", "04-47", 'M', "R2NmmF0G12V01"},
    {"R5NnnF3G45V01", "48", 'T', "R6N48F4G56V01"},
    {"R6NnnF4G56V01", "02-03", 'U'},
    {"R6NnnF4G56V01", "04-47", 'M', "R2NmmF0G12V01"},
    {"R6NnnF4G56V01", "48", 'T', "R6N48F4G56V01"},
};

std::string DueCifre(int n) {
  char b[4];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

std::string Sostituisci(std::string t, const char* segnaposto, int n) {
  const auto i = t.find(segnaposto);
  if (i != std::string::npos) t.replace(i, 2, DueCifre(n));
  return t;
}

// "09, 11-37, 39-48" -> 9, 11, ..., 37, 39, ..., 48.
std::vector<int> Valori(std::string_view v) {
  std::vector<int> out;
  while (!v.empty()) {
    const auto virgola = v.find(',');
    std::string_view parte = v.substr(0, virgola);
    v = virgola == std::string_view::npos ? std::string_view{} : v.substr(virgola + 1);
    while (!parte.empty() && parte.front() == ' ') parte.remove_prefix(1);
    const auto trattino = parte.find('-');
    const int da = ValoreCifre(parte.substr(0, trattino)).value_or(-1);
    const int a = trattino == std::string_view::npos
                      ? da
                      : ValoreCifre(parte.substr(trattino + 1)).value_or(-1);
    if (da < 0 || a < da) throw std::logic_error("catalogue values");
    for (int n = da; n <= a; ++n) out.push_back(n);
  }
  return out;
}

template <std::size_t K>
std::vector<VoceCatalogo> Espandi(const Famiglia (&famiglie)[K]) {
  std::vector<VoceCatalogo> voci;
  for (const Famiglia& f : famiglie) {
    for (int n : Valori(f.valori)) {
      VoceCatalogo v;
      v.codice = Sostituisci(f.codice, "nn", n);
      switch (f.tipo) {
        case 'P':
          v.bersaglio = Bersaglio::Tabella;
          v.tabella = v.codice;
          break;
        case 'B':
          v.bersaglio = Bersaglio::Tabella;
          v.tabella = CodiceBase(v.codice).value();
          break;
        case 'M': {
          const int k = f.tabella[1] - '0';
          v.bersaglio = Bersaglio::Tabella;
          v.tabella = Sostituisci(f.tabella, "mm", k * (n / k));
          break;
        }
        case 'T':
          v.bersaglio = Bersaglio::Tabella;
          v.tabella = f.tabella;
          break;
        case 'U':
          v.bersaglio = Bersaglio::RigaUnica;
          break;
        case 'F':
          v.bersaglio = Bersaglio::File;
          break;
        case 'G':
          v.bersaglio = Bersaglio::Generatore;
          break;
        default:
          v.bersaglio = Bersaglio::Nessuno;
          break;
      }
      voci.push_back(std::move(v));
    }
  }
  return voci;
}

struct Indicizzato {
  std::vector<VoceCatalogo> voci;
  std::unordered_map<std::string_view, std::size_t> primo;
  explicit Indicizzato(std::vector<VoceCatalogo> v) : voci(std::move(v)) {
    for (std::size_t i = 0; i < voci.size(); ++i) primo.emplace(voci[i].codice, i);
  }
  // The index points into voci.
  Indicizzato(const Indicizzato&) = delete;
  Indicizzato& operator=(const Indicizzato&) = delete;
};

const Indicizzato& Dati(Dispatcher d) {
  static const std::array<Indicizzato, 6> tutti = {
      Indicizzato(Espandi(kSeiSei2)), Indicizzato(Espandi(kSeiSei)), Indicizzato(Espandi(kCinque)),
      Indicizzato(Espandi(kQuattro)), Indicizzato(Espandi(kTre)),    Indicizzato(Espandi(kDue))};
  return tutti[static_cast<std::size_t>(d)];
}

}  // namespace

const std::vector<VoceCatalogo>& Catalogo(Dispatcher d) { return Dati(d).voci; }

const VoceCatalogo* TrovaVoce(Dispatcher d, std::string_view codice) {
  const Indicizzato& x = Dati(d);
  const auto it = x.primo.find(codice);
  return it == x.primo.end() ? nullptr : &x.voci[it->second];
}

const char* RigaUnica(Dispatcher d) {
  switch (d) {
    case Dispatcher::SeiSei2:
    case Dispatcher::SeiSei:
      return "1 2 3 4 5 6";
    case Dispatcher::Cinque:
      return "1 2 3 4 5";
    case Dispatcher::Quattro:
      return "1 2 3 4";
    case Dispatcher::Tre:
      return "1 2 3";
    case Dispatcher::Due:
      return "1 2";
  }
  return "";
}

}  // namespace zef
