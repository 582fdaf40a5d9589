#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

// A frame's drawing written down call by call, so that a backend that keeps what it drew can
// tell where the next frame differs and draw only there: a pulsing marker then costs its own
// few pixels a frame instead of the whole window's.
struct DrawCall {
  enum class Kind { Image, Disc, Text, Clip, ClearClip };
  Kind kind = Kind::Image;
  Picture picture;  // held, so that no picture it names is freed and its address given to another
  Color color;
  ScreenRect box;  // the clip's rectangle for Kind::Clip
  float degreesClockwise = 0.0f;
  Mirror mirror = Mirror::None;
  std::string text;
  bool bold = false;
  int pixels = 0;

  friend bool operator==(const DrawCall& a, const DrawCall& b);
};

struct DrawList {
  Color background;
  std::vector<DrawCall> calls;
};

// A painter that writes the calls down instead of drawing them; text is measured by the painter
// that will draw the list.
class DrawRecorder : public Painter {
 public:
  explicit DrawRecorder(Painter& measurer) : measurer_(measurer) {}
  // The list of the frame drawn last; beginFrame starts a new one.
  const DrawList& list() const { return list_; }
  DrawList take() { return std::move(list_); }

  void beginFrame(Color background) override;
  void endFrame() override {}
  void drawPicture(const Picture& picture, Color tint, const ScreenRect& box,
                   float degreesClockwise, Mirror mirror) override;
  void fillDisc(const ScreenRect& box, Color color) override;
  TextExtent measureText(std::string_view text, bool bold, int pixels) override {
    return measurer_.measureText(text, bold, pixels);
  }
  float lineHeight(bool bold, int pixels) override { return measurer_.lineHeight(bold, pixels); }
  void drawText(std::string_view text, bool bold, int pixels, Color color,
                const ScreenRect& box) override;
  void clipTo(const ScreenRect& rect) override;
  void clearClip() override;

 private:
  DrawCall& add(DrawCall::Kind kind, Color color, const ScreenRect& box);

  Painter& measurer_;
  DrawList list_;
};

// The whole pixels of the screen that look different in `after` than in `before`, none when the
// two look the same; the whole screen when there is no `before` or the two differ in more than
// where things are drawn and how they look.
std::optional<ScreenRect> changedArea(const DrawList* before, const DrawList& after,
                                      const ScreenRect& screen);

// Draws the list through the painter, touching no pixel outside `within` (whole pixels): what
// lies outside stays as it was. The painter must clip to whole pixels, cutting each field toward
// zero, and begin a frame inside a clip by filling only the clip with the background.
void replay(const DrawList& list, Painter& painter, const ScreenRect& within);

}  // namespace engine
