#include "art/music_loop.h"

#include <map>
#include <utility>
#include <vector>

#include "art/music_score.h"

namespace art {

namespace {

using music::ScoreNote;
using synth::Envelope;
using synth::Timbre;
using synth::Track;
using synth::Voice;

// Well under the effects, which play over it at the same volume setting.
constexpr float kMusicPeak = 0.22f;

// The pad swells into each chord and lingers into the next; two copies a few cents apart
// shimmer gently against each other.
constexpr Envelope kPadEnvelope{.attack = 0.6, .decay = 0.0, .sustain = 1.0f, .release = 1.2};
constexpr float kPadLevel = 0.1f;
constexpr double kPadChorusCents = 10.0;
// The bass is struck softly and sinks to a hum.
constexpr Envelope kBassEnvelope{.attack = 0.02, .decay = 0.8, .sustain = 0.55f, .release = 0.2};
constexpr float kBassLevel = 0.22f;
constexpr double kBassHeld = 0.9;
// The tune rings like a soft bell that keeps some of its sound while held.
constexpr Envelope kTuneEnvelope{.attack = 0.012, .decay = 0.6, .sustain = 0.4f, .release = 0.4};
constexpr float kTuneLevel = 0.26f;
constexpr double kTuneHeld = 0.85;
constexpr double kTuneVibratoHz = 4.5;
constexpr double kTuneVibratoCents = 5.0;
// Each repeat a dotted eighth after the last.
constexpr double kEchoBeats = 0.75;
constexpr float kEchoFeedback = 0.35f;
constexpr float kEchoWet = 0.45f;
// The accompaniment is plucked and dies away within its eighth.
constexpr Envelope kPluckEnvelope{.attack = 0.004, .decay = 0.25, .sustain = 0.0f, .release = 0.15};
constexpr float kPluckLevel = 0.08f;
constexpr double kPluckHeld = 0.6;

// `held` is the share of each written length that sounds before the release. Most notes come
// back in the same pitch and length, so each such note is rendered once and laid in wherever it
// sounds, which more than halves the cost of making the music; it is let go after the last
// place it sounds, as the held chords, seconds long each, add up to more than the loop.
void play(Track& track, const std::vector<ScoreNote>& notes, const Voice& voice, double held) {
  using Sound = std::pair<int, double>;
  std::map<Sound, int> placesLeft;
  for (const ScoreNote& n : notes) ++placesLeft[{n.key, n.beats}];
  std::map<Sound, Track> rendered;
  for (const ScoreNote& n : notes) {
    const Sound sound{n.key, n.beats};
    auto [made, fresh] = rendered.try_emplace(sound, Track::oneShot());
    if (fresh) {
      made->second.add(voice, {.start = 0.0,
                               .held = n.beats * music::kSecondsPerBeat * held,
                               .hz = synth::keyHz(n.key)});
    }
    track.mix(made->second, n.beat * music::kSecondsPerBeat);
    if (--placesLeft[sound] == 0) rendered.erase(made);
  }
}

}  // namespace

Track musicTrack() {
  const Timbre padTone{1.0f, 0.35f, 0.12f, 0.06f};
  const Timbre bassTone{1.0f, 0.45f, 0.12f};
  const Timbre bellTone{1.0f, 0.3f, 0.12f, 0.05f, 0.03f};
  const Timbre pluckTone{1.0f, 0.2f, 0.05f};
  const Voice pad{.timbre = &padTone,
                  .envelope = kPadEnvelope,
                  .level = kPadLevel,
                  .chorusCents = kPadChorusCents};
  const Voice bass{.timbre = &bassTone, .envelope = kBassEnvelope, .level = kBassLevel};
  const Voice bell{.timbre = &bellTone,
                   .envelope = kTuneEnvelope,
                   .level = kTuneLevel,
                   .vibratoHz = kTuneVibratoHz,
                   .vibratoCents = kTuneVibratoCents};
  const Voice pluck{.timbre = &pluckTone, .envelope = kPluckEnvelope, .level = kPluckLevel};

  Track track = Track::loop(music::kLoopSeconds);
  play(track, music::padPart(), pad, 1.0);
  play(track, music::bassPart(), bass, kBassHeld);
  play(track, music::arpeggioPart(), pluck, kPluckHeld);

  Track tune = Track::loop(music::kLoopSeconds);
  play(tune, music::melodyPart(), bell, kTuneHeld);
  tune.echo(kEchoBeats * music::kSecondsPerBeat, kEchoFeedback, kEchoWet);
  track.mix(tune, 0.0);

  track.normalize(kMusicPeak);
  return track;
}

}  // namespace art
