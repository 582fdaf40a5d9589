/*
 * Feeds mouse and finger events to DesktopInput and checks which object receives them: colliders
 * in the world, buttons, pictures and sliders on the canvas. Each test builds a small screen,
 * places objects at known spots and compares their counters after a gesture. World positions are
 * turned into pixels by pixelOf, while canvas widgets are aimed at by pixels worked out from the
 * canvas scale. The tests cover who lies on top, how a press is tied to its release, hovering,
 * dragging, touch and window scaling.
 */
#include <gtest/gtest.h>

#include "backend/sdl/desktop_input.h"
#include "backend/sdl_events.h"
#include "engine/collider.h"
#include "engine/small_screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace desktop {
namespace {

using engine::fixtures::SmallScreen;
using events::clickAt;
using events::moveTo;
using events::pressAt;
using events::releaseAt;

// Counts the pointer releases its object receives.
class ReleaseCounter : public engine::Component {
 public:
  std::string_view typeName() const override { return "ReleaseCounter"; }
  void onPointerUp() override { ++releases; }
  int releases = 0;
};

// The world's origin lies at the middle of the screen. World y grows upwards and pixel y
// downwards, hence the minus.
engine::ScreenPoint pixelOf(engine::Vec2 world) {
  return {SmallScreen::kWidth / 2.0f + world.x * SmallScreen::kPixelsPerUnit,
          SmallScreen::kHeight / 2.0f - world.y * SmallScreen::kPixelsPerUnit};
}

// Refers to an object and a component living in the screen's runtime, so it must not outlive the
// screen.
struct Pieces {
  engine::SceneObject& object;
  ReleaseCounter& counter;
};

// The box is the collider's size before the object's own scale and rotation, which a test may set
// afterwards.
Pieces worldPiece(SmallScreen& screen, const char* name, engine::Vec3 at, engine::Vec2 box) {
  engine::SceneObject& object = screen.runtime.createObject(name);
  object.setPosition(at);
  object.add<engine::Collider2D>(box);
  return {object, object.add<ReleaseCounter>()};
}

// A button counting its clicks and the pointer's comings and goings.
struct CountingButton {
  engine::SceneObject& object;
  int clicks = 0;
  int enters = 0;
  int exits = 0;

  // The handlers capture this, so a CountingButton has to stay where it was built: a copy would
  // leave them counting on the first one.
  CountingButton(SmallScreen& screen, engine::SceneObject& parent, const char* name,
                 engine::Vec2 size, engine::Vec2 at = {})
      : object(screen.uiObject(parent, name, size, at)) {
    auto& button = object.add<engine::Button>();
    button.onClick.push_back([this] { ++clicks; });
    button.onPointerEnter.push_back([this] { ++enters; });
    button.onPointerExit.push_back([this] { ++exits; });
  }
};

// The small screen's canvas is 100 x 200 units at two pixels each; its centre is (100, 200).
constexpr engine::ScreenPoint kCentre{100, 200};
// Fifty units under the centre: outside a 40 by 40 button there, which ends at y = 240, but inside
// a panel 120 units high, which ends at y = 320.
constexpr engine::ScreenPoint kBelowCentre{100, 300};

struct HitCase {
  const char* name;
  float degrees;
  engine::Vec3 scale;
  engine::Vec2 pointer;  // world units
  bool hits;
};

TEST(SdlPointer, HitsCollidersThroughTheirPositionRotationAndScale) {
  const HitCase cases[] = {
      {"inside", 0, {1, 1, 1}, {1.4f, 2.4f}, true},
      {"just outside", 0, {1, 1, 1}, {1.6f, 2.0f}, false},
      {"widened by scale", 0, {2, 1, 1}, {1.9f, 2.0f}, true},
      {"corner turned away", 45, {1, 1, 1}, {1.45f, 2.45f}, false},
      {"tip of a turned box", 45, {1, 1, 1}, {1.0f, 2.68f}, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new screen for each case, so no piece or count is left from the one before.
    SmallScreen screen;
    DesktopInput input(screen.runtime);
    Pieces piece = worldPiece(screen, "Die", {1, 2, 0}, {1, 1});
    piece.object.setLocalRotation({0, 0, c.degrees});
    piece.object.setLocalScale(c.scale);
    clickAt(input, pixelOf(c.pointer));
    EXPECT_EQ(piece.counter.releases, c.hits ? 1 : 0);
  }
}

TEST(SdlPointer, TheTopmostEnabledColliderTakesTheRelease) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  Pieces onTop = worldPiece(screen, "On top", {0, 0, 0}, {2, 2});
  // Made first, so only its sprite order puts it above the pieces that follow at the same place.
  onTop.object.add<engine::SpriteRenderer>().order = 5;
  Pieces later = worldPiece(screen, "Later", {0, 0, 0}, {2, 2});
  Pieces disabled = worldPiece(screen, "Disabled", {0, 0, 0}, {2, 2});
  disabled.object.get<engine::Collider2D>()->setEnabled(false);
  // The highest order of all, which would win the click if a disabled collider still counted.
  disabled.object.add<engine::SpriteRenderer>().order = 9;
  Pieces hidden = worldPiece(screen, "Hidden", {0, 0, 0}, {2, 2});
  hidden.object.setActive(false);

  clickAt(input, pixelOf({0, 0}));
  EXPECT_EQ(onTop.counter.releases, 1);
  EXPECT_EQ(later.counter.releases + disabled.counter.releases + hidden.counter.releases, 0);

  // Without its higher order the first piece no longer wins, and the one made later takes the
  // click.
  onTop.object.get<engine::SpriteRenderer>()->order = 0;
  clickAt(input, pixelOf({0, 0}));
  EXPECT_EQ(later.counter.releases, 1);
}

TEST(SdlPointer, AButtonOverTheWorldTakesTheReleaseTopmostFirst) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  Pieces table = worldPiece(screen, "Table", {0, 0, 0}, {10, 10});
  CountingButton covered(screen, screen.canvas, "Covered", {40, 40});
  // Same place and size as Covered; being made later puts it on top.
  CountingButton roll(screen, screen.canvas, "Roll", {40, 40});

  clickAt(input, kCentre);
  EXPECT_EQ(roll.clicks, 1);
  EXPECT_EQ(covered.clicks, 0);
  EXPECT_EQ(table.counter.releases, 0);
  // A click also makes the button the runtime's selected object.
  EXPECT_EQ(screen.runtime.selected(), &roll.object);

  clickAt(input, kBelowCentre);  // below both buttons
  EXPECT_EQ(table.counter.releases, 1);
}

// A press and its release must land on the same thing: a finger sliding off a button cancels
// the click, and a gesture begun on the interface never reaches the world, nor the other way.
TEST(SdlPointer, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  Pieces table = worldPiece(screen, "Table", {0, 0, 0}, {10, 10});
  CountingButton left(screen, screen.canvas, "Left", {20, 20}, {-30, 0});
  CountingButton right(screen, screen.canvas, "Right", {20, 20}, {30, 0});
  // Thirty units either side of the centre at two pixels each: 100 - 60 = 40 and 100 + 60 = 160.
  constexpr engine::ScreenPoint kLeft{40, 200};
  constexpr engine::ScreenPoint kRight{160, 200};

  pressAt(input, kLeft);
  releaseAt(input, kRight);
  // The second attempt ends over the world instead of over another button; the table must not take
  // that release either.
  pressAt(input, kLeft);
  moveTo(input, kBelowCentre);
  releaseAt(input, kBelowCentre);
  EXPECT_EQ(left.clicks + right.clicks, 0);
  EXPECT_EQ(table.counter.releases, 0);

  // Sliding off does not end the gesture: coming back before the release still clicks.
  pressAt(input, kLeft);
  moveTo(input, kBelowCentre);
  moveTo(input, kLeft);
  releaseAt(input, kLeft);
  EXPECT_EQ(left.clicks, 1);

  // The other way round: a press begun on the table and let go over a button counts for neither.
  pressAt(input, kBelowCentre);
  releaseAt(input, kRight);
  EXPECT_EQ(right.clicks, 0);
  EXPECT_EQ(table.counter.releases, 0);
}

TEST(SdlPointer, PicturesCatchThePointerAndPassItToTheirButton) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  Pieces table = worldPiece(screen, "Table", {0, 0, 0}, {10, 10});
  CountingButton under(screen, screen.canvas, "Under", {40, 40});
  // Covers pixels 40 to 160 across and 80 to 320 down, so it hides the Under button and the part
  // of the table at (100, 300).
  engine::SceneObject& panel = screen.uiObject(screen.canvas, "Panel", {60, 120});
  panel.add<engine::Image>();
  CountingButton close(screen, panel, "Close", {20, 20}, {0, 40});
  // The icon has no button of its own, so a click on it has to go to the parent that has one.
  // Close sits 40 units above the centre, at pixel (100, 120).
  screen.uiObject(close.object, "Icon", {10, 10}).add<engine::Image>();

  clickAt(input, kCentre);     // the panel over the button
  clickAt(input, {100, 300});  // the panel over the table
  EXPECT_EQ(under.clicks, 0);
  EXPECT_EQ(table.counter.releases, 0);
  clickAt(input, {100, 120});  // the close button's icon
  EXPECT_EQ(close.clicks, 1);

  // Once its picture is disabled the panel no longer catches the pointer, although the object
  // stays active.
  panel.get<engine::Image>()->setEnabled(false);
  clickAt(input, kCentre);
  EXPECT_EQ(under.clicks, 1);
}

TEST(SdlPointer, HoveringRunsTheEnterAndExitHandlersOnce) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  CountingButton play(screen, screen.canvas, "Play", {40, 40});
  screen.uiObject(play.object, "Caption", {20, 10});

  moveTo(input, {90, 190});
  moveTo(input, kCentre);  // over its caption: still the button
  // Two moves inside the button count as one entry, since the hovered button did not change.
  EXPECT_EQ(play.enters, 1);
  EXPECT_EQ(play.exits, 0);
  EXPECT_EQ(input.focus().hovered.get(), &play.object);
  moveTo(input, kBelowCentre);
  EXPECT_EQ(play.exits, 1);

  moveTo(input, kCentre);
  // No motion event follows when the pointer leaves the window, so this event has to end the
  // hover.
  input.handle(events::windowLeft());
  EXPECT_EQ(play.enters, 2);
  EXPECT_EQ(play.exits, 2);

  // A dialog opening under a still pointer takes the hover, seen after the frame.
  moveTo(input, kCentre);
  screen.uiObject(screen.canvas, "Dialog", {80, 80}).add<engine::Image>();
  // Opening the dialog sends no event, so the hover can change only when the input looks again
  // after the frame.
  input.afterFrame();
  EXPECT_EQ(play.exits, 3);
  EXPECT_FALSE(input.focus().hovered);
}

TEST(SdlPointer, AHeldButtonLooksPressedOnlyWhileThePointerIsOverIt) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  CountingButton play(screen, screen.canvas, "Play", {40, 40});

  pressAt(input, kCentre);
  EXPECT_EQ(input.focus().pressed.get(), &play.object);
  // The held look goes as soon as the pointer leaves, yet the press is remembered, so it returns
  // with the pointer below.
  moveTo(input, kBelowCentre);
  EXPECT_FALSE(input.focus().pressed);
  moveTo(input, kCentre);
  EXPECT_EQ(input.focus().pressed.get(), &play.object);
  releaseAt(input, kCentre);
  EXPECT_FALSE(input.focus().pressed);
}

TEST(SdlPointer, ASliderFollowsTheDragFromPressToRelease) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  // 80 units wide: from x = 20 to x = 180 pixels.
  auto& slider = screen.uiObject(screen.canvas, "MusicOff", {80, 10}).add<engine::Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  std::vector<float> changes;
  slider.onValueChanged.push_back([&](float value) { changes.push_back(value); });

  // The value is the share of the track: (60 - 20) / 160 = 0.25 of 10 gives 2.5, and x = 140 gives
  // 0.75, or 7.5.
  pressAt(input, {60, 200});
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  moveTo(input, {140, 300});  // off the track, still dragging
  EXPECT_FLOAT_EQ(slider.value(), 7.5f);
  // Beyond the track's right end at 180, so the value stops at the maximum.
  moveTo(input, {199, 300});
  releaseAt(input, {199, 300});
  // The drag ended with the release, so this move to the left end changes nothing.
  moveTo(input, {20, 200});
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);
  EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f}));

  slider.wholeNumbers = true;
  // (67 - 20) / 160 of 10 is about 2.94, which whole numbers turn into 3.
  pressAt(input, {67, 200});
  EXPECT_FLOAT_EQ(slider.value(), 3.0f);
}

TEST(SdlPointer, OneFingerPointsWhereTheWindowsShareOfItsSizeSays) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  CountingButton play(screen, screen.canvas, "Play", {40, 40});
  CountingButton corner(screen, screen.canvas, "Corner", {20, 20}, {-40, 90});

  // Finger positions are shares of the window: half of 200 by 400 is the centre, and (0.1, 0.05)
  // is pixel (20, 20), the middle of the corner button.
  input.handle(events::finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  input.handle(events::finger(SDL_FINGERDOWN, 8, 0.1f, 0.05f));  // a second finger: ignored
  input.handle(events::finger(SDL_FINGERUP, 8, 0.1f, 0.05f));
  input.handle(events::finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  EXPECT_EQ(play.clicks, 1);
  EXPECT_EQ(corner.clicks, 0);
  EXPECT_EQ(play.exits, 1);  // a lifted finger hovers nothing

  SDL_Event copy = events::mouseButton(SDL_MOUSEBUTTONDOWN, kCentre);
  // Marked this way, the copy has to be ignored, or one touch would click twice.
  copy.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a touch
  input.handle(copy);
  copy.type = SDL_MOUSEBUTTONUP;
  input.handle(copy);
  EXPECT_EQ(play.clicks, 1);
}

TEST(SdlPointer, WindowPointsScaleToTheDrawingsPixels) {
  SmallScreen screen;
  DesktopInput input(screen.runtime);
  CountingButton corner(screen, screen.canvas, "Corner", {20, 20}, {-40, 90});
  // Half the drawing's size each way, so each window point counts for two pixels.
  input.setWindowSize(SmallScreen::kWidth / 2, SmallScreen::kHeight / 2);
  clickAt(input, {5, 5});  // (10, 10) in pixels
  EXPECT_EQ(corner.clicks, 1);
}

}  // namespace
}  // namespace desktop
