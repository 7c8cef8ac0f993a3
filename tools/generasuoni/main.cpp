// Writes the sounds and the sample music the program ships: the system sounds of
// data/utente/media (Notify, Ding, Recycle: 16-bit mono PCM WAV) and a short tune in
// data/utente/midi. Run by hand: build/test/tools/generasuoni data/utente
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Synthesizes three short sounds and a melody, then saves them under the folder named on the
// command line. Wav samples a function of time and Midi encodes a note table; both build the
// complete file image in memory, packing numbers through Le or Be, and Scrivi writes it out. main
// combines the write results into one exit code.
constexpr int kFrequenza = 22050;
constexpr double kPi = 3.14159265358979323846;

void Le(std::string& b, std::uint32_t v, int byte) {
  for (int i = 0; i < byte; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Be(std::string& b, std::uint32_t v, int byte) {
  for (int i = byte - 1; i >= 0; --i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool Scrivi(const std::filesystem::path& p, const std::string& b) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}

// secondi of sound from a function of time that answers -1..1.
std::string Wav(double secondi, const std::function<double(double)>& onda) {
  const auto n = static_cast<std::uint32_t>(secondi * kFrequenza);
  std::string b = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 0.8 seconds give 17640 samples, 35280 data
  // bytes and 35316 here.
  Le(b, 36 + n * 2, 4);
  b += "WAVEfmt ";
  Le(b, 16, 4);
  Le(b, 1, 2);
  Le(b, 1, 2);
  Le(b, kFrequenza, 4);
  Le(b, kFrequenza * 2, 4);
  Le(b, 2, 2);
  Le(b, 16, 2);
  b += "data";
  Le(b, n * 2, 4);
  for (std::uint32_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kFrequenza;
    // Clamping comes before scaling, so overlapping partials cannot overflow 16 bits; the peak is
    // about 22937.
    const double v = std::clamp(onda(t), -1.0, 1.0) * 0.7 * 32767.0;
    // Going through int16_t keeps the two's complement pattern, so -1 is stored as FF FF.
    Le(b, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(v))), 2);
  }
  return b;
}

double Campana(double t, double f) {
  // A 5 ms ramp from zero avoids a click at the start.
  const double attacco = std::min(1.0, t / 0.005);
  return attacco * std::exp(-t * 6.0) *
         (std::sin(2 * kPi * f * t) + 0.4 * std::sin(2 * kPi * 2.76 * f * t) * std::exp(-t * 8.0));
}

// A tune in 3/4: pitches and lengths in eighths, 0 for a rest.
std::string Midi() {
  const int note[][2] = {{67, 2}, {72, 2}, {76, 2}, {74, 3}, {72, 1}, {71, 2}, {72, 2},
                         {74, 2}, {76, 2}, {77, 3}, {76, 1}, {74, 2}, {72, 6}, {69, 2},
                         {72, 2}, {77, 2}, {76, 3}, {74, 1}, {72, 2}, {71, 2}, {67, 2},
                         {69, 2}, {71, 2}, {74, 2}, {72, 6}};
  constexpr int kOttavo = 48;  // ticks of an eighth at 96 per quarter
  std::string t;
  auto evento = [&t](std::uint32_t delta, std::initializer_list<int> byte) {
    std::string v;
    v.push_back(static_cast<char>(delta & 0x7F));
    // Variable-length delta: seven bits a byte, high bit set on all but the last. Three eighths,
    // 144 ticks, become 81 10.
    for (delta >>= 7; delta; delta >>= 7)
      v.insert(v.begin(), static_cast<char>(0x80 | (delta & 0x7F)));
    t += v;
    for (int x : byte) t.push_back(static_cast<char>(x));
  };
  evento(0, {0xFF, 0x51, 3, 0x08, 0x52, 0xAE});  // 540000 microseconds a quarter
  evento(0, {0xC0, 10});                         // music box
  for (const auto& n : note) {
    evento(0, {0x90, n[0], 90});
    // The note's length is the delta of its note-off, so the next note starts at once.
    evento(static_cast<std::uint32_t>(n[1] * kOttavo), {0x80, n[0], 0});
  }
  evento(0, {0xFF, 0x2F, 0});
  std::string b = "MThd";
  Be(b, 6, 4);
  Be(b, 0, 2);
  Be(b, 1, 2);
  Be(b, 96, 2);
  b += "MTrk";
  // The track header needs the byte count, so the events are built first.
  Be(b, static_cast<std::uint32_t>(t.size()), 4);
  return b + t;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: generasuoni <cartella data/utente>\n");
    return 2;
  }
  const std::filesystem::path radice = argv[1];
  bool ok =
      Scrivi(radice / "media/Notify.wav", Wav(0.7, [](double t) {
               // The second bell waits for 0.15 s, since a negative time would make its decay
               // grow.
               return 0.6 * Campana(t, 1318.5) + (t > 0.15 ? 0.6 * Campana(t - 0.15, 1975.5) : 0.0);
             }));
  // The write stands left of && so that an earlier failure does not skip it.
  ok =
      Scrivi(radice / "media/Ding.wav", Wav(0.8, [](double t) { return Campana(t, 880.0); })) && ok;
  std::uint32_t seme = 12345;
  double filtrato = 0;
  ok = Scrivi(radice / "media/Recycle.wav",
              Wav(0.45,
                  [&](double t) {
                    // The generator and filter carry state between calls, relying on Wav asking
                    // for each sample once, in order; the fixed seed repeats the same noise.
                    seme = seme * 1103515245u + 12345u;
                    const double rumore =
                        static_cast<double>((seme >> 16) & 0x7FFF) / 16384.0 - 1.0;
                    // Low-pass: each sample moves a quarter of the way towards the noise,
                    // softening the hiss.
                    filtrato += 0.25 * (rumore - filtrato);
                    const double busta = std::min(1.0, t / 0.03) * std::exp(-t * 7.0);
                    return 1.6 * busta * filtrato * (0.6 + 0.4 * std::sin(2 * kPi * 23 * t));
                  })) &&
       ok;
  ok = Scrivi(radice / "midi/carillon.mid", Midi()) && ok;
  if (!ok) std::fprintf(stderr, "scrittura non riuscita\n");
  return ok ? 0 : 1;
}
