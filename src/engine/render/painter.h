#pragma once

#include <string_view>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {

// Which way a picture is mirrored as it is drawn; the two may be combined.
enum class Mirror : unsigned { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// A line of text as a painter sets it, in pixels.
struct TextExtent {
  float width = 0.0f;
  float height = 0.0f;
};

// The few things a backend draws with; everything above them (where sprites, labels, widgets,
// the focus ring and the screen overlay go) is worked out once in the engine's frame drawing.
// Colours tint: each channel of the picture is multiplied by the colour's, alpha included. Drawing
// blends over what is there.
class Painter {
 public:
  virtual ~Painter() = default;

  // Starts a frame filled with the colour.
  virtual void beginFrame(Color background) = 0;
  // Ends the frame; a painter may drop what it cached for pictures and texts no longer drawn.
  virtual void endFrame() = 0;

  // A picture stretched into a box, turned by degrees clockwise about the box's centre. No
  // picture fills the box with the colour. Pictures never change once made: a painter may keep
  // what it made of one while the picture lives.
  virtual void drawPicture(const Picture& picture, Color tint, const ScreenRect& box,
                           float degreesClockwise = 0.0f, Mirror mirror = Mirror::None) = 0;
  // A disc filling the box, with a soft edge.
  virtual void fillDisc(const ScreenRect& box, Color color) = 0;

  // Text in the game's regular or bold face at a pixel size: one line, no markup.
  virtual TextExtent measureText(std::string_view text, bool bold, int pixels) = 0;
  // The distance from one line's top to the next's at that size.
  virtual float lineHeight(bool bold, int pixels) = 0;
  // The line as measured, stretched into the box (the measured size times the label's scale).
  virtual void drawText(std::string_view text, bool bold, int pixels, Color color,
                        const ScreenRect& box) = 0;

  // Until cleared, only the inside of the rectangle is drawn on.
  virtual void clipTo(const ScreenRect& rect) = 0;
  virtual void clearClip() = 0;
};

}  // namespace engine
