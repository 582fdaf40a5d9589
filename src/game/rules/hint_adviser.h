#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "game/rules/odds_advice.h"

namespace engine {
class SceneObject;
}  // namespace engine

class GameManager;

// The HINT switch of the match: while it is on, after each throw of a human's turn (alone, the
// human against the computer, or either of two people on one device) the dice of the best keep get
// a ring and a line tells the chance of winning after throwing on and after banking. Taking the
// hint is never forced. Off, it does nothing at all, not even its tables; on, they are made away
// from the frames (odds_tables.h), so no frame waits for them.
class HintAdviser : public engine::Component {
 public:
  // The stored switch: 1 on, absent or 0 off.
  static constexpr const char* kHintSettingKey = "HintSwitch";

  std::string_view typeName() const override { return "HintAdviser"; }
  void describe(engine::Members& members) override;
  void start() override;
  void update() override;
  bool busy() const override;

  // The switch's button.
  void ToggleHint();

  // --- Fields, bound in the scene ---
  engine::SceneObject* HintSwitchMark = nullptr;  // shown while the switch is on
  engine::SceneObject* AdviceLine = nullptr;      // its first text label carries the line
  std::vector<engine::SceneObject*> HintRings;    // one per die, in the match's die order
  bool IsHintOn = false;
  // What the line and the rings show, for scripts: "" while nothing shows.
  std::string AdviceText;
  std::string AdviceKeep;  // the pips of the ringed dice, lowest first, as "1 5 5"

 private:
  void showSwitch();
  void hideAdvice();
  void advise(GameManager& game);
  bool humanMoves() const;
  void ringKeep(const GameManager& game, const rules::FaceCounts& keep);

  std::unique_ptr<rules::Adviser> adviser_;
  rules::Advice advice_;
  bool humanFirst_ = true;
  bool throwPending_ = false;
  bool wasAwaitingAnalysis_ = false;
};
