#include <gtest/gtest.h>

#include <type_traits>

#include "core/SalvataggioInterrotto.h"
#include "core/StratoGuasto.h"
#include "core/TestStato.h"
#include "core/archive/Archivio.h"
#include "core/archive/Ricerca.h"
#include "core/base/FileTesto.h"
#include "core/systems/FileSistema.h"

namespace zef {
namespace {

TEST(Archivio, RigaLettaEScritta) {
  auto e = LeggiRigaArchivio("03-11-17-25-36-480705-06-2016");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->numeri, (std::array<std::uint8_t, 6>{3, 11, 17, 25, 36, 48}));
  EXPECT_EQ(e->bonus, 7);
  EXPECT_EQ(e->data, "05-06-2016");
  EXPECT_EQ(RigaArchivio(*e), "03-11-17-25-36-480705-06-2016");
}

TEST(Archivio, RigheCheNonSonoEstrazioniSiRifiutano) {
  for (const char* r :
       {"", "03-11-17-25-36-4807", "03-11-17-25-36-490705-06-2016", "00-11-17-25-36-480705-06-2016",
        "11-03-17-25-36-480705-06-2016", "03-11-17-25-36-4x0705-06-2016",
        "xx-03-11-17-25-36-480705-06-201", "03 11 17 25 36 480705-06-2016"})
    EXPECT_FALSE(LeggiRigaArchivio(r)) << r;
}

std::string Riga(int i) {
  // Draw i: numbers i..i+5 (wrapping within 1..48), a date in 2016.
  Estrazione e;
  std::array<int, 6> n;
  for (int k = 0; k < 6; ++k) n[k] = (i + k * 7) % 48 + 1;
  std::sort(n.begin(), n.end());
  for (int k = 0; k < 6; ++k) e.numeri[k] = static_cast<std::uint8_t>(n[k]);
  e.bonus = 9;
  char d[32];
  std::snprintf(d, sizeof d, "%02d-%02d-2016", i % 28 + 1, i % 12 + 1);
  e.data = d;
  return RigaArchivio(e);
}

// A layer whose renames fail, as across file systems; the rest reaches the disk.
class StratoSenzaRinomina : public StratoFile {
 public:
  std::error_code Rinomina(const std::filesystem::path&,
                           const std::filesystem::path&) const override {
    return {EXDEV, std::generic_category()};
  }
};

// A fault at each step in turn, with the rename of the editor's work copy over the archive
// always refused, so that every run reaches the work copy's removal; those removals counted.
class GuastoSenzaRinominaDelLavoro : public test::StratoGuasto {
 public:
  using StratoGuasto::StratoGuasto;
  std::error_code Rinomina(const std::filesystem::path& da,
                           const std::filesystem::path& a) const override {
    if (da.filename() == std::filesystem::path(kFileArchivioLavoro).filename()) {
      ++rinomine;
      return {EXDEV, std::generic_category()};
    }
    return StratoGuasto::Rinomina(da, a);
  }
  std::error_code Rimuovi(const std::filesystem::path& p) const override {
    if (p.filename() == std::filesystem::path(kFileArchivioLavoro).filename()) ++rimozioni;
    return StratoGuasto::Rimuovi(p);
  }
  mutable int rinomine = 0, rimozioni = 0;
};

struct ProvaArchivio : test::StatoDiProva {
  std::vector<std::string> righe;
  explicit ProvaArchivio(int n) {
    std::string t;
    for (int i = 1; i <= n; ++i) {
      righe.push_back(Riga(i));
      t += righe.back() + "\r\n";
    }
    Scrivi("garv/archivio.cna", t);
  }
};

TEST(Archivio, RiscritturaConRigheSaltateETagliate) {
  ProvaArchivio p(3);
  // The first line is old and longer: it is kept cut to 31 characters.
  p.Scrivi("garv/archivio.cna",
           p.righe[0] + "ABCDEFG\r\n" + p.righe[1] + "\r\n" + p.righe[2] + "\r\n");
  std::vector<RigaEditorArchivio> griglia = {{" 01-02-2017 ", "01-02-03-04-05-06 ", "07"},
                                             {"", "", ""}};
  ASSERT_TRUE(RiscriviArchivio(p.s, 1, griglia));
  EXPECT_EQ(p.Leggi("garv/archivio.cna"),
            p.righe[0] + "AB\r\n01-02-03-04-05-060701-02-2017\r\n\r\n");
  EXPECT_FALSE(std::filesystem::exists(p.s.dati.Percorso(kFileArchivioLavoro)));
  // The archive is written again as the system "archivio".
  EXPECT_EQ(p.Leggi("kvz/archivio.cna"), "02 09 16 23 30 37 \r\n01 02 03 04 05 06 \r\n");
  std::string forecast;
  for (int x = 1; x <= 48; ++x) forecast += " 1 ";
  EXPECT_EQ(p.Leggi("kvz/archivio.sse"),
            " 0  0  0  0  0  2  0  2  2  0  0  0  0  0  0  0  0  0  0  0 \r\n" + forecast +
                "\r\nSistema Colonnare\r\n");
}

// An editor that saved the archive as UTF-8 put a mark before the first date: it is no part of
// the line, which keeps its date whole.
TEST(Archivio, RiscritturaDopoUnaMarcaUtf8) {
  ProvaArchivio p(2);
  p.Scrivi("garv/archivio.cna", "\xEF\xBB\xBF" + p.righe[0] + "\r\n" + p.righe[1] + "\r\n");
  ASSERT_TRUE(RiscriviArchivio(p.s, 2, {}));
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), p.righe[0] + "\r\n" + p.righe[1] + "\r\n");
}

TEST(Archivio, RiscritturaAbbandonataSeLArchivioSiAccorcia) {
  ProvaArchivio p(3);
  const std::string prima = p.Leggi("garv/archivio.cna");
  EXPECT_FALSE(RiscriviArchivio(p.s, 4, {}));
  EXPECT_EQ(p.Leggi("garv/archivio.cna"), prima);
}

TEST(Archivio, ArchivioComeSistemaSiApreComeFileBreve) {
  ProvaArchivio p(5);
  p.Scrivi("garv/archivio.cna", p.Leggi("garv/archivio.cna") + "rotta\r\n");
  std::int64_t scartate = 0;
  ASSERT_TRUE(ConvertiArchivioInSistema(p.s, &scartate));
  EXPECT_EQ(scartate, 1);
  LettoreTesto t;
  ASSERT_TRUE(t.Apri(p.s.dati.Percorso("kvz/archivio.sse"), kMassimoFileTesto, StratoDisco()));
  ContenutoSistema c;
  FineSistema fine{};
  ASSERT_TRUE(LeggiTestoSistema(t, c, 48, 1000, false, &fine, nullptr));
  EXPECT_EQ(fine, FineSistema::DopoTipo);
  EXPECT_EQ(c.ColonneTotali, 5);
  EXPECT_EQ(c.DescrizioneSistema, "Sistema Colonnare");
  EXPECT_EQ(c.StatoNumeri[48], 1);
  const std::string cna = p.Leggi("kvz/archivio.cna");
  EXPECT_EQ(std::count(cna.begin(), cna.end(), '\n'), 5);
}

// The archive written as a system is a pair of files: a failing step, whichever it is (the read
// of the archive, a write, a second name of the old pair), leaves the pair of the previous
// conversion.
TEST(Archivio, ArchivioComeSistemaAOgniPassoGuasto) {
  test::FinoASenzaGuasto([](const test::StratoGuasto& strato, int guasto) {
    ProvaArchivio p(5);
    ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
    const std::string cna = p.Leggi("kvz/archivio.cna"), sse = p.Leggi("kvz/archivio.sse");
    p.Scrivi("garv/archivio.cna", p.Leggi("garv/archivio.cna") + Riga(9) + "\r\n");
    p.s.dati.UsaStrato(strato);
    const bool scritto = ConvertiArchivioInSistema(p.s);
    if (scritto) {
      EXPECT_NE(p.Leggi("kvz/archivio.cna"), cna) << guasto;
      EXPECT_NE(p.Leggi("kvz/archivio.sse"), sse) << guasto;
      return;
    }
    EXPECT_TRUE(strato.Guastato()) << guasto;
    test::AlProssimoAvvio(p.s);
    EXPECT_EQ(p.Leggi("kvz/archivio.cna"), cna) << guasto;
    EXPECT_EQ(p.Leggi("kvz/archivio.sse"), sse) << guasto;
  });
}

// Killed at any point of its writes, the conversion leaves the previous pair or the new one.
TEST(Archivio, ArchivioComeSistemaUccisoLasciaUnaCoppiaIntera) {
  ProvaArchivio p(5);
  ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
  p.Scrivi("garv/archivio.cna", p.Leggi("garv/archivio.cna") + Riga(9) + "\r\n");
  test::UccidiAOgniPunto(p.s, p.s.dati.Percorso("kvz"), {"archivio.cna", "archivio.sse"},
                         [](Stato& s) { return ConvertiArchivioInSistema(s); });
}

// The archive editor's save replaces the archive and the system made from it: killed at any point
// of its writes, the next start finds the old three files or the new three.
TEST(Archivio, RiscritturaUccisaLasciaArchivioESistemaInsieme) {
  ProvaArchivio p(5);
  ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
  p.Scrivi(kFileArchivioLavoro, "lavoro di prima\r\n");
  const std::vector<RigaEditorArchivio> griglia = {{"01-02-2017", "01-02-03-04-05-06", "07"}};
  test::UccidiAOgniPunto(
      p.s, p.cartella.Percorso(), {"garv/archivio.cna", "kvz/archivio.cna", "kvz/archivio.sse"},
      [&](Stato& s) { return RiscriviArchivio(s, 5, griglia); }, nullptr,
      [&](const std::filesystem::path&) { ASSERT_TRUE(p.s.dati.Prepara()); });
}

// The archive editor's save with a fault at each step of its reads, writes, rename and removal
// in turn: false with the archive and its system as they were, or true with the three new files;
// no temporary file or kept copy stays behind either way, once the next start has tidied up (a
// work copy whose removal failed is hidden until then).
TEST(Archivio, RiscritturaAOgniPassoGuasto) {
  struct Caso {
    const char* nome;
    bool archivio;       // an archive and its system there before
    bool senzaRinomina;  // the work copy's rename refused: the save ends removing it
  };
  const std::vector<RigaEditorArchivio> griglia = {{"01-02-2017", "01-02-03-04-05-06", "07"}};
  for (const Caso& k : std::initializer_list<Caso>{{"archivio esistente", true, false},
                                                   {"primo archivio", false, false},
                                                   {"rinomina rifiutata", true, true}}) {
    SCOPED_TRACE(k.nome);
    const std::int64_t saltate = k.archivio ? 5 : 0;
    const auto prepara = [&](ProvaArchivio& p) {
      if (k.archivio)
        ASSERT_TRUE(ConvertiArchivioInSistema(p.s));
      else
        std::filesystem::remove(p.s.dati.Percorso(kFileArchivio));
    };
    // What is left, the work copy too: the next start removes one a fault left.
    const auto cartella = [](ProvaArchivio& p) {
      return test::LeggiCartella(p.cartella.Percorso());
    };
    test::FileCartella nuovi;
    {
      ProvaArchivio p(5);
      prepara(p);
      ASSERT_TRUE(RiscriviArchivio(p.s, saltate, griglia));
      nuovi = cartella(p);
    }
    const auto giro = [&](const auto& strato, int guasto) {
      SCOPED_TRACE(guasto);
      ProvaArchivio p(5);
      prepara(p);
      const test::FileCartella prima = cartella(p);
      p.s.dati.UsaStrato(strato);
      const bool scritto = RiscriviArchivio(p.s, saltate, griglia);
      if constexpr (std::is_same_v<std::decay_t<decltype(strato)>, GuastoSenzaRinominaDelLavoro>) {
        EXPECT_FALSE(scritto);
        // The removal goes through the layer, so that its fault is one of the steps.
        if (strato.rinomine > 0) {
          EXPECT_EQ(strato.rimozioni, 1);
        }
      } else if (!scritto) {
        EXPECT_TRUE(strato.Guastato());
      }
      test::AlProssimoAvvio(p.s);
      EXPECT_TRUE(cartella(p) == (scritto ? nuovi : prima)) << (scritto ? "new" : "old");
    };
    const int passi = k.senzaRinomina ? test::FinoASenzaGuasto<GuastoSenzaRinominaDelLavoro>(giro)
                                      : test::FinoASenzaGuasto(giro);
    EXPECT_GT(passi, 0);
    if (k.senzaRinomina) continue;
    // The rename goes through the layer too: one refused leaves the old files.
    ProvaArchivio p(5);
    prepara(p);
    const test::FileCartella prima = cartella(p);
    const StratoSenzaRinomina strato;
    p.s.dati.UsaStrato(strato);
    EXPECT_FALSE(RiscriviArchivio(p.s, saltate, griglia));
    EXPECT_TRUE(cartella(p) == prima);
  }
}

TEST(Archivio, RitardiDeiNumeri) {
  test::StatoDiProva p;
  p.Scrivi("garv/archivio2.cna",
           "01-02-03-04-05-060701-02-2017\r\nriga "
           "rotta\r\n01-02-03-04-05-070701-02-2017\r\n10-20-30-40-45-480701-02-2017\r\n");
  CalcolaRitardiNumeri(p.s);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[1], 1);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[6], 2);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[48], 0);
  EXPECT_EQ(p.s.archivio.RitardoCorrente[11], 3);
}

}  // namespace
}  // namespace zef
