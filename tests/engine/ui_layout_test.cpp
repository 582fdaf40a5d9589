/*
 * Checks where layoutUi puts UI objects on a screen of 200 by 400 pixels, in which one canvas unit
 * is two pixels. Each test builds a small scene under a canvas, runs layoutUi over the runtime and
 * finds its objects in the returned list by address. Canvas positions count y upwards and the
 * resulting rectangles count it downwards, so the expected values are flipped. The list is a
 * snapshot: after a change to the scene the tests lay it out again.
 */
#include "engine/render/ui_layout.h"

#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/small_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using fixtures::SmallScreen;

// The answer points into the given list and must not outlive it; a list made by layoutUi within a
// call lasts until the end of that statement. Null means the object was not laid out, as for an
// inactive one.
const UiElement* elementOf(const std::vector<UiElement>& elements, const SceneObject& o) {
  for (const UiElement& element : elements) {
    if (element.object == &o) return &element;
  }
  return nullptr;
}

void expectRect(const ScreenRect& actual, const ScreenRect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct PlacementCase {
  const char* name;
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 pivot;
  Vec2 position;
  Vec2 size;
  ScreenRect expected;  // pixels; one canvas unit is two, canvas y up, screen y down
};

// For bottom left, position (5, 5) and height 10 put the top edge 15 units above the screen's
// foot, thus 400 - 30 = 370 pixels down. Where the anchors are apart, size is added to the span
// between them: the canvas is 100 units wide, so -20 leaves 80 units, or 160 pixels.
TEST(UiLayout, PlacesRectanglesByAnchorsPivotPositionAndSize) {
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20, 10}, {80, 190, 40, 20}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {10, 370, 20, 20}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 10}, {170, 10, 20, 20}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}, {20, 20, 160, 360}},
      {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 30}, {0, 0, 200, 60}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    SmallScreen screen;
    SceneObject& box = screen.uiObject(screen.canvas, "Box", c.size, c.position);
    auto* rect = box.get<LayoutRect>();
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    std::vector<UiElement> elements = layoutUi(screen.runtime);
    ASSERT_NE(elementOf(elements, box), nullptr);
    expectRect(elementOf(elements, box)->rect, c.expected);
  }
}

TEST(UiLayout, ChildrenSitInTheirParentScaledAboutItsPivot) {
  SmallScreen screen;
  SceneObject& panel = screen.uiObject(screen.canvas, "Panel", {40, 40});
  panel.setLocalScale({0.5f, 0.5f, 1.0f});
  SceneObject& corner = screen.uiObject(panel, "Corner", {10, 10});
  auto* rect = corner.get<LayoutRect>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  SceneObject& filler = panel.addChild("Filler");  // no layout rectangle of its own

  std::vector<UiElement> elements = layoutUi(screen.runtime);
  // The panel's 40 units are 80 pixels, halved about its central pivot to 40, so it ends at 220
  // down the screen. The corner's 10 units come to 10 pixels and sit on that edge: 220 - 10 = 210.
  // The filler takes over its parent's rectangle.
  expectRect(elementOf(elements, panel)->rect, {80, 180, 40, 40});
  expectRect(elementOf(elements, corner)->rect, {80, 210, 10, 10});
  expectRect(elementOf(elements, filler)->rect, {80, 180, 40, 40});
  // The panel's scale reaches the child separately from the canvas's pixels per unit, which stay
  // at 2.
  EXPECT_EQ(elementOf(elements, corner)->scale, (Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(elementOf(elements, corner)->canvasPixels, 2.0f);
  expectRect(elementOf(elements, screen.canvas)->rect, {0, 0, 200, 400});
}

// The game slides panels and scrolls columns with the local position, y up, in the parent's units.
TEST(UiLayout, TheLocalPositionMovesAnObjectOnFromItsLayout) {
  SmallScreen screen;
  SceneObject& column = screen.uiObject(screen.canvas, "P1Column", {40, 40});
  column.setLocalPosition({10, 20, 0});
  SceneObject& panel = screen.uiObject(screen.canvas, "Panel", {40, 40});
  panel.setLocalScale({0.5f, 0.5f, 1.0f});
  SceneObject& field = screen.uiObject(panel, "Field", {10, 10});
  field.setLocalPosition({20, 0, 0});
  SceneObject& filler = column.addChild("Filler");  // no layout rectangle of its own
  filler.setLocalPosition({0, -5, 0});

  std::vector<UiElement> elements = layoutUi(screen.runtime);
  // Centred, the column would be at (60, 160); 10 units right and 20 up add 20 pixels to x and
  // take 40 from y.
  expectRect(elementOf(elements, column)->rect, {60 + 20, 160 - 40, 80, 80});
  expectRect(elementOf(elements, field)->rect, {95 + 20, 195, 10, 10});  // half the pixels
  expectRect(elementOf(elements, filler)->rect, {80, 120 + 10, 80, 80});
}

TEST(UiLayout, ListsActiveObjectsCanvasBySortOrderAndDimsUnpressableButtons) {
  SmallScreen screen;
  screen.canvas.get<Canvas>()->sortOrder = 1;
  SceneObject& first = screen.uiObject(screen.canvas, "First", {10, 10});
  SceneObject& hidden = screen.uiObject(screen.canvas, "Hidden", {10, 10});
  hidden.setActive(false);
  SceneObject& greyed = screen.uiObject(screen.canvas, "Greyed", {10, 10});
  greyed.add<Button>().interactable = false;
  SceneObject& caption = screen.uiObject(greyed, "Caption", {10, 10});
  SceneObject& held = screen.uiObject(screen.canvas, "Held", {10, 10});
  held.add<Button>().heldBack = true;
  SceneObject& below = screen.runtime.createObject("Below");
  below.add<Canvas>();

  std::vector<UiElement> elements = layoutUi(screen.runtime);
  std::vector<const SceneObject*> order;
  for (const UiElement& element : elements) order.push_back(element.object);
  // The canvas created last comes first, as the main one was raised to sortOrder 1. The inactive
  // object is left out, and a child follows its parent directly.
  std::vector<const SceneObject*> expected{&below,  &screen.canvas, &first,
                                           &greyed, &caption,       &held};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(elementOf(elements, first)->dimmed);
  // Either flag dims a button by itself, and the caption, with no button of its own, is dimmed
  // through its parent.
  EXPECT_TRUE(elementOf(elements, greyed)->dimmed);
  EXPECT_TRUE(elementOf(elements, caption)->dimmed);
  EXPECT_TRUE(elementOf(elements, held)->dimmed);
}

// A picture pinned to a world object stands where the camera shows it, grows and shrinks with it,
// goes with it, and, made to let presses through, keeps no press from what lies under it.
TEST(UiLayout, APinnedPictureFollowsItsWorldObject) {
  SmallScreen screen;
  SceneObject& hand = screen.runtime.createObject("Hand");
  hand.setPosition({1.0f, 2.0f, 0.0f});
  SceneObject& glove = screen.uiObject(screen.canvas, "Glove", {10, 10}, {-40, 60});
  glove.get<LayoutRect>()->pinnedTo = &hand;
  glove.add<Image>().catchesPresses = false;

  // (1, 2) is 40 and 80 pixels right of and above the middle of the 200 x 400 screen.
  expectRect(elementOf(layoutUi(screen.runtime), glove)->rect, {130, 110, 20, 20});
  EXPECT_FALSE(uiTargetAt(screen.runtime, {140, 120}).overUi);
  hand.setLocalScale({0.5f, 0.5f, 1.0f});
  // Half of 20 pixels is 10, still centred on (140, 120). The glove's own position of (-40, 60)
  // plays no part while it is pinned.
  expectRect(elementOf(layoutUi(screen.runtime), glove)->rect, {135, 115, 10, 10});
  hand.setActive(false);
  EXPECT_EQ(elementOf(layoutUi(screen.runtime), glove), nullptr);
}

}  // namespace
}  // namespace engine
