#pragma once

#include "backend/sdl/fonts.h"
#include "engine/backend.h"

namespace desktop {

// Measures text with the same font the renderer draws it in, so layouts that fit text to a box
// fit what is shown. Without the font it falls back to the headless estimate.
class SdlTextMeasurer : public engine::TextMeasurer {
 public:
  explicit SdlTextMeasurer(engine::Log& log) : fonts_(log) {}
  engine::Vec2 measure(std::string_view text, float fontSize) const override;

 private:
  mutable FontSet fonts_;
};

}  // namespace desktop
