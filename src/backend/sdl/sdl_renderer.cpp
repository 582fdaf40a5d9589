/*
 * Draws a whole frame in layers, each over the one before: background, world, interface, adverts.
 * World items come in their draw order, and the view turns their positions into screen points and
 * their sizes into pixels. Sprites, particles and plain fills all end in drawTexture, which tints
 * a texture from pictures_ and copies it into a box. The picture and text stores are tidied only
 * after the last layer, since the adverts draw from texts_ too.
 */
#include "backend/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backend/sdl/advert_overlay.h"
#include "engine/camera.h"
#include "engine/particle_effect.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/text_label.h"

namespace desktop {

namespace {

// Each particle is a small square this many world units across.
constexpr float kParticleSize = 0.12f;
constexpr float kChannelMax = 255.0f;

// Maps 0 to 1 onto 0 to 255, rounding to the nearest step; values outside are clamped first, so
// -0.2 gives 0 and not a wrapped byte.
Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * kChannelMax));
}

// Screen boxes are kept by their top left corner, so half the size is taken off the centre: a 20
// by 10 box centred on (100, 50) starts at (90, 45).
engine::ScreenRect centredBox(engine::ScreenPoint centre, float width, float height) {
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, engine::Log& log)
    : renderer_(renderer), fonts_(log), pictures_(renderer), texts_(renderer, fonts_) {}

void SdlRenderer::draw(const engine::Runtime& runtime) {
  clear(runtime);
  // Without a view of the world only the world is left out; the interface and the adverts are
  // still drawn.
  if (auto view = engine::worldView(runtime)) drawWorld(runtime, *view);
  drawUi(runtime);
  AdvertOverlay(renderer_, texts_).draw(runtime);
  pictures_.prune();
  texts_.endFrame();
}

void SdlRenderer::clear(const engine::Runtime& runtime) {
  const auto* camera = runtime.findComponent<engine::Camera>();
  // A scene without a camera is cleared to black.
  engine::Color background = camera != nullptr ? camera->background : engine::colors::black;
  SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g),
                         channel(background.b), channel(background.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderer::drawWorld(const engine::Runtime& runtime, const engine::WorldView& view) {
  const float canvasPixels = engine::firstCanvasPixels(runtime);
  for (const engine::WorldItem& item : engine::worldInDrawOrder(runtime)) {
    switch (item.kind) {
      case engine::WorldItem::Kind::Sprite:
        drawSprite(*item.object->get<engine::SpriteRenderer>(), view);
        break;
      case engine::WorldItem::Kind::Label:
        drawWorldLabel(*item.object->get<engine::TextLabel>(), view, canvasPixels);
        break;
      case engine::WorldItem::Kind::Particles:
        drawParticles(*item.object->get<engine::ParticleEffect>(), view);
        break;
    }
  }
}

void SdlRenderer::drawSprite(const engine::SpriteRenderer& sprite, const engine::WorldView& view) {
  const engine::SceneObject& object = sprite.object();
  engine::Vec3 scale = object.lossyScale();
  // A negative scale mirrors the sprite, while the box takes the scale's absolute value so that
  // its size stays positive. A sprite 1.5 units wide at a scale of -2 and 50 pixels per unit is
  // drawn 150 pixels wide and flipped.
  int flip = (scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  engine::ScreenRect box = centredBox(view.toScreen(object.position()),
                                      sprite.size.x * std::abs(scale.x) * view.pixelsPerUnit,
                                      sprite.size.y * std::abs(scale.y) * view.pixelsPerUnit);
  // The world turns counter-clockwise with y up; the screen's y points down.
  drawTexture(pictures_.get(sprite.picture), sprite.color, box, -object.rotation().z,
              static_cast<SDL_RendererFlip>(flip));
}

// A burst flies out evenly in all directions and fades as it ends.
void SdlRenderer::drawParticles(const engine::ParticleEffect& effect,
                                const engine::WorldView& view) {
  engine::Vec3 centre = effect.object().position();
  // A duration of zero or less counts as already over, which avoids the division and leaves the
  // particles fully transparent.
  float progress =
      effect.duration > 0 ? std::clamp(effect.elapsed() / effect.duration, 0.0f, 1.0f) : 1.0f;
  engine::Color color = effect.color;
  // The fade scales the effect's own alpha: 0.8 is down to 0.4 halfway through.
  color.a *= 1.0f - progress;
  // One distance serves the whole burst, so the particles form a widening ring: at speed 3, after
  // 0.5 of elapsed time, each is 1.5 units from the centre.
  float distance = effect.speed * effect.elapsed();
  float side = kParticleSize * view.pixelsPerUnit;
  for (int i = 0; i < effect.count; ++i) {
    // Four particles fly at 0, 90, 180 and 270 degrees. With a count of zero the loop never runs,
    // so nothing is divided by it.
    float angle = 2 * std::numbers::pi_v<float> * float(i) / float(effect.count);
    engine::Vec3 at{centre.x + std::cos(angle) * distance, centre.y + std::sin(angle) * distance,
                    centre.z};
    fill(centredBox(view.toScreen(at), side, side), color);
  }
}

// An empty box at the object's position: the label's lines centre on it, and start or end at it
// when aligned left or right.
void SdlRenderer::drawWorldLabel(const engine::TextLabel& label, const engine::WorldView& view,
                                 float canvasPixels) {
  engine::SceneObject& object = label.object();
  engine::Vec3 scale = object.lossyScale();
  engine::ScreenPoint at = view.toScreen(object.position());
  // The scale is passed on without its sign, so a mirrored object does not mirror its text.
  drawLabel(
      label,
      {&object, {at.x, at.y, 0, 0}, canvasPixels, {std::abs(scale.x), std::abs(scale.y)}, false});
}

// Plain areas use the texture pictures_ gives for a null picture, stretched over the box and
// tinted.
void SdlRenderer::fill(const engine::ScreenRect& box, engine::Color color) {
  drawTexture(pictures_.get(nullptr), color, box);
}

// A frame of that width just inside the box.
void SdlRenderer::outline(const engine::ScreenRect& box, float width, engine::Color color) {
  // The side strips span only the height between the top and bottom ones, so no corner is painted
  // twice, which would show in a translucent colour. In a box 40 high with a width of 2 they are
  // 36 high.
  fill({box.x, box.y, box.width, width}, color);
  fill({box.x, box.y + box.height - width, box.width, width}, color);
  fill({box.x, box.y + width, width, box.height - 2 * width}, color);
  fill({box.x + box.width - width, box.y + width, width, box.height - 2 * width}, color);
}

void SdlRenderer::drawTexture(SDL_Texture* texture, engine::Color color,
                              const engine::ScreenRect& box, double degrees,
                              SDL_RendererFlip flip) {
  // A picture or text without a texture is skipped, and the rest of the frame goes on.
  if (texture == nullptr) return;
  // The tint stays on the texture between draws, so it is set afresh each time, even for plain
  // white.
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
  SDL_FRect destination{box.x, box.y, box.width, box.height};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &destination, degrees, nullptr, flip);
}

}  // namespace desktop
