#include "Sounds.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace soundbake {

namespace {

// A struck bar: the fourth-ish overtone of a marimba, fading far faster than the fundamental.
std::vector<Partial> Marimba(double decay) {
  return {{1.0, 1.0, decay}, {2.0, 0.25, decay * 0.5}, {3.93, 0.1, decay * 0.18}};
}

// A small glass bell: a slightly inharmonic upper partial gives the sparkle.
std::vector<Partial> Bell(double decay) {
  return {{1.0, 1.0, decay}, {2.0, 0.3, decay * 0.55}, {2.76, 0.12, decay * 0.4}, {5.4, 0.05, decay * 0.18}};
}

// Pads the buffer to `seconds`, closes it over `fadeSeconds` and sets its peak.
Samples Finish(Samples samples, double seconds, double fadeSeconds, double peakDb) {
  samples.resize(ToSamples(seconds), 0.0);
  FadeOut(samples, fadeSeconds);
  Scale(samples, DbToGain(peakDb) / Peak(samples));
  return samples;
}

}  // namespace

Samples Click() {
  Samples out;
  AddTone(out, 0.0,
          {.hz = NoteHz(81),
           .attack = 0.0015,
           .length = 0.07,
           .release = 0.04,
           .partials = {{1.0, 1.0, 0.018}, {2.76, 0.2, 0.006}}});
  Prng prng(0xC11C4);
  AddNoise(out, 0.0,
           {.gain = 0.2, .attack = 0.0008, .decay = 0.004, .length = 0.03, .release = 0.015, .cutoffHz = 2500.0}, prng);
  return Finish(std::move(out), 0.075, 0.01, -10.0);
}

Samples Correct() {
  Samples out;
  AddTone(out, 0.0,
          {.hz = NoteHz(81), .gain = 0.75, .attack = 0.003, .length = 0.55, .release = 0.25, .partials = Marimba(0.4)});
  AddTone(out, 0.1,
          {.hz = NoteHz(86), .gain = 1.0, .attack = 0.003, .length = 0.7, .release = 0.3, .partials = Marimba(0.45)});
  out.resize(ToSamples(0.95), 0.0);
  AddReverb(out, 0.7, 0.4, 0.18);
  return Finish(std::move(out), 0.95, 0.2, -5.0);
}

Samples Incorrect() {
  Samples out;
  // A low D that sags a little in pitch, like a padded drum; no upper partials to make it harsh.
  AddTone(out, 0.0,
          {.hz = NoteHz(50),
           .attack = 0.004,
           .length = 0.32,
           .release = 0.15,
           .partials = {{1.0, 1.0, 0.1}, {2.0, 0.2, 0.05}, {3.0, 0.05, 0.03}},
           .glide = 0.18,
           .glideTime = 0.04});
  Prng prng(0x7400D);
  AddNoise(out, 0.0,
           {.gain = 0.35, .attack = 0.002, .decay = 0.025, .length = 0.12, .release = 0.05, .cutoffHz = 350.0}, prng);
  return Finish(std::move(out), 0.36, 0.05, -6.0);
}

Samples HintUsed() {
  Samples out;
  const int run[] = {86, 88, 90, 93, 95, 98};
  double gain = 1.0;
  double start = 0.0;
  for (int note : run) {
    AddTone(out, start,
            {.hz = NoteHz(note), .gain = gain, .attack = 0.004, .length = 0.9, .release = 0.4, .partials = Bell(0.45)});
    start += 0.05;
    gain *= 0.9;
  }
  out.resize(ToSamples(1.4), 0.0);
  AddReverb(out, 0.8, 0.2, 0.3);
  return Finish(std::move(out), 1.4, 0.3, -8.0);
}

Samples LevelComplete() {
  Samples out;
  // D major rising over two octaves, over a soft held D-A-F# chord.
  const int arpeggio[] = {62, 66, 69, 74, 78, 81, 86};
  double start = 0.0;
  for (int note : arpeggio) {
    AddTone(
        out, start,
        {.hz = NoteHz(note), .gain = 0.8, .attack = 0.004, .length = 1.3, .release = 0.6, .partials = Marimba(0.9)});
    start += 0.09;
  }
  for (int note : {50, 57, 66}) {
    AddTone(out, 0.0,
            {.hz = NoteHz(note),
             .gain = 0.22,
             .attack = 0.12,
             .length = 1.7,
             .release = 0.8,
             .partials = {{1.0, 1.0, 0.0}, {1.003, 0.6, 0.0}, {2.0, 0.15, 0.0}}});
  }
  out.resize(ToSamples(2.0), 0.0);
  AddReverb(out, 0.78, 0.35, 0.22);
  return Finish(std::move(out), 2.0, 0.35, -4.0);
}

std::vector<BakedSound> BakeAll() {
  std::vector<BakedSound> sounds;
  sounds.push_back({"background_music", BackgroundMusic()});
  sounds.push_back({"click", Click()});
  sounds.push_back({"correct", Correct()});
  sounds.push_back({"incorrect", Incorrect()});
  sounds.push_back({"hint_used", HintUsed()});
  sounds.push_back({"level_complete", LevelComplete()});
  return sounds;
}

}  // namespace soundbake
