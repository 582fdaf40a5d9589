#include "scenes/scene_catalog.h"

#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text_label.h"
#include "scenes/gameplay_scene.h"

namespace scenes {

namespace {

constexpr engine::Color kTableGreen{0.05f, 0.32f, 0.2f, 1.0f};

void buildSplash(engine::Runtime& runtime) {
  engine::SceneObject& camera = runtime.createObject("Main Camera");
  camera.add<engine::Camera>().background = kTableGreen;

  engine::SceneObject& canvas = runtime.createObject("Canvas");
  canvas.add<engine::Canvas>();
  canvas.add<engine::CanvasScaler>();
  engine::SceneObject& title = canvas.addChild("Title");
  title.add<engine::LayoutRect>().size = {900.0f, 200.0f};
  auto& label = title.add<engine::TextLabel>();
  label.text = "FARKLE";
  label.fontSize = 120.0f;
  label.bold = true;
}

}  // namespace

void registerScenes(engine::Runtime& runtime) {
  runtime.registerScene(kFirstScene, buildSplash);
  runtime.registerScene("GAMEPLAY", buildGameplay);
}

}  // namespace scenes
