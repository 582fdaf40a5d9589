#pragma once

#include <optional>
#include <span>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/scene_object.h"

// One of the six dice: its face from the last throw, whether it is set aside on the current
// board row, and whether the roll analysis lit it as a scoring die. Its colour tells the state:
// white plain, green lit, gray set aside. A tap sets it aside or takes it back.
class RollDiceController : public engine::Component {
 public:
  enum class SlectStatus { UnSelected = 0, Selected = 1 };

  std::string_view typeName() const override { return "RollDiceController"; }
  void describe(engine::Members& members) override;
  void start() override;
  void onPointerUp() override;

  engine::SceneObject* boarActiveDiceRef = nullptr;
  int DiceNumber = 0;
  SlectStatus slectStatus = SlectStatus::UnSelected;
  bool IsRightDiceSelectedHightlight = false;

  void RollDiceClick_MouseUpFun();
  void MoveDiceAfterRoll_InCup(engine::Vec3 NextPlacePos);
  void DeActiveSelectDiceBulb();
  void ActiveHighlighter();
  void DeActiveHightlighter();
  // Back to a plain die (white, unlit, not set aside, on no slot); a die reset also hides it.
  void becomePlain();
  void setColor(engine::Color color);

 private:
  void ActiveClickCollider();
  void ActiveSelectDiceBulb();
  // A second tap on a lit die soon after the first sets aside every lit die of the throw.
  bool isDoubleTap(double now) const;

  std::optional<double> lastTapAt_;
};

std::span<const char* const> enumNames(RollDiceController::SlectStatus);

// The die colours a player reads the dice by.
namespace die_colors {
inline constexpr engine::Color plain{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color lit{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color setAside{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace die_colors
