#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/base/CartellaDati.h"
#include "core/base/Cp1252.h"
#include "core/base/FileForniti.h"
#include "core/base/FileTesto.h"
#include "core/systems/ElencoSistemi.h"

namespace zef {

TEST(FileTesto, NumeriInFormaLibera) {
  EXPECT_EQ(TestoNumero(1), " 1 ");
  EXPECT_EQ(TestoNumero(-3), "-3 ");
  EXPECT_EQ(TestoNumero(0), " 0 ");
}

TEST(FileTesto, ValoriDivisiDaSpaziVirgoleEFineRiga) {
  LettoreTesto f;
  f.DaTesto(" 12 \r\n-3 ,7\n\"uno, due\",tre\r 4 5\r\n\r\n x");
  EXPECT_EQ(f.LeggiIntero(), 12);
  EXPECT_EQ(f.LeggiIntero(), -3);
  EXPECT_EQ(f.LeggiIntero(), 7);
  EXPECT_EQ(f.LeggiCampo(), "uno, due");
  EXPECT_EQ(f.LeggiCampo(), "tre");
  EXPECT_EQ(f.LeggiIntero(), 4);
  EXPECT_EQ(f.LeggiIntero(), 5);
  EXPECT_EQ(f.LeggiIntero(), 0);             // an empty line reads as 0
  EXPECT_EQ(f.LeggiIntero(), std::nullopt);  // not a number
  EXPECT_TRUE(f.FineFile());
  EXPECT_EQ(f.LeggiIntero(), std::nullopt);
}

TEST(FileTesto, RigheConOgniFine) {
  LettoreTesto f;
  f.DaTesto("a\r\nb\nc\rd");
  for (const char* atteso : {"a", "b", "c", "d"}) {
    SCOPED_TRACE(testing::Message() << "atteso=\"" << atteso << "\"");
    EXPECT_EQ(f.LeggiRiga(), atteso);
  }
  EXPECT_EQ(f.LeggiRiga(), std::nullopt);
}

TEST(FileTesto, ScritturaCp1252ConCrLfERilettura) {
  test::CartellaTemporanea dir;
  ScrittoreTesto w;
  w.Riga("perché €");
  w.Numero(48);
  ASSERT_TRUE(w.Salva(StratoDisco(), dir.Percorso() / "f.txt"));
  std::ifstream in(dir.Percorso() / "f.txt", std::ios::binary);
  std::string byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(byte, std::string("perch\xE9 \x80\r\n 48 \r\n"));
  LettoreTesto r;
  ASSERT_TRUE(r.Apri(dir.Percorso() / "f.txt", kMassimoFileTesto, StratoDisco()));
  EXPECT_EQ(r.LeggiRiga(), "perché €");
  EXPECT_EQ(r.LeggiIntero(), 48);
  EXPECT_FALSE(r.Apri(dir.Percorso() / "manca.txt", kMassimoFileTesto, StratoDisco()));
}

TEST(FileTesto, ScritturaFallitaLasciaIlVecchioFile) {
  test::CartellaTemporanea dir;
  ScrittoreTesto w;
  w.Riga("vecchio");
  ASSERT_TRUE(w.Salva(StratoDisco(), dir.Percorso() / "f.txt"));
  std::string errore;
  ScrittoreTesto nuovo;
  nuovo.Riga("nuovo");
  EXPECT_FALSE(nuovo.Salva(StratoDisco(), dir.Percorso() / "manca" / "f.txt", &errore));
  EXPECT_FALSE(errore.empty());
  LettoreTesto r;
  ASSERT_TRUE(r.Apri(dir.Percorso() / "f.txt", kMassimoFileTesto, StratoDisco()));
  EXPECT_EQ(r.LeggiRiga(), "vecchio");
}

TEST(FileTesto, ValoreIniziale) {
  EXPECT_DOUBLE_EQ(ValoreIniziale(" .5"), 0.5);
  EXPECT_DOUBLE_EQ(ValoreIniziale("1.25abc"), 1.25);
  EXPECT_DOUBLE_EQ(ValoreIniziale("abc"), 0);
  EXPECT_DOUBLE_EQ(ValoreIniziale("nan"), 0);
  EXPECT_DOUBLE_EQ(ValoreIniziale("-2"), -2);
  EXPECT_DOUBLE_EQ(ValoreIniziale("+2.5"), 2.5);
  // Whatever locale the windows set, the point stays the decimal separator.
  std::setlocale(LC_ALL, "it_IT.UTF-8");
  EXPECT_DOUBLE_EQ(ValoreIniziale("33.33"), 33.33);
  LettoreTesto f;
  f.DaTesto("1.5 inf");
  EXPECT_EQ(f.LeggiNumero(), 1.5);
  EXPECT_EQ(f.LeggiNumero(), std::nullopt);
  std::setlocale(LC_ALL, "C");
}

TEST(CartellaDati, NomiEPercorsi) {
  for (const char* buono : {"kvz0", "Mio sistema", "a.b"}) EXPECT_TRUE(NomeSicuro(buono)) << buono;
  for (const char* cattivo : {"", "..", "../x", "a/b", "a\\b", "a..b", "x\ty", "c:x"})
    EXPECT_FALSE(NomeSicuro(cattivo)) << cattivo;
  EXPECT_TRUE(NomeSicuro(std::string(kLunghezzaMassimaNome, 'a')));
  EXPECT_FALSE(NomeSicuro(std::string(kLunghezzaMassimaNome + 1, 'a')));
  test::CartellaTemporanea dir;
  CartellaDati d(dir.Percorso());
  ASSERT_TRUE(d.Prepara());
  for (const char* c : kCartelle)
    EXPECT_TRUE(std::filesystem::is_directory(dir.Percorso() / c)) << c;
  std::ofstream(dir.Percorso() / "garv" / "Ricerca.txt") << "x";
  EXPECT_EQ(d.Percorso("garv/ricerca.txt"), dir.Percorso() / "garv" / "Ricerca.txt");
  EXPECT_EQ(d.Percorso("garv/nuovo.txt"), dir.Percorso() / "garv" / "nuovo.txt");
}

// Sets a locale for the test's length, built into a scratch folder when the system lacks it.
class LocaleDiProva {
 public:
  explicit LocaleDiProva(const char* nome) {
    prima_ = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, nome)) return;
    const std::string n(nome);
    const std::string comando = "localedef -i " + n.substr(0, n.find('.')) + " -f UTF-8 '" +
                                (dir_.Percorso() / n).string() + "' >/dev/null 2>&1";
    if (std::system(comando.c_str()) != 0) return;
    ::setenv("LOCPATH", dir_.Percorso().c_str(), 1);
    if (!std::setlocale(LC_ALL, nome)) ::unsetenv("LOCPATH");
  }
  ~LocaleDiProva() {
    std::setlocale(LC_ALL, prima_.c_str());
    ::unsetenv("LOCPATH");
  }
  bool Attivo(const char* nome) const {
    const char* ora = std::setlocale(LC_ALL, nullptr);
    return ora && std::string(ora) == nome;
  }

 private:
  test::CartellaTemporanea dir_;
  std::string prima_;
};

// Under a Turkish locale 'I' still folds to 'i': the user's upper-case files are found and listed.
TEST(CartellaDati, NomiSenzaMaiuscoleInOgniLocale) {
  test::StatoDiProva p(test::StatoDiProva::Forniti::No);
  p.Scrivi("garv/VARIE.CSV", "x");
  p.Scrivi("kvz/MIO SISTEMA.SSE", "x");
  LocaleDiProva turco("tr_TR.UTF-8");
  if (!turco.Attivo("tr_TR.UTF-8")) GTEST_SKIP() << "no tr_TR.UTF-8 locale, and localedef failed";
  EXPECT_EQ(p.s.dati.Percorso("garv/varie.csv").filename(), "VARIE.CSV");
  EXPECT_EQ(p.s.dati.Percorso("KVZ/mio sistema.sse").filename(), "MIO SISTEMA.SSE");
  EXPECT_EQ(ElencaFileCartella(p.s, "kvz", ".sse"), std::vector<std::string>{"mio sistema"});
  EXPECT_EQ(MinuscoloAscii("ISTANBUL \xc4\xb0"), "istanbul \xc4\xb0");
}

TEST(CartellaDati, FileFornitiCopiatiEListaDeiRidottiAggiornata) {
  namespace fs = std::filesystem;
  auto Leggi = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  auto Scrivi = [](const fs::path& p, const std::string& testo) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << testo;
  };
  test::CartellaTemporanea fornita, utente;
  Scrivi(fornita.Percorso() / "garv" / "nomir.rid", "R6N10F0G22V01      4  \r\n");
  Scrivi(fornita.Percorso() / "garv" / "generic.txt", "fornito");
  Scrivi(fornita.Percorso() / "media" / "suono.wav", "wav");
  // an older data folder: its own calibration and a names list made before the tables changed,
  // spelt in another case
  Scrivi(utente.Percorso() / "garv" / "NOMIR.RID", "R6N10F0G22V01      5  \r\n");
  Scrivi(utente.Percorso() / "garv" / "generic.txt", "mio");
  CartellaDati d(utente.Percorso());
  ASSERT_TRUE(CopiaFileForniti(d, fornita.Percorso()));
  EXPECT_EQ(Leggi(d.Percorso("garv/nomir.rid")), "R6N10F0G22V01      4  \r\n");
  EXPECT_EQ(d.Percorso("garv/nomir.rid"), utente.Percorso() / "garv" / "NOMIR.RID");
  EXPECT_EQ(Leggi(d.Percorso("garv/generic.txt")), "mio");
  EXPECT_EQ(Leggi(d.Percorso("media/suono.wav")), "wav");
  // the same list again leaves the file alone
  const auto prima = fs::last_write_time(d.Percorso("garv/nomir.rid"));
  ASSERT_TRUE(CopiaFileForniti(d, fornita.Percorso()));
  EXPECT_EQ(fs::last_write_time(d.Percorso("garv/nomir.rid")), prima);
}

// The start's copy of the shipped files with a fault at each step of its reads and writes in
// turn: each file is left as it was (or absent) or as a run without faults leaves it, never half
// written and with no temporary file beside it; one left so is named among the files not copied,
// and the copy answers false.
TEST(CartellaDati, FileFornitiAOgniPassoGuasto) {
  namespace fs = std::filesystem;
  test::CartellaTemporanea fornita;
  const test::FileCartella forniti = {{"garv/nomir.rid", "R6N10F0G22V01      4  \r\n"},
                                      {"garv/generic.txt", "fornito"},
                                      // more than one block of the copy
                                      {"media/suono.wav", std::string(150'000, 'w')},
                                      {"immagini/gioco/uno.bmp", "bmp"}};
  for (const auto& [nome, byte] : forniti) {
    fs::create_directories((fornita.Percorso() / nome).parent_path());
    std::ofstream(fornita.Percorso() / nome, std::ios::binary) << byte;
  }
  struct Caso {
    const char* nome;
    test::FileCartella prima;  // the data folder before the copy
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"cartella nuova", {}},
           {"lista dei ridotti vecchia",
            {{"garv/nomir.rid", "R6N10F0G22V01      5  \r\n"}, {"garv/generic.txt", "mio"}}}}) {
    SCOPED_TRACE(k.nome);
    const auto copia = [&](const StratoFile& strato, test::FileCartella& dopo,
                           std::vector<std::string>& nonCopiati) {
      test::CartellaTemporanea utente;
      for (const auto& [nome, byte] : k.prima) {
        fs::create_directories((utente.Percorso() / nome).parent_path());
        std::ofstream(utente.Percorso() / nome, std::ios::binary) << byte;
      }
      CartellaDati d(utente.Percorso());
      d.UsaStrato(strato);
      const bool tutti = CopiaFileForniti(d, fornita.Percorso(), &nonCopiati);
      EXPECT_EQ(tutti, nonCopiati.empty());
      dopo = test::LeggiCartella(utente.Percorso());
    };
    test::FileCartella nuovi;
    std::vector<std::string> nessuno;
    copia(StratoDisco(), nuovi, nessuno);
    ASSERT_TRUE(nessuno.empty());
    const int passi = test::FinoASenzaGuasto([&](const test::StratoGuasto& strato, int guasto) {
      SCOPED_TRACE(guasto);
      test::FileCartella dopo;
      std::vector<std::string> nonCopiati;
      copia(strato, dopo, nonCopiati);
      for (const auto& [nome, byte] : dopo)
        EXPECT_TRUE(nuovi.count(nome)) << nome << " left by the copy";
      for (const auto& [nome, byte] : nuovi) {
        const bool nonCopiato =
            std::find(nonCopiati.begin(), nonCopiati.end(), nome) != nonCopiati.end();
        const auto prima = k.prima.find(nome);
        const std::optional<std::string> vecchio =
            prima == k.prima.end() ? std::nullopt : std::optional<std::string>(prima->second);
        const std::optional<std::string> trovato =
            dopo.count(nome) ? std::optional<std::string>(dopo.at(nome)) : std::nullopt;
        if (nonCopiato) {
          EXPECT_EQ(trovato, vecchio) << nome;
        } else {
          EXPECT_EQ(trovato, byte) << nome;
        }
      }
    });
    EXPECT_GT(passi, 2 * static_cast<int>(forniti.size()));
  }
}

// A names list that cannot be replaced is told at the start as a shipped file that is missing.
TEST(CartellaDati, ListaDeiRidottiNonAggiornataDetta) {
  namespace fs = std::filesystem;
  test::CartellaTemporanea fornita, utente;
  fs::create_directories(fornita.Percorso() / "utente" / "garv");
  std::ofstream(fornita.Percorso() / "utente" / "garv" / "nomir.rid") << "nuova";
  fs::create_directories(utente.Percorso() / "garv");
  std::ofstream(utente.Percorso() / "garv" / "nomir.rid") << "vecchia";
  CartellaDati d(utente.Percorso());
  d.UsaDatiForniti(fornita.Percorso());
  const test::StratoLetturaGuasta strato("nomir.rid");
  d.UsaStrato(strato);
  ASSERT_TRUE(d.Prepara());
  EXPECT_EQ(d.FileNonCopiati(), std::vector<std::string>{"garv/nomir.rid"});
  const auto mancanti = FileFornitiMancanti(d);
  EXPECT_NE(std::find(mancanti.begin(), mancanti.end(), "garv/nomir.rid"), mancanti.end());
  d.UsaStrato(StratoDisco());
  ASSERT_TRUE(d.Prepara());
  EXPECT_TRUE(d.FileNonCopiati().empty());
  const auto dopo = FileFornitiMancanti(d);
  EXPECT_EQ(std::find(dopo.begin(), dopo.end(), "garv/nomir.rid"), dopo.end());
}

// The shipped data is looked for beside the program, then in the XDG data folders, then in the
// source tree a build folder names; a candidate counts only with its "utente" folder.
TEST(CartellaDati, DatiFornitiCercatiNellOrdine) {
  namespace fs = std::filesystem;
  struct Caso {
    std::vector<std::string> cartelle;  // made under the temporary root, each with "utente"
    std::string xdg;                    // "@" stands for the temporary root
    std::string sorgente;               // the line beside the program; empty: no file
    std::string atteso;                 // relative to the root; empty: none found
  };
  const std::initializer_list<Caso> casi = {
      {{"share/zefiranto", "x1/zefiranto", "src/data"}, "@/x1", "../src/data", "share/zefiranto"},
      {{"x1/zefiranto", "x2/zefiranto", "src/data"}, "@/x2:@/x1", "../src/data", "x2/zefiranto"},
      // relative and empty entries are skipped, a folder without "utente" does not count
      {{"x2/zefiranto"}, "x1::@/x3:@/x2", "", "x2/zefiranto"},
      {{"src/data"}, "@/x1", "../src/data\n", "src/data"},
      {{"src/data"}, "@/x1", "../src/altro", ""},
      {{}, "@/x1", "", ""},
  };
  for (const Caso& c : casi) {
    test::CartellaTemporanea radice;
    const fs::path& r = radice.Percorso();
    fs::create_directories(r / "bin");
    fs::create_directories(r / "x3" / "zefiranto");
    for (const std::string& d : c.cartelle) fs::create_directories(r / d / "utente");
    if (!c.sorgente.empty()) std::ofstream(r / "bin" / kFileSorgenteDati) << c.sorgente;
    std::string xdg = c.xdg;
    for (size_t i; (i = xdg.find('@')) != std::string::npos;) xdg.replace(i, 1, r.string());
    const fs::path trovata = CercaDatiForniti(r / "bin", xdg.c_str());
    EXPECT_EQ(trovata, c.atteso.empty() ? fs::path() : r / c.atteso) << c.xdg << " " << c.sorgente;
  }
  // With XDG_DATA_DIRS unset the system folders are the ones looked at.
  test::CartellaTemporanea vuota;
  const fs::path sistema = CercaDatiForniti(vuota.Percorso(), nullptr);
  EXPECT_TRUE(sistema.empty() || sistema == "/usr/local/share/zefiranto" ||
              sistema == "/usr/share/zefiranto")
      << sistema;
}

// The build's list of the shipped files is the source's data/utente, and a data folder prepared
// from shipped data that lacks some of them knows which.
TEST(CartellaDati, FileFornitiMancantiElencati) {
  namespace fs = std::filesystem;
  const fs::path utente = fs::path(ZEF_DATI_SORGENTE) / "utente";
  std::vector<std::string> sorgente;
  for (const auto& e : fs::recursive_directory_iterator(utente))
    if (e.is_regular_file())
      sorgente.push_back(e.path().lexically_relative(utente).generic_string());
  std::sort(sorgente.begin(), sorgente.end());
  const auto elenco = ElencoFileForniti();
  EXPECT_EQ(std::vector<std::string>(elenco.begin(), elenco.end()), sorgente);

  // A program in the build folder finds the source tree through the file beside it.
  EXPECT_EQ(CercaDatiForniti(CartellaProgramma(), "/nessuna"),
            fs::path(ZEF_DATI_SORGENTE).lexically_normal());
  test::CartellaTemporanea dati, monca;
  CartellaDati d(dati.Percorso());
  d.UsaDatiForniti(ZEF_DATI_SORGENTE);
  ASSERT_TRUE(d.Prepara());
  EXPECT_TRUE(FileFornitiMancanti(d).empty());

  fs::create_directories(monca.Percorso() / "utente" / "garv");
  fs::copy_file(utente / "garv" / "generic.txt",
                monca.Percorso() / "utente" / "garv" / "generic.txt");
  test::CartellaTemporanea nuova;
  CartellaDati n(nuova.Percorso());
  n.UsaDatiForniti(monca.Percorso());
  ASSERT_TRUE(n.Prepara());
  std::vector<std::string> attesi = sorgente;
  std::erase(attesi, "garv/generic.txt");
  EXPECT_EQ(FileFornitiMancanti(n), attesi);
  EXPECT_TRUE(fs::is_regular_file(nuova.Percorso() / "garv" / "generic.txt"));
}

TEST(Cp1252, AndataERitorno) {
  std::string tutti;
  for (int b = 1; b < 256; ++b) tutti += static_cast<char>(b);
  std::string dopo = Cp1252DaUtf8(Utf8DaCp1252(tutti));
  EXPECT_EQ(dopo, tutti);
  EXPECT_EQ(Cp1252DaUtf8("日"), "?");
}

// A file's name shown: UTF-8 as it is, other bytes as Windows-1252, never a replacement mark.
TEST(Cp1252, NomeLeggibile) {
  struct Caso {
    const char *byte, *mostrato;
  };
  for (const Caso& c : std::initializer_list<Caso>{{"alfa", "alfa"},
                                                   {"citt\xC3\xA0", "citt\xC3\xA0"},
                                                   {"citt\xE0", "citt\xC3\xA0"},
                                                   {"\x80uro", "\xE2\x82\xACuro"},
                                                   {"\xC3", "\xC3\x83"}})
    EXPECT_EQ(NomeLeggibile(c.byte), c.mostrato) << c.byte;
}

}  // namespace zef
