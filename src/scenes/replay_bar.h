#pragma once

#include <array>
#include <functional>
#include <iterator>
#include <string>

#include "engine/liveness.h"
#include "engine/scene_object.h"

namespace engine {
class Button;
class Image;
class Runtime;
class TextLabel;
}  // namespace engine

namespace scenes {

// The speeds a replay offers, as times its recorded pace.
inline constexpr int kReplaySpeeds[] = {1, 2, 4};

// What the replay bar's controls do.
struct ReplayBarActions {
  std::function<void()> playOrPause;
  std::function<void(int speed)> speed;
  std::function<void()> nextTurn;
  std::function<void()> leave;
};

// What the bar shows of the replay.
struct ReplayBarState {
  bool paused = false;
  int speed = 1;
  bool ended = false;
  std::string status;  // where the replay stands, and its result once it ended
};

// The controls of a replay, laid over the match it plays: a clear pane over the whole screen
// that keeps the player's taps and keys from the table, and on it a strip along the top, over the
// match's own buttons, with pause and play, the speeds, a step to the next turn, leave, and a line
// saying where the replay stands. Built after the match's scene, so that it draws over it.
class ReplayBar {
 public:
  static ReplayBar build(engine::Runtime& runtime, const ReplayBarActions& actions);
  void show(const ReplayBarState& state) const;

 private:
  engine::WeakRef<engine::TextLabel> playCaption_;
  engine::WeakRef<engine::Button> playButton_;
  engine::WeakRef<engine::Button> nextTurnButton_;
  std::array<engine::WeakRef<engine::Image>, std::size(kReplaySpeeds)> speedImages_;
  engine::WeakRef<engine::TextLabel> status_;
};

}  // namespace scenes
