/*
 * Tests the MIDI list and its row colours, starting a song, opening the mixer, setting the volume
 * and moving the volume slider. Song files are real files written under the state's data folder,
 * while sound goes to an AudioFinto that the state reaches through a pointer. The double is told
 * what opening should return and records the calls it gets as strings. The playback and mixer
 * tests compare that whole record, so an extra call or a changed order fails as surely as a wrong
 * result.
 */
#include <gtest/gtest.h>

#include "core/AudioFinto.h"
#include "core/TestStato.h"
#include "core/forecast/MusicaMidi.h"

namespace zef {
namespace {

using Chiamate = std::vector<std::string>;

// The state keeps the address of the audio member, so a Lettore has to stay where it was built for
// as long as its state is used.
struct Lettore {
  test::StatoDiProva p;
  test::AudioFinto audio;
  Lettore() {
    p.s.audio = &audio;
    // Songs left by an earlier fixture would show up in the list, so the folder is emptied first
    // and then made again, since some cases write no file of their own.
    std::filesystem::remove_all(p.s.dati.Percorso("midi"));
    std::filesystem::create_directories(p.s.dati.Radice() / "midi");
  }
};

TEST(MusicaMidi, ElencoDeiFileMidi) {
  Lettore l;
  // Three of the six names end in .mid once case is ignored. "pyramid" has the letters but no dot,
  // and "brano.midi" has a longer extension.
  for (const char* f : {"Canzone.MID", "note.txt", "alfa.mid", "pyramid", "brano.midi", "Zeta.Mid"})
    l.p.Scrivi(std::string("midi/") + f, test::MidiDiProva());
  const ElencoMidi e = ElencaFileMidi(l.p.s);
  // The count equals the six files written, not the three names listed; the names come
  // lower-cased, sorted and without extension.
  EXPECT_EQ(e.NumeroFileMidi, 6);
  EXPECT_EQ(e.nomi, (std::vector<std::string>{"alfa", "canzone", "zeta"}));

  // A missing folder has to give an empty list and a zero count, not an exception.
  std::filesystem::remove_all(l.p.s.dati.Percorso("midi"));
  const ElencoMidi vuoto = ElencaFileMidi(l.p.s);
  EXPECT_EQ(vuoto.NumeroFileMidi, 0);
  EXPECT_TRUE(vuoto.nomi.empty());
}

TEST(MusicaMidi, ColoriAlterniFinoAlPenultimoFile) {
  // Four files: rows 0..2 coloured, rows 3 and 4 (the spare one) left alone.
  const std::uint32_t attesi[] = {0xC0E0FF, 0xC0C0FF, 0xC0E0FF, 0, 0};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(ColoreRigaMidi(r, 4), attesi[r]) << r;
  // With a single file the last row is also the first, so nothing is coloured; a negative row gets
  // no colour either.
  EXPECT_EQ(ColoreRigaMidi(0, 1), 0u);
  EXPECT_EQ(ColoreRigaMidi(-1, 4), 0u);
}

TEST(MusicaMidi, UnBranoAllaVolta) {
  Lettore l;
  l.p.Scrivi("midi/Canzone.MID", test::MidiDiProva());
  l.p.Scrivi("midi/alfa.mid", test::MidiDiProva());
  EXPECT_EQ(SuonaRigaMidi(l.p.s, "canzone"), EsitoMusica::Pronta);
  // The state keeps the path as spelled by the row, while the audio double is handed the name
  // found on disk.
  EXPECT_EQ(l.p.s.PercorsoMidi, "midi/canzone.mid");
  EXPECT_EQ(SuonaRigaMidi(l.p.s, "alfa"), EsitoMusica::Pronta);
  // The file written in upper case is found from the lower-case row.
  EXPECT_EQ(l.audio.chiamate,
            (Chiamate{"chiudi", "apri Canzone.MID", "suona", "chiudi", "apri alfa.mid", "suona"}));
}

TEST(MusicaMidi, CioCheNonSiSuona) {
  // apertura is what the double answers when asked to open; esito is what SuonaRigaMidi must
  // return, and attese the full record of calls.
  struct Caso {
    const char* nome;
    std::string byte;  // of midi/<nome>.mid; empty: no such file
    EsitoMusica apertura;
    bool conAudio;
    EsitoMusica esito;
    Chiamate attese;
  };
  const std::string buono = test::MidiDiProva();
  // The previous song is closed before the name is even looked at, hence "chiudi" in each row that
  // has audio. A missing, cut or outside file is refused before the open call, and a failed open
  // is not followed by "suona".
  for (const Caso& k : std::initializer_list<Caso>{
           {"", "", EsitoMusica::Pronta, true, EsitoMusica::Nessuna, {"chiudi"}},
           {"manca", "", EsitoMusica::Pronta, true, EsitoMusica::FileDanneggiato, {"chiudi"}},
           {"rotto",
            buono.substr(0, 20),
            EsitoMusica::Pronta,
            true,
            EsitoMusica::FileDanneggiato,
            {"chiudi"}},
           {"../fuori", buono, EsitoMusica::Pronta, true, EsitoMusica::FileDanneggiato, {"chiudi"}},
           {"muto",
            buono,
            EsitoMusica::NessunSoundFont,
            true,
            EsitoMusica::NessunSoundFont,
            {"chiudi", "apri muto.mid"}},
           {"muto",
            buono,
            EsitoMusica::NessunDispositivo,
            true,
            EsitoMusica::NessunDispositivo,
            {"chiudi", "apri muto.mid"}},
           {"muto", buono, EsitoMusica::Pronta, false, EsitoMusica::NessunDispositivo, {}}}) {
    Lettore l;
    l.audio.esitoApri = k.apertura;
    if (!k.conAudio) l.p.s.audio = nullptr;
    // For "../fuori" this writes a good file one level above the midi folder, so the refusal comes
    // from the name and not from the content.
    if (!k.byte.empty()) l.p.Scrivi(std::string("midi/") + k.nome + ".mid", k.byte);
    EXPECT_EQ(SuonaRigaMidi(l.p.s, k.nome), k.esito) << k.nome;
    EXPECT_EQ(l.audio.chiamate, k.attese) << k.nome;
    EXPECT_EQ(AvvisoMusica(k.esito, k.nome).empty(), k.esito == EsitoMusica::Nessuna) << k.nome;
  }
  EXPECT_NE(AvvisoMusica(EsitoMusica::FileDanneggiato, "rotto").find("rotto"), std::string::npos);
  EXPECT_NE(AvvisoMusica(EsitoMusica::NessunSoundFont, {}),
            AvvisoMusica(EsitoMusica::NessunDispositivo, {}));
}

TEST(MusicaMidi, MixerEVolume) {
  test::StatoInMemoria m;
  test::AudioFinto audio;
  m.s.audio = &audio;
  ControlloMixer c;
  ASSERT_TRUE(ApriMixer(m.s, c));
  EXPECT_EQ(c.massimo, 65535);
  EXPECT_TRUE(ImpostaVolume(m.s, c, "25"));
  // A volume below zero is brought up to 0 and still sent, as the last recorded call shows.
  EXPECT_TRUE(ImpostaVolume(m.s, c, "-4"));
  EXPECT_EQ(audio.chiamate, (Chiamate{"mixer", "volume 25", "volume 0"}));

  // A mixer that does not open ends the set-up; so does a missing volume control.
  audio.esitoMixer = kMixerNessunDispositivo;
  ControlloMixer d;
  EXPECT_FALSE(ApriMixer(m.s, d));
  EXPECT_EQ(m.s.EsitoMixer, kMixerNessunDispositivo);
  audio.esitoMixer = kMixerFatto;
  audio.tipoVolume = 1;
  // The mixer result was set back to success just before, so this failure comes from the control
  // type alone.
  EXPECT_FALSE(ApriMixer(m.s, d));
  EXPECT_EQ(m.s.EsitoMixer, kMixerControlloAssente);
  // A null audio pointer must be reported as a missing device, not followed.
  m.s.audio = nullptr;
  EXPECT_FALSE(ApriMixer(m.s, d));
  EXPECT_EQ(m.s.EsitoMixer, kMixerNessunDispositivo);
}

TEST(MusicaMidi, TastiDelCursoreDelVolume) {
  struct Caso {
    int valore, tasto, minimo, massimo, atteso;
  };
  // Keys 39 and 107 add ten, 37 and 109 take ten away, and the result is held within the limits: 5
  // - 10 gives -5 and becomes 0, 5 + 10 gives 15 and becomes 10. Key 65 changes nothing.
  for (const Caso& k : std::initializer_list<Caso>{{1, 39, 0, 65535, 11},
                                                   {50, 107, 0, 65535, 60},
                                                   {50, 37, 0, 65535, 40},
                                                   {50, 109, 0, 65535, 40},
                                                   {5, 37, 0, 10, 0},
                                                   {5, 39, 0, 10, 10},
                                                   {5, 65, 0, 10, 5}})
    EXPECT_EQ(ValoreDopoTasto(k.valore, k.tasto, k.minimo, k.massimo), k.atteso)
        << k.valore << " " << k.tasto;
}

}  // namespace
}  // namespace zef
