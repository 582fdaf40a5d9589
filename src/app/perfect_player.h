#pragma once

#include <memory>
#include <vector>

#include "game/rules/odds_advice.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

class GameManager;

namespace app {

// Player 1 playing the odds in a simulated match: after each throw it sets aside the best keep,
// die by die, then banks or throws on as the adviser says. It declines every power die, which the
// odds leave out.
class PerfectPlayer1 {
 public:
  PerfectPlayer1(engine::Runtime& runtime, int goal, bool humanFirst);

  // One tap or press, each time the table is still.
  void move(GameManager& match);

 private:
  void plan(GameManager& match);
  void tapCup(GameManager& match);

  engine::Runtime& runtime_;
  int goal_;
  std::unique_ptr<rules::Adviser> adviser_;
  rules::Advice advice_;
  bool humanFirst_;
  bool planned_ = false;
  std::vector<engine::SceneObject*> keep_;
  bool bank_ = false;
};

}  // namespace app
