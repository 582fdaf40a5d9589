#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"

namespace engine::fixtures {

inline engine::Picture solidPicture(std::uint32_t rgba, int width = 2, int height = 2) {
  return std::make_shared<const engine::PictureData>(
      "solid", width, height,
      std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), rgba));
}

// A runtime with a small screen, a camera at the origin showing 5 units above and below, and
// a canvas whose scaler makes one canvas unit two pixels (100 x 200 units).
struct SmallScreen {
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 400;
  // World units to pixels: the screen's height spans ten units.
  static constexpr float kPixelsPerUnit = float(kHeight) / 10.0f;

  engine::Runtime runtime;
  engine::SceneObject& camera = runtime.createObject("Main Camera");
  engine::SceneObject& canvas = runtime.createObject("Canvas");

  SmallScreen() {
    runtime.screen().width = kWidth;
    runtime.screen().height = kHeight;
    camera.add<engine::Camera>().background = {0.0f, 0.0f, 1.0f, 1.0f};
    canvas.add<engine::Canvas>();
    canvas.add<engine::CanvasScaler>().referenceResolution = {100.0f, 200.0f};
  }

  engine::SceneObject& uiObject(engine::SceneObject& parent, std::string name, engine::Vec2 size,
                                engine::Vec2 position = {}) {
    engine::SceneObject& object = parent.addChild(std::move(name));
    auto& rect = object.add<engine::LayoutRect>();
    rect.size = size;
    rect.anchoredPosition = position;
    return object;
  }
};

}  // namespace engine::fixtures
