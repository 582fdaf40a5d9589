/*
 * Writes a frame's painter calls into a list, finds the rectangle in which two lists differ, and
 * plays a list back inside a rectangle. changedArea pairs the calls of both lists by index and
 * unites the reach of each differing pair. replay then draws the whole list, not just the changed
 * calls, under a clip that keeps the rest of the screen as it was.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A scaled or turned picture is filtered: its edge may tint the pixel next to its box.
constexpr float kFilterReachPixels = 1.0f;

// An empty rectangle still counts by its position: the result stretches to where it stands.
ScreenRect unite(const ScreenRect& a, const ScreenRect& b) {
  float left = std::min(a.x, b.x);
  float top = std::min(a.y, b.y);
  float right = std::max(a.x + a.width, b.x + b.width);
  float bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
  float left = std::max(a.x, b.x);
  float top = std::max(a.y, b.y);
  float right = std::min(a.x + a.width, b.x + b.width);
  float bottom = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet get a size of zero, never a negative one: spans 0 to 10 and 20 to
  // 30 give left 20, width 0.
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The box turned about its centre, as the painter turns it.
ScreenRect turned(const ScreenRect& box, float degrees) {
  if (degrees == 0.0f) return box;
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  // Absolute values make the result the upright box around the turned one in every quadrant: 100
  // by 20 turned by 90 degrees becomes 20 by 100 about the same centre.
  float cosine = std::abs(std::cos(radians));
  float sine = std::abs(std::sin(radians));
  float width = box.width * cosine + box.height * sine;
  float height = box.width * sine + box.height * cosine;
  ScreenPoint centre = box.centre();
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

ScreenRect reach(const DrawCall& call) {
  ScreenRect area = turned(call.box, call.degreesClockwise);
  return {area.x - kFilterReachPixels, area.y - kFilterReachPixels,
          area.width + 2 * kFilterReachPixels, area.height + 2 * kFilterReachPixels};
}

bool isClip(const DrawCall& call) {
  return call.kind == DrawCall::Kind::Clip || call.kind == DrawCall::Kind::ClearClip;
}

// Rounds the edges outward, not the width: x 1.5 with width 2 covers pixels 1 to 4, so the width
// becomes 3. Rounding the width alone would lose the last pixel.
ScreenRect wholePixels(const ScreenRect& area) {
  float left = std::floor(area.x);
  float top = std::floor(area.y);
  return {left, top, std::ceil(area.x + area.width) - left, std::ceil(area.y + area.height) - top};
}

// A clip as a painter takes it: whole pixels, each field cut toward zero.
ScreenRect clipPixels(const ScreenRect& rect) {
  return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

}  // namespace

// Compares every field. One added to DrawCall belongs here too, or changedArea would miss a change
// in it.
bool operator==(const DrawCall& a, const DrawCall& b) {
  return a.kind == b.kind && a.picture == b.picture && a.color == b.color && a.box.x == b.box.x &&
         a.box.y == b.box.y && a.box.width == b.box.width && a.box.height == b.box.height &&
         a.degreesClockwise == b.degreesClockwise && a.mirror == b.mirror && a.text == b.text &&
         a.bold == b.bold && a.pixels == b.pixels;
}

// Drops the calls of the frame before. It has to run before a frame's first draw, also after
// take(), which moves the list out.
void DrawRecorder::beginFrame(Color background) { list_ = {background, {}}; }

// The returned reference holds only until the next add, when the vector may move its calls.
DrawCall& DrawRecorder::add(DrawCall::Kind kind, Color color, const ScreenRect& box) {
  DrawCall& call = list_.calls.emplace_back();
  call.kind = kind;
  call.color = color;
  call.box = box;
  return call;
}

void DrawRecorder::drawPicture(const Picture& picture, Color tint, const ScreenRect& box,
                               float degreesClockwise, Mirror mirror) {
  DrawCall& call = add(DrawCall::Kind::Image, tint, box);
  call.picture = picture;
  call.degreesClockwise = degreesClockwise;
  call.mirror = mirror;
}

void DrawRecorder::fillDisc(const ScreenRect& box, Color color) {
  add(DrawCall::Kind::Disc, color, box);
}

void DrawRecorder::drawText(std::string_view text, bool bold, int pixels, Color color,
                            const ScreenRect& box) {
  DrawCall& call = add(DrawCall::Kind::Text, color, box);
  call.text = text;
  call.bold = bold;
  call.pixels = pixels;
}

void DrawRecorder::clipTo(const ScreenRect& rect) { add(DrawCall::Kind::Clip, {}, rect); }

void DrawRecorder::clearClip() { add(DrawCall::Kind::ClearClip, {}, {}); }

std::optional<ScreenRect> changedArea(const DrawList* before, const DrawList& after,
                                      const ScreenRect& screen) {
  // Calls are paired by index, so with a call more or fewer the pairs no longer match up.
  if (before == nullptr || !(before->background == after.background) ||
      before->calls.size() != after.calls.size()) {
    return screen;
  }
  std::optional<ScreenRect> changed;
  for (std::size_t i = 0; i < after.calls.size(); ++i) {
    const DrawCall& was = before->calls[i];
    const DrawCall& is = after.calls[i];
    if (was == is) continue;
    // A moved clip changes what every later call shows.
    if (isClip(was) || isClip(is)) return screen;
    // The old place must be painted over as well as the new one drawn. A box 8 wide moving from x
    // 10 to x 14 reaches 9 to 19, then 13 to 23, so 9 to 23 is redrawn.
    ScreenRect both = unite(reach(was), reach(is));
    changed = changed ? unite(*changed, both) : both;
  }
  if (!changed) return std::nullopt;
  ScreenRect area = intersect(wholePixels(*changed), screen);
  // A change wholly off the screen shows nothing.
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return area;
}

void replay(const DrawList& list, Painter& painter, const ScreenRect& within) {
  // Clipped before the frame begins, so that the background fills only this area.
  painter.clipTo(within);
  painter.beginFrame(list.background);
  // Unchanged calls are drawn again too: the background has just covered them inside the area, and
  // their order decides what lies on top.
  for (const DrawCall& call : list.calls) {
    switch (call.kind) {
      case DrawCall::Kind::Image:
        painter.drawPicture(call.picture, call.color, call.box, call.degreesClockwise, call.mirror);
        break;
      case DrawCall::Kind::Disc:
        painter.fillDisc(call.box, call.color);
        break;
      case DrawCall::Kind::Text:
        painter.drawText(call.text, call.bold, call.pixels, call.color, call.box);
        break;
      case DrawCall::Kind::Clip:
        // Cut to pixels before intersecting, so that the result matches the clip the painter would
        // have made of the recorded rectangle.
        painter.clipTo(intersect(clipPixels(call.box), within));
        break;
      case DrawCall::Kind::ClearClip:
        // Ending the frame's own clip goes back to the replayed area, not to the whole screen.
        painter.clipTo(within);
        break;
    }
  }
  painter.clearClip();
  painter.endFrame();
}

}  // namespace engine
