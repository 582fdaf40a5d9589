#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// The small synthesizer behind the game's sounds: tones read from one-cycle tables, noise from a
// seeded generator, both shaped by envelopes that rise from silence and fall back to it, so no
// sound starts or stops with a click. Everything is added into a track; a looping track wraps
// what runs past its end round to its start, so the loop's end flows into its start as any
// moment flows into the next. The same calls give the same samples on every machine.
namespace art::synth {

inline constexpr int kSampleRate = 22050;

// The pitch of a MIDI key number: 69 is the A above middle C, 440 Hz.
double keyHz(double key);

// One cycle of a timbre, from the strengths of its harmonics, the fundamental first. Its highest
// harmonic times the pitch played must stay under half the sample rate, or it folds back as a
// false tone.
class Timbre {
 public:
  explicit Timbre(std::initializer_list<float> harmonics);
  // At a phase given as a fraction of a cycle in 32 bits, so that it wraps round by itself.
  float at(std::uint32_t phase) const;

 private:
  std::vector<float> table_;
};

// Rise and fall are S-curves, flat at both ends. Between them the level sinks exponentially
// from 1 towards `sustain`, `decay` seconds being its time constant; 0 holds it at 1.
struct Envelope {
  double attack = kShortestEdge;
  double decay = 0.0;
  float sustain = 1.0f;
  double release = kShortestEdge;

  // Quick enough to sound like a hard edge, slow enough not to click.
  static constexpr double kShortestEdge = 0.003;
};

struct Voice {
  const Timbre* timbre = nullptr;
  Envelope envelope;
  float level = 0.0f;
  // A slow wobble of the pitch, for sounds that should sing.
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  // Two copies this far apart in pitch instead of one, for a held sound that shimmers.
  double chorusCents = 0.0;
};

// Times in seconds. The pitch glides from `hz` to `endHz` while the note is held (0: no glide);
// the release follows the held time.
struct Note {
  double start = 0.0;
  double held = 0.0;
  double hz = 0.0;
  double endHz = 0.0;
};

// Noise through a one-pole low-pass whose opening glides from `brightFrom` to `brightTo` over
// its held time: near 1 a hiss, near 0 a rumble.
struct Hiss {
  double start = 0.0;
  double held = 0.0;
  Envelope envelope;
  float level = 0.0f;
  float brightFrom = 1.0f;
  float brightTo = 1.0f;
  std::uint32_t seed = 1;
};

class Track {
 public:
  // Of a fixed length; sound that runs past its end comes back at its start.
  static Track loop(double seconds);
  // Grows to hold what is added.
  static Track oneShot();

  void add(const Voice& voice, const Note& note);
  void add(const Hiss& hiss);
  // Another track's samples, laid in from `start` seconds on.
  void mix(const Track& other, double start);
  // Repeats of the track itself, each `delay` seconds after the last and `feedback` as loud,
  // their sum laid in at `wet`. On a loop the repeats wrap round like everything else; a
  // one-shot keeps its length.
  void echo(double delay, float feedback, float wet);
  // Scaled so its loudest sample reaches `peak`.
  void normalize(float peak);

  const std::vector<float>& samples() const { return samples_; }
  std::vector<float> takeSamples() && { return std::move(samples_); }

 private:
  explicit Track(bool loops) : loops_(loops) {}
  // Adds `count` samples, the i-th of them `next(i)`, from sample `first` on, wrapping on a loop
  // and growing a one-shot to fit.
  template <class Next>
  void lay(std::size_t first, std::size_t count, Next next);

  bool loops_;
  std::vector<float> samples_;
};

}  // namespace art::synth
