#include "backend/sdl/sdl_text_measurer.h"

#include <string>

#include "engine/headless.h"

namespace desktop {

namespace {
// Text is measured once at this size and scaled; glyph widths grow in proportion.
constexpr int kReferencePixels = 64;
}  // namespace

engine::Vec2 SdlTextMeasurer::measure(std::string_view text, float fontSize) const {
  TTF_Font* font = fonts_.font(false, kReferencePixels);
  int width = 0;
  int height = 0;
  if (font == nullptr || TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0) {
    return engine::HeadlessTextMeasurer().measure(text, fontSize);
  }
  float scale = fontSize / float(kReferencePixels);
  return {float(width) * scale, float(TTF_FontLineSkip(font)) * scale};
}

}  // namespace desktop
