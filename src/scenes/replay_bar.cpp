/*
 * Builds a replay's control strip and repaints it from a given state. build lays the controls out
 * with Row, hands each one an action of the caller, and keeps weak references to the widgets that
 * change later; show writes captions, colours and enabled flags through them. A press changes
 * nothing in the bar itself: it only runs the action, and the look follows once the caller passes
 * the new state to show.
 */
#include "scenes/replay_bar.h"

#include <fmt/format.h>

#include "art/hud_pictures.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "scenes/button_tints.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace ui;
using engine::Color;

constexpr Vec2 kBarSize{1080.0f, 180.0f};
constexpr Place kStatus{kTop, kCentre, {0.0f, -44.0f}, {1000.0f, 50.0f}};
constexpr float kStatusFont = 30.0f;
// The controls' row, its middle this far under the strip's top edge.
constexpr float kRowDown = 122.0f;
constexpr float kButtonHeight = 84.0f;
constexpr float kButtonFont = 36.0f;
constexpr float kPlayWidth = 180.0f;
constexpr float kSpeedWidth = 110.0f;
constexpr float kNextTurnWidth = 260.0f;
constexpr float kLeaveWidth = 180.0f;
constexpr float kGap = 12.0f;

// Dark enough that the match's own buttons under the strip do not show through.
constexpr Color kStripDark{0.02f, 0.08f, 0.05f, 1.0f};
constexpr Color kSpeedChosen{0.85f, 0.65f, 0.1f, 1.0f};
constexpr Color kSpeedOffered{0.16f, 0.24f, 0.2f, 1.0f};

constexpr const char* kPause = "PAUSE";
constexpr const char* kPlay = "PLAY";

std::string speedName(int speed) { return fmt::format("{}\u00d7", speed); }

// Lays the row out from the left: each control takes its width and a gap after it.
class Row {
 public:
  // x_ is the left edge of the next control, measured from the strip's middle: a row 1010 wide
  // starts at -505, so a first control of 180 is centred at -415 and the second starts at -313.
  explicit Row(float width) : x_(-width / 2) {}
  Place next(float width) {
    const Place place = centreAt(kTop, {x_ + width / 2, -kRowDown}, {width, kButtonHeight});
    x_ += width + kGap;
    return place;
  }

 private:
  float x_;
};

float rowWidth() {
  const float speeds = kSpeedWidth * static_cast<float>(std::size(kReplaySpeeds));
  // One gap fewer than there are controls: three speeds and three other buttons have five gaps. In
  // all 180 + 330 + 260 + 180 + 60 = 1010, which fits the strip's 1080; a further speed would add
  // 122 and overrun it.
  const float gaps = kGap * static_cast<float>(std::size(kReplaySpeeds) + 2);
  return kPlayWidth + speeds + kNextTurnWidth + kLeaveWidth + gaps;
}

SceneObject& control(SceneObject& parent, std::string name, Place place, engine::Picture picture,
                     std::string caption, std::function<void()> onClick) {
  SceneObject& object = stillButton(parent, std::move(name), place, std::move(picture),
                                    std::move(caption), std::move(onClick));
  // Relies on the caption being the button's first child, as build does when it fetches the play
  // caption.
  object.child(0)->get<engine::TextLabel>()->fontSize = kButtonFont;
  return object;
}

SceneObject& tinted(SceneObject& parent, std::string name, Place place, Color color,
                    std::string caption, std::function<void()> onClick) {
  SceneObject& object = control(parent, std::move(name), place, art::hudPictures().plainButton,
                                std::move(caption), std::move(onClick));
  object.get<engine::Image>()->color = color;
  return object;
}

}  // namespace

ReplayBar ReplayBar::build(engine::Runtime& runtime, const ReplayBarActions& actions) {
  SceneObject& canvas = canvasFor(runtime, "ReplayBar");
  SceneObject& pane = filling(canvas, "ReplayPane");
  addImage(pane, {}).color = engine::colors::clear;
  SceneObject& strip =
      uiObject(pane, "ReplayStrip", centreAt(kTop, {0.0f, -kBarSize.y / 2}, kBarSize));
  addImage(strip, art::hudPictures().plainButton).color = kStripDark;
  ReplayBar bar;
  bar.status_ = &label(strip, "ReplayStatus", kStatus, "", kStatusFont);
  // Each call of next moves the row on, so the controls must be created in their order from left
  // to right.
  Row row(rowWidth());
  SceneObject& play = tinted(strip, "ReplayPlayOrPause", row.next(kPlayWidth), kButtonGreen, kPause,
                             actions.playOrPause);
  bar.playButton_ = play.get<engine::Button>();
  bar.playCaption_ = play.child(0)->get<engine::TextLabel>();
  for (std::size_t i = 0; i < std::size(kReplaySpeeds); ++i) {
    const int speed = kReplaySpeeds[i];
    // The handler holds copies of the speed and the action, because it runs long after the loop
    // and possibly after `actions` is gone.
    SceneObject& choice =
        tinted(strip, fmt::format("ReplaySpeed:{}", speed), row.next(kSpeedWidth), kSpeedOffered,
               speedName(speed), [speed, choose = actions.speed] { choose(speed); });
    // Same index as in kReplaySpeeds; show pairs the two by it.
    bar.speedImages_[i] = choice.get<engine::Image>();
  }
  bar.nextTurnButton_ = tinted(strip, "ReplayNextTurn", row.next(kNextTurnWidth), kButtonTeal,
                               "NEXT TURN", actions.nextTurn)
                            .get<engine::Button>();
  // No reference is kept, so show never disables this button and the player can still leave an
  // ended replay.
  control(strip, "ReplayLeave", row.next(kLeaveWidth), art::hudPictures().button, "LEAVE",
          actions.leave);
  return bar;
}

// Widgets that no longer exist are skipped one by one, so a late call does no harm.
void ReplayBar::show(const ReplayBarState& state) const {
  if (engine::TextLabel* caption = playCaption_.get()) {
    // The caption names what a press would do, not the present state.
    caption->text = state.paused || state.ended ? kPlay : kPause;
  }
  for (engine::Button* button : {playButton_.get(), nextTurnButton_.get()}) {
    if (button != nullptr) button->interactable = !state.ended;
  }
  for (std::size_t i = 0; i < speedImages_.size(); ++i) {
    if (engine::Image* image = speedImages_[i].get()) {
      // A speed outside kReplaySpeeds leaves no button highlighted.
      image->color = kReplaySpeeds[i] == state.speed ? kSpeedChosen : kSpeedOffered;
    }
  }
  if (engine::TextLabel* status = status_.get()) status->text = state.status;
}

}  // namespace scenes
