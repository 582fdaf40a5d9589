/*
 * Turns the world's items into painter calls: positions go through the WorldView to pixels, and
 * sizes are multiplied by its pixelsPerUnit. draw fixes the order of the layers, and since later
 * calls cover earlier ones, that order puts the interface over the world and the overlay over
 * both. drawWorld hands each item to the method for its kind; a world label is dressed up as a
 * UiElement so that it can share drawLabel.
 */
#include "engine/render/frame_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera.h"
#include "engine/particle_effect.h"
#include "engine/render/notice_drawing.h"
#include "engine/render/overlay_drawing.h"
#include "engine/render/painter.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/text_label.h"

namespace engine {

namespace {

// Each particle is a small square this many world units across.
constexpr float kParticleSize = 0.12f;

ScreenRect centredBox(ScreenPoint centre, float width, float height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// The two mirrors combine as bits: a scale of -1, -1 sets both, and 1, 1 leaves 0. A scale of zero
// counts as not mirrored.
Mirror mirrorOf(Vec3 scale) {
  unsigned horizontal = scale.x < 0 ? unsigned(Mirror::Horizontal) : 0U;
  unsigned vertical = scale.y < 0 ? unsigned(Mirror::Vertical) : 0U;
  return Mirror(horizontal | vertical);
}

}  // namespace

void FrameDrawing::draw(const Runtime& runtime) {
  const auto* camera = runtime.findComponent<Camera>();
  painter_.beginFrame(camera != nullptr ? camera->background : colors::black);
  // Without a view the world is skipped, but the interface, notice and overlay are still drawn.
  if (auto view = worldView(runtime)) drawWorld(runtime, *view);
  drawUi(runtime);
  drawNotice(runtime, painter_);
  drawOverlay(runtime, painter_);
  painter_.endFrame();
}

void FrameDrawing::drawWorld(const Runtime& runtime, const WorldView& view) {
  const float canvasPixels = firstCanvasPixels(runtime);
  for (const WorldItem& item : worldInDrawOrder(runtime)) {
    switch (item.kind) {
      case WorldItem::Kind::Sprite:
        drawSprite(*item.object->get<SpriteRenderer>(), view);
        break;
      case WorldItem::Kind::Label:
        drawWorldLabel(*item.object->get<TextLabel>(), view, canvasPixels);
        break;
      case WorldItem::Kind::Particles:
        drawParticles(*item.object->get<ParticleEffect>(), view);
        break;
    }
  }
}

void FrameDrawing::drawSprite(const SpriteRenderer& sprite, const WorldView& view) {
  const SceneObject& object = sprite.object();
  Vec3 scale = object.lossyScale();
  // The box takes the scale's size and mirrorOf its sign: 3 units wide at scale -2 and 10 pixels
  // per unit is 60 pixels, mirrored.
  ScreenRect box = centredBox(view.toScreen(object.position()),
                              sprite.size.x * std::abs(scale.x) * view.pixelsPerUnit,
                              sprite.size.y * std::abs(scale.y) * view.pixelsPerUnit);
  // The world turns counter-clockwise with y up; the screen's y points down.
  painter_.drawPicture(sprite.picture, sprite.drawnColor(), box, -object.rotation().z,
                       mirrorOf(scale));
}

// A burst flies out evenly in all directions and fades as it ends.
void FrameDrawing::drawParticles(const ParticleEffect& effect, const WorldView& view) {
  Vec3 centre = effect.object().position();
  // A duration of zero or less counts as over, which avoids the division and leaves the burst
  // fully transparent. The clamp keeps alpha from going negative past the end: 0.5 of 2 seconds
  // leaves 75% of it.
  float progress =
      effect.duration > 0 ? std::clamp(effect.elapsed() / effect.duration, 0.0f, 1.0f) : 1.0f;
  Color color = effect.color;
  color.a *= 1.0f - progress;
  float distance = effect.speed * effect.elapsed();
  float side = kParticleSize * view.pixelsPerUnit;
  for (int i = 0; i < effect.count; ++i) {
    // Four particles fly at 0, 90, 180 and 270 degrees. A count of zero never gets here, so
    // nothing is divided by it.
    float angle = 2 * std::numbers::pi_v<float> * float(i) / float(effect.count);
    Vec3 at{centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance, centre.z};
    fill(centredBox(view.toScreen(at), side, side), color);
  }
}

// An empty box at the object's position: the label's lines centre on it, and start or end at it
// when aligned left or right.
void FrameDrawing::drawWorldLabel(const TextLabel& label, const WorldView& view,
                                  float canvasPixels) {
  SceneObject& object = label.object();
  Vec3 scale = object.lossyScale();
  ScreenPoint at = view.toScreen(object.position());
  // The scale loses its sign, so a mirrored object's label gets the same scale as an unmirrored
  // one. The last field leaves it undimmed.
  drawLabel(
      label,
      {&object, {at.x, at.y, 0, 0}, canvasPixels, {std::abs(scale.x), std::abs(scale.y)}, false});
}

float FrameDrawing::strokePixels(float canvasUnits, float canvasPixels) {
  constexpr float kThinnest = 2.0f;
  // Whole pixels, at least two: 3 units at 1.5 pixels each round from 4.5 to 5, and 1 unit at 0.5
  // becomes 2.
  return std::max(kThinnest, std::round(canvasUnits * canvasPixels));
}

void FrameDrawing::fill(const ScreenRect& box, Color color) {
  painter_.drawPicture(nullptr, color, box);
}

void FrameDrawing::outline(const ScreenRect& box, float width, Color color) {
  fill({box.x, box.y, box.width, width}, color);
  fill({box.x, box.y + box.height - width, box.width, width}, color);
  // The sides start below the top bar and stop above the bottom one, so no corner is painted
  // twice, which would show in a translucent colour. A 20 by 10 box with width 2 gets sides 6
  // high; the box must be at least twice the width high.
  fill({box.x, box.y + width, width, box.height - 2 * width}, color);
  fill({box.x + box.width - width, box.y + width, width, box.height - 2 * width}, color);
}

}  // namespace engine
