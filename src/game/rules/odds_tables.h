#pragma once

#include <memory>

#include "game/rules/single_player_odds.h"

// The single-player tables of a goal, made once for the whole run and shared by whoever asks. By
// default each `advance` makes one more row, a frame's worth of work, so the tables are ready a
// few dozen frames after the first ask, and every run of the same taps sees them ready at the
// same frame: scripts, simulations and the browser (which has no threads) work so. The desktop
// window hands them to a maker with threads instead (app/odds_table_threads.h), so neither the
// menus nor the match give a frame to them.
namespace odds_tables {

// Makes tables away from the frames.
class Maker {
 public:
  virtual ~Maker() = default;
  // Begins making them and returns at once; false when it cannot, and the askers make them.
  virtual bool begin(std::shared_ptr<rules::SinglePlayerOdds> tables) = 0;
  // Returns once tables it began are ready.
  virtual void wait(const rules::SinglePlayerOdds& tables) = 0;
};

// Tables asked for from now on go to `maker` (nullptr: back to a row per ask). Before it goes it
// waits for every table it began; only the main thread asks.
void useMaker(Maker* maker);

// The tables of `goal` (held within the goals the odds serve), being made from the first ask.
std::shared_ptr<const rules::SinglePlayerOdds> of(int goal);
// Asked once a frame by whoever waits for them: true once they are ready.
bool advance(const rules::SinglePlayerOdds& tables);
// Returns once they are ready, making them here where no maker does.
void finish(const rules::SinglePlayerOdds& tables);

}  // namespace odds_tables
