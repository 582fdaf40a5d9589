/*
 * Keeps one node of the scene tree: what it owns, whether it is active, and where it stands. World
 * values are worked out on demand by recursing through the parents, after settling any pose an
 * animator holds back. Activity is cached in each object, so a switch first refreshes the flags of
 * the whole branch and only then sends components their moments. While the runtime is loading,
 * attaching and switching send no moments; wake() sends them down a branch.
 */
#include "engine/scene_object.h"

#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "engine/runtime.h"

namespace engine {

namespace {

// Positive degrees turn x towards y: (1, 0) by 90 gives about (0, 1). Zero returns v exactly,
// without rounding or trigonometry.
Vec3 rotateZ(Vec3 v, float degrees) {
  if (degrees == 0.0f) return v;
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Most objects hold a few components and a few children. Room for that many from the first one
// spares each vector its steps of growth, an allocation and a move each, on every object of every
// scene built.
constexpr std::size_t kUsualComponents = 4;
constexpr std::size_t kUsualChildren = 4;

template <class T>
void makeUsualRoom(OwnedList<T>& owned, std::size_t usual) {
  if (owned.capacity() == 0) owned.reserve(usual);
}

// An axis with zero scale gives 0 instead of infinity or NaN: (6, 4, 1) by (2, 0, 1) is (3, 0, 1).
Vec3 divided(Vec3 a, Vec3 b) {
  auto safe = [](float n, float d) { return d != 0.0f ? n / d : 0.0f; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

SceneObject::SceneObject(Runtime& runtime, SceneObject* parent, std::string name)
    : runtime_(&runtime),
      parent_(parent),
      name_(std::move(name)),
      id_(liveness::born()),
      activeInHierarchy_(parent == nullptr || parent->activeInHierarchy()) {}

SceneObject::~SceneObject() {
  // Children and components go first, so nothing outlives the object it hangs on.
  children_.clear();
  components_.clear();
  liveness::died(id_);
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject& SceneObject::addChild(std::string name) {
  runtime_->framedComponentsChanged();
  makeUsualRoom(children_, kUsualChildren);
  children_.push_back(std::make_unique<SceneObject>(*runtime_, this, std::move(name)));
  return *children_.back();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name() == name) return c.get();
  }
  return nullptr;
}

SceneObject& SceneObject::root() {
  SceneObject* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return *node;
}

// Works from the top down, because each child reads the flag its parent has just updated.
void SceneObject::inheritActivity() {
  activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  for (const auto& child : children_) child->inheritActivity();
}

void SceneObject::setActive(bool active) {
  if (active == active_) return;
  bool was = activeInHierarchy();
  active_ = active;
  inheritActivity();
  bool now = activeInHierarchy();
  // Under an inactive parent both values are false, so only active_ changes and no moment is sent.
  if (was != now && !runtime_->loading()) propagateActivity(now);
}

void SceneObject::propagateActivity(bool nowActive) {
  // Moments may change the hierarchy; walk by index and re-check.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (nowActive) {
      // Checked for each component, since an earlier one's moment may have switched this object
      // off again.
      if (activeInHierarchy()) c.enterHierarchy();
    } else {
      c.leaveHierarchy();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child switched off itself was inactive before and stays so; its branch is skipped.
    if (children_[i]->active_) children_[i]->propagateActivity(nowActive);
  }
}

void SceneObject::wake() { propagateActivity(true); }

void SceneObject::sendDestroy() {
  for (auto& c : components_) {
    if (c->awoken_) c->onDestroy();
  }
  for (auto& c : children_) c->sendDestroy();
}

void SceneObject::removeComponent(Component& component) {
  if (activeInHierarchy()) component.leaveHierarchy();
  if (component.awoken_) component.onDestroy();
  // The search starts after the moments, which may have changed the list and invalidated an
  // earlier iterator.
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == &component) {
      components_.erase(it);
      return;
    }
  }
}

std::unique_ptr<SceneObject> SceneObject::releaseChild(SceneObject& child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == &child) {
      // Ownership moves out before the erase, which would otherwise destroy the child.
      std::unique_ptr<SceneObject> owned = std::move(*it);
      children_.erase(it);
      return owned;
    }
  }
  return nullptr;
}

void SceneObject::writePendingPose() const { pendingPose_->writePose(); }

Vec3 SceneObject::lossyScale() const {
  settlePose();
  return parent_ != nullptr ? scaled(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 SceneObject::rotation() const {
  settlePose();
  return parent_ != nullptr ? parent_->rotation() + localRotation_ : localRotation_;
}

// With a parent at (10, 0), turned 90 and scaled by 2, local (1, 0) scales to (2, 0), turns to (0,
// 2) and lands at (10, 2).
Vec3 SceneObject::position() const {
  settlePose();
  if (parent_ == nullptr) return localPosition_;
  Vec3 offset = rotateZ(scaled(localPosition_, parent_->lossyScale()), parent_->rotation().z);
  return parent_->position() + offset;
}

void SceneObject::setPosition(Vec3 world) {
  // Settled before the write, or a held-back pose would later overwrite the new position.
  settlePose();
  if (parent_ == nullptr) {
    localPosition_ = world;
    return;
  }
  // Undoes position() in reverse order: (10, 2) becomes (0, 2), turns back to (2, 0), then divides
  // to (1, 0).
  Vec3 offset = rotateZ(world - parent_->position(), -parent_->rotation().z);
  localPosition_ = divided(offset, parent_->lossyScale());
}

void SceneObject::setRotation(Vec3 worldDegrees) {
  settlePose();
  localRotation_ = parent_ != nullptr ? worldDegrees - parent_->rotation() : worldDegrees;
}

Component* SceneObject::getByType(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  runtime_->framedComponentsChanged();
  makeUsualRoom(components_, kUsualComponents);
  components_.push_back(std::move(component));
  // Refers to the component, not its list slot, so it stays valid if enterHierarchy() attaches
  // more and the list grows.
  Component& added = *components_.back();
  if (runtime_->loading() || !activeInHierarchy()) return;
  added.enterHierarchy();
}

}  // namespace engine
