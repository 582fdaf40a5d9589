#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/component_class.h"
#include "engine/liveness.h"
#include "engine/members.h"
#include "engine/scene_memory.h"

namespace engine {

class SceneObject;
class Runtime;
class Sequence;

// A component lives on a scene object and receives the engine's moments, in this order:
// awake (created), onEnable, start (once, before its first update), update (every frame),
// onPointerUp (a pointer released over the object's collider), onDisable, onDestroy.
class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  // Carved with the scene being built; a class aligned beyond the usual does not fit a piece.
  static void* operator new(std::size_t bytes) { return scene_memory::allocate(bytes); }
  static void* operator new(std::size_t bytes, std::align_val_t alignment) = delete;
  static void operator delete(void* block) noexcept { scene_memory::release(block); }

  // The class name scripts address the component by ("GameManager").
  virtual std::string_view typeName() const = 0;
  // Declares the fields and the operations callable by name.
  virtual void describe(Members& members) { (void)members; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onPointerUp() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Whether the component still has something to finish (an animation that ends), and when its
  // next timed event is due, seconds from now; scripts settle on these and simulations jump.
  virtual bool busy() const { return false; }
  virtual std::optional<double> nextEventIn() const { return std::nullopt; }

  ObjectId id() const { return id_; }
  SceneObject& object() const { return *object_; }
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Whether its start has run: before that a component may hold what it has yet to set up.
  bool started() const { return started_; }
  bool isActiveAndEnabled() const;

  // What dynamic_cast answers, at the cost of a look in the answers its class keeps.
  template <class T>
  bool isA() const {
    return class_ != nullptr ? class_->isA<T>(*this) : dynamic_cast<const T*>(this) != nullptr;
  }
  template <class T>
  T* as() {
    return isA<T>() ? static_cast<T*>(this) : nullptr;
  }

  const Members& members();
  // Calls an operation listed in describe(); false when there is none of that name.
  bool callOperation(std::string_view name);
  // A named delayed call: the operation runs after the delay unless the component is gone.
  void invoke(std::string_view operation, double delaySeconds);
  // Starts a timed sequence owned by this component; it runs until its first wait at once.
  // None starts while the object is inactive.
  void startSequence(Sequence sequence);

 protected:
  Component();

  // Nothing of its own is due or unfinished until it says otherwise: busy() is false and
  // nextEventIn() empty, so the runtime need not ask before every frame.
  void setQuiet(bool quiet) { quiet_ = quiet; }

 private:
  friend class SceneObject;
  friend class Runtime;

  // The object became active in the hierarchy, or stopped being so.
  void enterHierarchy();
  void leaveHierarchy();
  void sendEnable();
  void sendDisable();
  // Its class, and of the moments every frame asks about, those the class fills in; the frames
  // reach a component only for those, and for its start.
  template <class T>
  void learnClass();
  std::shared_ptr<Members> described(Members::Wanted wanted);

  SceneObject* object_ = nullptr;
  // Known for every component a scene object made; RTTI answers for any other.
  const ComponentClass* class_ = nullptr;
  ObjectId id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  // Between its onEnable and its onDisable. Moments can switch objects on and off while the
  // engine is still walking the hierarchy; this keeps each onEnable matched by one onDisable.
  bool live_ = false;
  bool updates_ = false;
  bool timed_ = false;  // tells of its own events: busy() or nextEventIn()
  bool quiet_ = false;
  // Shared with a call in progress: the operation may unload the scene, and with it this
  // component.
  std::shared_ptr<Members> members_;
};

// A class that leaves a moment alone names the base's own function when asked for it.
template <class T>
void Component::learnClass() {
  class_ = &componentClassOf<T>();
  updates_ = !std::is_same_v<decltype(&T::update), decltype(&Component::update)>;
  timed_ = !std::is_same_v<decltype(&T::busy), decltype(&Component::busy)> ||
           !std::is_same_v<decltype(&T::nextEventIn), decltype(&Component::nextEventIn)>;
}

}  // namespace engine
