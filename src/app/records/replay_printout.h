#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace engine {
struct RecordedInput;
class Runtime;
}  // namespace engine

namespace records {

// What a headless replay prints: one line a turn with its throws, the dice kept from each and
// the round score the turn left, as the table shows them (pips, 1 to 6).
class ReplayPrintout {
 public:
  explicit ReplayPrintout(std::ostream& out) : out_(out) {}

  void afterFrame(engine::Runtime& runtime);
  void afterInput(engine::Runtime& runtime, const engine::RecordedInput& input);
  // The turn under way, once the replay is over.
  void finish();

 private:
  void startTurn();
  void endTurn();
  // Dice set aside since the last look, the computer's too, which are no recorded inputs.
  void noteKeeps();

  std::ostream& out_;
  bool started_ = false;
  int round_ = 0;
  int player_ = 0;
  std::vector<int> freeDice_;   // the faces of the dice on the table still to choose from
  std::vector<bool> setAside_;  // by die, at the last look
  std::vector<std::string> throws_;
  std::vector<std::string> keeps_;
};

}  // namespace records
