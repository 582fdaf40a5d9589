#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {

// A slider between a minimum and a maximum. Setting the value clamps it (and rounds it when the
// slider takes whole numbers); the change handlers run when the value actually changes.
class Slider : public Component {
 public:
  std::string_view typeName() const override { return "Slider"; }

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Whether setting this value would change the slider.
  bool changedBy(float value) const { return constrained(value) != value_; }
  // A player's slide comes through Runtime::slide.
  void setValue(float value);
  // Sets the value without running the handlers (as a scene sets its starting value).
  void setValueWithoutNotify(float value);

 private:
  float constrained(float value) const;
  float value_ = 0.0f;
};

}  // namespace engine
