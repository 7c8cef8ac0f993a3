#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/TestStato.h"
#include "core/systems/FileColonne.h"

namespace zef::test {
namespace {

Colonna6 C(int a, int b, int c, int d, int e, int f) {
  return {static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c),
          static_cast<uint8_t>(d), static_cast<uint8_t>(e), static_cast<uint8_t>(f)};
}

TEST(FileColonne, RigaColonnaInCampiDiTre) {
  EXPECT_EQ(RigaColonna(C(1, 2, 3, 10, 20, 30)), " 1  2  3  10 20 30");
  EXPECT_EQ(RigaColonna(C(43, 44, 45, 46, 47, 48)), " 43 44 45 46 47 48");
  EXPECT_EQ(RigaColonna(C(1, 2, 3, 4, 5, 6)).size(), 18u);
}

TEST(FileColonne, ScrittoERilettoByteAByte) {
  StatoDiProva t;
  const auto file = t.s.dati.Percorso("kvz/prova.cna");
  std::vector<Colonna6> colonne{C(1, 2, 3, 10, 20, 30), C(5, 12, 17, 33, 40, 48)};
  ASSERT_TRUE(ScriviFileColonne(StratoDisco(), file, colonne));
  EXPECT_EQ(t.Leggi("kvz/prova.cna"), " 1  2  3  10 20 30\r\n 5  12 17 33 40 48\r\n");
  std::vector<Colonna6> lette;
  EXPECT_EQ(LeggiFileColonne(file, 2, 48, lette, StratoDisco()), EsitoFileColonne::Letto);
  EXPECT_EQ(lette, colonne);
  // No columns: an empty file.
  ASSERT_TRUE(ScriviFileColonne(StratoDisco(), file, {}));
  EXPECT_EQ(t.Leggi("kvz/prova.cna"), "");
  EXPECT_EQ(LeggiFileColonne(file, 0, 48, lette, StratoDisco()), EsitoFileColonne::Letto);
  EXPECT_TRUE(lette.empty());
}

TEST(FileColonne, LeggeLeDueFormeDiRigaInsieme) {
  StatoDiProva t;
  // An overflow line first, then lines written from memory, LF and CR endings mixed.
  t.Scrivi("kvz/misto.cna", " 1  2  3  10  20  30 \r\n 4  5  6  7  8  9\n 11 12 13 14 15 16\r");
  std::vector<Colonna6> lette;
  ASSERT_EQ(LeggiFileColonne(t.s.dati.Percorso("kvz/misto.cna"), 3, 48, lette, StratoDisco()),
            EsitoFileColonne::Letto);
  EXPECT_EQ(lette, (std::vector<Colonna6>{C(1, 2, 3, 10, 20, 30), C(4, 5, 6, 7, 8, 9),
                                          C(11, 12, 13, 14, 15, 16)}));
}

TEST(FileColonne, FileDanneggiatiLascianoLeColonneComeErano) {
  struct Caso {
    const char* nome;
    std::string byte;
    std::int64_t attese;
    EsitoFileColonne esito;
  };
  const std::string buona = " 1  2  3  4  5  6\r\n";
  for (const Caso& k : std::initializer_list<Caso>{
           {"corto", buona, 2, EsitoFileColonne::Danneggiato},
           {"colonna a meta", buona + " 7  8  9\r\n", 2, EsitoFileColonne::Danneggiato},
           {"non numerico", " 1  2  x  4  5  6\r\n", 1, EsitoFileColonne::Danneggiato},
           {"cifre e lettere", " 1  2  3a 4  5  6\r\n", 1, EsitoFileColonne::Danneggiato},
           {"oltre 48", " 1  2  3  4  5  49\r\n", 1, EsitoFileColonne::Danneggiato},
           {"zero", " 0  2  3  4  5  6\r\n", 1, EsitoFileColonne::Danneggiato},
           {"negativo", "-1  2  3  4  5  6\r\n", 1, EsitoFileColonne::Danneggiato},
           {"non crescente", " 1  2  3  5  4  6\r\n", 1, EsitoFileColonne::Danneggiato},
           {"ripetuto", " 1  2  3  3  5  6\r\n", 1, EsitoFileColonne::Danneggiato},
           {"colonne in piu", buona + buona, 1, EsitoFileColonne::Danneggiato},
           {"numero enorme", " 1  2  3  4  5  99999999999999999999\r\n", 1,
            EsitoFileColonne::Danneggiato},
           {"binario", std::string("\0\xff\x01", 3), 1, EsitoFileColonne::Danneggiato},
       }) {
    SCOPED_TRACE(k.nome);
    StatoDiProva t;
    t.Scrivi("kvz/d.cna", k.byte);
    std::vector<Colonna6> lette{C(7, 8, 9, 10, 11, 12)};
    EXPECT_EQ(LeggiFileColonne(t.s.dati.Percorso("kvz/d.cna"), k.attese, 48, lette, StratoDisco()),
              k.esito);
    EXPECT_EQ(lette, std::vector<Colonna6>{C(7, 8, 9, 10, 11, 12)});
  }
}

// Files larger than one read block: the lines across the block boundary, the overflow form among
// the fixed lines, and a damage far into the file.
TEST(FileColonne, FileGrandiOltreIlBloccoDiLettura) {
  StatoDiProva t;
  std::vector<Colonna6> colonne;
  for (int a = 1; a <= 43 && colonne.size() < 70'000; ++a)
    for (int b = a + 1; b <= 44 && colonne.size() < 70'000; ++b)
      for (int c = b + 1; c <= 45 && colonne.size() < 70'000; ++c)
        for (int d = c + 1; d <= 46 && colonne.size() < 70'000; ++d)
          colonne.push_back(C(a, b, c, d, 47, 48));
  const auto file = t.s.dati.Percorso("kvz/grande.cna");
  ASSERT_TRUE(ScriviFileColonne(StratoDisco(), file, colonne));
  std::string atteso;
  for (const Colonna6& c : colonne) atteso += RigaColonna(c) + "\r\n";
  const std::string byte = t.Leggi("kvz/grande.cna");
  ASSERT_EQ(byte, atteso);
  std::vector<Colonna6> lette;
  ASSERT_EQ(LeggiFileColonne(file, 70'000, 48, lette, StratoDisco()), EsitoFileColonne::Letto);
  EXPECT_EQ(lette, colonne);

  // Overflow lines (one byte longer, put in from the end) shift the lines after them across the
  // block boundary.
  std::string misto = byte;
  for (std::size_t riga : {52'429u, 52'428u, 52'427u, 52'000u})
    misto.replace(riga * 20, 20, " 1  2  3  10  20  30 \r\n");
  t.Scrivi("kvz/misto.cna", misto);
  ASSERT_EQ(LeggiFileColonne(t.s.dati.Percorso("kvz/misto.cna"), 70'000, 48, lette, StratoDisco()),
            EsitoFileColonne::Letto);
  EXPECT_EQ(lette[52'428], C(1, 2, 3, 10, 20, 30));
  EXPECT_EQ(lette[52'430], colonne[52'430]);
  EXPECT_EQ(lette.back(), colonne.back());

  for (const char* danno :
       {" 1  2  3  4  5  49\r\n", " 1  2  3  4  4  9\r\n", " 1  2  3  4  5  6 x\n"}) {
    SCOPED_TRACE(danno);
    std::string rotto = byte;
    rotto.replace(60'000 * 20, 20, danno);
    t.Scrivi("kvz/rotto.cna", rotto);
    lette = {C(7, 8, 9, 10, 11, 12)};
    EXPECT_EQ(
        LeggiFileColonne(t.s.dati.Percorso("kvz/rotto.cna"), 70'000, 48, lette, StratoDisco()),
        EsitoFileColonne::Danneggiato);
    EXPECT_EQ(lette, std::vector<Colonna6>{C(7, 8, 9, 10, 11, 12)});
  }
}

// The columns a file holds by the reading rule itself: numbers of at most three digits separated
// by blanks or line ends, six to a column, each column 1..massimo and strictly ascending. `intero`
// tells whether the file ends cleanly after them (rather than at a damage).
struct Lettura {
  std::vector<Colonna6> colonne;
  bool intero = true;
};
Lettura LetturaLetterale(const std::string& byte, int massimo) {
  Lettura l;
  std::vector<int> numeri;
  std::size_t i = 0;
  auto spazio = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
  for (;;) {
    while (i < byte.size() && spazio(byte[i])) ++i;
    if (i == byte.size()) break;
    int v = 0;
    std::size_t cifre = 0;
    for (; i < byte.size() && !spazio(byte[i]); ++i, ++cifre) {
      if (byte[i] < '0' || byte[i] > '9' || (v = v * 10 + (byte[i] - '0')) > 999) v = -1;
      if (v < 0) break;
    }
    if (v < 1 || v > massimo || (!numeri.empty() && v <= numeri.back())) {
      l.intero = false;
      return l;
    }
    numeri.push_back(v);
    if (numeri.size() == 6) {
      l.colonne.push_back(C(numeri[0], numeri[1], numeri[2], numeri[3], numeri[4], numeri[5]));
      numeri.clear();
    }
  }
  l.intero = numeri.empty();
  return l;
}

// The parse on several cores for the life of a test, in pieces of a few lines so that their edges
// fall everywhere.
struct LetturaSuProcessori {
  LetturaSuProcessori(int processori, std::int64_t righePezzo) {
    ProcessoriLetturaColonne(processori, righePezzo);
  }
  ~LetturaSuProcessori() { ProcessoriLetturaColonne(0); }
};
struct Processori {
  int processori;
  std::int64_t righePezzo;
};
const Processori kProcessori[] = {{1, 4096}, {3, 7}, {4, 1}};

// A whole file read in runs of `quante(g)` columns, a column at a time where that gives 0.
struct Lette {
  std::vector<Colonna6> colonne;
  LettoreFileColonne::Esito esito = LettoreFileColonne::Esito::Colonna;
  std::int64_t contate = 0;
};
Lette LeggiARate(const std::filesystem::path& file, int massimo,
                 const std::function<int()>& quante) {
  Lette r;
  LettoreFileColonne l;
  EXPECT_TRUE(l.Apri(file, massimo, StratoDisco()));
  while (r.esito == LettoreFileColonne::Esito::Colonna) {
    const int n = quante();
    if (n == 0) {
      Colonna6 c{};
      if ((r.esito = l.Prossima(c)) == LettoreFileColonne::Esito::Colonna) r.colonne.push_back(c);
      continue;
    }
    std::vector<Colonna6> blocco(static_cast<std::size_t>(n));
    const auto k = l.Prossime(blocco[0].data(), n, r.esito);
    r.colonne.insert(r.colonne.end(), blocco.begin(), blocco.begin() + k);
    if (k == n) r.esito = LettoreFileColonne::Esito::Colonna;
  }
  r.contate = l.Lette();
  return r;
}

void ComeLaRegola(const Lette& lette, const std::string& byte, int massimo) {
  const Lettura attesa = LetturaLetterale(byte, massimo);
  EXPECT_EQ(lette.colonne.size(), attesa.colonne.size());
  EXPECT_TRUE(lette.colonne == attesa.colonne);
  EXPECT_EQ(lette.esito, attesa.intero ? LettoreFileColonne::Esito::Fine
                                       : LettoreFileColonne::Esito::Danneggiato);
  EXPECT_EQ(lette.contate, static_cast<std::int64_t>(lette.colonne.size()));
}

// Files of written lines with a few bytes changed, inserted or dropped, read a column at a time
// and in runs of columns (the fixed-width lines side by side, on one core and on several): the
// same columns as the reading rule gives, up to the same end or damage.
TEST(FileColonne, LetturaVeloceComeLaRegola) {
  StatoDiProva t;
  const std::string alfabeto = " \r\n\t0123456789x-";
  for (const Processori& p : kProcessori) {
    SCOPED_TRACE(p.processori);
    LetturaSuProcessori su(p.processori, p.righePezzo);
    for (unsigned seme = 1; seme <= 300; ++seme) {
      SCOPED_TRACE(seme);
      std::mt19937 g(seme);
      auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
      const int massimo = tra(0, 1) ? 90 : 48;
      // One long file crosses the read block several times.
      const int righe = seme == 1 ? 120'000 : tra(0, 60);
      std::string byte;
      for (int r = 0; r < righe; ++r) {
        std::vector<int> numeri(static_cast<std::size_t>(massimo));
        std::iota(numeri.begin(), numeri.end(), 1);
        std::shuffle(numeri.begin(), numeri.end(), g);
        std::sort(numeri.begin(), numeri.begin() + 6);
        const Colonna6 c = C(numeri[0], numeri[1], numeri[2], numeri[3], numeri[4], numeri[5]);
        byte += RigaColonna(c) + "\r\n";
      }
      for (int k = tra(0, 3); k > 0 && !byte.empty(); --k) {
        const auto dove = static_cast<std::size_t>(tra(0, static_cast<int>(byte.size()) - 1));
        const char ch =
            alfabeto[static_cast<std::size_t>(tra(0, static_cast<int>(alfabeto.size()) - 1))];
        switch (tra(0, 2)) {
          case 0:
            byte[dove] = ch;
            break;
          case 1:
            byte.insert(dove, 1, ch);
            break;
          default:
            byte.erase(dove, 1);
        }
      }
      t.Scrivi("kvz/f.cna", byte);
      ComeLaRegola(LeggiARate(t.s.dati.Percorso("kvz/f.cna"), massimo,
                              [&] { return tra(0, 3) == 0 ? 0 : tra(1, 3000); }),
                   byte, massimo);
    }
  }
}

// A line of another form or a damaged line on each side of the edges of the pieces the cores take,
// at either line of a pair parsed together, and at the ends of the file.
TEST(FileColonne, RigheDiverseAiBordiDeiPezzi) {
  StatoDiProva t;
  std::string buone;
  for (int r = 0; r < 60; ++r) buone += RigaColonna(C(1 + r % 40, 41, 42, 43, 44, 45)) + "\r\n";
  const char* righe[] = {
      " 1  2  3  4  5  49\r\n",     // out of range
      " 1  2  3  4  4  9\r\n",      // not ascending
      " 1  2  3  4  5  6\n",        // shorter, valid
      " 1  2  3  10  20  30 \r\n",  // longer, valid
      " 1  2  3  4  5  6\r\n 7",    // a number more: the lines after it shift by one
      " 1  2  3  4  5  x\r\n",
      "",                        // a line fewer
      " 1  2  3  4  5  6",       // no line end
      "\t1  2  3  4  5  6\r\n",  // valid, but its first byte is not a blank
      "x1  2  3  4  5  6\r\n",
  };
  for (const Processori& p : {Processori{1, 4096}, Processori{3, 7}, Processori{4, 1}}) {
    LetturaSuProcessori su(p.processori, p.righePezzo);
    for (const char* riga : righe)
      for (int dove : {0, 1, 6, 7, 8, 13, 14, 15, 58, 59, 60}) {
        SCOPED_TRACE(::testing::Message() << p.processori << " " << riga << " @" << dove);
        std::string byte = buone;
        byte.replace(static_cast<std::size_t>(dove) * 20, dove < 60 ? 20 : 0, riga);
        t.Scrivi("kvz/f.cna", byte);
        for (int quante : {100, 14})
          ComeLaRegola(LeggiARate(t.s.dati.Percorso("kvz/f.cna"), 48, [&] { return quante; }), byte,
                       48);
      }
  }
}

// Every byte of the first lines of a file of fixed lines changed to a digit, a blank, a line end, a
// letter or a byte just beside a digit, a blank or a line end, or dropped: wherever it falls among
// the lines parsed side by side, six, two or one at a time, the same columns and verdict as the
// reading rule.
TEST(FileColonne, OgniByteDelleRigheFisseCambiato) {
  StatoDiProva t;
  std::string buone;
  for (int r = 0; r < 14; ++r)
    buone += RigaColonna(C(1 + r % 4, 5 + r % 3, 9, 19 + r, 39 + r % 2, 41 + r % 8)) + "\r\n";
  const std::string metti[] = {"x",    "0",  "9",    "/",  ":",    " ",  "!",
                               "\x1f", "\r", "\x0e", "\n", "\x0b", "\t", ""};
  struct Larghezza {
    explicit Larghezza(int n) { LarghezzaRigheFisse(n); }
    ~Larghezza() { LarghezzaRigheFisse(2); }
  };
  for (int larghezza : {2, 1, 0}) {
    const Larghezza l(larghezza);
    for (std::size_t dove = 0; dove < 13 * 20; ++dove)
      for (const std::string& m : metti) {
        std::string byte = buone;
        byte.replace(dove, 1, m);
        SCOPED_TRACE(::testing::Message()
                     << larghezza << " @" << dove << " " << static_cast<int>(m[0]));
        // A new file each time: writing over the old one waits for the disk.
        std::filesystem::remove(t.s.dati.Percorso("kvz/f.cna"));
        t.Scrivi("kvz/f.cna", byte);
        ComeLaRegola(LeggiARate(t.s.dati.Percorso("kvz/f.cna"), 48, [] { return 20; }), byte, 48);
      }
  }
}

// A line whose CR is the last byte of the first read block and whose LF is the first of the next:
// whole, damaged on either side of the edge, or with its LF missing.
TEST(FileColonne, FineRigaACavalloDelBlocco) {
  StatoDiProva t;
  // A first line 17 bytes longer than the others puts the CR of line 52,427 on byte 2^20 - 1.
  std::string intero = " 1  2  3  4  5  6" + std::string(18, ' ') + "\r\n";
  for (int r = 1; r < 52'440; ++r)
    intero += RigaColonna(C(1 + r % 40, 41, 42, 43, 44, 45)) + "\r\n";
  const std::size_t cr = (std::size_t{1} << 20) - 1;
  ASSERT_EQ(intero.substr(cr, 2), "\r\n");
  struct Variante {
    std::size_t dove, togli;
    const char* metti;
  };
  const Variante varianti[] = {
      {cr, 0, ""}, {cr, 1, "x"}, {cr + 1, 1, "7"}, {cr + 1, 1, ""}, {cr - 1, 1, "x"}};
  for (const Processori& p : kProcessori) {
    LetturaSuProcessori su(p.processori, p.righePezzo);
    for (const Variante& v : varianti) {
      SCOPED_TRACE(::testing::Message() << p.processori << " @" << v.dove << " " << v.metti);
      std::string byte = intero;
      byte.replace(v.dove, v.togli, v.metti);
      t.Scrivi("kvz/f.cna", byte);
      for (int quante : {100, 52'427, 60'000})
        ComeLaRegola(LeggiARate(t.s.dati.Percorso("kvz/f.cna"), 48, [&] { return quante; }), byte,
                     48);
    }
  }
}

TEST(FileColonne, FileMancanteEInterruzione) {
  StatoDiProva t;
  std::vector<Colonna6> lette;
  EXPECT_EQ(LeggiFileColonne(t.s.dati.Percorso("kvz/nessuno.cna"), 0, 48, lette, StratoDisco()),
            EsitoFileColonne::Mancante);
  std::string byte;
  for (int i = 0; i < 250; ++i) byte += " 1  2  3  4  5  6\r\n";
  t.Scrivi("kvz/lungo.cna", byte);
  std::vector<std::int64_t> passi;
  auto continua = [&](std::int64_t r) {
    passi.push_back(r);
    return r < 200;
  };
  EXPECT_EQ(LeggiFileColonne(t.s.dati.Percorso("kvz/lungo.cna"), 250, 48, lette, StratoDisco(),
                             continua, 100),
            EsitoFileColonne::Fermato);
  EXPECT_EQ(passi, (std::vector<std::int64_t>{100, 200}));
  EXPECT_TRUE(lette.empty());
}

// A read on several cores whose progress callback throws: the helpers are done with the rows
// before the throw leaves (the rows go with it), and a reader opened again reads every column.
TEST(FileColonne, AvanzamentoCheLanciaSuPiuProcessori) {
  StatoDiProva t;
  LetturaSuProcessori su(4, 64);
  std::vector<Colonna6> colonne;
  for (int r = 0; r < 20'000; ++r) colonne.push_back(C(1 + r % 40, 42, 43, 44, 45, 46 + r % 3));
  const auto file = t.s.dati.Percorso("kvz/f.cna");
  ASSERT_TRUE(ScriviFileColonne(StratoDisco(), file, colonne));
  LettoreFileColonne l;
  ASSERT_TRUE(l.Apri(file, 48, StratoDisco()));
  LettoreFileColonne::Esito esito{};
  {
    auto righe = std::make_unique<std::uint8_t[]>(colonne.size() * 6);
    EXPECT_THROW(l.Prossime(righe.get(), static_cast<std::int64_t>(colonne.size()), esito,
                            [](std::int64_t) -> bool { throw std::runtime_error("avanza"); }),
                 std::runtime_error);
  }
  l.Chiudi();
  ASSERT_TRUE(l.Apri(file, 48, StratoDisco()));
  std::vector<Colonna6> lette(colonne.size() + 1);
  EXPECT_EQ(l.Prossime(lette[0].data(), static_cast<std::int64_t>(lette.size()), esito),
            static_cast<std::int64_t>(colonne.size()));
  lette.pop_back();
  EXPECT_EQ(lette, colonne);
  EXPECT_EQ(esito, LettoreFileColonne::Esito::Fine);
}

// The disk's reads, that throw on threads other than the one that opened the reader, or on
// every thread.
class StratoCheLancia : public StratoFile {
 public:
  explicit StratoCheLancia(bool ovunque) : ovunque_(ovunque) {}
  std::unique_ptr<LetturaFile> ApriLettura(const std::filesystem::path& p) const override {
    return std::make_unique<Lettura>(StratoDisco().ApriLettura(p), *this);
  }
  mutable std::atomic<int> lanci{0};

 private:
  class Lettura : public LetturaFile {
   public:
    Lettura(std::unique_ptr<LetturaFile> disco, const StratoCheLancia& strato)
        : disco_(std::move(disco)), strato_(strato) {
      errore_ = disco_->Errore();
    }
    std::size_t Leggi(char* byte, std::size_t n) override { return disco_->Leggi(byte, n); }
    std::size_t LeggiDa(std::int64_t da, char* byte, std::size_t n) override {
      if (strato_.ovunque_ || std::this_thread::get_id() != apertura_) {
        ++strato_.lanci;
        throw std::bad_alloc();
      }
      // The opening thread waits for a helper's read, so that one core or a busy machine cannot
      // let it read every piece before a helper starts.
      const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (strato_.lanci == 0 && std::chrono::steady_clock::now() < fine)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return disco_->LeggiDa(da, byte, n);
    }
    bool Posiziona(std::int64_t da) override { return disco_->Posiziona(da); }

   private:
    std::unique_ptr<LetturaFile> disco_;
    const StratoCheLancia& strato_;
    const std::thread::id apertura_ = std::this_thread::get_id();
  };
  bool ovunque_;
};

// A helper of a read on several cores whose read throws (its memory run out): the reading
// thread reads that piece itself, every column in order; where its own read throws too, the
// throw reaches the caller with the helpers done, and a reader opened again reads every column.
TEST(FileColonne, LancioDiUnAiutanteSuPiuProcessori) {
  StatoDiProva t;
  LetturaSuProcessori su(4, 64);
  std::vector<Colonna6> colonne;
  for (int r = 0; r < 20'000; ++r) colonne.push_back(C(1 + r % 40, 42, 43, 44, 45, 46 + r % 3));
  const auto file = t.s.dati.Percorso("kvz/f.cna");
  ASSERT_TRUE(ScriviFileColonne(StratoDisco(), file, colonne));
  for (const bool ovunque : {false, true}) {
    SCOPED_TRACE(ovunque);
    const StratoCheLancia strato(ovunque);
    {
      LettoreFileColonne l;
      ASSERT_TRUE(l.Apri(file, 48, strato));
      LettoreFileColonne::Esito esito{};
      std::vector<Colonna6> lette(colonne.size() + 1);
      if (ovunque) {
        EXPECT_THROW(l.Prossime(lette[0].data(), static_cast<std::int64_t>(lette.size()), esito),
                     std::bad_alloc);
        l.Chiudi();
        ASSERT_TRUE(l.Apri(file, 48, StratoDisco()));
        lette.assign(colonne.size() + 1, Colonna6{});
      }
      ASSERT_EQ(l.Prossime(lette[0].data(), static_cast<std::int64_t>(lette.size()), esito),
                static_cast<std::int64_t>(colonne.size()));
      lette.pop_back();
      ASSERT_EQ(lette, colonne);
      EXPECT_EQ(esito, LettoreFileColonne::Esito::Fine);
    }
    EXPECT_GT(strato.lanci.load(), 0);
  }
}

}  // namespace
}  // namespace zef::test
