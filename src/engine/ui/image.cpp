/*
 * Reads a picture's size in pixels and copies it into the layout rectangle of the same object, if
 * it has one.
 */
#include "engine/ui/image.h"

#include "engine/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace engine {

Vec2 Image::naturalSize() const {
  if (!picture) return {};
  return {static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

void Image::setNaturalSize() {
  if (!picture) return;
  if (auto* rect = object().get<LayoutRect>()) rect->size = naturalSize();
}

}  // namespace engine
