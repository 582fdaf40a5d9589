/*
 * Draws by passing each request on to the page's canvas functions, and keeps the table of pictures
 * uploaded there. drawPicture() gets a number from idOf(), which uploads on first use and stamps
 * the entry with the current frame; endFrame() now and then sweeps out entries that are freed or
 * long undrawn. beginFrame() advances the frame count that both the stamps and the sweep rely on,
 * so it must be called once for each frame.
 */
#include "backend/web/canvas_painter.h"

#include <string>

#include "backend/web/browser_calls.h"

namespace web {

namespace {

// About a minute of frames drawn; the game's own pictures are drawn far more often than that.
constexpr std::uint64_t kForgetAfterFrames = 3600;
// The sweep walks the whole table, so it runs on one frame in 600. A picture can outstay the limit
// by up to 599 frames: last drawn in frame 601, it is 3599 frames old at frame 4200 and goes at
// 4800.
constexpr std::uint64_t kForgetCheckFrames = 600;
// Real numbers count up from 0, so -1 never names an uploaded picture.
constexpr int kNoPicture = -1;
// Any line gives the font's height; its width is not wanted.
constexpr std::string_view kHeightProbe = "Hg";

}  // namespace

engine::TextExtent measureCanvasText(std::string_view text, bool bold, int pixels) {
  float size[2] = {0.0f, 0.0f};
  // A string_view need not end in a zero byte, so the C call gets a terminated copy, which lives
  // until the call returns.
  farkle_canvas_measure_text(std::string(text).c_str(), bold, pixels, size);
  return {size[0], size[1]};
}

void CanvasPainter::beginFrame(engine::Color background) {
  ++frame_;
  farkle_canvas_begin_frame(background.r, background.g, background.b);
}

void CanvasPainter::endFrame() {
  // Drops a clip that clipTo() left set, so that it does not outlast the frame.
  farkle_canvas_clear_clip();
  if (frame_ % kForgetCheckFrames == 0) forgetUndrawn();
}

void CanvasPainter::forgetUndrawn() {
  for (auto entry = uploaded_.begin(); entry != uploaded_.end();) {
    if (!entry->second.picture.expired() && frame_ - entry->second.lastDrawn < kForgetAfterFrames) {
      ++entry;
      continue;
    }
    farkle_canvas_forget_picture(entry->second.id);
    // erase() gives the next entry; stepping on from the erased one would be invalid.
    entry = uploaded_.erase(entry);
  }
}

int CanvasPainter::idOf(const engine::Picture& picture) {
  auto found = uploaded_.find(picture.get());
  // The address alone does not prove it is the same picture. A freed one locks to null, which
  // differs from the picture passed in, so its entry is replaced under a new number. The caller
  // must not pass null.
  if (found != uploaded_.end() && found->second.picture.lock() != picture) {
    farkle_canvas_forget_picture(found->second.id);
    uploaded_.erase(found);
    found = uploaded_.end();
  }
  if (found == uploaded_.end()) {
    int id = nextId_++;
    farkle_canvas_upload_picture(id, picture->pixels().data(), picture->width, picture->height);
    found = uploaded_.emplace(picture.get(), Uploaded{picture, id, frame_}).first;
  }
  found->second.lastDrawn = frame_;
  return found->second.id;
}

void CanvasPainter::drawPicture(const engine::Picture& picture, engine::Color tint,
                                const engine::ScreenRect& box, float degreesClockwise,
                                engine::Mirror mirror) {
  bool drawable = picture != nullptr && picture->width > 0 && picture->height > 0;
  // A null or empty picture is not uploaded, but the draw call is still made, with kNoPicture.
  int id = drawable ? idOf(picture) : kNoPicture;
  farkle_canvas_draw_picture(id, tint.r, tint.g, tint.b, tint.a, box.x, box.y, box.width,
                             box.height, degreesClockwise, static_cast<unsigned>(mirror));
}

void CanvasPainter::fillDisc(const engine::ScreenRect& box, engine::Color color) {
  farkle_canvas_fill_disc(box.x, box.y, box.width, box.height, color.r, color.g, color.b, color.a);
}

engine::TextExtent CanvasPainter::measureText(std::string_view text, bool bold, int pixels) {
  return measureCanvasText(text, bold, pixels);
}

// The fonts' own line spacing: DejaVu has no gap between lines, so a line's height is it.
float CanvasPainter::lineHeight(bool bold, int pixels) {
  return measureCanvasText(kHeightProbe, bold, pixels).height;
}

void CanvasPainter::drawText(std::string_view text, bool bold, int pixels, engine::Color color,
                             const engine::ScreenRect& box) {
  farkle_canvas_draw_text(std::string(text).c_str(), bold, pixels, color.r, color.g, color.b,
                          color.a, box.x, box.y, box.width, box.height);
}

void CanvasPainter::clipTo(const engine::ScreenRect& rect) {
  farkle_canvas_clip_to(rect.x, rect.y, rect.width, rect.height);
}

void CanvasPainter::clearClip() { farkle_canvas_clear_clip(); }

}  // namespace web
