#include "core/shell/Midi.h"

#include <utility>

#include "core/base/ScritturaSicura.h"

namespace zef {

namespace {

constexpr std::uintmax_t kDimensioneMassima = 16u << 20;

std::uint32_t Le32(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}
std::uint32_t Le16(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8;
}
std::uint32_t Be32(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3]));
}
std::uint32_t Be16(std::string_view b, std::size_t i) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1]));
}

// A variable-length quantity of a MIDI track (at most four bytes); false past the end.
bool LeggiVlq(std::string_view t, std::size_t& i, std::uint32_t& v) {
  v = 0;
  for (int k = 0; k < 4; ++k) {
    if (i >= t.size()) return false;
    const auto c = static_cast<unsigned char>(t[i++]);
    v = (v << 7) | (c & 0x7Fu);
    if (!(c & 0x80)) return true;
  }
  return false;
}

// The events of one track: delta times, running status, channel, meta and system-exclusive
// events, each wholly inside the track.
bool TracciaValida(std::string_view t) {
  std::size_t i = 0;
  unsigned stato = 0;
  while (i < t.size()) {
    std::uint32_t delta;
    if (!LeggiVlq(t, i, delta) || i >= t.size()) return false;
    auto c = static_cast<unsigned char>(t[i]);
    if (c & 0x80) {
      ++i;
    } else if (stato == 0) {
      return false;  // running status with nothing to run on
    } else {
      c = static_cast<unsigned char>(stato);
    }
    if (c == 0xFF) {
      if (i >= t.size()) return false;
      const auto tipo = static_cast<unsigned char>(t[i++]);
      std::uint32_t n;
      if (!LeggiVlq(t, i, n) || n > t.size() - i) return false;
      i += n;
      if (tipo == 0x2F) return true;  // end of track
      stato = 0;
    } else if (c == 0xF0 || c == 0xF7) {
      std::uint32_t n;
      if (!LeggiVlq(t, i, n) || n > t.size() - i) return false;
      i += n;
      stato = 0;
    } else if (c >= 0xF1) {
      return false;  // system common and real-time messages do not belong in a file
    } else {
      const std::size_t dati = (c & 0xF0) == 0xC0 || (c & 0xF0) == 0xD0 ? 1 : 2;
      if (dati > t.size() - i) return false;
      for (std::size_t k = 0; k < dati; ++k)
        if (static_cast<unsigned char>(t[i + k]) & 0x80) return false;
      i += dati;
      stato = c;
    }
  }
  return true;
}

}  // namespace

std::string FileFineCalcolo(int SuonoFineSviluppo) {
  if (SuonoFineSviluppo == 1) return kSuonoNotify;
  if (SuonoFineSviluppo == 0) return kSuonoDing;
  return {};
}

bool LeggiFileSuono(const Stato& s, const std::string& rel, std::string& byte) {
  byte.clear();
  if (rel.empty()) return false;
  auto letti = LeggiFileIntero(s.dati.Percorso(rel), kDimensioneMassima, s.dati.Strato());
  if (!letti) return false;
  byte = std::move(*letti);
  return true;
}

void SuonaFileDati(Stato& s, const std::string& rel) {
  if (!s.audio) return;
  std::string byte;
  if (LeggiFileSuono(s, rel, byte) && WavValido(byte) && s.audio->SuonaFile(s.dati.Percorso(rel)))
    return;
  s.audio->SuonoPredefinito();
}

void SuonoFineCalcolo(Stato& s) { SuonaFileDati(s, FileFineCalcolo(s.opzioni.SuonoFineSviluppo)); }

void SuonoCestino(Stato& s) { SuonaFileDati(s, kSuonoCestino); }

bool LeggiControlloMixer(Stato& s, std::uint32_t tipoComponente, std::uint32_t tipoControllo,
                         ControlloMixer& controllo) {
  if (!s.audio) {
    s.EsitoMixer = kMixerNessunDispositivo;
    return false;
  }
  std::uint32_t linea = 0;
  s.EsitoMixer = s.audio->LineaMixer(tipoComponente, linea);
  if (s.EsitoMixer != kMixerFatto) return false;
  ControlloMixer trovato;
  trovato.dimensione = kDimensioneControllo;
  controllo.dimensione = kDimensioneControllo;
  s.EsitoMixer = s.audio->ControlloLinea(linea, tipoControllo, trovato);
  if (s.EsitoMixer != kMixerFatto) return false;
  controllo = trovato;
  return true;
}

bool ImpostaControlloMixer(Stato& s, const ControlloMixer& controllo, std::uint32_t valore) {
  s.EsitoMixer =
      s.audio ? s.audio->ImpostaValore(controllo.idControllo, valore) : kMixerNessunDispositivo;
  return s.EsitoMixer == kMixerFatto;
}

bool WavValido(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
  bool formato = false;
  std::size_t i = 12;
  while (b.size() - i >= 8) {
    const std::string_view id = b.substr(i, 4);
    const std::uint32_t n = Le32(b, i + 4);
    i += 8;
    if (n > b.size() - i) return false;
    if (id == "fmt ") {
      if (n < 16) return false;
      const std::uint32_t codifica = Le16(b, i), canali = Le16(b, i + 2);
      const std::uint32_t frequenza = Le32(b, i + 4), bit = Le16(b, i + 14);
      const std::uint32_t blocco = Le16(b, i + 12);
      if (codifica != 1 || canali < 1 || canali > 8 || frequenza < 1000 || frequenza > 192000 ||
          (bit != 8 && bit != 16 && bit != 24 && bit != 32) || blocco != canali * bit / 8)
        return false;
      formato = true;
    } else if (id == "data") {
      return formato && n > 0;
    }
    i += n + (n & 1);
    if (i > b.size()) return false;
  }
  return false;
}

bool MidiValido(std::string_view b) {
  if (b.size() < 14 || b.substr(0, 4) != "MThd") return false;
  const std::uint32_t testa = Be32(b, 4);
  if (testa < 6 || testa > b.size() - 8) return false;
  const std::uint32_t formato = Be16(b, 8), tracce = Be16(b, 10), divisione = Be16(b, 12);
  if (formato > 2 || tracce == 0 || (formato == 0 && tracce != 1) || divisione == 0) return false;
  std::size_t i = 8 + testa;
  std::uint32_t trovate = 0;
  while (trovate < tracce) {
    if (b.size() - i < 8) return false;
    const std::string_view id = b.substr(i, 4);
    const std::uint32_t n = Be32(b, i + 4);
    i += 8;
    if (n > b.size() - i) return false;
    if (id == "MTrk") {
      if (!TracciaValida(b.substr(i, n))) return false;
      ++trovate;
    }
    i += n;
  }
  return true;
}

}  // namespace zef
