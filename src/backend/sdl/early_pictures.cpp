#include "backend/sdl/early_pictures.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/backend.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

// Goes through a frame's drawing for the pictures it shows. Text is measured by the runtime's
// measurer, and a line is as high as its font is large: near enough for where the rest goes.
class PictureCollector : public engine::Painter {
 public:
  explicit PictureCollector(const engine::TextMeasurer& measurer) : measurer_(measurer) {}
  std::vector<engine::Picture> take() { return std::move(pictures_); }

  void beginFrame(engine::Color) override {}
  void endFrame() override {}
  void drawPicture(const engine::Picture& picture, engine::Color, const engine::ScreenRect&, float,
                   engine::Mirror) override {
    if (picture) pictures_.push_back(picture);
  }
  void fillDisc(const engine::ScreenRect&, engine::Color) override {}
  engine::TextExtent measureText(std::string_view text, bool, int pixels) override {
    engine::Vec2 size = measurer_.measure(text, float(pixels));
    return {size.x, size.y};
  }
  float lineHeight(bool, int pixels) override { return float(pixels); }
  void drawText(std::string_view, bool, int, engine::Color, const engine::ScreenRect&) override {}
  void clipTo(const engine::ScreenRect&) override {}
  void clearClip() override {}

 private:
  const engine::TextMeasurer& measurer_;
  std::vector<engine::Picture> pictures_;
};

}  // namespace

EarlyPictures::EarlyPictures(const engine::Runtime& runtime) {
  PictureCollector collector(runtime.textMeasurer());
  engine::FrameDrawing(collector).draw(runtime);
  try {
    drawer_ = std::thread([pictures = collector.take()] {
      for (const engine::Picture& picture : pictures) picture->pixels();
    });
  } catch (const std::system_error&) {
    // No thread to spare: the first frame draws them.
  }
}

void EarlyPictures::finish() {
  if (drawer_.joinable()) drawer_.join();
}

}  // namespace desktop
