/*
 * Flattens what a frame is drawn from into one string of bytes, so that comparing two frames is
 * comparing two strings. describeFrame visits camera, world, interface, notice and overlay in a
 * fixed order, and each step appends through the add overloads. The bytes carry no field names, so
 * the order and the flags for absent parts are what give them meaning. When the drawing starts to
 * read a new value, it has to be added here too, or a change in it goes unseen.
 */
#include "engine/render/frame_description.h"

#include <optional>

#include "engine/camera.h"
#include "engine/enabled_component.h"
#include "engine/input/keyboard_focus.h"
#include "engine/particle_effect.h"
#include "engine/render/overlay_layout.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace engine {

// Copies the value as it lies in memory, so floats compare by bits: 0.0 and -0.0 differ here.
// Structs go in field by field through their own overloads, since padding between fields could
// hold differing bytes.
void FrameDescription::addBytes(const void* data, std::size_t size) {
  bytes_.append(static_cast<const char*>(data), size);
}

// The cast picks the int overload; without it this would call itself without end.
void FrameDescription::add(bool value) { add(int(value)); }
void FrameDescription::add(int value) { addBytes(&value, sizeof value); }
void FrameDescription::add(std::uint64_t value) { addBytes(&value, sizeof value); }
void FrameDescription::add(float value) { addBytes(&value, sizeof value); }

// Its length first, so that no two runs of texts run together alike.
void FrameDescription::add(std::string_view text) {
  // "ab" then "c" gives 2ab1c, while "a" then "bc" gives 1a2bc. The cast names one overload, as
  // size_t need not be the same type as uint64_t.
  add(std::uint64_t(text.size()));
  addBytes(text.data(), text.size());
}

void FrameDescription::add(const Picture& picture) {
  // A null picture is written as address 0 and has nothing to hold.
  add(std::uint64_t(reinterpret_cast<std::uintptr_t>(picture.get())));
  if (picture) pictures_.push_back(picture);
}

void FrameDescription::add(Vec2 value) {
  add(value.x);
  add(value.y);
}

void FrameDescription::add(Vec3 value) {
  add(value.x);
  add(value.y);
  add(value.z);
}

void FrameDescription::add(Color value) {
  add(value.r);
  add(value.g);
  add(value.b);
  add(value.a);
}

void FrameDescription::add(const ScreenRect& rect) {
  add(rect.x);
  add(rect.y);
  add(rect.width);
  add(rect.height);
}

namespace {

void describeTransform(FrameDescription& out, const SceneObject& object) {
  out.add(object.position());
  out.add(object.rotation());
  out.add(object.lossyScale());
}

void describeLabel(FrameDescription& out, const TextLabel& label) {
  out.add(label.text);
  out.add(label.color);
  out.add(label.fontSize);
  out.add(int(label.align));
  out.add(label.bold);
}

void describeCamera(FrameDescription& out, const Runtime& runtime) {
  out.add(runtime.screen().width);
  out.add(runtime.screen().height);
  const auto* camera = runtime.findComponent<Camera>();
  // The flag keeps a frame without a camera from reading like one with it. The screen's size is
  // written either way.
  out.add(camera != nullptr);
  if (camera == nullptr) return;
  out.add(camera->object().position());
  out.add(camera->orthographicSize);
  out.add(camera->pivot);
  out.add(camera->background);
}

void describeParticles(FrameDescription& out, const ParticleEffect& effect) {
  out.add(effect.color);
  out.add(effect.count);
  out.add(effect.duration);
  out.add(effect.speed);
  // Elapsed time sets both the spread and the fade in FrameDrawing::drawParticles, so a burst
  // under way changes the description as it goes.
  out.add(effect.elapsed());
}

void describeWorld(FrameDescription& out, const Runtime& runtime) {
  // World labels are sized by the first canvas, so its scale counts even where no canvas element
  // changes.
  out.add(firstCanvasPixels(runtime));
  for (const WorldItem& item : worldInDrawOrder(runtime)) {
    const SceneObject& object = *item.object;
    out.add(int(item.kind));
    describeTransform(out, object);
    switch (item.kind) {
      case WorldItem::Kind::Sprite: {
        // Dereferenced unchecked: an item's kind must come only with an object that carries that
        // component, here and in the cases below.
        const auto& sprite = *object.get<SpriteRenderer>();
        out.add(sprite.picture);
        out.add(sprite.color);
        out.add(sprite.size);
        break;
      }
      case WorldItem::Kind::Label:
        describeLabel(out, *object.get<TextLabel>());
        break;
      case WorldItem::Kind::Particles:
        describeParticles(out, *object.get<ParticleEffect>());
        break;
    }
  }
}

// One object may carry several widgets, so each kind is tried in turn rather than stopping at the
// first.
void describeWidgets(FrameDescription& out, const SceneObject& object) {
  if (const auto* image = enabledOn<Image>(object)) {
    out.add(image->picture);
    out.add(image->color);
  }
  if (const auto* slider = enabledOn<Slider>(object)) {
    out.add(slider->minValue);
    out.add(slider->maxValue);
    out.add(slider->value());
  }
  if (const auto* label = enabledOn<TextLabel>(object)) describeLabel(out, *label);
  if (const auto* input = enabledOn<TextInput>(object)) {
    out.add(input->text());
    out.add(input->placeholder);
  }
}

// Null is written as 0, which tells it from a widget only as long as no object has the id 0.
std::uint64_t idOf(const SceneObject* object) { return object != nullptr ? object->id() : 0; }

void describeUi(FrameDescription& out, const Runtime& runtime, const UiFocus* focus) {
  for (const UiElement& element : layoutUi(runtime)) {
    // The focus below is written as ids too, so these tie a pressed or edited widget to its place
    // on the screen.
    out.add(element.object->id());
    out.add(element.rect);
    out.add(element.canvasPixels);
    out.add(element.scale);
    out.add(element.dimmed);
    describeWidgets(out, *element.object);
  }
  out.add(focus != nullptr);
  if (focus == nullptr) return;
  out.add(idOf(focus->pressed.get()));
  out.add(idOf(focus->editing.get()));
  out.add(idOf(focusedWidget(runtime, *focus)));
}

void describeOverlay(FrameDescription& out, const Runtime& runtime) {
  const auto* overlay = runtime.findComponent<ScreenOverlay>();
  out.add(overlay != nullptr);
  if (overlay == nullptr) return;
  OverlayContent content = overlay->content();
  out.add(content.fullScreen);
  out.add(content.title);
  out.add(content.banner);
  out.add(content.bannerHeightShare);
  out.add(content.bannerText);
  // The clock enters only through the countdown's whole number. The time itself would make frames
  // differ that show the same number.
  std::optional<long> countdown = overlayCountdown(content, runtime.frameClock().now());
  // Tells no countdown from one that stands at 0.
  out.add(countdown.has_value());
  if (countdown) out.add(std::uint64_t(*countdown));
  const OverlayLook& look = overlay->look;
  // In a fixed order; a colour added to the look and drawn needs its place in this list.
  for (Color color : {look.panel, look.title, look.countdown, look.closeButton, look.closeLetter,
                      look.banner, look.bannerText}) {
    out.add(color);
  }
}

}  // namespace

FrameDescription describeFrame(const Runtime& runtime, const UiFocus* focus) {
  FrameDescription out;
  describeCamera(out, runtime);
  describeWorld(out, runtime);
  describeUi(out, runtime, focus);
  // An empty notice still writes its length, 0, ahead of the overlay's bytes.
  out.add(std::string_view(runtime.log().shownNotice()));
  describeOverlay(out, runtime);
  return out;
}

}  // namespace engine
