#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kKeyA4 = 69.0;
constexpr double kHzA4 = 440.0;
constexpr double kKeysPerOctave = 12.0;
constexpr double kCentsPerOctave = 1200.0;
// Fine enough that reading between two entries is exact to well under the 16 bits a sound card
// plays. A phase is a fraction of a cycle in 32 bits: its top bits pick the entry, the rest say
// how far towards the next one.
constexpr int kTableBits = 11;
constexpr std::size_t kTableSize = std::size_t(1) << kTableBits;
constexpr int kBetweenBits = 32 - kTableBits;
constexpr std::uint32_t kBetweenMask = (std::uint32_t(1) << kBetweenBits) - 1;
constexpr float kBetweenScale = 1.0f / float(std::uint32_t(1) << kBetweenBits);
constexpr double kCycle = double(std::uint64_t(1) << 32);  // a whole cycle of phase

// How far the phase moves in one sample at a pitch.
std::uint32_t phaseStep(double hz) { return std::uint32_t(hz / kSampleRate * kCycle); }

std::size_t samplesIn(double seconds) {
  return seconds > 0.0 ? std::size_t(std::lround(seconds * kSampleRate)) : 0;
}

// Flat at 0 and at 1, so a level that follows it starts and stops without a corner.
float sCurve(float x) { return x * x * (3.0f - 2.0f * x); }

// An envelope read one sample after another: the rise, the decay towards the sustain level and,
// after the held time, the fall back to silence.
class EnvelopeRun {
 public:
  EnvelopeRun(const Envelope& envelope, double held)
      : held_(samplesIn(held)),
        release_(std::max<std::size_t>(samplesIn(envelope.release), 1)),
        riseStep_(1.0f / float(std::max<std::size_t>(samplesIn(envelope.attack), 1))),
        fallStep_(1.0f / float(release_)),
        sustain_(envelope.sustain),
        decayFactor_(envelope.decay > 0.0 ? float(std::exp(-1.0 / (envelope.decay * kSampleRate)))
                                          : 1.0f) {}

  std::size_t held() const { return held_; }
  std::size_t length() const { return held_ + release_; }

  // Steps rather than divides: this runs for every sample of every note.
  float next() {
    float level = sCurve(rising_) * sCurve(falling_) * (sustain_ + (1.0f - sustain_) * sinking_);
    rising_ = std::min(rising_ + riseStep_, 1.0f);
    sinking_ *= decayFactor_;
    if (++at_ >= held_) falling_ = std::max(falling_ - fallStep_, 0.0f);
    return level;
  }

 private:
  std::size_t at_ = 0;
  std::size_t held_;
  std::size_t release_;
  float riseStep_;
  float fallStep_;
  float sustain_;
  float decayFactor_;
  float rising_ = 0.0f;
  float falling_ = 1.0f;
  float sinking_ = 1.0f;
};

// Xorshift: cheap, and the same numbers on every machine.
class NoiseRun {
 public:
  explicit NoiseRun(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  float next() {
    constexpr int kLeft = 13;
    constexpr int kRight = 17;
    constexpr int kLeftAgain = 5;
    state_ ^= state_ << kLeft;
    state_ ^= state_ >> kRight;
    state_ ^= state_ << kLeftAgain;
    constexpr float kScale = 2.0f / 4294967295.0f;
    return float(state_) * kScale - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// A low-pass with opening `a` lets through a/(2-a) of white noise's power; the hiss is scaled
// back up by the root of that, so its level means the same however bright it is.
float lowPassMakeUp(float a) { return std::sqrt((2.0f - a) / a); }

const Timbre& sine() {
  static const Timbre pure{1.0f};
  return pure;
}

}  // namespace

double keyHz(double key) { return kHzA4 * std::pow(2.0, (key - kKeyA4) / kKeysPerOctave); }

Timbre::Timbre(std::initializer_list<float> harmonics) : table_(kTableSize + 1) {
  for (std::size_t i = 0; i < kTableSize; ++i) {
    double x = kTwoPi * double(i) / double(kTableSize);
    double sum = 0.0;
    int harmonic = 1;
    for (float strength : harmonics) sum += strength * std::sin(x * harmonic++);
    table_[i] = float(sum);
  }
  float loudest = 0.0f;
  for (float v : table_) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0.0f) {
    for (float& v : table_) v /= loudest;
  }
  table_[kTableSize] = table_[0];  // so reading between the last entry and the first needs no wrap
}

float Timbre::at(std::uint32_t phase) const {
  std::size_t i = phase >> kBetweenBits;
  float between = float(phase & kBetweenMask) * kBetweenScale;
  return table_[i] + (table_[i + 1] - table_[i]) * between;
}

Track Track::loop(double seconds) {
  Track track(true);
  track.samples_.resize(std::max<std::size_t>(samplesIn(seconds), 1));
  return track;
}

Track Track::oneShot() { return Track(false); }

// In runs that do not cross the loop's end, so the inner loop is plain enough for the compiler
// to vectorize.
template <class Next>
void Track::lay(std::size_t first, std::size_t count, Next next) {
  if (!loops_ && samples_.size() < first + count) samples_.resize(first + count);
  const std::size_t size = samples_.size();
  std::size_t at = first % size;
  for (std::size_t done = 0; done < count; at = 0) {
    const std::size_t run = std::min(count - done, size - at);
    float* out = samples_.data() + at;
    for (std::size_t i = 0; i < run; ++i) out[i] += next(done + i);
    done += run;
  }
}

void Track::add(const Voice& voice, const Note& note) {
  EnvelopeRun envelope(voice.envelope, note.held);
  const Timbre& timbre = *voice.timbre;
  const float level = voice.level;
  const std::size_t first = samplesIn(note.start);
  std::uint32_t phase = 0;
  if (voice.chorusCents != 0.0) {
    // Both copies under one envelope, half as loud each.
    const double apart = std::exp2(voice.chorusCents / (2 * kCentsPerOctave));
    const std::uint32_t low = phaseStep(note.hz / apart);
    const std::uint32_t high = phaseStep(note.hz * apart);
    const float half = level / 2;
    std::uint32_t other = 0;
    lay(first, envelope.length(), [&](std::size_t) {
      float s = (timbre.at(phase) + timbre.at(other)) * envelope.next() * half;
      phase += low;
      other += high;
      return s;
    });
    return;
  }
  if (note.endHz <= 0.0 && voice.vibratoCents == 0.0) {
    const std::uint32_t step = phaseStep(note.hz);
    lay(first, envelope.length(), [&](std::size_t) {
      float s = timbre.at(phase) * envelope.next() * level;
      phase += step;
      return s;
    });
    return;
  }
  // A pitch that moves has its step worked out afresh for every sample, in floats, which are
  // precise enough for a pitch and quick.
  const float glide = note.endHz > 0.0 && envelope.held() > 0
                          ? float(std::pow(note.endHz / note.hz, 1.0 / double(envelope.held())))
                          : 1.0f;
  const auto depth = float(std::exp2(voice.vibratoCents / kCentsPerOctave) - 1.0);
  const std::uint32_t wobbleStep = phaseStep(voice.vibratoHz);
  const Timbre& lfo = sine();
  auto step = float(phaseStep(note.hz));
  std::uint32_t wobble = 0;
  lay(first, envelope.length(), [&](std::size_t at) {
    float s = timbre.at(phase) * envelope.next() * level;
    phase += std::uint32_t(step * (1.0f + depth * lfo.at(wobble)));
    wobble += wobbleStep;
    if (at < envelope.held()) step *= glide;
    return s;
  });
}

void Track::add(const Hiss& hiss) {
  EnvelopeRun envelope(hiss.envelope, hiss.held);
  NoiseRun noise(hiss.seed);
  const float opening = hiss.brightTo - hiss.brightFrom;
  const float heldSamples = float(std::max<std::size_t>(envelope.held(), 1));
  float filtered = 0.0f;
  lay(samplesIn(hiss.start), envelope.length(), [&](std::size_t at) {
    float a = hiss.brightFrom + opening * std::min(float(at) / heldSamples, 1.0f);
    filtered += a * (noise.next() - filtered);
    return filtered * lowPassMakeUp(a) * envelope.next() * hiss.level;
  });
}

void Track::mix(const Track& other, double start) {
  const float* from = other.samples_.data();
  lay(samplesIn(start), other.samples_.size(), [from](std::size_t i) { return from[i]; });
}

void Track::echo(double delay, float feedback, float wet) {
  const std::size_t size = samples_.size();
  const std::size_t lag = samplesIn(delay);
  if (lag == 0 || lag >= size) return;
  // The repeats feed on themselves: each is `feedback` times the sound and the repeat a lag
  // before it. On a loop the first `lag` samples hear the loop's end, so a first pass runs
  // through the loop for the repeats at its end (its own start hearing none yet), and the second
  // gives the start those; what that still misses has died away by a factor of `feedback` for
  // each time `lag` fits into the loop. A pass reads back only the last lag of repeats and of
  // the sound under them, so that is all it keeps: the repeats of the whole music would be a
  // third loop held while it is made.
  std::vector<float> endRepeats(lag, 0.0f);
  if (loops_) {
    for (std::size_t n = 0; n < size; ++n) {
      std::size_t from = n < lag ? n + size - lag : n - lag;
      endRepeats[n % lag] = feedback * (samples_[from] + endRepeats[n % lag]);
    }
    // From the start of the loop's last lag on.
    std::rotate(endRepeats.begin(), endRepeats.begin() + std::ptrdiff_t((size - lag) % lag),
                endRepeats.end());
  }
  std::vector<float> lastRepeats(lag, 0.0f);
  std::vector<float> lastSound(lag, 0.0f);
  for (std::size_t n = 0; n < size; ++n) {
    float repeat = 0.0f;
    if (n >= lag) {
      repeat = feedback * (lastSound[n % lag] + lastRepeats[n % lag]);
    } else if (loops_) {
      repeat = feedback * (samples_[n + size - lag] + endRepeats[n]);
    }
    lastSound[n % lag] = samples_[n];
    lastRepeats[n % lag] = repeat;
    samples_[n] += repeat * wet;
  }
}

void Track::normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples_) s *= gain;
}

}  // namespace art::synth
