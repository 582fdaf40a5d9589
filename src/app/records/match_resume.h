#pragma once

#include <optional>
#include <string>

#include "engine/record_store.h"

namespace engine {
class Runtime;
}

namespace records {

class MatchRecorder;

// The match a run finds unfinished, because the window was closed or the game killed during
// it: the player may go on with it or give it up, and giving it up costs the stake as the
// surrender button does, so that a kill never escapes a losing match. A record that cannot be
// played back (damaged, or of other rules) is settled as a surrender at once, with one line
// that says why.
class MatchResume {
 public:
  MatchResume(engine::Runtime& runtime, MatchRecorder& recorder);

  // The scene the run starts in: the offer of the unfinished match, else `usualFirstScene`.
  // Settles an unfinished match that cannot be offered.
  std::string firstScene(const std::string& usualFirstScene);

  // The answers: YES plays the record back at full speed, without sound, and the match goes on
  // where it stopped; NO settles it as a surrender. Both answer on the runtime's scenes.
  void goOn();
  void giveUp();

 private:
  // Brings the match back to its last input; false after settling it, when it cannot be.
  bool playBack(bool thenSurrender);
  void settleUnplayable(const std::string& why);

  engine::Runtime& runtime_;
  MatchRecorder& recorder_;
  std::optional<engine::Record> record_;
  std::string usualFirstScene_;
};

}  // namespace records
