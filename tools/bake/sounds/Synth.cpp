/*
 * Fills and shapes mono sample buffers in place. The tone and noise functions mix into a buffer
 * and lengthen it as needed, while the echo and the reverb run over the length that is already
 * there, so a caller who wants to hear their tail pads the buffer first. Limiting, fading and
 * scaling then work on the finished mix. Oscillators, filters and delay lines start afresh on each
 * call; the state of a Prng is what carries over, so the order of noise bursts sharing one decides
 * their samples.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <numbers>

namespace soundbake {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// 0 at x = 0 rising to 1 at x = 1, with zero slope at both ends.
double RaisedCosine(double x) {
  // The clamps are needed because Envelope passes times far outside the ramps, where the bare
  // cosine would swing down again.
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Rise over `attack`, closing ramp over the last `release` of `length`.
double Envelope(double t, double attack, double length, double release) {
  // With attack 0.1, length 1 and release 0.2, the rise is 0.5 at t = 0.05 and the fall is 0.5 at
  // t = 0.9. Where the two ramps overlap they multiply.
  double rise = attack > 0.0 ? RaisedCosine(t / attack) : 1.0;
  double fall = release > 0.0 ? RaisedCosine((length - t) / release) : 1.0;
  return t >= length ? 0.0 : rise * fall;
}

// Only ever grows the buffer, with silence, so a short sound mixed into a longer one cuts nothing
// off.
void Reserve(Samples& out, std::size_t end) {
  if (out.size() < end) out.resize(end, 0.0);
}

// A one-pole low-pass coefficient for a cutoff frequency.
double OnePole(double cutoffHz) { return 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate); }

}  // namespace

std::uint64_t Prng::Next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53 and
// never rounds up to 1.
double Prng::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

// Twelve semitones double the frequency: note 81 gives 880 Hz and note 57 gives 220 Hz.
double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::size_t ToSamples(double seconds) {
  return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

void AddTone(Samples& out, double start, const Tone& tone) {
  const std::size_t first = ToSamples(start);
  // One sample more than the length, to give the end of the closing ramp a place.
  const std::size_t count = ToSamples(tone.length) + 1;
  Reserve(out, first + count);
  // 19845 Hz, a little under half the sample rate. A sine above that half would fold back to a
  // wrong, lower pitch, so such a partial is left out, judged by its pitch at the start of the
  // glide.
  const double nyquistGuard = 0.45 * kSampleRate;

  for (const Partial& partial : tone.partials) {
    if (tone.hz * partial.ratio * (1.0 + tone.glide) >= nyquistGuard) continue;
    // The factor for one sample: after `decay` seconds the product has come down to 1/e, about
    // 0.37.
    const double fall = partial.decay > 0.0 ? std::exp(-1.0 / (partial.decay * kSampleRate)) : 1.0;
    const double glideFall = std::exp(-1.0 / (tone.glideTime * kSampleRate));
    double level = tone.gain * partial.gain;
    double glide = tone.glide;
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      out[first + i] += level * Envelope(t, tone.attack, tone.length, tone.release) * std::sin(phase);
      // Phase is summed step by step rather than computed from t, so that a gliding frequency
      // bends the wave without a jump.
      phase += kTwoPi * tone.hz * partial.ratio * (1.0 + glide) / kSampleRate;
      // One subtraction is enough: with a glide of zero or more, the check above keeps each step
      // under half a turn.
      if (phase > kTwoPi) phase -= kTwoPi;
      level *= fall;
      glide *= glideFall;
    }
  }
}

void AddNoise(Samples& out, double start, const NoiseBurst& burst, Prng& prng) {
  const std::size_t first = ToSamples(start);
  const std::size_t count = ToSamples(burst.length) + 1;
  Reserve(out, first + count);
  const double a = OnePole(burst.cutoffHz);
  const double fall = std::exp(-1.0 / (burst.decay * kSampleRate));
  double low1 = 0.0;
  double low2 = 0.0;
  double level = burst.gain;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Two equal one-pole filters in a row cut the highs more steeply than one. Each sample takes
    // one draw, so changing a burst's length shifts the noise of later bursts on the same
    // generator.
    low1 += a * (prng.Signed() - low1);
    low2 += a * (low1 - low2);
    out[first + i] += level * Envelope(t, burst.attack, burst.length, burst.release) * low2;
    level *= fall;
  }
}

void AddEcho(Samples& buffer, double delaySeconds, double feedback, double wet) {
  // At least one sample, since an empty line could be neither read nor wrapped around.
  const std::size_t delay = std::max<std::size_t>(ToSamples(delaySeconds), 1);
  Samples line(delay, 0.0);
  const double a = OnePole(3500.0);
  double low = 0.0;
  std::size_t at = 0;
  for (double& sample : buffer) {
    const double echoed = line[at];
    low += a * (echoed - low);
    // Stores the dry sample, before the echo is mixed in below. The low-pass is in the feedback
    // path alone, so the first echo is unfiltered and each repeat is duller and scaled by
    // `feedback` again.
    line[at] = sample + low * feedback;
    at = (at + 1) % delay;
    sample += wet * echoed;
  }
}

namespace {

// A delay line that feeds back into itself through a low-pass. `length` must be positive, and
// `feedback` below 1 for the tail to die away.
class Comb {
 public:
  explicit Comb(int length) : line_(static_cast<std::size_t>(length), 0.0) {}
  double Process(double input, double feedback, double damp) {
    const double output = line_[at_];
    // A damp of 0 feeds the output back unchanged; values nearer 1 lean on the previous value and
    // lose the highs sooner.
    store_ = output * (1.0 - damp) + store_ * damp;
    line_[at_] = input + store_ * feedback;
    at_ = (at_ + 1) % line_.size();
    return output;
  }

 private:
  Samples line_;
  std::size_t at_ = 0;
  double store_ = 0.0;
};

// Thickens the echoes without a damping filter: a single 1 comes out as -1 at once, then as 1,
// 0.5, 0.25 and so on, `length` samples apart.
class AllPass {
 public:
  explicit AllPass(int length) : line_(static_cast<std::size_t>(length), 0.0) {}
  double Process(double input) {
    const double delayed = line_[at_];
    line_[at_] = input + delayed * 0.5;
    at_ = (at_ + 1) % line_.size();
    return delayed - input;
  }

 private:
  Samples line_;
  std::size_t at_ = 0;
};

}  // namespace

void AddReverb(Samples& buffer, double size, double damp, double wet) {
  // Mutually prime delays (in samples at 44.1 kHz) keep the echoes from lining up into a buzz.
  std::array<Comb, 6> combs{Comb(1557), Comb(1617), Comb(1491), Comb(1422), Comb(1277), Comb(1356)};
  std::array<AllPass, 4> allPasses{AllPass(556), AllPass(441), AllPass(341), AllPass(225)};
  // Each comb gets a sixth of the signal, so that their sum does not grow with their number.
  const double input = 1.0 / static_cast<double>(combs.size());
  for (double& sample : buffer) {
    double sum = 0.0;
    // The combs run side by side on the same input, the all-passes one after another on their sum.
    // Both loops go by reference because the delay lines must keep their state between samples.
    for (Comb& comb : combs) sum += comb.Process(sample * input, size, damp);
    for (AllPass& pass : allPasses) sum = pass.Process(sum);
    sample += wet * sum;
  }
}

namespace {

// The mean over the `2 * half + 1` samples centred on each sample, with the buffer taken as a loop.
Samples CircularMean(const Samples& values, std::size_t half) {
  // The loop must not be empty, as every index is taken modulo its length.
  const std::size_t n = values.size();
  const std::size_t width = 2 * half + 1;
  Samples mean(n);
  double sum = 0.0;
  // The window of sample 0 starts `half` before it: with n = 10 and half = 2 it takes 8, 9, 0, 1,
  // 2. Reducing `half` first keeps the unsigned subtraction from wrapping.
  for (std::size_t k = 0; k < width; ++k) sum += values[(n - half % n + k) % n];
  for (std::size_t i = 0; i < n; ++i) {
    mean[i] = sum / static_cast<double>(width);
    // Slides the window by one instead of summing it anew: in the same example the first step adds
    // sample 3 and drops sample 8.
    sum += values[(i + half + 1) % n] - values[(i + n - half % n) % n];
  }
  return mean;
}

}  // namespace

void LimitLoop(Samples& buffer, double ceiling, double window) {
  const std::size_t n = buffer.size();
  const std::size_t reach = std::min(ToSamples(window), n / 4);
  // A loop of under four samples, or a window that rounds to none, is left as it is.
  if (n == 0 || reach == 0) return;

  // The largest level within `reach` of each sample, over the loop (a sliding maximum).
  Samples gain(n);
  std::deque<std::size_t> candidates;  // positions along the unrolled loop, levels decreasing
  auto level = [&](std::size_t unrolled) { return std::abs(buffer[unrolled % n]); };
  const std::size_t offset = n - reach;  // unrolled position of sample -reach
  for (std::size_t u = offset; u < offset + n + 2 * reach; ++u) {
    while (!candidates.empty() && level(candidates.back()) <= level(u)) candidates.pop_back();
    candidates.push_back(u);
    // The first 2 * reach positions only fill the window. With n = 100 and reach = 5, u runs from
    // 95 to 204 and the centres from 100 to 199, which are samples 0 to 99.
    if (u < offset + 2 * reach) continue;
    // The position just pushed lies ahead of the centre, so dropping the outdated ones from the
    // front never empties the queue.
    const std::size_t centre = u - reach;
    while (candidates.front() + reach < centre) candidates.pop_front();
    const double loudest = level(candidates.front());
    gain[centre % n] = loudest > ceiling ? ceiling / loudest : 1.0;
  }

  // Two box means of half the reach make a triangle of the full reach. Every gain averaged into a
  // sample's final gain came from a window holding that sample, so none lets it pass the ceiling.
  const Samples smooth = CircularMean(CircularMean(gain, reach / 2), reach / 2);
  for (std::size_t i = 0; i < n; ++i) buffer[i] *= smooth[i];
}

void FadeOut(Samples& buffer, double seconds) {
  // A fade longer than the buffer covers all of it. With a count of 5, x runs 1, 0.75, 0.5, 0.25,
  // 0.
  const std::size_t count = std::min(ToSamples(seconds), buffer.size());
  const std::size_t first = buffer.size() - count;
  for (std::size_t i = 0; i < count; ++i) {
    // The last sample gets a weight of exactly zero.
    const double x = static_cast<double>(count - 1 - i) / static_cast<double>(std::max<std::size_t>(count - 1, 1));
    buffer[first + i] *= RaisedCosine(x);
  }
}

// Zero for an empty or silent buffer, so a caller that divides by it, as Finish does, needs a
// buffer with sound in it.
double Peak(const Samples& buffer) {
  double peak = 0.0;
  for (double sample : buffer) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Rms(const Samples& buffer) {
  if (buffer.empty()) return 0.0;
  double sum = 0.0;
  for (double sample : buffer) sum += sample * sample;
  return std::sqrt(sum / static_cast<double>(buffer.size()));
}

void Scale(Samples& buffer, double factor) {
  for (double& sample : buffer) sample *= factor;
}

// Decibels of amplitude: 0 gives 1, -6 about 0.5 and -20 gives 0.1.
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace soundbake
