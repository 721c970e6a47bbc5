// The background music: six slow chords of soft pads, eight seconds each at 60 beats a minute, with a
// sparse bell melody on the pentatonic scale, an echo and a reverb. It loops seamlessly: everything is
// rendered past the loop's end and the overhang is folded back onto its start, so the sound playing
// across the loop point is exactly the sound that would have played had the piece gone on.
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace soundbake {

namespace {

constexpr double kBeat = 1.0;
constexpr double kChordBeats = 8.0;
constexpr double kLoopSeconds = 48.0;
// Long enough for the last chord's release, the echoes and the reverb to die away completely.
constexpr double kOverhangSeconds = 12.0;

// D add9, B minor eleventh, G major seventh, D over F#, E minor ninth, A suspended fourth.
const std::vector<std::vector<int>> kChords = {
    {50, 57, 64, 66}, {47, 54, 62, 64}, {43, 50, 59, 66}, {42, 57, 62, 64}, {40, 52, 59, 62, 66}, {45, 52, 62, 64},
};

struct MelodyNote {
  double beat;
  int note;
  double gain;
};

// Three or four notes to a chord, the last chord left to breathe before the loop comes round.
const std::vector<MelodyNote> kMelody = {
    {1.0, 78, 0.9},   {2.5, 81, 0.7},  {4.0, 76, 0.8},  {9.0, 86, 0.8},   {10.5, 83, 0.7},  {12.0, 78, 0.85},
    {14.0, 81, 0.6},  {17.0, 83, 0.8}, {18.5, 81, 0.7}, {20.0, 74, 0.8},  {25.0, 78, 0.85}, {26.0, 76, 0.7},
    {27.5, 74, 0.75}, {30.0, 81, 0.6}, {33.0, 83, 0.8}, {34.5, 86, 0.75}, {36.0, 88, 0.6},  {37.5, 83, 0.7},
    {41.0, 81, 0.85}, {42.5, 76, 0.7}, {44.0, 74, 0.8},
};

Samples Pads() {
  Samples out;
  double start = 0.0;
  for (const std::vector<int>& chord : kChords) {
    for (int note : chord) {
      // Three slightly detuned copies beat slowly against each other, which keeps the pad alive.
      AddTone(
          out, start,
          {.hz = NoteHz(note),
           .gain = 0.12,
           .attack = 2.5,
           .length = kChordBeats * kBeat + 3.0,
           .release = 4.5,
           .partials = {{1.0, 1.0, 0.0}, {1.0023, 0.6, 0.0}, {0.9981, 0.4, 0.0}, {2.0, 0.12, 0.0}, {3.0, 0.04, 0.0}}});
    }
    start += kChordBeats * kBeat;
  }
  return out;
}

Samples Melody() {
  Samples out;
  Prng prng(0x61147);
  for (const MelodyNote& note : kMelody) {
    // A touch of unevenness in time and weight, so the bells sound played rather than sequenced.
    const double start = note.beat * kBeat + 0.02 * prng.Signed();
    const double gain = 0.22 * note.gain * (1.0 + 0.08 * prng.Signed());
    AddTone(out, start,
            {.hz = NoteHz(note.note),
             .gain = gain,
             .attack = 0.006,
             .length = 4.5,
             .release = 1.5,
             .partials = {{1.0, 1.0, 1.6}, {2.0, 0.28, 0.8}, {3.0, 0.08, 0.4}, {5.4, 0.03, 0.15}}});
  }
  return out;
}

}  // namespace

Samples BackgroundMusic() {
  const std::size_t loop = ToSamples(kLoopSeconds);
  const std::size_t total = ToSamples(kLoopSeconds + kOverhangSeconds);

  Samples mix = Pads();
  mix.resize(total, 0.0);
  Samples bells = Melody();
  bells.resize(total, 0.0);
  AddEcho(bells, 0.75 * kBeat, 0.35, 0.35);
  for (std::size_t i = 0; i < total; ++i) mix[i] += bells[i];
  AddReverb(mix, 0.88, 0.3, 0.35);

  Samples wrapped(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(loop));
  for (std::size_t i = loop; i < total; ++i) wrapped[i % loop] += mix[i];

  // Start the file on the quietest zero crossing of its first moments, so that the very first play,
  // which begins from silence, starts without a step; turning a seamless loop keeps it seamless.
  const std::size_t window = ToSamples(0.3);
  std::size_t best = 0;
  double bestScore = 1e300;
  for (std::size_t k = 1; k < window; ++k) {
    const double score = std::abs(wrapped[k - 1]) + std::abs(wrapped[k]);
    if (score < bestScore) {
      bestScore = score;
      best = k;
    }
  }
  Samples music(loop);
  for (std::size_t i = 0; i < loop; ++i) music[i] = wrapped[(i + best) % loop];

  // Quiet under the effects. The rare peaks where many voices meet are held down gently, so that the
  // level can be set by the loudness rather than by the loudest moment.
  Scale(music, DbToGain(-17.5) / Rms(music));
  LimitLoop(music, DbToGain(-6.5), 0.25);
  return music;
}

}  // namespace soundbake
