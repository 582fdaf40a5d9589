#pragma once

#include <vector>

// The menus' music, written out: sixteen bars in C major at a walking pace, four phrases of
// four bars. The first phrase states a tune, the second answers it higher with a plucked
// accompaniment, the third leaves the home chord with a walking bass, the fourth brings the tune
// down again and ends on the chord that leads back into the first bar.
namespace art::music {

inline constexpr double kSecondsPerBeat = 0.75;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kBars = 16;
inline constexpr double kLoopSeconds = kSecondsPerBeat * kBeatsPerBar * kBars;

// A note in beats from the loop's start, its pitch a MIDI key number (60 is middle C).
struct ScoreNote {
  double beat;
  double beats;
  int key;
};

std::vector<ScoreNote> melodyPart();
// One held chord a bar; a key the next chord shares is held on into it.
std::vector<ScoreNote> padPart();
std::vector<ScoreNote> bassPart();
// The chords broken into quiet plucked eighths, in the second and fourth phrases.
std::vector<ScoreNote> arpeggioPart();

}  // namespace art::music
