#include <gtest/gtest.h>

#include <fstream>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/CopiaArchivio.h"

namespace zef {
namespace {

const std::string kArchivio = "01-02-03-04-05-060701-01-2016\r\n02-04-13-14-15-401103-01-2016\r\n";

TEST(CopiaArchivio, CopiaDiRiservaERipristino) {
  test::StatoDiProva p;
  test::CartellaTemporanea chiavetta;
  p.Scrivi(kFileArchivio, kArchivio);
  ASSERT_EQ(CopiaDiRiserva(p.s, chiavetta.Percorso()), EsitoCopia::Fatta);
  p.Scrivi(kFileArchivio, "altro\r\n");
  ASSERT_EQ(RipristinaArchivio(p.s, chiavetta.Percorso()), EsitoCopia::Fatta);
  EXPECT_EQ(p.Leggi(kFileArchivio), kArchivio);
}

// A restore that meets a read fault at any reading of an archive file (the backup, the archive
// read back, the system made of it): the read notice naming that file first, before any notice of
// the window's own, and the archive as it was.
TEST(CopiaArchivio, RipristinoConUnaLetturaGuastaLoDice) {
  int dopo = 0;
  for (;; ++dopo) {
    SCOPED_TRACE(testing::Message() << "after " << dopo << " readings");
    test::StatoDiProva p;
    test::CartellaTemporanea chiavetta;
    p.Scrivi(kFileArchivio, "01-02-03-04-05-060701-01-2016\r\n");
    std::ofstream(chiavetta.Percorso() / kNomeCopiaArchivio, std::ios::binary) << kArchivio;
    const test::StratoLetturaGuasta guasto(kNomeCopiaArchivio, EIO, dopo);
    p.s.dati.UsaStrato(guasto);
    FileNonLeggibile nonLetto;
    const EsitoCopia e = RipristinaArchivio(p.s, chiavetta.Percorso(), &nonLetto);
    p.s.dati.UsaStrato(StratoDisco());
    if (!guasto.Guastato()) {
      EXPECT_EQ(e, EsitoCopia::Fatta);
      break;
    }
    EXPECT_EQ(e, EsitoCopia::Fallita);
    // As the window does: its own notice only where the result names no file.
    if (!AvvisoInsiemeNonLetto(p.s, nonLetto))
      MostraAvviso(p.s, {0, "Copia Fallita", {"", "", "", ""}});
    ASSERT_FALSE(p.avvisi.mostrati.empty());
    EXPECT_EQ(p.avvisi.mostrati[0].titolo, std::string("Errore di lettura:"));
    const std::string file = p.avvisi.mostrati[0].righe[2].value_or("");
    EXPECT_TRUE(file == (chiavetta.Percorso() / kNomeCopiaArchivio).string() ||
                file == "garv/archivio.cna" || file == "kvz/archivio.cna")
        << file;
    test::AlProssimoAvvio(p.s);
    EXPECT_EQ(p.Leggi(kFileArchivio), "01-02-03-04-05-060701-01-2016\r\n");
  }
  EXPECT_GT(dopo, 2);
}

TEST(CopiaArchivio, RipristinoSoloDiUnArchivio) {
  test::StatoDiProva p;
  test::CartellaTemporanea chiavetta;
  const auto copia = chiavetta.Percorso() / kNomeCopiaArchivio;
  struct Caso {
    std::string byte;
    EsitoCopia esito;
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {"", EsitoCopia::Vuoto},
           {"  01-02-03-04-05-060701-01-2016 \r\nguasta\r\n", EsitoCopia::Fatta},
           {"01-02-03-04-05-060701-01-201\r\n", EsitoCopia::NonArchivio},
           {"01-02-03-04-05-060701-01-20166\r\n", EsitoCopia::NonArchivio},
           {"<html><body>ciao</body></html>\r\n", EsitoCopia::NonArchivio}}) {
    SCOPED_TRACE(testing::Message() << "row " << testing::PrintToString(k.byte.substr(0, 40)));
    p.Scrivi(kFileArchivio, kArchivio);
    std::ofstream(copia, std::ios::binary) << k.byte;
    EXPECT_EQ(RipristinaArchivio(p.s, chiavetta.Percorso()), k.esito) << k.byte;
    EXPECT_EQ(p.Leggi(kFileArchivio), k.esito == EsitoCopia::Fatta ? k.byte : kArchivio);
  }
  std::filesystem::remove(copia);
  EXPECT_EQ(RipristinaArchivio(p.s, chiavetta.Percorso()), EsitoCopia::Fallita);
}

TEST(CopiaArchivio, ScrittureFalliteLascianoTutto) {
  test::StatoDiProva p;
  test::CartellaTemporanea chiavetta;
  p.Scrivi(kFileArchivio, kArchivio);
  std::ofstream(chiavetta.Percorso() / kNomeCopiaArchivio, std::ios::binary)
      << "03-04-05-06-07-080701-01-2017\r\n";
  test::StratoGuasto strato(1);
  p.s.dati.UsaStrato(strato);
  EXPECT_EQ(RipristinaArchivio(p.s, chiavetta.Percorso()), EsitoCopia::Fallita);
  EXPECT_EQ(p.Leggi(kFileArchivio), kArchivio);
  test::StratoGuasto strato2(1);
  p.s.dati.UsaStrato(strato2);
  EXPECT_EQ(CopiaDiRiserva(p.s, chiavetta.Percorso()), EsitoCopia::Fallita);
  // A folder that does not exist.
  p.s.dati.UsaStrato(StratoDisco());
  EXPECT_EQ(CopiaDiRiserva(p.s, chiavetta.Percorso() / "manca"), EsitoCopia::Fallita);
}

// The restore puts back the archive and the system "archivio" made from it as one set: the
// system holds the restored draws, and a kill or a power cut at any point leaves the old three
// files or the new three.
TEST(CopiaArchivio, RipristinoRifaIlSistemaArchivioNelloStessoInsieme) {
  test::StatoDiProva p;
  test::CartellaTemporanea chiavetta;
  p.Scrivi(kFileArchivio, kArchivio);
  ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
  const std::string copia = kArchivio + "05-06-07-08-09-101105-01-2016\r\n";
  std::ofstream(chiavetta.Percorso() / kNomeCopiaArchivio, std::ios::binary) << copia;
  test::UccidiAOgniPunto(
      p.s, p.cartella.Percorso(), {"garv/archivio.cna", "kvz/archivio.cna", "kvz/archivio.sse"},
      [&](Stato& s) { return RipristinaArchivio(s, chiavetta.Percorso()) == EsitoCopia::Fatta; },
      nullptr, [&](const std::filesystem::path&) { ASSERT_TRUE(p.s.dati.Prepara()); });
  ASSERT_EQ(RipristinaArchivio(p.s, chiavetta.Percorso()), EsitoCopia::Fatta);
  EXPECT_EQ(p.Leggi(kFileArchivio), copia);
  EXPECT_EQ(p.Leggi("kvz/archivio.cna"),
            "01 02 03 04 05 06 \r\n02 04 13 14 15 40 \r\n05 06 07 08 09 10 \r\n");
}

}  // namespace
}  // namespace zef
