#include "engine/render/frame_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/frame_description.h"
#include "engine/render/painter.h"
#include "engine/small_screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_overlay.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

using fixtures::SmallScreen;
using fixtures::solidPicture;

// Writes down what it is asked to draw. Its face is as wide as half its size per character and
// as tall as its size, lines following each other without a gap.
class RecordingPainter : public Painter {
 public:
  enum class Kind { Begin, Picture, Disc, Text, Clip, ClearClip, End };
  struct Call {
    Kind kind = Kind::Begin;
    Color color;
    ScreenRect box;
    std::string text;
    int pixels = 0;
    float degrees = 0;
    Mirror mirror = Mirror::None;
  };

  void beginFrame(Color background) override { add(Kind::Begin, background); }
  void endFrame() override { add(Kind::End); }
  void drawPicture(const Picture& picture, Color tint, const ScreenRect& box, float degrees,
                   Mirror mirror) override {
    Call& call = add(Kind::Picture, tint, box);
    call.text = picture ? picture->name : "";
    call.degrees = degrees;
    call.mirror = mirror;
  }
  void fillDisc(const ScreenRect& box, Color color) override { add(Kind::Disc, color, box); }
  TextExtent measureText(std::string_view text, bool, int pixels) override {
    return {float(text.size()) * float(pixels) / 2, float(pixels)};
  }
  float lineHeight(bool, int pixels) override { return float(pixels); }
  void drawText(std::string_view text, bool, int pixels, Color color,
                const ScreenRect& box) override {
    Call& call = add(Kind::Text, color, box);
    call.text = text;
    call.pixels = pixels;
  }
  void clipTo(const ScreenRect& rect) override { add(Kind::Clip, {}, rect); }
  void clearClip() override { add(Kind::ClearClip); }

  Call& add(Kind kind, Color color = {}, ScreenRect box = {}) {
    Call call;
    call.kind = kind;
    call.color = color;
    call.box = box;
    calls.push_back(std::move(call));
    return calls.back();
  }

  std::vector<Call> of(Kind kind) const {
    std::vector<Call> found;
    for (const Call& call : calls) {
      if (call.kind == kind) found.push_back(call);
    }
    return found;
  }

  std::vector<Call> calls;
};

using Kind = RecordingPainter::Kind;

void expectBox(const ScreenRect& actual, const ScreenRect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

class BannerOverlay : public ScreenOverlay {
 public:
  std::string_view typeName() const override { return "BannerOverlay"; }
  OverlayContent content() const override {
    OverlayContent shown;
    shown.banner = true;
    shown.bannerHeightShare = 0.1f;
    shown.bannerText = "BANNER";
    return shown;
  }
  void closeFullScreen() override {}
  void tapBanner() override {}
};

struct Drawing : SmallScreen {
  RecordingPainter painter;
  UiFocus focus;

  void draw() {
    FrameDrawing drawing(painter);
    drawing.showFocus(&focus);
    drawing.draw(runtime);
  }

  // 50 x 20 canvas units in the middle: (50, 180) to (150, 220) in pixels.
  SceneObject& box(SceneObject& parent, std::string name) {
    return uiObject(parent, std::move(name), {50, 20});
  }
};

// The world through the camera (40 pixels to the unit, the origin in the middle), turned and
// mirrored as its object is; the interface over it, and the overlay over everything.
TEST(FrameDrawing, DrawsTheWorldThenTheInterfaceThenTheOverlay) {
  Drawing scene;
  SceneObject& die = scene.runtime.createObject("Die");
  die.setLocalPosition({1, 0, 0});
  die.setLocalScale({-2, 1, 1});
  die.setLocalRotation({0, 0, 30});
  auto& sprite = die.add<SpriteRenderer>();
  sprite.picture = solidPicture(0xFF0000FFU);
  sprite.size = {1, 1};
  scene.box(scene.canvas, "Panel").add<Image>().color = {0, 1, 0, 1};
  scene.runtime.createObject("Adverts").add<BannerOverlay>().look.banner = {0, 0, 1, 1};

  scene.draw();
  const auto& calls = scene.painter.calls;
  ASSERT_EQ(calls.size(), 6U);
  EXPECT_EQ(calls[0].kind, Kind::Begin);
  EXPECT_EQ(calls[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(calls[1].text, "solid");
  expectBox(calls[1].box, {140 - 40, 200 - 20, 80, 40});
  EXPECT_FLOAT_EQ(calls[1].degrees, -30);
  EXPECT_EQ(calls[1].mirror, Mirror::Horizontal);
  EXPECT_EQ(calls[2].color, (Color{0, 1, 0, 1}));
  expectBox(calls[2].box, {50, 180, 100, 40});
  EXPECT_EQ(calls[3].color, (Color{0, 0, 1, 1}));
  expectBox(calls[3].box, {0, 360, 200, 40});
  EXPECT_EQ(calls[4].text, "BANNER");
  EXPECT_EQ(calls[5].kind, Kind::End);
}

// A colour the game gives a sprite draws in the tint the scene chose for it on that sprite; any
// other colour draws as given.
TEST(FrameDrawing, SpritesDrawTheColoursTheGameGivesAsTheSceneShowsThem) {
  constexpr Color kGiven{0, 1, 0, 1};
  constexpr Color kShown{0.6f, 1, 0.4f, 1};
  constexpr Color kOther{0.5f, 0.5f, 0.5f, 1};
  Drawing scene;
  auto& sprite = scene.runtime.createObject("Die").add<SpriteRenderer>();
  sprite.picture = solidPicture(0xFFFFFFFFU);
  sprite.shownColors = {{kGiven, kShown}};
  for (auto [given, drawn] : {std::pair{kGiven, kShown}, {kOther, kOther}}) {
    sprite.color = given;
    scene.painter.calls.clear();
    scene.draw();
    ASSERT_GE(scene.painter.calls.size(), 2U);
    EXPECT_EQ(scene.painter.calls[1].color, drawn);
  }
}

TEST(FrameDrawing, LabelsStackTheirLinesAlignShrinkAndDim) {
  Drawing scene;
  auto& right = scene.box(scene.canvas, "Right").add<TextLabel>();
  right.text = "AB\nC";
  right.fontSize = 10;  // 20 pixels
  right.align = TextAlign::Right;
  SceneObject& greyed = scene.box(scene.canvas, "Greyed");
  greyed.add<Button>().interactable = false;
  auto& dimmed = scene.box(greyed, "Caption").add<TextLabel>();
  dimmed.text = "D";
  dimmed.color = {1, 1, 1, 1};
  auto& fitted = scene.box(scene.canvas, "Fitted").add<TextLabel>();
  fitted.text = std::string(15, 'W');  // 150 pixels wide at its size
  fitted.fontSize = 10;
  fitted.shrinkToFit = true;

  scene.draw();
  std::vector<RecordingPainter::Call> texts = scene.painter.of(Kind::Text);
  ASSERT_EQ(texts.size(), 4U);
  expectBox(texts[0].box, {130, 180, 20, 20});
  expectBox(texts[1].box, {140, 200, 10, 20});
  EXPECT_EQ(texts[2].color, (Color{0.78f, 0.78f, 0.78f, 0.5f}));
  EXPECT_LT(texts[3].pixels, 20);
  EXPECT_LE(texts[3].box.width, 100);
}

// A shown name shrinks no further than it stays readable, 0.7 of its size, and is cut there with
// an ellipsis, blanks before the cut dropped. The painter measures half the size a byte and the
// ellipsis takes three: a 100-pixel box holds 4 letters and the ellipsis at 28 pixels.
TEST(FrameDrawing, ANameTooLongToReadIsCutWithAnEllipsis) {
  struct Case {
    const char* text;
    bool cut;
    const char* drawn;
    int pixels;
  };
  const Case cases[] = {
      {"ABC", true, "ABC", 40},                 // fits as it is
      {"ABCDEF", true, "ABCDEF", 33},           // shrinks, still readable
      {"ABCDEFGHIJ", false, "ABCDEFGHIJ", 20},  // typed text shrinks further, never cut
      {"ABCDEFGHIJ", true, "ABCD\u2026", 28},   // cut at the readable size
      {"ABC DEFGHIJ", true, "ABC\u2026", 28},   // the blank before the cut goes too
      {"\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9", true, "\u00C9\u00C9\u2026",
       28},  // never half a letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Drawing scene;
    auto& name = scene.box(scene.canvas, "Name").add<TextLabel>();
    name.text = c.text;
    name.fontSize = 20;  // 40 pixels
    name.shrinkToFit = true;
    name.cutWhenUnreadable = c.cut;
    scene.draw();
    std::vector<RecordingPainter::Call> texts = scene.painter.of(Kind::Text);
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_EQ(texts[0].text, c.drawn);
    EXPECT_EQ(texts[0].pixels, c.pixels);
    EXPECT_LE(texts[0].box.width, 100);
  }
}

// A font's widths grow a little faster than its size: here two pixels a byte on top of half the
// size. "ABCDEF" fitted into 100 pixels comes out at 30 pixels, 102 wide; a size smaller holds it
// whole, still readable, so it is not cut.
class HintedPainter : public RecordingPainter {
 public:
  TextExtent measureText(std::string_view text, bool, int pixels) override {
    return {float(text.size()) * (float(pixels) / 2 + 2), float(pixels)};
  }
};

TEST(FrameDrawing, ANameAPixelTooWideAtItsFittedSizeIsSetSmallerNotCut) {
  Drawing scene;
  auto& name = scene.box(scene.canvas, "Name").add<TextLabel>();
  name.text = "ABCDEF";
  name.fontSize = 20;
  name.shrinkToFit = true;
  name.cutWhenUnreadable = true;
  HintedPainter painter;
  FrameDrawing(painter).draw(scene.runtime);
  std::vector<RecordingPainter::Call> texts = painter.of(Kind::Text);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].text, "ABCDEF");
  EXPECT_EQ(texts[0].pixels, 29);
}

// The pressed button darkens, the typing shows its caret after the text, and the focus ring
// goes round the widget Tab moved to, over the rest of the interface.
TEST(FrameDrawing, ShowsWhatTheInputHolds) {
  Drawing scene;
  SceneObject& held = scene.box(scene.canvas, "Held");
  held.add<Button>().onClick.push_back([] {});
  held.add<Image>();
  SceneObject& name = scene.uiObject(scene.canvas, "Name", {50, 20}, {0, 40});
  name.add<TextInput>().setText("hi");
  scene.focus.pressed = &held;
  scene.focus.keyboard = &held;
  scene.focus.editing = &name;

  scene.draw();
  std::vector<RecordingPainter::Call> pictures = scene.painter.of(Kind::Picture);
  EXPECT_EQ(pictures[0].color, (Color{0.7f, 0.7f, 0.7f, 1}));
  // The input's box sits 80 pixels higher: (50, 100) to (150, 140); the text is half its
  // height, 10 pixels in from either side.
  std::vector<RecordingPainter::Call> clips = scene.painter.of(Kind::Clip);
  ASSERT_EQ(clips.size(), 1U);
  expectBox(clips[0].box, {60, 100, 80, 40});
  std::vector<RecordingPainter::Call> texts = scene.painter.of(Kind::Text);
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0].text, "hi");
  const ScreenRect& caret = pictures[pictures.size() - 5].box;
  EXPECT_FLOAT_EQ(caret.x, 60 + 20);
  const Color ring{1.0f, 0.85f, 0.2f, 1.0f};
  for (std::size_t i = pictures.size() - 4; i < pictures.size(); ++i) {
    EXPECT_EQ(pictures[i].color, ring);
  }
  expectBox(pictures[pictures.size() - 4].box, {50 - 12, 180 - 12, 100 + 24, 12});
}

// A notice stands along the top, over the interface and under the overlay, shrunk to fit the
// screen; withdrawn, it leaves the screen, and the frame that shows it differs from one without.
TEST(FrameDrawing, ShowsTheLogsNoticeUntilItIsWithdrawn) {
  Drawing scene;
  scene.runtime.createObject("Overlay").add<BannerOverlay>();
  const FrameDescription before = describeFrame(scene.runtime, nullptr);
  scene.runtime.log().notice("settings: the file cannot be written",
                             "PROGRESS IS NOT SAVED THIS TIME, NOT A CHIP OF IT");
  EXPECT_EQ(scene.runtime.log().lines().back(), "settings: the file cannot be written");
  EXPECT_FALSE(describeFrame(scene.runtime, nullptr) == before);
  scene.draw();
  std::vector<RecordingPainter::Call> texts = scene.painter.of(Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "PROGRESS IS NOT SAVED THIS TIME, NOT A CHIP OF IT");
  EXPECT_EQ(texts[1].text, "BANNER") << "the overlay over the notice";
  EXPECT_FLOAT_EQ(texts[0].box.y + texts[0].box.height / 2,
                  std::round(float(scene.runtime.screen().height) * 0.045f) / 2);
  EXPECT_LE(texts[0].box.width, float(scene.runtime.screen().width));
  EXPECT_GE(texts[0].box.x, 0.0f);

  scene.runtime.log().withdrawNotice();
  scene.painter.calls.clear();
  scene.draw();
  ASSERT_EQ(scene.painter.of(Kind::Text).size(), 1u);
  EXPECT_TRUE(describeFrame(scene.runtime, nullptr) == before);
}

}  // namespace
}  // namespace engine
