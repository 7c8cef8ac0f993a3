// Searches rows for a reduced-system table that the generator does not hold yet: b rows of k
// positions out of 1..n such that every h-set of positions has a row holding at least g of them.
// Simulated annealing on the uncovered h-sets: a move takes an uncovered set, a row one position
// short of it, and swaps one of the row's other positions for a missing one. Seeded and
// repeatable; run by hand, never by the tests:
//
//   cercaridotti n k g h b seme [passi] [temperatura] [--fisse file] [--iniziali file] [--gruppo m]
//                [--corse m c [--cicli "s1 s2 ..."]] [--libere q] [--esenti da a] [--secondi s]
//                [--anche g h]
//                [--parte da a] [--fine t --ciclo c] [--pesi] [--ripristino r] [--gradi]
//                [--classi q c da a] [--soglia] [--tabu l] [--migliori file]
//
// --fisse: rows kept as they are (one row a line, positions separated by blanks).
// --iniziali: starting rows instead of random ones.
// --sfoltisci: with more starting rows than b (a larger table, a union of tables), drop one at a
//              time the row that alone holds the fewest sets, instead of keeping the first b.
// --gruppo m: rows come in orbits of x -> x + m (mod n, positions 1..n); n must be a multiple of m
//             (so the search works on base rows; b must then be a multiple of n / m).
// --corse m c: rows come in orbits of Z_m instead: positions 1..m*c lie in c runs of m, each moving
//             x -> x + 1 within its run; the positions above stay, or with --cicli run in cycles
//             of the lengths given, in order (each dividing m). b must be a multiple of m.
// --libere q: with a group, the last q rows stand alone, not in orbits (b - q must then be the
//             multiple), for counts no orbit length divides.
// --esenti da a: the sets inside da..a count as held (rows added after the search hold them).
// --secondi s: stop after s seconds of work, printing the best rows found.
// --anche g h: the rows must also give g of every h-set (may repeat).
// --parte da a: the guarantee given last before it (the code's own when no --anche comes first)
//               holds only for the sets of positions da..a. A 3 if 6 table, say, can be searched as
//               a group that holds every three and a group that holds three of every four, with
//               rows free to cross: 34 6 3 3 59 1 ... --parte 1 14 --anche 3 4 --parte 15 34.
// --fine t --ciclo c: the temperature falls geometrically to t over c steps, then starts again.
// --pesi: a set that a refused move aimed at weighs one more in later moves (no group).
// --soglia: threshold accepting: a move is taken when it adds fewer uncovered sets than the
//           temperature (so from 1 up every move that loses one set), with the same schedule.
// --ripristino r: back to the best rows after r steps without a new best (20000000 unless given;
//                 with --pesi the gains tend to come just after it).
// --gradi: every position stays in floor(b k / n) or one more rows (no group): a move that would
//          take a row from a position at the floor, or give one to a position above it, also swaps
//          the two positions in a row of the other's. Starting rows are first evened out.
// --classi q c da a: the q * c rows after the fixed ones come in q classes of c rows, each class's
//          rows holding every position of da..a exactly once (the starting rows must; no group, no
//          --gradi). A move in a class swaps two of those positions between two of its rows, so
//          the classes stay splits: a resolvable table with, say, one more position per class.
// --tabu l: weighted tabu search instead of annealing (no group, --classi or --gradi): each step
//          makes the best of every move toward one uncovered set, a position taken out of a row
//          kept out of it for l to 2 l steps; temperature, schedule and --pesi do not apply.
// --migliori file: the best rows so far (fixed rows first), written to file at each new best and
//          at the end, so that a run stopped early keeps its best.
// Prints the starting count of uncovered sets, then each new best; on success the rows, one a
// line, ascending, after a line that tells how many rows no set needs (a table keeps only rows some
// set needs).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../comune/Ricottura.h"

using zef::strumenti::LeggiRighe;
using zef::strumenti::Riga;

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  std::vector<std::string> pos;
  std::string fileFisse, fileIniziali, fileMigliori;
  int gruppo = 0, corseM = 0, corseC = 0, esentiDa = 0, esentiA = 0, libere = 0;
  std::string cicli;
  double secondi = 0, fine = -1;
  long long ciclo = 0, ripristino = 20000000LL;
  bool pesi = false, sfoltisci = false, gradi = false, soglia = false;
  int classi = 0, perClasse = 0, classeDa = 0, classeA = 0, tabu = -1;
  std::vector<std::pair<int, int>> anche;
  std::vector<std::pair<size_t, std::pair<int, int>>> parti;  // guarantee, positions
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--fisse" && i + 1 < a.size())
      fileFisse = a[++i];
    else if (a[i] == "--iniziali" && i + 1 < a.size())
      fileIniziali = a[++i];
    else if (a[i] == "--gruppo" && i + 1 < a.size())
      gruppo = std::atoi(a[++i].c_str());
    else if (a[i] == "--corse" && i + 2 < a.size()) {
      corseM = std::atoi(a[i + 1].c_str()), corseC = std::atoi(a[i + 2].c_str());
      i += 2;
    } else if (a[i] == "--libere" && i + 1 < a.size())
      libere = std::atoi(a[++i].c_str());
    else if (a[i] == "--cicli" && i + 1 < a.size())
      cicli = a[++i];
    else if (a[i] == "--esenti" && i + 2 < a.size()) {
      esentiDa = std::atoi(a[i + 1].c_str()), esentiA = std::atoi(a[i + 2].c_str());
      i += 2;
    } else if (a[i] == "--secondi" && i + 1 < a.size())
      secondi = std::atof(a[++i].c_str());
    else if (a[i] == "--fine" && i + 1 < a.size())
      fine = std::atof(a[++i].c_str());
    else if (a[i] == "--ciclo" && i + 1 < a.size())
      ciclo = std::atoll(a[++i].c_str());
    else if (a[i] == "--ripristino" && i + 1 < a.size())
      ripristino = std::atoll(a[++i].c_str());
    else if (a[i] == "--pesi")
      pesi = true;
    else if (a[i] == "--soglia")
      soglia = true;
    else if (a[i] == "--sfoltisci")
      sfoltisci = true;
    else if (a[i] == "--gradi")
      gradi = true;
    else if (a[i] == "--tabu" && i + 1 < a.size())
      tabu = std::atoi(a[++i].c_str());
    else if (a[i] == "--migliori" && i + 1 < a.size())
      fileMigliori = a[++i];
    else if (a[i] == "--classi" && i + 4 < a.size()) {
      classi = std::atoi(a[i + 1].c_str()), perClasse = std::atoi(a[i + 2].c_str());
      classeDa = std::atoi(a[i + 3].c_str()), classeA = std::atoi(a[i + 4].c_str());
      i += 4;
    } else if (a[i] == "--parte" && i + 2 < a.size()) {
      parti.push_back({anche.size(), {std::atoi(a[i + 1].c_str()), std::atoi(a[i + 2].c_str())}});
      i += 2;
    } else if (a[i] == "--anche" && i + 2 < a.size()) {
      anche.emplace_back(std::atoi(a[i + 1].c_str()), std::atoi(a[i + 2].c_str()));
      i += 2;
    } else
      pos.push_back(a[i]);
  }
  if (pos.size() < 6) {
    std::fprintf(stderr,
                 "uso: cercaridotti n k g h b seme [passi] [temperatura] [--fisse f] [--iniziali "
                 "f] [--gruppo m]\n");
    return 2;
  }
  zef::strumenti::Problema p;
  p.n = std::atoi(pos[0].c_str()), p.k = std::atoi(pos[1].c_str());
  p.g = std::atoi(pos[2].c_str()), p.h = std::atoi(pos[3].c_str()), p.b = std::atoi(pos[4].c_str());
  const unsigned long long seme = std::strtoull(pos[5].c_str(), nullptr, 10);
  const long long passi = pos.size() > 6 ? std::atoll(pos[6].c_str()) : 100000000LL;
  const double t0 = pos.size() > 7 ? std::atof(pos[7].c_str()) : 0.3;
  if (ripristino < 1) return 2;
  if (p.n < p.k || p.n > 100 || p.k < p.g || p.h < p.g || p.h > p.n || p.g < 1) return 2;
  for (auto [g, h] : anche)
    if (g < 1 || p.k < g || h < g || h > p.n) return 2;
  p.altre = anche;
  p.parti.assign(anche.size() + 1, {1, p.n});
  for (const auto& [quale, da_a] : parti) {
    const auto [da, fino] = da_a;
    if (da < 1 || fino > p.n || fino - da + 1 < (quale ? anche[quale - 1].second : p.h)) return 2;
    p.parti[quale] = da_a;
  }
  zef::strumenti::Sottoinsiemi(p);

  zef::strumenti::Ricottura s(p);
  if (libere < 0 || libere > p.b || (libere > 0 && gruppo == 0 && corseM == 0)) return 2;
  s.libere = libere;
  if (gruppo > 0) {
    if (corseM > 0 || p.n % gruppo || (p.b - libere) % (p.n / gruppo)) return 2;
    s.m = gruppo;
    s.orbita = p.n / gruppo;
  }
  if (corseM > 0) {
    // The generator: one step in every run of m, then in each listed cycle; the rest fixed.
    if (corseC < 1 || corseM * corseC > p.n || (p.b - libere) % corseM) return 2;
    std::vector<int> immagine(static_cast<size_t>(p.n + 1));
    for (int x = 0; x <= p.n; ++x) immagine[static_cast<size_t>(x)] = x;
    for (int x = 1; x <= corseM * corseC; ++x)
      immagine[static_cast<size_t>(x)] = (x - 1) / corseM * corseM + x % corseM + 1;
    std::istringstream in(cicli);
    int inizio = corseM * corseC + 1;
    for (int l; in >> l; inizio += l) {
      if (l < 1 || corseM % l || inizio + l - 1 > p.n) return 2;
      for (int x = inizio; x < inizio + l; ++x)
        immagine[static_cast<size_t>(x)] = inizio + (x - inizio + 1) % l;
    }
    if (!s.Generatore(immagine, corseM)) return 2;
  }
  if (esentiDa > 0) {
    if (esentiA < esentiDa || esentiA > p.n) return 2;
    s.esentiDa = esentiDa, s.esentiA = esentiA;
  }
  std::mt19937_64 rng(seme);
  // a row out of 1..n, too long or with a repeat would be written past the masks: refused instead
  auto Leggi = [&](const std::string& nome, std::vector<Riga>& righe) {
    for (const Riga& r : LeggiRighe(nome)) {
      Riga ordinata = r;
      std::sort(ordinata.begin(), ordinata.end());
      if (static_cast<int>(r.size()) > p.k || ordinata.front() < 1 || ordinata.back() > p.n ||
          std::adjacent_find(ordinata.begin(), ordinata.end()) != ordinata.end()) {
        std::fprintf(stderr, "%s: una riga ha piu' di %d posizioni, o non diverse in 1..%d\n",
                     nome.c_str(), p.k, p.n);
        return false;
      }
      righe.push_back(r);
    }
    return true;
  };
  std::vector<Riga> iniziali;
  if (!fileFisse.empty() && !Leggi(fileFisse, s.righe)) return 2;
  if (!fileIniziali.empty() && !Leggi(fileIniziali, iniziali)) return 2;
  s.fisse = static_cast<int>(s.righe.size());
  const int base = s.Basi();
  for (const Riga& r : iniziali)
    if (static_cast<int>(s.righe.size()) < base || (sfoltisci && s.orbita == 1))
      s.righe.push_back(r);
  while (static_cast<int>(s.righe.size()) > base) {
    s.Inizia();
    std::vector<long long> sole(s.righe.size(), 0);
    for (const zef::strumenti::Garanzia& gar : p.garanzie)
      for (int t = gar.inizio; t < gar.fine; ++t)
        if (s.coperture[static_cast<size_t>(t)] == 1)
          for (size_t r = 0; r < s.sviluppate.size(); ++r)
            if (zef::strumenti::Conta(s.sviluppate[r] & p.bersagli[static_cast<size_t>(t)]) >=
                gar.g) {
              ++sole[r];
              break;
            }
    const auto via = std::min_element(sole.begin() + s.fisse, sole.end());
    std::fprintf(stderr, "tolta la riga %ld: %lld insiemi\n",
                 static_cast<long>(via - sole.begin()) + 1, *via);
    s.righe.erase(s.righe.begin() + (via - sole.begin()));
  }
  s.Completa(rng);
  s.Inizia();
  if (classi > 0) {
    if (gruppo > 0 || gradi || perClasse < 1 || s.fisse + classi * perClasse > base) return 2;
    s.classe.assign(s.righe.size(), -1);
    for (int c = 0; c < classi * perClasse; ++c)
      s.classe[static_cast<size_t>(s.fisse + c)] = c / perClasse;
    s.classeDa = classeDa, s.classeA = classeA;
    if (!s.ClassiDivise()) {
      std::fprintf(stderr, "le righe di partenza di una classe non dividono %d..%d\n", classeDa,
                   classeA);
      return 2;
    }
  }
  if (gradi) {
    s.gradoBasso = p.b * p.k / p.n;
    if (s.orbita != 1 || !s.Equilibra()) return 2;
    std::fprintf(stderr, "righe per posizione %d o %d\n", s.gradoBasso, s.gradoBasso + 1);
  }

  if (tabu >= 0 && (s.orbita != 1 || classi > 0 || gradi)) return 2;
  // through a file beside it, so that a run stopped mid-write leaves the previous best whole
  auto Scrivi = [&](const std::vector<Riga>& righe) {
    const std::string provvisorio = fileMigliori + ".parziale";
    FILE* f = std::fopen(provvisorio.c_str(), "w");
    if (!f) return;
    bool bene = true;
    for (const Riga& r : s.Sviluppate(righe))
      for (size_t i = 0; i < r.size(); ++i)
        bene = std::fprintf(f, i + 1 < r.size() ? "%d " : "%d\n", r[i]) > 0 && bene;
    bene = std::fclose(f) == 0 && bene;
    if (bene) std::rename(provvisorio.c_str(), fileMigliori.c_str());
  };
  if (!fileMigliori.empty())
    s.allaMigliore = [&](size_t, const std::vector<Riga>& righe) { Scrivi(righe); };
  const zef::strumenti::EsitoRicottura e =
      tabu >= 0 ? zef::strumenti::Tabu(s, rng, passi, secondi, true, tabu, ripristino)
                : zef::strumenti::Ricuoci(s, rng, passi, t0, secondi, true, fine, ciclo, pesi,
                                          ripristino, soglia);
  if (!fileMigliori.empty()) Scrivi(s.scoperti.empty() ? s.righe : e.righeMigliori);
  auto Stampa = [](const std::vector<Riga>& righe) {
    for (const Riga& r : righe) {
      for (size_t i = 0; i < r.size(); ++i) std::printf(i ? " %d" : "%d", r[i]);
      std::printf("\n");
    }
  };
  if (!s.scoperti.empty()) {
    // fixed rows first, as the repair tool expects them
    std::printf("migliore: %zu scoperti\n", e.migliore);
    Stampa(s.Sviluppate(e.righeMigliori));
    return 1;
  }
  std::vector<Riga> tutte = s.Sviluppate(s.righe);
  std::sort(tutte.begin(), tutte.end());
  const std::vector<bool> necessarie = s.Necessarie();
  std::printf("trovata: seme %llu, righe non necessarie %ld\n", seme,
              static_cast<long>(std::count(necessarie.begin(), necessarie.end(), false)));
  Stampa(tutte);
  return 0;
}
