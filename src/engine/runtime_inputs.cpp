// The runtime's input step: what a player does, told to the input recorder before it acts.
#include <fmt/format.h>

#include "engine/collider.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace engine {

void Runtime::pointerRelease(SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  auto* collider = object.get<Collider2D>();
  if (collider == nullptr || !collider->enabled()) return;
  if (inputRecorder_ != nullptr) inputRecorder_->inputArrives(InputKind::Tap, &object, {});
  std::vector<WeakRef<Component>> receivers;
  receivers.reserve(object.components().size());
  for (const auto& c : object.components()) {
    if (c->enabled() && c->awoken_) receivers.emplace_back(c.get());
  }
  for (auto& ref : receivers) {
    if (Component* c = ref.get()) c->onPointerUp();
  }
}

void Runtime::press(Button& button) {
  if (inputRecorder_ != nullptr)
    inputRecorder_->inputArrives(InputKind::Press, &button.object(), {});
  button.press();
}

// The value as asked, in the shortest text that reads back as the same float: a replay asks
// the slider the same, and it clamps and rounds it the same way.
void Runtime::slide(Slider& slider, float value) {
  if (!slider.changedBy(value)) return;
  if (inputRecorder_ != nullptr) {
    inputRecorder_->inputArrives(InputKind::Slide, &slider.object(), fmt::format("{}", value));
  }
  slider.setValue(value);
}

void Runtime::type(TextInput& field, std::string text) {
  text = field.accepted(std::move(text));
  if (text == field.text()) return;
  if (inputRecorder_ != nullptr)
    inputRecorder_->inputArrives(InputKind::Type, &field.object(), text);
  field.setText(std::move(text));
}

}  // namespace engine
