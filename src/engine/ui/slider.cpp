#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setValue(float value) {
  float next = constrained(value);
  if (next == value_) return;
  value_ = next;
  // A handler may change the handlers or the value; this change reports the value it made.
  const std::vector<std::function<void(float)>> handlers = onValueChanged;
  for (const auto& handler : handlers) {
    if (handler) handler(next);
  }
}

void Slider::setValueWithoutNotify(float value) { value_ = constrained(value); }

float Slider::constrained(float value) const {
  if (std::isnan(value)) return value_;  // a broken drag leaves the slider where it was
  // Not std::clamp: a scene may set the bounds in either order while it builds.
  float clamped = std::min(std::max(value, minValue), maxValue);
  return wholeNumbers ? std::round(clamped) : clamped;
}

}  // namespace engine
