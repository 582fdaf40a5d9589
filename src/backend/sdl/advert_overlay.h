#pragma once

#include <optional>
#include <string>

#include "ads/sdk/ad_display.h"
#include "backend/sdl/text_textures.h"
#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {
class Runtime;
struct Screen;
}  // namespace engine

namespace desktop {

// The advertising network's adverts drawn over the game, as a phone's SDK lays
// its own views over the game's: a full-screen advert hides everything and
// keeps every press from the game; the banner is a strip along the bottom edge.
struct AdvertLayout {
  ads::sdk::AdDisplay display;
  engine::ScreenRect screen;
  engine::ScreenRect closeButton;  // the square round the round button; empty without a
                                   // full-screen advert
  engine::ScreenRect banner;       // empty without a banner

  bool fullScreen() const { return display.fullScreen != ads::sdk::FullScreenKind::None; }
};

// What a network shows, placed on a screen of that size in pixels.
AdvertLayout placeAdverts(const ads::sdk::AdDisplay& display, const engine::Screen& screen);
// What the network shows now, placed on the runtime's screen; nothing where no
// network runs.
AdvertLayout advertLayout(const engine::Runtime& runtime);

// The whole seconds the full-screen advert shows it has left at that time; none
// for one that stays until closed.
std::optional<long> advertCountdown(const ads::sdk::AdDisplay& display, double now);

// The part of the adverts under a point.
enum class AdvertPart { None, Panel, CloseButton, Banner };
AdvertPart advertPartAt(const AdvertLayout& layout, engine::ScreenPoint at);

// A press on the adverts: the close button closes the full-screen advert, the
// banner opens its page. True when the adverts took the press, and the game
// must not see it.
bool pressAdvert(engine::Runtime& runtime, engine::ScreenPoint at);

// The full-screen advert's close button, pressed from the keyboard; nothing
// without one.
void closeFullScreenAdvert(engine::Runtime& runtime);

// Draws the adverts last in a frame, with the frame's rendered strings.
class AdvertOverlay {
 public:
  AdvertOverlay(SDL_Renderer* renderer, TextTextures& texts) : renderer_(renderer), texts_(texts) {}
  void draw(const engine::Runtime& runtime);

 private:
  void drawFullScreen(const AdvertLayout& layout, double now);
  void drawCloseButton(const engine::ScreenRect& box);
  void drawBanner(const engine::ScreenRect& box);
  // A line of text centred on a point, at a height in pixels.
  void drawText(const std::string& text, engine::ScreenPoint centre, float pixels,
                engine::Color color);
  void fill(const engine::ScreenRect& box, engine::Color color);
  void fillDisc(engine::ScreenPoint centre, float radius, engine::Color color);
  void setColor(engine::Color color);

  SDL_Renderer* renderer_;
  TextTextures& texts_;
};

}  // namespace desktop
