#include "engine/ui/button.h"

#include "engine/runtime.h"
#include "engine/scene_object.h"

namespace engine {

void Button::press() {
  // A press always moves the selection, as a tap on a greyed-out button still focuses it.
  runtime().select(&object());
  if (!pressable() || !isActiveAndEnabled()) return;
  // A handler may add or remove handlers; this press runs the ones it started with.
  const std::vector<std::function<void()>> handlers = onClick;
  for (const auto& handler : handlers) {
    if (handler) handler();
  }
}

}  // namespace engine
