/*
 * Moves one die through a throw and its taps: it flies out of the cup, becomes tappable on
 * landing, and is then set aside or released. Taps enter at onPointerUp, which filters them and
 * passes them to the toggle or to the manager's take-all. The toggle works with GameManager, which
 * places the die on the board row and keeps the list of free dice. The highlight flag links the
 * two: only a lit die leaves that list when set aside and rejoins it when released. GM_INSTANCE
 * must be filled before the first tap.
 */
#include "game/match/roll_dice_controller.h"

#include <array>

#include "engine/collider.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/tweens.h"
#include "game/match/game_manager.h"
#include "menus/ui_controller.h"

namespace {

constexpr std::array<const char*, 2> kSlectStatusNames{"UnSelected", "Selected"};

// A die leaves the cup tilted and straightens while it flies to its spot.
constexpr engine::Vec3 kThrowTilt{0.0f, 0.0f, 45.0f};
constexpr float kStraightenSpeed = 270.0f;  // degrees per second
constexpr float kFlightSpeed = 25.0f;       // units per second
// A second tap on a lit die this soon after the first, in a later frame, is a double tap.
constexpr double kDoubleTapSeconds = 0.35;

}  // namespace

std::span<const char* const> enumNames(RollDiceController::SlectStatus) {
  return kSlectStatusNames;
}

// The flight's tween names ActiveClickCollider as text, so that string and the name registered
// here must stay the same.
void RollDiceController::describe(engine::Members& members) {
  members.field(MEMBER(boarActiveDiceRef))
      .field(MEMBER(DiceNumber))
      .field(MEMBER(slectStatus))
      .field(MEMBER(IsRightDiceSelectedHightlight))
      .operation("RollDiceClick_MouseUpFun", this, &RollDiceController::RollDiceClick_MouseUpFun)
      .operation("ActiveClickCollider", this, &RollDiceController::ActiveClickCollider)
      .operation("DeActiveSelectDiceBulb", this, &RollDiceController::DeActiveSelectDiceBulb)
      .operation("ActiveHighlighter", this, &RollDiceController::ActiveHighlighter)
      .operation("DeActiveHightlighter", this, &RollDiceController::DeActiveHightlighter);
}

void RollDiceController::start() { slectStatus = SlectStatus::UnSelected; }

// Taps during the free-roll banner, a pending analysis or a farkle are dropped silently; in the
// computer's turn they bring up its notice. None of these is remembered as a first tap.
void RollDiceController::onPointerUp() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (match->FreelRollDiceObj->activeSelf() || match->awaitsRollAnalysis() ||
      match->showsFarkleThrow()) {
    return;
  }
  if (match->ISFoundCurrent_AITurn()) {
    match->ShowCurrrentAITurnPopUpText();
    return;
  }
  const double now = runtime().clock().now();
  if (isDoubleTap(now)) {
    // Forgetting the first tap makes a third quick one count as single. Taps at 10.0, 10.2 and
    // 10.3 seconds give a toggle, a take-all and another toggle.
    lastTapAt_.reset();
    match->takeAllLitDice();
    return;
  }
  lastTapAt_ = now;
  RollDiceClick_MouseUpFun();
}

// Two taps in one frame are two taps: no finger taps twice that fast.
bool RollDiceController::isDoubleTap(double now) const {
  // An unlit die never double-taps, so quick taps on it simply toggle it twice.
  return IsRightDiceSelectedHightlight && lastTapAt_ && now > *lastTapAt_ &&
         now - *lastTapAt_ <= kDoubleTapSeconds;
}

// Releasing is left to the manager, and the status is not changed here. Setting aside starts with
// the bulb, which takes a lit die off the free list, then places it on the board. Take-all calls
// this for unselected dice only, so it never releases one.
void RollDiceController::RollDiceClick_MouseUpFun() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  match->uI_ControllerScript->DiceclickclipClickFun();
  if (slectStatus == SlectStatus::Selected) {
    match->GetDeActiveClickDice(&object(), true);
    return;
  }
  ActiveSelectDiceBulb();
  match->GetActiveBoardLevel_StarightDice_OnClickAfterRollDice(&object(), DiceNumber);
  slectStatus = SlectStatus::Selected;
}

// Both tweens start together. The 45 degree tilt is gone after 45 / 270, about 0.17 seconds,
// whatever the distance, while a flight of 10 units takes 0.4 seconds. The collider is enabled
// when the flight ends, not when the die is upright.
void RollDiceController::MoveDiceAfterRoll_InCup(engine::Vec3 NextPlacePos) {
  object().setLocalRotation(kThrowTilt);
  engine::Tweens& tweens = runtime().tweens();
  tweens.start(object(), {engine::TweenProperty::LocalRotation,
                          engine::Vec3{},
                          engine::Timing::speed(kStraightenSpeed),
                          engine::Ease::Linear,
                          nullptr,
                          {}});
  tweens.start(object(), {engine::TweenProperty::LocalPosition, NextPlacePos,
                          engine::Timing::speed(kFlightSpeed), engine::Ease::Linear, this,
                          "ActiveClickCollider"});
}

void RollDiceController::ActiveClickCollider() {
  object().get<engine::Collider2D>()->setEnabled(true);
}

void RollDiceController::ActiveSelectDiceBulb() {
  setColor(die_colors::setAside);
  boarActiveDiceRef = nullptr;
  // A die that is not lit changes colour but stays in the free list.
  if (IsRightDiceSelectedHightlight)
    GameManager::GM_INSTANCE->RemoveSelectedDiceFromlist(&object());
}

// Gives back the colour the die had before it was set aside. The manager skips a die already in
// its list, so releasing twice adds no duplicate.
void RollDiceController::DeActiveSelectDiceBulb() {
  setColor(IsRightDiceSelectedHightlight ? die_colors::lit : die_colors::plain);
  boarActiveDiceRef = nullptr;
  slectStatus = SlectStatus::UnSelected;
  if (IsRightDiceSelectedHightlight) GameManager::GM_INSTANCE->AddDeSelectedDiceFromlist(&object());
}

// A set-aside die keeps its own colour. This changes the colour alone, not the highlight flag that
// the taps read.
void RollDiceController::ActiveHighlighter() {
  if (slectStatus == SlectStatus::Selected) return;
  setColor(die_colors::lit);
}

void RollDiceController::DeActiveHightlighter() { setColor(die_colors::plain); }

// Sets the fields directly instead of calling DeActiveSelectDiceBulb, so the free list is not
// touched; moveOnToTheNextRow calls this while looping over that very list.
void RollDiceController::becomePlain() {
  setColor(die_colors::plain);
  IsRightDiceSelectedHightlight = false;
  slectStatus = SlectStatus::UnSelected;
  boarActiveDiceRef = nullptr;
}

void RollDiceController::setColor(engine::Color color) {
  object().get<engine::SpriteRenderer>()->color = color;
}
