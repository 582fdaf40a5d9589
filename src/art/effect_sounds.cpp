#include "art/effect_sounds.h"

#include <cstdint>
#include <initializer_list>

namespace art {

namespace {

using synth::Envelope;
using synth::Hiss;
using synth::Note;
using synth::Timbre;
using synth::Track;
using synth::Voice;

// --- The sounds things make -----------------------------------------------------------------

const Timbre& pureTone() {
  static const Timbre tone{1.0f};
  return tone;
}
// Odd and even harmonics falling off slowly: a soft horn.
const Timbre& hornTone() {
  static const Timbre tone{1.0f, 0.6f, 0.4f, 0.25f, 0.15f, 0.08f};
  return tone;
}
const Timbre& bellTone() {
  static const Timbre tone{1.0f, 0.0f, 0.35f, 0.0f, 0.15f, 0.0f, 0.05f};
  return tone;
}

// Something hard struck once: a pitch that rings for `ring` seconds and dies.
struct Strike {
  double at;
  double hz;
  double ring;
  float level;
};

void strike(Track& track, const Strike& s, double endHz = 0.0) {
  const Voice voice{.timbre = &pureTone(),
                    .envelope = {.decay = s.ring / 3, .sustain = 0.0f, .release = s.ring},
                    .level = s.level};
  track.add(voice, {.start = s.at, .held = s.ring / 3, .hz = s.hz, .endHz = endHz});
}

// The scratch of contact that comes with every strike; `bright` is the hiss's opening.
void scrape(Track& track, double at, double seconds, float level, float bright,
            std::uint32_t seed) {
  track.add(Hiss{.start = at,
                 .held = seconds,
                 .envelope = {},
                 .level = level,
                 .brightFrom = bright,
                 .brightTo = bright,
                 .seed = seed});
}

// A note of a tune, `key` a MIDI key number.
struct Tone {
  double at;
  double held;
  double key;
};

void play(Track& track, const Voice& voice, std::initializer_list<Tone> tones) {
  for (const Tone& t : tones) track.add(voice, {t.at, t.held, synth::keyHz(t.key)});
}

const Voice kBell{.timbre = &bellTone(),
                  .envelope = {.attack = 0.004, .decay = 0.25, .sustain = 0.0f, .release = 0.35},
                  .level = 0.5f};
const Voice kHorn{.timbre = &hornTone(),
                  .envelope = {.attack = 0.03, .decay = 0.4, .sustain = 0.7f, .release = 0.12},
                  .level = 0.5f};

// --- Buttons and dice ---------------------------------------------------------------------

// A soft round pop that drops in pitch.
Track buttonClick() {
  Track track = Track::oneShot();
  strike(track, {0.0, 1400.0, 0.03, 1.0f}, 700.0);
  scrape(track, 0.0, 0.004, 0.3f, 0.6f, 11);
  return track;
}

// A die tapped on the felt: a hard, bright click over a little knock.
Track diceClick() {
  Track track = Track::oneShot();
  strike(track, {0.0, 2300.0, 0.025, 0.7f});
  strike(track, {0.0, 3700.0, 0.02, 0.4f});
  strike(track, {0.0, 520.0, 0.015, 0.5f});
  scrape(track, 0.0, 0.003, 0.5f, 0.9f, 23);
  return track;
}

// A knock on the leather cup: low, dull and short.
Track cupTap() {
  Track track = Track::oneShot();
  strike(track, {0.0, 170.0, 0.09, 1.0f}, 80.0);
  scrape(track, 0.0, 0.03, 0.5f, 0.08f, 31);
  return track;
}

// Dice knocking together: strikes spread unevenly over a stretch, each at its own pitch and
// loudness, muffled by `dull`, the loudest in the middle of the stretch.
struct Clatter {
  double from;
  double seconds;
  int hits;
  double lowHz;
  double highHz;
  float level;
  std::uint32_t seed;
};

// A fraction 0..1 from a hit's number and a seed, the same on every run.
double scatter(int hit, std::uint32_t seed) {
  constexpr std::uint32_t kMix = 0x9E3779B9U;
  constexpr int kShift = 16;
  constexpr double kRange = 65536.0;
  std::uint32_t h = (std::uint32_t(hit) + 1U) * kMix ^ seed;
  h ^= h >> kShift;
  h *= kMix;
  return double((h >> kShift) & 0xFFFFU) / kRange;
}

void clatter(Track& track, const Clatter& c) {
  constexpr double kRing = 0.018;
  constexpr double kJitter = 0.6;  // of the even spacing
  constexpr float kQuietest = 0.45f;
  const double spacing = c.seconds / c.hits;
  for (int i = 0; i < c.hits; ++i) {
    double along = (i + 0.5) / c.hits;
    double at = c.from + spacing * (i + kJitter * (scatter(i, c.seed) - 0.5));
    double hz = c.lowHz + (c.highHz - c.lowHz) * scatter(i, c.seed + 1);
    float swell = 1.0f - float(4.0 * (along - 0.5) * (along - 0.5)) * (1.0f - kQuietest);
    float level = c.level * swell * float(kQuietest + (1.0f - kQuietest) * scatter(i, c.seed + 2));
    strike(track, {at, hz, kRing, level});
    scrape(track, at, 0.002, level * 0.5f, 0.5f, c.seed + std::uint32_t(i));
  }
}

// The dice shaken in the cup: a clatter inside the leather's rumble.
Track diceRoll() {
  Track track = Track::oneShot();
  clatter(track, {0.02, 0.45, 16, 1600.0, 3000.0, 0.6f, 41});
  track.add(Hiss{.start = 0.0,
                 .held = 0.4,
                 .envelope = {.attack = 0.06, .release = 0.1},
                 .level = 0.2f,
                 .brightFrom = 0.05f,
                 .brightTo = 0.1f,
                 .seed = 43});
  return track;
}

// The throw: a rush of air as the cup tips, the dice landing with a thud, then bouncing and
// settling, quicker and quieter each time.
Track diceShoot() {
  Track track = Track::oneShot();
  track.add(Hiss{.start = 0.0,
                 .held = 0.12,
                 .envelope = {.attack = 0.1, .release = 0.06},
                 .level = 0.3f,
                 .brightFrom = 0.05f,
                 .brightTo = 0.35f,
                 .seed = 53});
  constexpr double kLanding = 0.18;
  strike(track, {kLanding, 110.0, 0.07, 0.8f}, 70.0);
  scrape(track, kLanding, 0.02, 0.4f, 0.15f, 59);
  const Strike bounces[]{{0.21, 2100.0, 0.02, 0.6f},   {0.27, 2900.0, 0.02, 0.5f},
                         {0.31, 1700.0, 0.02, 0.45f},  {0.35, 2500.0, 0.018, 0.35f},
                         {0.38, 3300.0, 0.016, 0.3f},  {0.41, 2000.0, 0.015, 0.22f},
                         {0.43, 2700.0, 0.012, 0.15f}, {0.45, 2300.0, 0.01, 0.1f}};
  for (const Strike& b : bounces) {
    strike(track, b);
    scrape(track, b.at, 0.002, b.level * 0.4f, 0.6f, std::uint32_t(b.hz));
  }
  return track;
}

// --- The match's moments --------------------------------------------------------------------

// Three falling horn notes and a long last one that sags and wobbles: nothing scored.
Track farkle() {
  Track track = Track::oneShot();
  play(track, kHorn, {{0.0, 0.18, 63}, {0.25, 0.18, 62}, {0.5, 0.18, 61}});
  Voice sagging = kHorn;
  sagging.vibratoHz = 6.0;
  sagging.vibratoCents = 30.0;
  track.add(sagging, {0.75, 0.45, synth::keyHz(60), synth::keyHz(58.5)});
  return track;
}

// Bells climbing two octaves of a major chord: another throw with all six dice.
Track freeRoll() {
  Track track = Track::oneShot();
  play(track, kBell,
       {{0.0, 0.05, 72}, {0.07, 0.05, 76}, {0.14, 0.05, 79}, {0.21, 0.05, 84}, {0.28, 0.1, 88}});
  return track;
}

// A warbling sweep upwards that ends in a sparkle: a power spent.
Track powerUse() {
  Track track = Track::oneShot();
  const Voice sweep{.timbre = &bellTone(),
                    .envelope = {.attack = 0.05, .release = 0.2},
                    .level = 0.5f,
                    .vibratoHz = 14.0,
                    .vibratoCents = 40.0};
  track.add(sweep, {0.0, 0.35, 330.0, 1320.0});
  Voice above = sweep;
  above.timbre = &pureTone();  // the bell's overtones would pass the highest pitch a clip holds
  above.level = 0.15f;
  track.add(above, {0.0, 0.35, 660.0, 2640.0});
  play(track, kBell, {{0.36, 0.04, 84}, {0.42, 0.04, 88}, {0.48, 0.06, 91}});
  return track;
}

// Two chimes, a fourth apart: a round scored and over.
Track roundUp() {
  Track track = Track::oneShot();
  play(track, kBell, {{0.0, 0.06, 79}, {0.12, 0.1, 84}});
  return track;
}

// A horn fanfare up the major chord to a held chord that sings: the goal reached.
Track gameOver() {
  Track track = Track::oneShot();
  play(track, kHorn, {{0.0, 0.1, 72}, {0.13, 0.1, 76}, {0.26, 0.1, 79}});
  Voice held = kHorn;
  held.vibratoHz = 5.0;
  held.vibratoCents = 8.0;
  held.envelope.release = 0.4;
  play(track, held, {{0.42, 0.7, 84}, {0.42, 0.7, 79}, {0.42, 0.7, 76}});
  play(track, kBell, {{0.42, 0.1, 84}});
  return track;
}

// Down the minor chord to a low, sinking note: the match lost.
Track gameFailed() {
  Track track = Track::oneShot();
  Voice soft = kHorn;
  soft.envelope.attack = 0.06;
  soft.envelope.release = 0.35;
  play(track, soft, {{0.0, 0.25, 67}, {0.3, 0.25, 63}});
  soft.vibratoHz = 4.0;
  soft.vibratoCents = 20.0;
  track.add(soft, {0.6, 0.6, synth::keyHz(60), synth::keyHz(59)});
  track.add(soft, {0.6, 0.6, synth::keyHz(48), synth::keyHz(47)});
  return track;
}

// How loud each kind of effect peaks: the clicks that come with every tap below the rest, and
// the held horns, which sound louder than their peak, below the bells.
constexpr float kClickPeak = 0.45f;
constexpr float kDicePeak = 0.55f;
constexpr float kHornPeak = 0.45f;
constexpr float kMomentPeak = 0.6f;

struct Recipe {
  Track (*make)();
  float peak;
};

Recipe recipeOf(HudSound sound) {
  switch (sound) {
    case HudSound::ButtonClick:
      return {buttonClick, kClickPeak};
    case HudSound::CupTap:
      return {cupTap, kDicePeak};
    case HudSound::DiceClick:
      return {diceClick, kClickPeak};
    case HudSound::Farkle:
      return {farkle, kHornPeak};
    case HudSound::FreeRoll:
      return {freeRoll, kMomentPeak};
    case HudSound::GameFailed:
      return {gameFailed, kHornPeak};
    case HudSound::GameOver:
      return {gameOver, kHornPeak};
    case HudSound::PowerUse:
      return {powerUse, kMomentPeak};
    case HudSound::RoundUp:
      return {roundUp, kMomentPeak};
    case HudSound::DiceRoll:
      return {diceRoll, kDicePeak};
    case HudSound::DiceShoot:
      return {diceShoot, kDicePeak};
  }
  return {buttonClick, kClickPeak};
}

}  // namespace

Track effectSound(HudSound sound) {
  Recipe recipe = recipeOf(sound);
  Track track = recipe.make();
  track.normalize(recipe.peak);
  return track;
}

}  // namespace art
