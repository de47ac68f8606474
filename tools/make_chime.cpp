// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the warning sound, a short two-note chime, as a 16-bit mono WAV
// file. Run at build time so the sound is ours and needs no asset.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_chime OUT.wav\n");
    return 2;
  }
  constexpr int kRate = 22050;
  constexpr double kPi = 3.14159265358979323846;
  // Two bell-like notes (E6 then B6), each with a soft overtone and a quick
  // exponential decay.
  struct Note {
    double start, freq, length;
  } notes[] = {{0.0, 1318.51, 0.28}, {0.12, 1975.53, 0.30}};
  const double total = 0.45;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(total * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const Note& n : notes) {
      const double u = t - n.start;
      if (u < 0 || u > n.length) continue;
      const double attack = std::min(1.0, u / 0.004);
      const double env = attack * std::exp(-u * 11.0);
      v += env * (std::sin(2 * kPi * n.freq * u) + 0.25 * std::sin(2 * kPi * 2.01 * n.freq * u));
    }
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v * 0.35, -1.0, 1.0) * 32767));
  }

  std::ofstream out(argv[1], std::ios::binary);
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  PutLE(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  PutLE(out, 16, 4);  // fmt chunk size
  PutLE(out, 1, 2);   // PCM
  PutLE(out, 1, 2);   // mono
  PutLE(out, kRate, 4);
  PutLE(out, kRate * 2, 4);  // bytes per second
  PutLE(out, 2, 2);          // block align
  PutLE(out, 16, 2);         // bits per sample
  out.write("data", 4);
  PutLE(out, data_bytes, 4);
  for (std::int16_t s : samples) PutLE(out, static_cast<std::uint16_t>(s), 2);
  return out ? 0 : 1;
}
