#pragma once

#include "engine/backend.h"

namespace web {

// Lines measured with the page's fonts, as the canvas painter sets them.
class CanvasTextMeasurer final : public engine::TextMeasurer {
 public:
  engine::Vec2 measure(std::string_view text, float fontSize) const override;
};

}  // namespace web
