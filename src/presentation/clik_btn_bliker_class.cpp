#include "presentation/clik_btn_bliker_class.h"

#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace {
// Full opacity on the 0..1 scale every colour channel uses, not the byte value 255: a channel
// out of range would draw the same but break anything that fades from the current alpha.
constexpr float kOpaqueAlpha = 1.0f;
}  // namespace

void ClikBtnBlikerClass::onEnable() {
  if (auto* image = object().get<engine::Image>()) image->color.a = kOpaqueAlpha;
}
