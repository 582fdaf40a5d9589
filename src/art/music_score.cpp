#include "art/music_score.h"

#include <algorithm>
#include <array>

namespace art::music {

namespace {

// MIDI key numbers of the notes the music uses.
constexpr int kE2 = 40;
constexpr int kF2 = 41;
constexpr int kG2 = 43;
constexpr int kA2 = 45;
constexpr int kC3 = 48;
constexpr int kD3 = 50;
constexpr int kG3 = 55;
constexpr int kA3 = 57;
constexpr int kB3 = 59;
constexpr int kC4 = 60;
constexpr int kD4 = 62;
constexpr int kE4 = 64;
constexpr int kF4 = 65;
constexpr int kG4 = 67;
constexpr int kA4 = 69;
constexpr int kB4 = 71;
constexpr int kC5 = 72;
constexpr int kD5 = 74;
constexpr int kE5 = 76;
constexpr int kF5 = 77;
constexpr int kG5 = 79;
constexpr int kA5 = 81;
constexpr int kB5 = 83;
constexpr int kC6 = 84;

// Close voicings round middle C, so the pad moves little from chord to chord.
struct Chord {
  std::array<int, 3> keys;
  int root;
};
constexpr Chord kChordC{{kC4, kE4, kG4}, kC3};
constexpr Chord kChordAm{{kA3, kC4, kE4}, kA2};
constexpr Chord kChordF{{kA3, kC4, kF4}, kF2};
constexpr Chord kChordG{{kG3, kB3, kD4}, kG2};
constexpr Chord kChordDm{{kA3, kD4, kF4}, kD3};
constexpr Chord kChordEm{{kG3, kB3, kE4}, kE2};

constexpr std::array<Chord, kBars> kProgression{
    kChordC,  kChordAm, kChordF,  kChordG,   // the tune
    kChordC,  kChordAm, kChordDm, kChordG,   // its answer
    kChordF,  kChordG,  kChordEm, kChordAm,  // away from home
    kChordDm, kChordG,  kChordC,  kChordG,   // home, and the turn back to the start
};

// Within a bar: the beat it starts on, its length in beats, and a key (or, for the bass, steps
// above the chord's root).
struct BarNote {
  double beat;
  double beats;
  int key;
};
using Bar = std::vector<BarNote>;

const std::array<Bar, kBars> kTune{{
    {{0, 1.5, kE5}, {1.5, 0.5, kG5}, {2, 1, kE5}, {3, 1, kD5}},
    {{0, 1.5, kC5}, {1.5, 0.5, kE5}, {2, 2, kA4}},
    {{0, 1, kA4}, {1, 1, kC5}, {2, 1.5, kF5}, {3.5, 0.5, kE5}},
    {{0, 3, kD5}},
    {{0, 1.5, kE5}, {1.5, 0.5, kG5}, {2, 1, kC6}, {3, 0.5, kB5}, {3.5, 0.5, kG5}},
    {{0, 1.5, kA5}, {1.5, 0.5, kG5}, {2, 2, kE5}},
    {{0, 1, kF5}, {1, 0.5, kE5}, {1.5, 0.5, kD5}, {2, 1, kA4}, {3, 1, kD5}},
    {{0, 1, kB4}, {1, 1, kD5}, {2, 2, kG5}},
    {{0, 2, kA5}, {2, 1, kG5}, {3, 1, kF5}},
    {{0, 1.5, kG5}, {1.5, 0.5, kD5}, {2, 2, kB4}},
    {{0, 1, kE5}, {1, 1, kG5}, {2, 1.5, kB5}, {3.5, 0.5, kA5}},
    {{0, 1, kA5}, {1, 1, kE5}, {2, 2, kC5}},
    {{0, 1, kD5}, {1, 1, kF5}, {2, 1, kA5}, {3, 1, kF5}},
    {{0, 1.5, kG5}, {1.5, 0.5, kF5}, {2, 1, kD5}, {3, 1, kB4}},
    {{0, 1, kC5}, {1, 1, kE5}, {2, 2, kG5}},
    {{1, 1, kB4}, {2, 2, kD5}},
}};

constexpr int kFifth = 7;
constexpr int kOctave = 12;
constexpr int kMajorThird = 4;
const Bar kSteadyBass{{0, 1.5, 0}, {1.5, 0.5, kFifth}, {2, 2, 0}};
const Bar kWalkingBass{{0, 1, 0}, {1, 1, kFifth}, {2, 1, kOctave}, {3, 1, kFifth}};
// The last bar climbs to the note below the first bar's root.
const Bar kTurnaroundBass{{0, 2, 0}, {2, 1, kFifth}, {3, 1, kMajorThird}};

constexpr int kBarsPerPhrase = 4;
constexpr int kWalkingPhrase = 2;
constexpr std::array<int, 4> kArpeggioOrder{0, 1, 2, 1};
constexpr double kArpeggioStep = 0.5;

int phraseOf(int bar) { return bar / kBarsPerPhrase; }
double barStart(int bar) { return double(bar * kBeatsPerBar); }

void addBar(std::vector<ScoreNote>& part, int bar, const Bar& notes, int offset) {
  for (const BarNote& n : notes) part.push_back({barStart(bar) + n.beat, n.beats, n.key + offset});
}

const Bar& bassBar(int bar) {
  if (bar == kBars - 1) return kTurnaroundBass;
  return phraseOf(bar) == kWalkingPhrase ? kWalkingBass : kSteadyBass;
}

}  // namespace

std::vector<ScoreNote> melodyPart() {
  std::vector<ScoreNote> part;
  for (int bar = 0; bar < kBars; ++bar) addBar(part, bar, kTune[std::size_t(bar)], 0);
  return part;
}

// A key the chord before also had is held on rather than struck again: two notes of one pitch
// sounding together would cancel or double each other by chance.
std::vector<ScoreNote> padPart() {
  std::vector<ScoreNote> part;
  for (int bar = 0; bar < kBars; ++bar) {
    for (int key : kProgression[std::size_t(bar)].keys) {
      auto ringing = std::find_if(part.begin(), part.end(), [&](const ScoreNote& n) {
        return n.key == key && n.beat + n.beats == barStart(bar);
      });
      if (ringing != part.end()) {
        ringing->beats += kBeatsPerBar;
      } else {
        part.push_back({barStart(bar), double(kBeatsPerBar), key});
      }
    }
  }
  return part;
}

std::vector<ScoreNote> bassPart() {
  std::vector<ScoreNote> part;
  for (int bar = 0; bar < kBars; ++bar) {
    addBar(part, bar, bassBar(bar), kProgression[std::size_t(bar)].root);
  }
  return part;
}

std::vector<ScoreNote> arpeggioPart() {
  std::vector<ScoreNote> part;
  for (int bar = 0; bar < kBars; ++bar) {
    if (phraseOf(bar) % 2 == 0) continue;
    const Chord& chord = kProgression[std::size_t(bar)];
    const int steps = int(kBeatsPerBar / kArpeggioStep);
    for (int step = 0; step < steps; ++step) {
      int key = chord.keys[std::size_t(kArpeggioOrder[std::size_t(step) % kArpeggioOrder.size()])];
      part.push_back({barStart(bar) + step * kArpeggioStep, kArpeggioStep, key});
    }
  }
  return part;
}

}  // namespace art::music
