#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/TestStato.h"
#include "core/base/CartellaDati.h"
#include "core/base/FileForniti.h"
#include "core/base/Cp1252.h"
#include "core/base/FileTesto.h"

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
  for (const char* atteso : {"a", "b", "c", "d"}) EXPECT_EQ(f.LeggiRiga(), atteso);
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
  ASSERT_TRUE(r.Apri(dir.Percorso() / "f.txt"));
  EXPECT_EQ(r.LeggiRiga(), "perché €");
  EXPECT_EQ(r.LeggiIntero(), 48);
  EXPECT_FALSE(r.Apri(dir.Percorso() / "manca.txt"));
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
  ASSERT_TRUE(r.Apri(dir.Percorso() / "f.txt"));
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

TEST(Cp1252, AndataERitorno) {
  std::string tutti;
  for (int b = 1; b < 256; ++b) tutti += static_cast<char>(b);
  std::string dopo = Cp1252DaUtf8(Utf8DaCp1252(tutti));
  EXPECT_EQ(dopo, tutti);
  EXPECT_EQ(Cp1252DaUtf8("日"), "?");
}

}  // namespace zef
