#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "app/script/game_setup.h"
#include "backend/ppm_image.h"
#include "engine/camera.h"
#include "engine/memory_settings_store.h"
#include "engine/render/screen_space.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"

namespace xvfb {

using engine::ScreenPoint;
using engine::ScreenRect;

// A scene built here at the window's size, and played the same way as the window's, to learn
// where its pieces are on the screen.
struct Replica {
  engine::Runtime runtime;

  Replica(const char* scene, int width, int height, std::uint64_t seed) {
    script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
    runtime.screen() = {width, height};
    runtime.random().reseed(seed);
    if (!runtime.hasScene(scene)) return;
    runtime.loadSceneNow(scene);
    settle(kSettleSeconds);
  }

  // Long enough for a scene's opening animations and a die's flight.
  static constexpr double kSettleSeconds = 2.0;
  void settle(double seconds) {
    for (double t = 0; t < seconds; t += engine::Clock::kFrameSeconds) runtime.frame();
  }

  engine::ScreenPoint onScreen(const engine::SceneObject& object) const {
    return engine::worldView(runtime)->toScreen(object.position());
  }

  engine::ScreenRect box(const engine::SceneObject& object) const {
    engine::Vec2 size = object.get<engine::SpriteRenderer>()->size;
    engine::ScreenPoint centre = onScreen(object);
    float pixels = engine::worldView(runtime)->pixelsPerUnit;
    return {centre.x - size.x * pixels / 2, centre.y - size.y * pixels / 2, size.x * pixels,
            size.y * pixels};
  }

  engine::ScreenRect uiRect(const engine::SceneObject& object) const {
    for (const engine::UiElement& element : engine::layoutUi(runtime)) {
      if (element.object == &object) return element.rect;
    }
    return {};
  }

  // The camera's background, where nothing else is drawn.
  ppm::Rgb table() const {
    constexpr float kChannelMax = 255.0f;
    engine::Color c = runtime.findComponent<engine::Camera>()->background;
    auto channel = [](float v) { return int(std::lround(v * kChannelMax)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
  }
};

inline engine::ScreenPoint centreOf(const engine::ScreenRect& rect) {
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

}  // namespace xvfb
