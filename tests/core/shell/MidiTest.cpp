#include <gtest/gtest.h>

#include "core/AudioFinto.h"
#include "core/TestStato.h"
#include "core/development/AvviaSviluppo.h"
#include "core/engines/AiutiSviluppo.h"
#include "core/shell/Midi.h"

namespace zef {
namespace {

using Chiamate = std::vector<std::string>;

TEST(Suoni, FileDiFineCalcoloEDelCestino) {
  struct Caso {
    std::uint8_t SuonoFineSviluppo;
    const char* file;  // written in media/ beforehand; nullptr none
    bool valido;       // its bytes are a WAV file
    bool accettato;    // the output plays it
    Chiamate attese;
  };
  const std::string nessuno;
  for (const Caso& k : std::initializer_list<Caso>{
           {1, "Notify.wav", true, true, {"file Notify.wav"}},
           {0, "Ding.wav", true, true, {"file Ding.wav"}},
           // Any other value names no file: the default sound.
           {2, "Notify.wav", true, true, {"predefinito"}},
           {1, nullptr, true, true, {"predefinito"}},
           {0, "Ding.wav", false, true, {"predefinito"}},
           // A file the output cannot play (no device) falls back too.
           {1, "Notify.wav", true, false, {"file Notify.wav", "predefinito"}}}) {
    test::StatoDiProva p;
    test::AudioFinto audio;
    audio.suonaFile = k.accettato;
    p.s.audio = &audio;
    std::filesystem::remove_all(p.s.dati.Percorso("media"));
    std::filesystem::create_directories(p.s.dati.Radice() / "media");
    if (k.file)
      p.Scrivi(std::string("media/") + k.file, k.valido ? test::WavDiProva() : "RIFF....WAVEjunk");
    p.s.opzioni.SuonoFineSviluppo = k.SuonoFineSviluppo;
    SuonoFineCalcolo(p.s);
    EXPECT_EQ(audio.chiamate, k.attese) << k.SuonoFineSviluppo << " " << (k.file ? k.file : "-");
  }
  test::StatoDiProva p;
  test::AudioFinto audio;
  p.s.audio = &audio;
  std::filesystem::create_directories(p.s.dati.Radice() / "media");
  p.Scrivi("media/Recycle.wav", test::WavDiProva());
  SuonoCestino(p.s);
  EXPECT_EQ(audio.chiamate, Chiamate{"file Recycle.wav"});
  // Without a sound output nothing happens and nothing fails.
  p.s.audio = nullptr;
  SuonoCestino(p.s);
  SuonoFineCalcolo(p.s);
}

TEST(Suoni, FineDiUnoSviluppoSoloSeChiesto) {
  for (const std::uint8_t avviso : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(testing::Message() << "avviso=" << static_cast<int>(avviso));
    test::StatoSviluppo t;
    test::AudioFinto audio;
    t.s.audio = &audio;
    std::filesystem::create_directories(t.s.dati.Radice() / "media");
    t.Scrivi("media/Ding.wav", test::WavDiProva());
    t.Gioca(7);
    t.s.opzioni.AvvisoFineCalcolo = avviso;
    t.s.opzioni.SuonoFineSviluppo = 0;
    test::AvanzamentoDiProva av;
    AvviaSviluppo(t.s, av);
    EXPECT_EQ(audio.chiamate, avviso ? Chiamate{"file Ding.wav"} : Chiamate{});
  }
}

TEST(Mixer, ControlloTrovatoOppureRecordIntatto) {
  struct Caso {
    bool conAudio;
    std::uint32_t componente, tipo;
    bool trovato;
    int esito;
    std::uint32_t dimensione;  // of the record afterwards
  };
  for (const Caso& k : std::initializer_list<Caso>{
           {true, kComponenteAltoparlanti, kControlloVolume, true, 0, 152},
           {true, 5, kControlloVolume, false, kMixerLineaAssente, 99},
           {true, kComponenteAltoparlanti, 0x50030002, false, kMixerControlloAssente, 152},
           {false, kComponenteAltoparlanti, kControlloVolume, false, kMixerNessunDispositivo,
            99}}) {
    SCOPED_TRACE(testing::Message() << "row " << k.conAudio);
    test::StatoInMemoria m;
    test::AudioFinto audio;
    if (k.conAudio) m.s.audio = &audio;
    ControlloMixer c{99, 42, -1, -2};
    EXPECT_EQ(LeggiControlloMixer(m.s, k.componente, k.tipo, c), k.trovato);
    EXPECT_EQ(m.s.EsitoMixer, k.esito);
    EXPECT_EQ(c.dimensione, k.dimensione);
    if (k.trovato) {
      EXPECT_EQ(c.idControllo, 7u);
      EXPECT_EQ(c.massimo, 65535);
      EXPECT_TRUE(ImpostaControlloMixer(m.s, c, 300));
      EXPECT_EQ(audio.chiamate.back(), "volume 300");
    } else {
      EXPECT_EQ(c.idControllo, 42u);
      EXPECT_EQ(c.minimo, -1);
      EXPECT_EQ(c.massimo, -2);
    }
  }
  test::StatoInMemoria m;
  test::AudioFinto audio;
  m.s.audio = &audio;
  EXPECT_FALSE(ImpostaControlloMixer(m.s, ControlloMixer{152, 8, 0, 10}, 3));
  EXPECT_EQ(m.s.EsitoMixer, kMixerControlloAssente);
}

std::string Sostituisci(std::string b, std::size_t i, std::string_view con) {
  return b.replace(i, con.size(), con);
}

TEST(FileSuono, WavBenFormati) {
  const std::string buono = test::WavDiProva();
  EXPECT_TRUE(WavValido(buono));
  // A chunk the reader does not know is passed over, padded to an even size.
  std::string conAltro =
      buono.substr(0, 12) + std::string("LIST\x03\0\0\0abc\0", 12) + buono.substr(12);
  EXPECT_TRUE(WavValido(conAltro));
  for (const auto& [nome, b] : std::initializer_list<std::pair<const char*, std::string>>{
           {"vuoto", ""},
           {"non RIFF", Sostituisci(buono, 0, "RIFX")},
           {"non WAVE", Sostituisci(buono, 8, "AVI ")},
           {"compresso", Sostituisci(buono, 20, std::string("\x02\0", 2))},
           {"nessun canale", Sostituisci(buono, 22, std::string("\0\0", 2))},
           {"bit strani", Sostituisci(buono, 34, std::string("\x0C\0", 2))},
           {"blocco incoerente", Sostituisci(buono, 32, std::string("\x04\0", 2))},
           {"fmt corto", Sostituisci(buono, 16, std::string("\x08\0\0\0", 4))},
           {"data prima di fmt", buono.substr(0, 12) + buono.substr(36) + buono.substr(12, 24)},
           {"data oltre la fine", Sostituisci(buono, 40, std::string("\xFF\xFF\0\0", 4))},
           {"pezzo oltre la fine", buono.substr(0, 12) + std::string("LIST\xFF\xFF\xFF\xFF", 8)}})
    EXPECT_FALSE(WavValido(b)) << nome;
  for (std::size_t n = 0; n < buono.size(); ++n) EXPECT_FALSE(WavValido(buono.substr(0, n))) << n;
}

TEST(FileSuono, MidiBenFormati) {
  const std::string buono = test::MidiDiProva();
  EXPECT_TRUE(MidiValido(buono));
  // System exclusive and meta events with a length, a track without its end mark.
  EXPECT_TRUE(
      MidiValido(test::MidiDiProva(std::string("\x00\xF0\x03\x7E\x7F\xF7\x00\xFF\x03\x02hi", 12))));
  EXPECT_TRUE(MidiValido(test::MidiDiProva(std::string("\x00\xC0\x05\x10\xE0\x00\x40", 7))));
  for (const auto& [nome, b] : std::initializer_list<std::pair<const char*, std::string>>{
           {"vuoto", ""},
           {"non MThd", Sostituisci(buono, 0, "RIFF")},
           {"formato 3", Sostituisci(buono, 8, std::string("\0\x03", 2))},
           {"formato 0 con due tracce", Sostituisci(buono, 10, std::string("\0\x02", 2))},
           {"nessuna traccia", Sostituisci(buono, 10, std::string("\0\0", 2))},
           {"divisione nulla", Sostituisci(buono, 12, std::string("\0\0", 2))},
           {"traccia oltre la fine", Sostituisci(buono, 18, std::string("\0\0\x10\0", 4))},
           {"stato corrente senza stato", test::MidiDiProva(std::string("\x00\x3C\x40", 3))},
           {"dato oltre 127", test::MidiDiProva(std::string("\x00\x90\x3C\xC0", 4))},
           {"messaggio di sistema", test::MidiDiProva(std::string("\x00\xF8", 2))},
           {"meta oltre la traccia", test::MidiDiProva(std::string("\x00\xFF\x01\x7F"
                                                                   "ab",
                                                                   6))},
           {"tempo troppo lungo",
            test::MidiDiProva(std::string("\x80\x80\x80\x80\x00\x90\x3C\x40", 8))},
           {"evento tronco", test::MidiDiProva(std::string("\x00\x90\x3C", 3))}})
    EXPECT_FALSE(MidiValido(b)) << nome;
  for (std::size_t n = 0; n < buono.size(); ++n) EXPECT_FALSE(MidiValido(buono.substr(0, n))) << n;
}

}  // namespace
}  // namespace zef

namespace zef {
namespace {

TEST(FileSuono, QuelliSpeditiConIlProgramma) {
  test::StatoInMemoria m;
  m.s.dati = CartellaDati(std::filesystem::path(ZEF_DATI_SORGENTE) / "utente");
  std::string byte;
  for (const char* f : {kSuonoNotify, kSuonoDing, kSuonoCestino}) {
    ASSERT_TRUE(LeggiFileSuono(m.s, f, byte)) << f;
    EXPECT_TRUE(WavValido(byte)) << f;
  }
  ASSERT_TRUE(LeggiFileSuono(m.s, "midi/carillon.mid", byte));
  EXPECT_TRUE(MidiValido(byte));
}

}  // namespace
}  // namespace zef
