#pragma once

#include <span>
#include <vector>

#include "app/records/match_tally.h"
#include "engine/settings_store.h"

namespace engine {
class Runtime;
}

namespace records {

// Follows one match from its scene's load to its end, frame by frame, the same way while it is
// recorded and while it is replayed: which frames are the match's, when it is over, and what it
// came to.
class MatchWatch {
 public:
  enum class Frame {
    Outside,  // no match is watched, or its scene loaded at the end of this frame
    Counted,  // a frame of the match
    Ended,    // the frame in which the match came to its end: outcome() holds it
  };

  // As the match's scene is about to load.
  void begin(const engine::Runtime& runtime, std::vector<engine::SettingWrite> settingsAtStart);
  // Goes on with a match that a replay has brought this far.
  void resume(std::vector<engine::SettingWrite> settingsAtStart, const MatchTally& tally);
  bool watching() const { return watching_; }
  const MatchTally& tally() const { return tally_; }
  const std::vector<engine::SettingWrite>& settingsAtStart() const { return settingsAtStart_; }

  Frame frameRan(engine::Runtime& runtime);
  // The match's scene is about to go before the match ended; true when one was watched.
  bool leaving(engine::Runtime& runtime);
  const std::vector<engine::SettingWrite>& outcome() const { return outcome_; }

 private:
  void end(engine::Runtime& runtime, bool finished);

  bool watching_ = false;
  // The scene loaded in a frame, which is not yet the match's.
  bool inTheFrameOfTheLoad_ = false;
  MatchTally tally_;
  std::vector<engine::SettingWrite> settingsAtStart_;
  std::vector<engine::SettingWrite> outcome_;
};

}  // namespace records
