/*
 * Renders small scenes into a surface in memory and measures the pixels, so no window is needed.
 * The screen is 200 by 400 pixels over a blue background; a canvas unit is 2 pixels and a world
 * unit 40, with world y pointing up and screen y down. Each test builds its scene on Drawn, sets
 * looks and focus directly instead of sending input, and renders again after each change to
 * compare. Text is measured by the span of columns or rows holding pixels of its colour, with
 * tolerances because glyph shapes depend on the font.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/sdl/screenshot.h"
#include "backend/sdl_pixels.h"
#include "engine/particle_effect.h"
#include "engine/small_screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace desktop {
namespace {

using engine::fixtures::SmallScreen;
using engine::fixtures::solidPicture;
using pixels::columnsWith;
using pixels::countIn;
using pixels::darkish;
using pixels::pixelAt;
using pixels::Rgba;
using pixels::rowsWith;
using pixels::Span;
using pixels::whitish;

constexpr int kW = SmallScreen::kWidth;
constexpr int kH = SmallScreen::kHeight;

// Compares red, green and blue, each within the tolerance; alpha is ignored.
bool near(Rgba p, Rgba expected, int tolerance = 3) {
  return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
         std::abs(p.b - expected.b) <= tolerance;
}

// A small screen with a focus of its own, which is handed to the renderer: tests set its pressed,
// keyboard or editing object to get the held look, the ring or the caret.
struct Drawn : SmallScreen {
  engine::UiFocus focus;

  SurfacePtr render() {
    std::string error;
    SurfacePtr surface = renderToSurface(runtime, error, &focus);
    EXPECT_TRUE(surface) << error;
    return surface;
  }

  // The colour is packed as 0xRRGGBBAA, so 0xFF0000FF is opaque red. The size is in world units:
  // {2, 1} covers 80 x 40 pixels. A higher order is drawn on top.
  engine::SpriteRenderer& sprite(engine::SceneObject& object, std::uint32_t rgba, int order,
                                 engine::Vec2 size) {
    auto& drawn = object.add<engine::SpriteRenderer>();
    drawn.picture = solidPicture(rgba);
    drawn.order = order;
    drawn.size = size;
    return drawn;
  }
};

// --- The world ------------------------------------------------------------------------------

// A red score tag below the middle (80 x 40 pixels about (100, 280)) with white points on it.
struct ScoreTag : Drawn {
  // These initialisers build the scene in order, on the runtime the base has already made: the
  // tag, its child, then the child's label. The members only refer to objects the runtime holds.
  engine::SceneObject& tag = runtime.createObject("ScoreTag");
  engine::SceneObject& points = tag.addChild("Points");
  engine::TextLabel& label = points.add<engine::TextLabel>();

  ScoreTag() {
    // Two units below the middle: 200 + 2 * 40 puts the centre at y 280.
    tag.setPosition({0, -2, 0});
    sprite(tag, 0xFF0000FFU, 2, {2, 1});
    label.text = "MM";
    label.fontSize = 10;  // canvas units: 20 pixels
    label.bold = true;
  }
  // Searches the whole screen, which works because the label is the only white thing in the scene.
  Span textColumns(const SDL_Surface& s) { return columnsWith(s, 0, kW, 0, kH, whitish); }
  Span textRows(const SDL_Surface& s) { return rowsWith(s, 0, kW, 0, kH, whitish); }
};

TEST(SdlWorldDrawing, ALabelStandsAtItsObjectSizedInCanvasUnits) {
  ScoreTag scene;
  SurfacePtr surface = scene.render();
  Span columns = scene.textColumns(*surface);
  Span rows = scene.textRows(*surface);
  ASSERT_GT(columns.length(), 0);
  EXPECT_NEAR((columns.first + columns.last) / 2.0, 100, 2);
  EXPECT_NEAR((rows.first + rows.last) / 2.0, 280, 3);
  EXPECT_NEAR(rows.length(), 15, 4);  // the capitals of a 20-pixel font

  // Left-aligned text starts at the object's position, x 100, instead of being centred on it.
  scene.label.align = engine::TextAlign::Left;
  SurfacePtr left = scene.render();
  EXPECT_NEAR(scene.textColumns(*left).first, 100, 3);

  // The object's scale grows it; a canvas of half the pixels shrinks it.
  scene.label.align = engine::TextAlign::Center;
  scene.tag.setLocalScale({2, 2, 1});
  SurfacePtr grown = scene.render();
  EXPECT_NEAR(scene.textColumns(*grown).length(), 2 * columns.length(), 4);
  // Back to the first size, so that the next render differs only in the canvas.
  scene.tag.setLocalScale({1, 1, 1});
  // As many units as the screen has pixels, so a unit is now 1 pixel instead of 2 and the text
  // comes out half as wide.
  scene.canvas.get<engine::CanvasScaler>()->referenceResolution = {200, 400};
  SurfacePtr shrunk = scene.render();
  EXPECT_NEAR(scene.textColumns(*shrunk).length(), columns.length() / 2.0, 3);
}

TEST(SdlWorldDrawing, LabelsAndParticlesDrawInTheOrderOfTheirSprites) {
  ScoreTag scene;
  engine::SceneObject& burst = scene.tag.addChild("Burst");
  auto& effect = burst.add<engine::ParticleEffect>();
  effect.color = {0, 1, 0, 1};
  effect.play();  // every particle at the centre as it starts
  // Low red rules out the white points, and high green rules out the blue background and the red
  // tag.
  auto greenish = [](Rgba p) { return p.g > 200 && p.r < 60; };

  SurfacePtr open = scene.render();
  EXPECT_GT(countIn(*open, 0, kW, 0, kH, whitish), 20);
  EXPECT_GT(countIn(*open, 0, kW, 0, kH, greenish), 4);

  // A die rolled onto the tag covers its points and its burst, though they come later.
  engine::SceneObject& die = scene.runtime.createObject("Die");
  die.setPosition({0, -2, 0});
  // Same place and size as the tag, but order 4 against its 2. The points and the burst go with
  // the tag's order, so the die must hide them completely.
  scene.sprite(die, 0x000000FFU, 4, {2, 1});
  SurfacePtr covered = scene.render();
  EXPECT_EQ(countIn(*covered, 0, kW, 0, kH, whitish), 0);
  EXPECT_EQ(countIn(*covered, 0, kW, 0, kH, greenish), 0);
}

// --- Buttons --------------------------------------------------------------------------------

struct ButtonLookCase {
  const char* name;
  bool interactable;
  bool held;
  int red;  // a white button over the blue background
};

TEST(SdlUiDrawing, ButtonsShowTheirHeldAndDisabledLooks) {
  // The background has no red, so the red channel drops both when the button darkens and when it
  // turns transparent. Held, 179 is about 0.7 of 255; disabled, half of 199 is about 99.
  const ButtonLookCase cases[] = {
      {"plain", true, false, 255},
      {"held", true, true, 179},
      {"disabled", false, false, 99},  // greyed to 199 at half opacity
  };
  for (const ButtonLookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so a held button does not carry over into the next.
    Drawn scene;
    engine::SceneObject& play = scene.uiObject(scene.canvas, "Play", {40, 40});
    play.add<engine::Image>();
    play.add<engine::Button>().interactable = c.interactable;
    if (c.held) scene.focus.pressed = &play;
    SurfacePtr surface = scene.render();
    EXPECT_NEAR(pixelAt(*surface, 100, 200).r, c.red, 3);
  }
}

TEST(SdlUiDrawing, TheKeyboardsFocusRingsAButtonThatCanBePressed) {
  Drawn scene;
  engine::SceneObject& play = scene.uiObject(scene.canvas, "Play", {40, 40});  // x 60 .. 140
  auto& button = play.add<engine::Button>();
  button.onClick.push_back([] {});  // a button that does nothing is no stop for the keyboard
  scene.focus.keyboard = &play;
  const Rgba gold{255, 217, 51, 255};
  SurfacePtr ringed = scene.render();
  // The button covers x 60 to 140 and y 160 to 240, so these points lie 5 pixels left of it and 6
  // above: the ring is drawn outside the button.
  EXPECT_TRUE(near(pixelAt(*ringed, 55, 200), gold));
  EXPECT_TRUE(near(pixelAt(*ringed, 100, 154), gold));
  EXPECT_FALSE(near(pixelAt(*ringed, 100, 200), gold));

  // The focus still points at the button; being disabled is enough to lose the ring.
  button.interactable = false;
  SurfacePtr plain = scene.render();
  EXPECT_FALSE(near(pixelAt(*plain, 55, 200), gold));
}

// --- Sliders and text inputs ----------------------------------------------------------------

TEST(SdlUiDrawing, ASliderShowsItsTrackFillAndThumb) {
  Drawn scene;
  // 160 x 20 pixels from x = 20; a quarter along is x = 60.
  auto& slider = scene.uiObject(scene.canvas, "MusicOff", {80, 10}).add<engine::Slider>();
  slider.minValue = 0;
  slider.maxValue = 8;
  // 2 out of 0 to 8 is a quarter, so the fill ends 40 pixels into the 160. x 40 is then filled,
  // and x 150 is bare track.
  slider.setValueWithoutNotify(2);
  SurfacePtr surface = scene.render();
  EXPECT_TRUE(near(pixelAt(*surface, 40, 200), {242, 179, 38, 255}));  // filled
  EXPECT_TRUE(whitish(pixelAt(*surface, 60, 200)));                    // the thumb
  EXPECT_TRUE(near(pixelAt(*surface, 150, 200), {0, 0, 166, 255}));    // the dark track
  // y 192 is still inside the slider's own box, which starts at y 190, so the track is thinner
  // than the box.
  EXPECT_TRUE(near(pixelAt(*surface, 150, 192), {0, 0, 255, 255}));    // above it
}

// A name field of 160 x 40 pixels: x 20 .. 180, y 180 .. 220.
struct Field : Drawn {
  engine::SceneObject& object = uiObject(canvas, "SetPlayer1_NameValue_OnValueType", {80, 20});
  engine::TextInput& input = object.add<engine::TextInput>();

  // Inside the box's dark edge.
  Span inkColumns(const SDL_Surface& s) { return columnsWith(s, 26, 174, 186, 214, darkish); }
};

TEST(SdlUiDrawing, ATextInputShowsItsBoxPlaceholderTextAndCaret) {
  Field field;
  field.input.placeholder = "Name";
  // A middling red equal to green picks out the placeholder: the blue background has no red, the
  // box is too bright and typed text is too dark.
  auto greyish = [](Rgba p) { return p.r > 90 && p.r < 170 && std::abs(p.r - p.g) < 10; };
  SurfacePtr hint = field.render();
  EXPECT_TRUE(near(pixelAt(*hint, 100, 186), {235, 235, 255, 255}));  // the box
  EXPECT_GT(countIn(*hint, 20, 180, 180, 220, greyish), 10);
  // The placeholder must not count as ink, or the spans below would measure it instead of the
  // typed text.
  EXPECT_EQ(field.inkColumns(*hint).length(), 0);

  field.input.setText("Ann");
  SurfacePtr typed = field.render();
  Span text = field.inkColumns(*typed);
  EXPECT_GT(text.length(), 10);
  field.focus.editing = &field.object;
  SurfacePtr editing = field.render();
  Span withCaret = field.inkColumns(*editing);
  // The caret stands after the text, so only the right end of the ink moves.
  EXPECT_EQ(withCaret.first, text.first);
  EXPECT_GT(withCaret.last, text.last);

  // A long name shows its end, caret and all, within the box's margins (10 pixels).
  field.input.setText("Bartholomew Higginbotham");
  SurfacePtr tooLong = field.render();
  Span shown = field.inkColumns(*tooLong);
  // The box starts at x 20 and the margin adds 10, so nothing may show before 30. The right margin
  // lies at 170, and ink past 165 means the end of the name is there.
  EXPECT_GE(shown.first, 30);
  EXPECT_GT(shown.last, 165);
  EXPECT_LT(shown.last, 174);
}

TEST(SdlUiDrawing, ATextInputWithLabelsOfItsOwnAddsOnlyTheCaret) {
  Field field;
  field.input.placeholder = "Name";
  auto& typed = field.uiObject(field.object, "Typed", {80, 20}).add<engine::TextLabel>();
  // Written to the label directly; the input's own text stays empty, which would otherwise call
  // for the placeholder.
  typed.text = "Ann";
  typed.fontSize = 10;
  // Black, so that inkColumns can find it.
  typed.color = {0, 0, 0, 1};
  SurfacePtr shown = field.render();
  Span text = field.inkColumns(*shown);
  EXPECT_TRUE(near(pixelAt(*shown, 100, 186), {0, 0, 255, 255}));  // no box of its own
  EXPECT_EQ(countIn(*shown, 0, kW, 0, kH, whitish), 0);            // nor a placeholder

  field.focus.editing = &field.object;
  SurfacePtr editing = field.render();
  // The caret follows the label's text, although the input draws no text itself.
  EXPECT_GT(field.inkColumns(*editing).last, text.last);
}

}  // namespace
}  // namespace desktop
