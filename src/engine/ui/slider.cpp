#include "engine/ui/slider.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine {

void Slider::setValue(float value) {
  float next = constrained(value);
  if (next == value_) return;
  // The shortest text that reads back as the same float.
  if (InputRecorder* recorder = runtime().inputRecorder()) {
    recorder->inputArrives(InputKind::Slide, &object(), fmt::format("{}", value));
  }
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
