#pragma once

#include "engine/scene_object.h"

namespace engine {

// The object's component of that type while it is enabled; null without one or while it is off.
template <class T>
T* enabledOn(const SceneObject& object) {
  T* component = object.get<T>();
  return component != nullptr && component->enabled() ? component : nullptr;
}

}  // namespace engine
