/*
 * Grades how much is moving and decides whether a frame must be drawn. RedrawTracker expects
 * beforeFrame, then the runtime's frame, then needsDrawing, which compares a fresh description of
 * the frame with the one kept from the last drawing.
 */
#include "engine/render/redraw_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/animator.h"
#include "engine/particle_effect.h"
#include "engine/runtime.h"

namespace engine {

namespace {

Motion motionOf(const SceneObject& object) {
  const auto* effect = object.get<ParticleEffect>();
  if (effect != nullptr && effect->isPlaying()) return Motion::Moving;
  const auto* animator = object.get<Animator>();
  if (animator == nullptr || !animator->enabled()) return Motion::Still;
  const AnimationClip* clip = animator->playing();
  return clip != nullptr && clip->loops && clip->pose ? Motion::Ambient : Motion::Still;
}

}  // namespace

Motion motion(const Runtime& runtime) {
  const FrameDriver* driver = runtime.frameDriver();
  if (runtime.busy() || (driver != nullptr && driver->playing())) return Motion::Moving;
  Motion found = Motion::Still;
  runtime.forEachObject([&](SceneObject& object) {
    if (found != Motion::Moving && object.activeInHierarchy()) {
      // The maximum relies on Motion being declared in rising order: Still, Ambient, Moving.
      found = std::max(found, motionOf(object));
    }
  });
  return found;
}

bool RedrawTracker::needsDrawing(const Runtime& runtime, const UiFocus* focus) {
  FrameDescription shown = describeFrame(runtime, focus);
  motionAfter_ = motion(runtime);
  // Testing lastDrawn_ for a value first keeps the comparison from reading an empty optional.
  bool draw = invalid_ || movedBefore_ || motionAfter_ != Motion::Still || !lastDrawn_ ||
              !(shown == *lastDrawn_);
  // Cleared only after it was read, so one invalidate() forces one drawing.
  invalid_ = false;
  if (draw) lastDrawn_ = std::move(shown);
  return draw;
}

}  // namespace engine
