#include "engine/render/redraw_tracker.h"

#include <utility>

#include "engine/animator.h"
#include "engine/particle_effect.h"
#include "engine/runtime.h"

namespace engine {

namespace {

bool animates(const SceneObject& object) {
  const auto* effect = object.get<ParticleEffect>();
  if (effect != nullptr && effect->isPlaying()) return true;
  const auto* animator = object.get<Animator>();
  if (animator == nullptr || !animator->enabled()) return false;
  const AnimationClip* clip = animator->playing();
  return clip != nullptr && clip->loops && clip->pose;
}

}  // namespace

bool moving(const Runtime& runtime) {
  if (runtime.busy()) return true;
  bool found = false;
  runtime.forEachObject([&](SceneObject& object) {
    found = found || (object.activeInHierarchy() && animates(object));
  });
  return found;
}

bool RedrawTracker::needsDrawing(const Runtime& runtime, const UiFocus* focus) {
  FrameDescription shown = describeFrame(runtime, focus);
  movedAfter_ = moving(runtime);
  bool draw = invalid_ || movedBefore_ || movedAfter_ || !lastDrawn_ || !(shown == *lastDrawn_);
  invalid_ = false;
  if (draw) lastDrawn_ = std::move(shown);
  return draw;
}

}  // namespace engine
