#pragma once
// Building blocks of the sound baker: a seeded generator, enveloped tones, filtered noise, an echo and a
// small reverb. Everything is computed in double precision on a mono buffer at one sample rate, so that
// the same program always writes the same files.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundbake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<double>;

// A small deterministic generator (splitmix64). The standard distributions are not used on purpose:
// their output may differ between library versions.
class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in [0, 1).
  double Uniform();
  // Uniform in [-1, 1).
  double Signed() { return Uniform() * 2.0 - 1.0; }

 private:
  std::uint64_t state_;
};

// Frequency of a MIDI note number in equal temperament, A4 = 69 = 440 Hz.
double NoteHz(int note);

// The number of whole samples nearest to a non-negative time.
std::size_t ToSamples(double seconds);

// One sine component of a tone. `decay` is the time constant of its exponential fall in seconds;
// zero or less keeps it sustained.
struct Partial {
  double ratio = 1.0;
  double gain = 1.0;
  double decay = 0.0;
};

// A tone rises over `attack` with a raised cosine, and closes over the last `release` seconds of its
// `length` with the mirrored curve, so that it begins and ends at zero with zero slope.
struct Tone {
  double hz = 440.0;
  double gain = 1.0;
  double attack = 0.005;
  double length = 1.0;
  double release = 0.1;
  std::vector<Partial> partials;
  // The pitch starts `glide` above `hz` (relative) and falls to it with the time constant `glideTime`.
  double glide = 0.0;
  double glideTime = 0.05;
};

// Adds `tone` into `out` from `start` seconds; `out` grows when the tone reaches past its end.
void AddTone(Samples& out, double start, const Tone& tone);

// Adds a burst of low-passed noise with the same envelope shape as a tone: a raised-cosine rise over
// `attack`, an exponential fall with the time constant `decay`, and a closing ramp over `release`.
struct NoiseBurst {
  double gain = 1.0;
  double attack = 0.001;
  double decay = 0.01;
  double length = 0.05;
  double release = 0.02;
  double cutoffHz = 2000.0;
};
void AddNoise(Samples& out, double start, const NoiseBurst& burst, Prng& prng);

// Feedback delay with a gentle low-pass in the loop, mixed into the signal.
void AddEcho(Samples& buffer, double delaySeconds, double feedback, double wet);

// A mono reverb made of parallel damped combs followed by series all-passes. `size` in (0, 1) sets
// how long the tail rings; `damp` in [0, 1) how quickly its highs fade.
void AddReverb(Samples& buffer, double size, double damp, double wet);

// Lowers the gain smoothly wherever a sample would pass `ceiling`, treating the buffer as a loop so that
// the gain is as continuous across its end as anywhere else. The gain around a peak falls and recovers
// over `window` seconds on either side, and never rises above 1.
void LimitLoop(Samples& buffer, double ceiling, double window);

// Multiplies the last `seconds` of the buffer by a closing raised cosine, ending it at zero.
void FadeOut(Samples& buffer, double seconds);

double Peak(const Samples& buffer);
double Rms(const Samples& buffer);
void Scale(Samples& buffer, double factor);
double DbToGain(double db);

}  // namespace soundbake
