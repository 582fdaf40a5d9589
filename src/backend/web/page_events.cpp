// The functions the page's script calls: its events, and the browser tests' read-only hook.
#include "backend/web/page_events.h"

#include <emscripten/emscripten.h>

#include <optional>

#include "backend/web/browser_calls.h"
#include "backend/web/screen_locator.h"
#include "backend/web/web_frame_loop.h"
#include "engine/runtime.h"

namespace web {

namespace {

struct Connected {
  engine::Runtime* runtime = nullptr;
  WebFrameLoop* loop = nullptr;
};

Connected& connected() {
  static Connected page;
  return page;
}

}  // namespace

void connectPage(engine::Runtime& runtime, WebFrameLoop& loop) {
  connected() = Connected{&runtime, &loop};
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void farkle_page_resized() {
  if (web::connected().loop != nullptr) web::connected().loop->resized();
}

// Writes x, y, width and height in CSS pixels; false when no object of that name shows.
EMSCRIPTEN_KEEPALIVE bool farkle_locate(const char* name, float* rect) {
  const web::Connected& page = web::connected();
  if (page.runtime == nullptr) return false;
  std::optional<engine::ScreenRect> found = web::locateOnScreen(*page.runtime, name);
  if (!found) return false;
  auto ratio = static_cast<float>(farkle_page_pixel_ratio());
  rect[0] = found->x / ratio;
  rect[1] = found->y / ratio;
  rect[2] = found->width / ratio;
  rect[3] = found->height / ratio;
  return true;
}
}
