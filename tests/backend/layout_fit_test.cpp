/*
 * Runs a scripted walk through the game without a window and, at each `screenshot` line, measures
 * what would be drawn instead of drawing it. whatShows gathers pictures, texts and buttons, the
 * world before the interface, and drops those out of sight; checkTexts and checkButtons then
 * compare the boxes left over with the window, the banner and one another. Labels go through the
 * engine's own placement with a painter backed by InkMeter, so a text's box is the ink of its
 * glyphs. The counter in Shown decides what covers what, so things must be added in the order they
 * are drawn.
 */
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/script/ads_hook.h"
#include "app/script/game_setup.h"
#include "app/script/script_runner.h"
#include "backend/sdl/fonts.h"
#include "engine/log.h"
#include "engine/memory_settings_store.h"
#include "engine/render/label_placement.h"
#include "engine/render/overlay_layout.h"
#include "engine/render/painter.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

// Walks every scene and dialog at the screen sizes of real devices and checks what a player
// sees at each stop of the walk: texts inside the window and inside their rectangles, no text on
// another, nothing under the banner advert, no button on another.

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A pixel of rounding either way is no fault.
constexpr float kSlack = 1.0f;
// Smaller text is not read on a phone held at arm's length.
constexpr int kSmallestReadablePixels = 12;
// From this alpha on, a picture hides what lies under it.
constexpr float kOpaque = 0.9f;
constexpr float kChannelMax = 255.0f;
constexpr std::uint32_t kAlphaMask = 0xFF;
// Fully opaque, so that the alpha of a rendered pixel is the coverage of the glyph alone.
constexpr SDL_Color kWhite{255, 255, 255, 255};
// Any size will do to learn whether the font opens.
constexpr int kProbePixels = 32;

struct ScreenSize {
  int width;
  int height;
};

// GoogleTest finds this by argument-dependent lookup. It names both the test instances and the
// traces, as in 1080x1920, so it may write only letters, digits and underscores.
void PrintTo(const ScreenSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

// A small phone, a phone, a tall phone, a tablet and a landscape desktop.
constexpr std::array kSizes{ScreenSize{540, 960}, ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                            ScreenSize{1536, 2048}, ScreenSize{1920, 1080}};

// The `screenshot` lines of the walk, in its order.
const std::vector<std::string> kStops{"splash",
                                      "main-menu",
                                      "settings",
                                      "rate-us",
                                      "volume-panel",
                                      "how-to-play-1",
                                      "how-to-play-2",
                                      "how-to-play-3",
                                      "how-to-play-4",
                                      "how-to-play-5",
                                      "how-to-play-6",
                                      "single-player-bet",
                                      "top-up-chips",
                                      "top-up-power-dice",
                                      "earned",
                                      "single-player-match",
                                      "match-menu",
                                      "match-how-to-play",
                                      "surrender-question",
                                      "select-dice-alert",
                                      "free-roll-banner",
                                      "single-player-game-over",
                                      "two-player-bet",
                                      "two-player-match",
                                      "turn-banner",
                                      "farkle-banner",
                                      "two-player-game-over",
                                      "vs-computer-bet",
                                      "vs-computer-match",
                                      "computer-playing"};

// Found beside this source file, so the working directory does not matter, but the source tree
// must be there when the test runs.
fs::path walkScript() { return fs::path(__FILE__).parent_path() / "layout_walk.scenario"; }

// --- Boxes in screen pixels, by their edges ---------------------------------------------

struct Box {
  // Y grows downwards. Right and bottom are the edges after the last pixel: pixel 3 spans 3 to 4.
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

Box boxOf(const engine::ScreenRect& rect) {
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

// No box yet is not the same as an empty box at the origin: starting from {0, 0, 0, 0} would
// stretch every result to the top-left corner.
Box joined(const std::optional<Box>& a, const Box& b) {
  if (!a) return b;
  return {std::min(a->left, b.left), std::min(a->top, b.top), std::max(a->right, b.right),
          std::max(a->bottom, b.bottom)};
}

// The shared part must be more than kSlack both across and down. Spans 0 to 100 and 99 to 200
// share 1 pixel and pass as neighbours; 0 to 100 and 98 to 200 share 2 and overlap. For boxes
// apart the difference is negative.
bool overlap(const Box& a, const Box& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kSlack &&
         std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kSlack;
}

// Each edge may stick out by kSlack: ink starting at -1 is still inside a window starting at 0,
// ink at -1.5 is not.
bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
         inner.right <= outer.right + kSlack && inner.bottom <= outer.bottom + kSlack;
}

std::string sizeOf(const Box& box) {
  return fmt::format("{:.0f}x{:.0f}", box.right - box.left, box.bottom - box.top);
}

// --- Text as the game's font inks it ----------------------------------------------------

// A string rendered as the renderer renders it: the width it advances by, and where it leaves
// ink, from its top-left corner (none for blanks).
struct Rendered {
  float width = 0;
  std::optional<Box> ink;
};

Rendered render(TTF_Font* font, const std::string& text) {
  Rendered out;
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
  // Text that gives no surface counts as zero wide and without ink, so it adds nothing to a
  // label's box.
  if (!surface) return out;
  out.width = float(surface->w);
  for (int y = 0; y < surface->h; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than the pixels take, so the step is made in
    // bytes before the cast. Blended surfaces have 32 bits a pixel.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      // Even the faintest edge of a glyph counts as ink. An inked pixel at (3, 4) adds the box {3,
      // 4, 4, 5}.
      if (a > 0) out.ink = joined(out.ink, {float(x), float(y), float(x + 1), float(y + 1)});
    }
  }
  return out;
}

// Renders each string once for each weight and size and remembers the result: scanning a surface
// pixel by pixel is slow, and the same labels come back from stop to stop.
class InkMeter {
 public:
  explicit InkMeter(engine::Log& log) : fonts_(log) {}
  // To be asked before measuring: the other methods use the font without checking that it opened.
  bool ready() { return fonts_.font(false, kProbePixels) != nullptr; }

  // The reference stays good while more strings are measured, because a std::map does not move its
  // entries when others are added.
  const Rendered& rendered(const std::string& text, bool bold, int pixels) {
    auto key = std::make_tuple(text, bold, pixels);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
      found = cache_.emplace(key, render(fonts_.font(bold, pixels), text)).first;
    }
    return found->second;
  }
  // The distance from one line to the next, which is independent of the ink of the text.
  float lineHeight(bool bold, int pixels) {
    return float(TTF_FontLineSkip(fonts_.font(bold, pixels)));
  }

 private:
  FontSet fonts_;
  std::map<std::tuple<std::string, bool, int>, Rendered> cache_;
};

// A painter that only measures, with the game's font, so that labels are placed here exactly as
// the renderer places them: shrunk, cut and aligned.
class MeasuringPainter : public engine::Painter {
 public:
  explicit MeasuringPainter(InkMeter& meter) : meter_(meter) {}
  void beginFrame(engine::Color) override {}
  void endFrame() override {}
  void drawPicture(const engine::Picture&, engine::Color, const engine::ScreenRect&, float,
                   engine::Mirror) override {}
  void fillDisc(const engine::ScreenRect&, engine::Color) override {}
  // Gives the advance width, blanks included, because placement needs that; inkOf looks up the ink
  // separately. The copy to a string is for the cache's key.
  engine::TextExtent measureText(std::string_view text, bool bold, int pixels) override {
    return {meter_.rendered(std::string(text), bold, pixels).width,
            meter_.lineHeight(bold, pixels)};
  }
  float lineHeight(bool bold, int pixels) override { return meter_.lineHeight(bold, pixels); }
  void drawText(std::string_view, bool, int, engine::Color, const engine::ScreenRect&) override {}
  void clipTo(const engine::ScreenRect&) override {}
  void clearClip() override {}

 private:
  InkMeter& meter_;
};

// The label's ink where the renderer puts it, and the pixel size it is set in.
struct Inked {
  Box box;
  int pixels;
};

// Joins the ink of every run on every line into one box. None when the label leaves no ink, as
// with a text of blanks.
std::optional<Inked> inkOf(InkMeter& meter, const engine::TextLabel& label,
                           const engine::UiElement& at) {
  MeasuringPainter painter(meter);
  engine::PlacedLabel placed = engine::placeLabel(painter, label, at);
  std::optional<Box> ink;
  for (const engine::PlacedLine& line : placed.lines) {
    for (const engine::PlacedRun& run : line.runs) {
      // Rendered at the size the placement settled on, which may be smaller than the label asks
      // for.
      const Rendered& piece = meter.rendered(run.text, label.bold, placed.pixels);
      if (piece.ink) {
        const Box& i = *piece.ink;
        // Ink is measured from the run's own corner in unscaled pixels, so it is scaled before it
        // is added to the run's place: with a run at x 100, ink from 4 and a scale of 0.5, the
        // left edge is 102.
        ink = joined(ink, {run.box.x + i.left * at.scale.x, line.y + i.top * at.scale.y,
                           run.box.x + i.right * at.scale.x, line.y + i.bottom * at.scale.y});
      }
    }
  }
  if (!ink) return std::nullopt;
  // The size as seen on the screen: 40 pixels at a scale of 0.5 count as 20 against the smallest
  // readable size.
  return Inked{*ink, static_cast<int>(std::lround(float(placed.pixels) * at.scale.y))};
}

// --- What a stop shows, in drawing order ------------------------------------------------

struct Picture {
  std::size_t order;
  Box box;
  // Borrowed from the scene, so it is good only until the scene changes; a Shown is used up within
  // its stop.
  const engine::PictureData* picture;
  float alpha;
};

struct Text {
  std::size_t order;
  const engine::SceneObject* object;
  std::string text;
  Box ink;
  int pixels;  // the size it is drawn at
  Box frame;   // the label's rectangle; in the world, the sprite it sits on
};

struct Pressable {
  // Shares the number of the last thing added, normally the button's own picture, which therefore
  // does not count as lying over it.
  std::size_t order;
  const engine::SceneObject* object;
  Box box;
};

struct Shown {
  std::vector<Picture> pictures;
  std::vector<Text> texts;
  std::vector<Pressable> buttons;
  // The number of the last picture or text added. It is raised before use, so the first gets 1.
  std::size_t order = 0;
  // What a dialog's backdrop covers, up to this order, is out of sight.
  std::optional<std::size_t> backdrop;
};

// Names from the root down, joined by slashes: c under b under a gives a/b/c.
std::string pathOf(const engine::SceneObject* object) {
  std::string path = object->name();
  for (const engine::SceneObject* up = object->parent(); up != nullptr; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

bool isAncestor(const engine::SceneObject* ancestor, const engine::SceneObject* object) {
  for (const engine::SceneObject* up = object->parent(); up != nullptr; up = up->parent()) {
    if (up == ancestor) return true;
  }
  return false;
}

// The frame is passed apart from the element because a world label's element has an empty
// rectangle. Labels that are disabled, empty or without ink take no number.
void addText(InkMeter& meter, Shown& shown, const engine::UiElement& at, Box frame) {
  const auto* label = at.object->get<engine::TextLabel>();
  if (label == nullptr || !label->enabled() || label->text.empty()) return;
  if (std::optional<Inked> ink = inkOf(meter, *label, at)) {
    shown.texts.push_back({++shown.order, at.object, label->text, ink->box, ink->pixels, frame});
  }
}

void addPicture(Shown& shown, const engine::Picture& picture, Box box, float alpha) {
  if (picture != nullptr) shown.pictures.push_back({++shown.order, box, picture.get(), alpha});
}

// A world label centres on its object's position, on the sprite of the object or of its nearest
// parent with one.
Box spriteUnder(const engine::SceneObject& object, const engine::WorldView& view) {
  // The first node with a sprite wins, starting with the object itself; without one the whole
  // window is the frame. Scale can be negative on a mirrored object, hence the abs: a size of 2 at
  // a scale of -0.5 and 100 pixels a unit is 100 pixels wide.
  for (const engine::SceneObject* node = &object; node != nullptr; node = node->parent()) {
    if (const auto* sprite = node->get<engine::SpriteRenderer>()) {
      engine::ScreenPoint centre = view.toScreen(node->position());
      engine::Vec3 scale = node->lossyScale();
      float width = sprite->size.x * std::abs(scale.x) * view.pixelsPerUnit;
      float height = sprite->size.y * std::abs(scale.y) * view.pixelsPerUnit;
      return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
              centre.y + height / 2};
    }
  }
  return {0, 0, view.screenWidth, view.screenHeight};
}

void addWorld(InkMeter& meter, const engine::Runtime& runtime, Shown& shown) {
  std::optional<engine::WorldView> view = engine::worldView(runtime);
  if (!view) return;
  float canvasPixels = engine::firstCanvasPixels(runtime);
  for (const engine::WorldItem& item : engine::worldInDrawOrder(runtime)) {
    const engine::SceneObject& object = *item.object;
    // For a sprite this is its own box, for a label the box its ink has to fit.
    Box sprite = spriteUnder(object, *view);
    if (item.kind == engine::WorldItem::Kind::Sprite) {
      const auto* drawn = object.get<engine::SpriteRenderer>();
      addPicture(shown, drawn->picture, sprite, drawn->color.a);
    } else if (item.kind == engine::WorldItem::Kind::Label) {
      // An empty box at the object's position, as the renderer places a world label.
      engine::Vec3 scale = object.lossyScale();
      engine::ScreenPoint at = view->toScreen(object.position());
      engine::UiElement point{&object.get<engine::TextLabel>()->object(),
                              {at.x, at.y, 0, 0},
                              canvasPixels,
                              {std::abs(scale.x), std::abs(scale.y)}};
      addText(meter, shown, point, sprite);
    }
  }
}

// Exact, without kSlack: an element that leaves even part of a pixel free is no backdrop.
bool coversScreen(const engine::ScreenRect& rect, const engine::Screen& screen) {
  return rect.x <= 0 && rect.y <= 0 && rect.width >= float(screen.width) &&
         rect.height >= float(screen.height);
}

// Relies on layoutUi giving the elements in drawing order. Within an element the picture goes
// first and the text last, so a button's caption is not hidden by the button's own picture.
void addUi(InkMeter& meter, const engine::Runtime& runtime, Shown& shown) {
  for (const engine::UiElement& element : engine::layoutUi(runtime)) {
    const auto* image = element.object->get<engine::Image>();
    bool pictured = image != nullptr && image->enabled();
    if (pictured) addPicture(shown, image->picture, boxOf(element.rect), image->color.a);
    if (element.object->get<engine::Button>() != nullptr) {
      // A pictured button over the whole screen is taken for a dialog's backdrop. The mark is the
      // number of its own picture, so the backdrop's button is dropped too and does not clash with
      // the dialog's buttons. With several, the last one counts and covers the earlier ones.
      if (pictured && coversScreen(element.rect, runtime.screen())) shown.backdrop = shown.order;
      shown.buttons.push_back({shown.order, element.object, boxOf(element.rect)});
    }
    addText(meter, shown, element, boxOf(element.rect));
  }
}

// The alpha of the picture's pixel under a screen point times its tint, zero outside its box. With
// 4 columns over 0 to 100, x 50 falls in column 2; x 100 gives 4 and is clamped to 3.
float alphaAt(const Picture& picture, float x, float y) {
  const Box& box = picture.box;
  if (x < box.left || x > box.right || y < box.top || y > box.bottom) return 0;
  const engine::PictureData& data = *picture.picture;
  auto column = std::clamp(int((x - box.left) / (box.right - box.left) * float(data.width)), 0,
                           data.width - 1);
  auto row = std::clamp(int((y - box.top) / (box.bottom - box.top) * float(data.height)), 0,
                        data.height - 1);
  std::uint32_t pixel =
      data.pixels()[std::size_t(row) * std::size_t(data.width) + std::size_t(column)];
  return float(pixel & kAlphaMask) / kChannelMax * picture.alpha;
}

// Out of sight: under a dialog's backdrop, or wholly under a picture drawn later that is opaque
// over it (a marker's frame is clear in its middle).
bool hidden(const Shown& shown, std::size_t order, const Box& box) {
  if (shown.backdrop && order <= *shown.backdrop) return true;
  float middleX = (box.left + box.right) / 2;
  float middleY = (box.top + box.bottom) / 2;
  const std::array<std::array<float, 2>, 5> samples{{{box.left, box.top},
                                                     {box.right, box.top},
                                                     {box.left, box.bottom},
                                                     {box.right, box.bottom},
                                                     {middleX, middleY}}};
  // A single picture must be opaque at all four corners and the middle. Two that each cover half
  // do not hide the box, and a tint below kOpaque hides nothing.
  return std::any_of(shown.pictures.begin(), shown.pictures.end(), [&](const Picture& over) {
    return over.order > order && std::all_of(samples.begin(), samples.end(), [&](const auto& p) {
             return alphaAt(over, p[0], p[1]) >= kOpaque;
           });
  });
}

Shown whatShows(InkMeter& meter, const engine::Runtime& runtime) {
  Shown shown;
  addWorld(meter, runtime, shown);
  addUi(meter, runtime, shown);
  Shown seen = shown;
  // Only once the world and the interface are both in can this be decided, since what hides a
  // thing is added after it.
  std::erase_if(seen.texts, [&](const Text& t) { return hidden(shown, t.order, t.ink); });
  std::erase_if(seen.buttons, [&](const Pressable& b) { return hidden(shown, b.order, b.box); });
  return seen;
}

// --- The checks -------------------------------------------------------------------------

std::string describe(const Text& text) {
  return fmt::format("text \"{}\" of {}", text.text, pathOf(text.object));
}

// Uses EXPECT throughout, so one stop reports all its faults together.
void checkTexts(const std::vector<Text>& texts, const Box& window,
                const std::optional<Box>& banner) {
  for (auto a = texts.begin(); a != texts.end(); ++a) {
    EXPECT_TRUE(inside(a->ink, window)) << describe(*a) << " leaves the window";
    EXPECT_TRUE(inside(a->ink, a->frame)) << describe(*a) << ": its ink of " << sizeOf(a->ink)
                                          << " does not fit its rectangle of " << sizeOf(a->frame);
    EXPECT_FALSE(banner && overlap(a->ink, *banner)) << describe(*a) << " lies under the banner";
    EXPECT_GE(a->pixels, kSmallestReadablePixels) << describe(*a) << " is too small to read";
    // Starting after `a` compares each pair once and no text with itself.
    for (auto b = a + 1; b != texts.end(); ++b) {
      EXPECT_FALSE(overlap(a->ink, b->ink)) << describe(*a) << " overlaps " << describe(*b);
    }
  }
}

void checkButtons(const std::vector<Pressable>& buttons, const std::optional<Box>& banner) {
  for (auto a = buttons.begin(); a != buttons.end(); ++a) {
    EXPECT_FALSE(banner && overlap(a->box, *banner))
        << "button " << pathOf(a->object) << " lies under the banner";
    for (auto b = a + 1; b != buttons.end(); ++b) {
      // A button set inside another overlaps it by design; only unrelated ones must keep apart.
      bool nested = isAncestor(a->object, b->object) || isAncestor(b->object, a->object);
      EXPECT_FALSE(!nested && overlap(a->box, b->box))
          << "buttons " << pathOf(a->object) << " and " << pathOf(b->object) << " overlap";
    }
  }
}

void checkStop(InkMeter& meter, const engine::Runtime& runtime) {
  engine::OverlayLayout adverts = engine::overlayLayout(runtime);
  // Nothing could be judged beneath such an advert, so the script has to close it before the stop.
  if (adverts.content.fullScreen) {
    ADD_FAILURE() << "a full-screen advert hides the stop";
    return;
  }
  std::optional<Box> banner;
  if (adverts.content.banner) banner = boxOf(adverts.banner);
  Shown shown = whatShows(meter, runtime);
  checkTexts(shown.texts, boxOf(adverts.screen), banner);
  checkButtons(shown.buttons, banner);
}

// --- The walk ---------------------------------------------------------------------------

class LayoutFit : public testing::TestWithParam<ScreenSize> {};

// Each size plays the whole walk in a runtime of its own, so nothing carries over from one to the
// next.
TEST_P(LayoutFit, EveryStopOfTheWalkFitsTheScreen) {
  engine::Log fontLog;
  InkMeter meter(fontLog);
  if (!meter.ready()) GTEST_SKIP() << "the game's font is missing";
  engine::Runtime runtime;
  // A fixed seed makes chance fall the same way in each run, so the script meets the same stops.
  runtime.random().reseed(1);
  // Set before the game is prepared, so that it starts at this size.
  runtime.screen().width = GetParam().width;
  runtime.screen().height = GetParam().height;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  std::ostringstream out;
  std::ostringstream err;
  script::ScriptRunner runner(runtime, out, err);
  runner.hooks.ads = script::adsHook(runtime);
  std::vector<std::string> stops;
  // Takes the place of saving a picture: the file name's stem becomes the stop's name, and the
  // trace puts size and stop into each failure below. It returns Done even after failed checks, so
  // the walk goes on to the later stops.
  runner.hooks.screenshot = [&](const fs::path& stop) -> script::Status {
    stops.push_back(stop.stem().string());
    SCOPED_TRACE(testing::PrintToString(GetParam()) + ", stop " + stops.back());
    checkStop(meter, runtime);
    return script::Done{};
  };
  EXPECT_EQ(runner.runFile(walkScript()), script::kAllHeld) << out.str() << err.str();
  // Catches a stop that was skipped, added or moved, which the checks alone would pass over in
  // silence.
  EXPECT_EQ(stops, kStops);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutFit, testing::ValuesIn(kSizes),
                         [](const auto& size) { return testing::PrintToString(size.param); });

}  // namespace
}  // namespace desktop
