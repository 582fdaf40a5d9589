// The functions the page's script calls: its events, and the browser tests' read-only hook
// (where an object shows, what its label reads).
#include "backend/web/page_events.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "backend/web/browser_calls.h"
#include "backend/web/screen_locator.h"
#include "backend/web/web_frame_loop.h"
#include "engine/input/keys.h"
#include "engine/render/overlay_layout.h"
#include "engine/runtime.h"
#include "engine/ui/text_label.h"

namespace web {

namespace {

// The pointer's gestures as page.js numbers them.
enum class Gesture { Move = 0, Down = 1, Up = 2, Leave = 3 };

struct Connected {
  engine::Runtime* runtime = nullptr;
  WebFrameLoop* loop = nullptr;
  ObjectFinder finder;
};

Connected& connected() {
  static Connected page;
  return page;
}

}  // namespace

void connectPage(engine::Runtime& runtime, WebFrameLoop& loop, ObjectFinder finder) {
  connected() = Connected{&runtime, &loop, std::move(finder)};
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void farkle_page_resized() {
  if (web::connected().loop != nullptr) web::connected().loop->resized();
}

// At a point in canvas pixels.
EMSCRIPTEN_KEEPALIVE void farkle_page_pointer(int gesture, float x, float y) {
  web::WebFrameLoop* loop = web::connected().loop;
  if (loop == nullptr) return;
  engine::PointerInput& pointer = loop->input().pointer();
  engine::ScreenPoint at{x, y};
  switch (static_cast<web::Gesture>(gesture)) {
    case web::Gesture::Move:
      pointer.move(at);
      break;
    case web::Gesture::Down:
      pointer.down(at);
      break;
    case web::Gesture::Up:
      pointer.up(at);
      break;
    case web::Gesture::Leave:
      pointer.leave();
      break;
  }
  loop->wake();
}

namespace {

bool writeCssRect(const engine::ScreenRect& found, float* rect) {
  auto ratio = static_cast<float>(farkle_page_pixel_ratio());
  rect[0] = found.x / ratio;
  rect[1] = found.y / ratio;
  rect[2] = found.width / ratio;
  rect[3] = found.height / ratio;
  return true;
}

}  // namespace

// The close button of a full-screen advert, as farkle_locate writes it; false without one.
EMSCRIPTEN_KEEPALIVE bool farkle_locate_advert_close(float* rect) {
  const web::Connected& page = web::connected();
  if (page.runtime == nullptr) return false;
  engine::ScreenRect close = engine::overlayLayout(*page.runtime).closeButton;
  if (close.width <= 0.0f) return false;
  return writeCssRect(close, rect);
}

// Something is under way; a script's `settle` waits until nothing is.
EMSCRIPTEN_KEEPALIVE bool farkle_busy() {
  const web::Connected& page = web::connected();
  return page.runtime == nullptr || page.runtime->busy();
}

// The text the addressed object's label shows, as a copy the caller frees; null without one.
EMSCRIPTEN_KEEPALIVE char* farkle_label_text(const char* address) {
  const web::Connected& page = web::connected();
  if (!page.finder) return nullptr;
  engine::SceneObject* object = page.finder(address);
  const auto* label = object != nullptr ? object->get<engine::TextLabel>() : nullptr;
  if (label == nullptr) return nullptr;
  auto* copy = static_cast<char*>(std::malloc(label->text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, label->text.c_str(), label->text.size() + 1);
  return copy;
}

// A key by engine::Key's number, which page.js maps the page's key codes to.
EMSCRIPTEN_KEEPALIVE void farkle_page_key(int key, bool shift, bool repeated) {
  web::WebFrameLoop* loop = web::connected().loop;
  if (loop == nullptr) return;
  loop->input().keyboard().keyDown({static_cast<engine::Key>(key), shift, repeated});
  loop->wake();
}

EMSCRIPTEN_KEEPALIVE void farkle_page_text(const char* utf8) {
  web::WebFrameLoop* loop = web::connected().loop;
  if (loop == nullptr) return;
  loop->input().keyboard().text(utf8);
  loop->wake();
}

// Writes x, y, width and height in CSS pixels; false when the address names nothing shown.
EMSCRIPTEN_KEEPALIVE bool farkle_locate(const char* address, float* rect) {
  const web::Connected& page = web::connected();
  if (page.runtime == nullptr || !page.finder) return false;
  engine::SceneObject* object = page.finder(address);
  if (object == nullptr) return false;
  std::optional<engine::ScreenRect> found = web::locateOnScreen(*page.runtime, *object);
  return found && writeCssRect(*found, rect);
}
}
