#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/math.h"
#include "engine/scene_memory.h"

namespace engine {

class Animator;
class Runtime;

// The lists of what a scene object owns, carved with its scene.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>, scene_memory::Allocator<std::unique_ptr<T>>>;

// A node of a scene: a name, a transform, ordered children it owns, and components it owns.
// Rotation is kept as Euler angles in degrees; the world transform composes the parents' offsets,
// scales and rotations about z, which is all a 2D table game needs.
class SceneObject {
 public:
  SceneObject(Runtime& runtime, SceneObject* parent, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  // Carved with the scene being built.
  static void* operator new(std::size_t bytes) { return scene_memory::allocate(bytes); }
  static void operator delete(void* block) noexcept { scene_memory::release(block); }

  ObjectId id() const { return id_; }
  Runtime& runtime() const { return *runtime_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject* child(std::size_t index) const;
  const OwnedList<SceneObject>& children() const { return children_; }
  SceneObject& addChild(std::string name);
  SceneObject* findChild(std::string_view name) const;  // direct children only
  SceneObject& root();

  // Activity.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Transform.
  Vec3 localPosition() const {
    settlePose();
    return localPosition_;
  }
  void setLocalPosition(Vec3 position) {
    settlePose();
    localPosition_ = position;
  }
  Vec3 localRotation() const {
    settlePose();
    return localRotation_;
  }
  void setLocalRotation(Vec3 degrees) {
    settlePose();
    localRotation_ = degrees;
  }
  Vec3 localScale() const {
    settlePose();
    return localScale_;
  }
  void setLocalScale(Vec3 scale) {
    settlePose();
    localScale_ = scale;
  }
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 rotation() const;
  void setRotation(Vec3 worldDegrees);
  Vec3 lossyScale() const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->template learnClass<T>();
    T& component = *owned;
    attach(std::move(owned));
    return component;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_) {
      if (T* found = c->template as<T>()) return found;
    }
    return nullptr;
  }
  Component* getByType(std::string_view typeName) const;
  const OwnedList<Component>& components() const { return components_; }

 private:
  friend class Animator;
  friend class Runtime;

  // An animator may hold back a pose that sets nothing but this transform until the transform is
  // next read or set, so every reader sees what posing at once would have given.
  void settlePose() const {
    if (pendingPose_ != nullptr) writePendingPose();
  }
  void writePendingPose() const;

  void attach(std::unique_ptr<Component> component);
  // Sends awake/onEnable or onDisable to everything whose activity in the hierarchy changed.
  void propagateActivity(bool nowActive);
  void wake();
  void sendDestroy();
  // Sends the component its last moments and frees it.
  void removeComponent(Component& component);
  std::unique_ptr<SceneObject> releaseChild(SceneObject& child);
  // Frames and lookups ask for the activity in the hierarchy of many objects, so each object
  // keeps it, and a switch brings the branch below up to date at once.
  void inheritActivity();

  Runtime* runtime_;
  SceneObject* parent_;
  std::string name_;
  ObjectId id_;
  bool active_ = true;
  bool activeInHierarchy_ = true;  // this one and every parent active
  Vec3 localPosition_{};
  Vec3 localRotation_{};
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  Animator* pendingPose_ = nullptr;
  OwnedList<SceneObject> children_;
  OwnedList<Component> components_;
};

}  // namespace engine
