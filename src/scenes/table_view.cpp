/*
 * Puts a camera and a felt sprite into the runtime from the numbers of a TableView and returns the
 * camera, so that a scene can go on adjusting it.
 */
#include "scenes/table_view.h"

#include "art/table_pictures.h"
#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace scenes {

namespace {
constexpr engine::Color kTableGreen{0.05f, 0.32f, 0.2f, 1.0f};
// Sprites meant to lie on the felt need a higher order than this.
constexpr int kFeltOrder = 0;
}  // namespace

engine::Camera& addTable(engine::Runtime& runtime, const TableView& view) {
  auto& camera = runtime.createObject("gmPlayCamera").add<engine::Camera>();
  camera.orthographicSize = view.cameraSize;
  camera.pivot = view.pivot;
  camera.background = kTableGreen;
  engine::SceneObject& felt = runtime.createObject("Table");
  felt.setLocalPosition(view.feltAt);
  auto& sprite = felt.add<engine::SpriteRenderer>();
  sprite.picture = art::tablePicture();
  sprite.size = view.feltSize;
  sprite.order = kFeltOrder;
  return camera;
}

}  // namespace scenes
