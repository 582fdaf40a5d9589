#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
const ScreenRect kScreen{0, 0, kWidth, kHeight};

// Paints whole pixels the way a renderer does: a pixel belongs to a shape when its centre lies
// inside it; a clip cuts its fields toward zero, and a frame begun inside a clip fills only the
// clip. Colours are kept as the call that painted them, so a pixel painted by the wrong call, or
// left from the last frame, shows.
class GridPainter : public Painter {
 public:
  std::vector<std::string> shown = std::vector<std::string>(kWidth * kHeight);

  void beginFrame(Color background) override {
    paint(kScreen, 0, "background " + std::to_string(background.r));
  }
  void endFrame() override {}
  void drawPicture(const Picture& picture, Color tint, const ScreenRect& box, float degrees,
                   Mirror) override {
    paint(box, degrees, (picture ? picture->name : "fill") + " " + std::to_string(tint.r));
  }
  void fillDisc(const ScreenRect& box, Color color) override {
    paint(box, 0, "disc " + std::to_string(color.r));
  }
  TextExtent measureText(std::string_view text, bool, int pixels) override {
    return {float(text.size() * pixels), float(pixels)};
  }
  float lineHeight(bool, int pixels) override { return float(pixels); }
  void drawText(std::string_view text, bool, int, Color, const ScreenRect& box) override {
    paint(box, 0, std::string(text));
  }
  void clipTo(const ScreenRect& rect) override {
    clip_ = {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width),
             std::trunc(rect.height)};
  }
  void clearClip() override { clip_ = kScreen; }

 private:
  void paint(const ScreenRect& box, float degrees, const std::string& look) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    ScreenPoint centre = box.centre();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        ScreenPoint at{float(x) + 0.5f, float(y) + 0.5f};
        if (!clip_.contains(at) || at.x == clip_.x + clip_.width ||
            at.y == clip_.y + clip_.height) {
          continue;
        }
        // Back through the turn, into the box's own frame.
        float dx = at.x - centre.x;
        float dy = at.y - centre.y;
        ScreenPoint local{centre.x + dx * std::cos(radians) + dy * std::sin(radians),
                          centre.y - dx * std::sin(radians) + dy * std::cos(radians)};
        if (box.contains(local)) shown[std::size_t(y * kWidth + x)] = look;
      }
    }
  }

  ScreenRect clip_ = kScreen;
};

DrawList recorded(const std::function<void(Painter&)>& draw) {
  GridPainter measurer;
  DrawRecorder recorder(measurer);
  recorder.beginFrame({0.1f, 0.5f, 0.1f, 1});
  draw(recorder);
  recorder.endFrame();
  return recorder.take();
}

std::vector<std::string> drawnWhole(const DrawList& list) {
  GridPainter painter;
  replay(list, painter, kScreen);
  return painter.shown;
}

const Picture kFelt =
    std::make_shared<const PictureData>("felt", 1, 1, std::vector<std::uint32_t>{0xFFFFFFFFU});
const Picture kMarker =
    std::make_shared<const PictureData>("marker", 1, 1, std::vector<std::uint32_t>{0xFF00FFU});

// A table in the background, a marker and a score over it, and a clipped name field.
void table(Painter& painter, const ScreenRect& marker, float markerDegrees = 0,
           const std::string& score = "300") {
  painter.drawPicture(kFelt, colors::white, {0, 0, kWidth, kHeight});
  painter.drawPicture(kMarker, colors::white, marker, markerDegrees);
  painter.drawText(score, false, 8, colors::white, {40, 4, 16, 8});
  painter.clipTo({4.5f, 30, 20, 10});
  painter.drawText("Player 1", false, 8, colors::white, {2, 30, 30, 8});
  painter.clearClip();
}

const ScreenRect kMarkerBox{10, 10, 8, 8};

struct Change {
  const char* what;
  std::function<void(Painter&)> next;
  bool everywhere;  // whether the whole screen must be drawn again
};

// What the frame drawn only where it changed shows must be what the whole frame shows, and a
// small change must be drawn small.
TEST(DrawList, AFrameDrawnOnlyWhereItChangedShowsWhatTheWholeFrameShows) {
  const DrawList before = recorded([](Painter& p) { table(p, kMarkerBox); });
  const std::vector<Change> changes = {
      {"the marker grows",
       [](Painter& p) {
         table(p, {9.3f, 9.3f, 9.4f, 9.4f});
       },
       false},
      {"the marker moves far",
       [](Painter& p) {
         table(p, {40, 30, 8, 8});
       },
       false},
      {"the marker turns", [](Painter& p) { table(p, kMarkerBox, 45); }, false},
      {"the score changes", [](Painter& p) { table(p, kMarkerBox, 0, "350"); }, false},
      {"a die appears",
       [](Painter& p) {
         table(p, kMarkerBox);
         p.fillDisc({30, 20, 6, 6}, colors::white);
       },
       true},
      {"the name field's clip moves",
       [](Painter& p) {
         p.drawPicture(kFelt, colors::white, {0, 0, kWidth, kHeight});
         p.drawPicture(kMarker, colors::white, kMarkerBox);
         p.drawText("300", false, 8, colors::white, {40, 4, 16, 8});
         p.clipTo({6.5f, 30, 20, 10});
         p.drawText("Player 1", false, 8, colors::white, {2, 30, 30, 8});
         p.clearClip();
       },
       true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const DrawList after = recorded(change.next);
    std::optional<ScreenRect> area = changedArea(&before, after, kScreen);
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->width == kWidth && area->height == kHeight, change.everywhere);
    GridPainter kept;
    replay(before, kept, kScreen);
    replay(after, kept, *area);
    EXPECT_EQ(kept.shown, drawnWhole(after));
  }
}

TEST(DrawList, NothingIsDrawnAgainUnlessSomethingChangedAndAllOfAFirstFrameIs) {
  const DrawList frame = recorded([](Painter& p) { table(p, kMarkerBox); });
  EXPECT_FALSE(changedArea(&frame, recorded([](Painter& p) { table(p, kMarkerBox); }), kScreen));
  std::optional<ScreenRect> first = changedArea(nullptr, frame, kScreen);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->width, kWidth);
  EXPECT_EQ(first->height, kHeight);
  DrawList darker = frame;
  darker.background = colors::black;
  std::optional<ScreenRect> background = changedArea(&frame, darker, kScreen);
  ASSERT_TRUE(background.has_value());
  EXPECT_EQ(background->width, kWidth);
}

}  // namespace
}  // namespace engine
