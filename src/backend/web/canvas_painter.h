#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/painter.h"

namespace web {

// The painter of the page's canvas (Canvas 2D). Each picture is uploaded once and kept on the
// browser's side under a number; a picture freed or not drawn for a while is forgotten there, so
// that pictures made and dropped while playing do not pile up.
class CanvasPainter final : public engine::Painter {
 public:
  void beginFrame(engine::Color background) override;
  void endFrame() override;

  void drawPicture(const engine::Picture& picture, engine::Color tint,
                   const engine::ScreenRect& box, float degreesClockwise = 0.0f,
                   engine::Mirror mirror = engine::Mirror::None) override;
  void fillDisc(const engine::ScreenRect& box, engine::Color color) override;

  engine::TextExtent measureText(std::string_view text, bool bold, int pixels) override;
  float lineHeight(bool bold, int pixels) override;
  void drawText(std::string_view text, bool bold, int pixels, engine::Color color,
                const engine::ScreenRect& box) override;

  void clipTo(const engine::ScreenRect& rect) override;
  void clearClip() override;

 private:
  struct Uploaded {
    // A picture freed and another made at its address must not be shown as the old one.
    std::weak_ptr<const engine::PictureData> picture;
    int id = 0;
    std::uint64_t lastDrawn = 0;
  };
  int idOf(const engine::Picture& picture);
  void forgetUndrawn();

  std::map<const engine::PictureData*, Uploaded> uploaded_;
  int nextId_ = 0;
  std::uint64_t frame_ = 0;
};

// Text measured with the page's fonts, for the layout: engine::TextMeasurer's promise.
engine::TextExtent measureCanvasText(std::string_view text, bool bold, int pixels);

}  // namespace web
