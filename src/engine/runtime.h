#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/delayed_calls.h"
#include "engine/frame_driver.h"
#include "engine/input_recorder.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/record_store.h"
#include "engine/scene_object.h"
#include "engine/sequences.h"
#include "engine/settings_store.h"
#include "engine/tweens.h"

namespace engine {

class Button;
class PausesGame;
class ScreenOverlay;
class Slider;
class TextInput;

// Everything the game runs on, in one visible place: the objects of the loaded scene and the
// persistent ones, the clock with its delayed calls, sequences and tweens, the random source,
// the log, the stored settings, the screen, the application and the backend's outputs.
//
// One frame: the clock advances; new components start; every active component updates; due
// delayed calls, sequences and tweens run; then destructions and a requested scene load take
// effect.
//
// A full-screen screen overlay covers the game as a phone's advert does, and the game is paused
// under it: the game's clock stands still, and with it the delayed calls, sequences, tweens and
// animations. The frames' own clock never stops; the overlay's service keeps its time by it. A
// dialog carrying PausesGame holds the game still in the same way while it is open.
class Runtime {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime of this run, for the game's static accessors (the stored wallet).
  static Runtime& current();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  const Clock& frameClock() const { return frameClock_; }
  // A full-screen overlay shows, or a dialog that pauses the game is open: the game's clock
  // stands still.
  bool gamePaused() const;
  Random& random() { return random_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  SettingsStore& settings() { return *settings_; }
  // Answers the store it replaces, for a replay that plays on a copy for a while.
  std::unique_ptr<SettingsStore> useSettings(std::unique_ptr<SettingsStore> store) {
    std::swap(settings_, store);
    return store;
  }
  // Records of play, and the one watching the input step (none unless something records).
  RecordStore& records() { return *records_; }
  void useRecords(std::unique_ptr<RecordStore> records) { records_ = std::move(records); }
  InputRecorder* inputRecorder() const { return inputRecorder_; }
  void recordInputsWith(InputRecorder* recorder) { inputRecorder_ = recorder; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  Application& application() { return application_; }
  Input& input() { return input_; }
  Tweens& tweens() { return tweens_; }
  AudioOutput& audio() { return *audio_; }
  // Answers the output it replaces, for a replay that plays without sound for a while.
  std::unique_ptr<AudioOutput> useAudio(std::unique_ptr<AudioOutput> audio) {
    std::swap(audio_, audio);
    return audio;
  }
  const TextMeasurer& textMeasurer() const { return *textMeasurer_; }
  void useTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    textMeasurer_ = std::move(measurer);
  }

  // Objects. New objects belong to the loaded scene unless kept across loads.
  SceneObject& createObject(std::string name);
  void keepAcrossLoads(SceneObject& object);
  bool keptAcrossLoads(const SceneObject& object) const;
  void destroy(SceneObject& object);   // at the end of the frame
  void destroy(Component& component);  // at the end of the frame
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // Every object, depth first, children in order, roots in creation order.
  void forEachObject(const std::function<void(SceneObject&)>& visit) const;
  SceneObject* find(std::string_view name) const;  // the first active object of that name
  template <class T>
  T* findComponent() const {  // on the first active object that has one
    T* found = nullptr;
    firstActive([&found](SceneObject& o) { return (found = o.get<T>()) != nullptr; });
    return found;
  }

  // Scenes.
  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  void loadScene(std::string name);  // takes effect at the end of the frame
  void loadSceneNow(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }
  bool loading() const { return loading_; }
  // A frame is running: a scene loaded now is loaded at its end, or in the middle of it, and
  // starts in the next frame.
  bool inFrame() const { return inFrame_; }

  // Frames and input.
  void frame(double seconds = Clock::kFrameSeconds);
  // What a backend's loop runs when `realSeconds` of real time have passed: one frame of that
  // length, or whatever the frame driver makes of them.
  void advance(double realSeconds);
  FrameDriver* frameDriver() const { return frameDriver_; }
  void driveFramesWith(FrameDriver* driver) { frameDriver_ = driver; }
  // A scene load waits for the end of the frame, and may be called off before it: a replay
  // stays on its table when the match it plays leaves it.
  bool sceneLoadRequested() const { return requestedScene_.has_value(); }
  void cancelSceneLoad() { requestedScene_.reset(); }
  // Something is still to happen: a delayed call, a sequence, a tween, an ending animation.
  bool busy() const;
  // A component waits for its start, as a scene loaded at the end of a frame does until the
  // next: what it shows is not set up for the screen yet, so nothing should draw it.
  bool startsPending() const;
  // Seconds until the frame in which the next timed event happens, for simulations that jump
  // there with frame(seconds): whole frames, at least one, so a jump sees the clock times that
  // frame-by-frame stepping would.
  std::optional<double> nextEventIn() const;

  // The input step: every input a player makes reaches the game through these, whatever the
  // device or tool that delivers it, and they alone tell the input recorder of it before it
  // acts. The widgets and the game's components know nothing of recording. A scene or a
  // component that sets a widget itself is not the player and sets it directly.
  // A pointer released over the object's collider.
  void pointerRelease(SceneObject& object);
  void press(Button& button);
  // Only a slide or a text that changes the widget is an input.
  void slide(Slider& slider, float value);
  void type(TextInput& field, std::string text);
  SceneObject* selected() const { return selected_.get(); }
  void select(SceneObject* object) { selected_ = WeakRef<SceneObject>(object); }

  // For components.
  void startSequence(Component& owner, Sequence sequence);
  void addDelayedCall(Component& target, std::string_view operation, double delaySeconds);
  void stopSequencesOf(const Component& owner);

 private:
  friend class SceneObject;
  friend class Component;

  // The first active object, depth first, that the test accepts. Lookups run many times a frame;
  // they stop at the first match and pass over switched-off branches, which hold no active object.
  template <class Accept>
  SceneObject* firstActive(const Accept& accept) const {
    for (const auto& root : roots_) {
      if (SceneObject* found = firstActiveIn(*root, accept)) return found;
    }
    return nullptr;
  }
  template <class Accept>
  static SceneObject* firstActiveIn(SceneObject& object, const Accept& accept) {
    if (!object.activeSelf()) return nullptr;
    if (accept(object)) return &object;
    for (const auto& child : object.children()) {
      if (SceneObject* found = firstActiveIn(*child, accept)) return found;
    }
    return nullptr;
  }

  // A frame reaches only the components that do something in it: those whose class updates,
  // tells of its own events or lays an overlay, and those yet to start. They are kept in scene
  // order, found again by a walk of the tree whenever an object or a component is added or
  // removed, which seldom happens once a scene is up; switching objects on and off leaves them,
  // and a component woken on an object switched on for the first time joins them in its place.
  const std::vector<Component*>& framed() const;
  bool framedOnceStarted(const Component& c) const;
  void collectFramed(const SceneObject& object) const;
  void componentWoke(Component& component);
  // Each moment of a frame walks only its own part of the framed components, in the same order:
  // those yet to start, those that update, those that tell of their own events.
  struct FramedParts {
    std::vector<Component*> unstarted;
    std::vector<Component*> updating;
    std::vector<Component*> timed;
  };
  const FramedParts& framedParts() const {
    return framedValid_ && partsValid_ ? parts_ : sortFramedParts();
  }
  const FramedParts& sortFramedParts() const;
  // Whether a walk of the tree reaches a before b: roots in creation order, an object's
  // components in the order they were added, then its children in order.
  bool walksBefore(const Component& a, const Component& b) const;
  // Whether a component is live now: awake, enabled, on an active object.
  static bool live(const Component& c);
  // Objects and components call this whenever they change what a walk would find: an object or
  // a component added or removed.
  void framedComponentsChanged() { framedValid_ = false; }
  // A walk that outlives a death asks its components whether they still live.
  void componentDied() {
    ++deaths_;
    framedComponentsChanged();
  }
  // Runs a moment on each live component of the list, in scene order.
  template <class Moment>
  void forEachLive(const std::vector<Component*>& components, const Moment& moment);
  void runStarts();
  void runUpdates();
  void endOfFrame();
  // The log's notice shows for a while from the first frame it is there, by the frame clock.
  void ageNotice();
  std::optional<double> noticeLeft() const;
  // What a failed write left unsaved is tried again every few seconds by the frame clock.
  void retrySaving();
  void destroyNow(SceneObject& object);
  void unloadScene();
  void wakeScene();

  Clock clock_;
  Clock frameClock_;
  std::optional<double> noticeSince_;
  std::optional<double> nextSaveTry_;
  Random random_;
  Log log_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<RecordStore> records_;
  InputRecorder* inputRecorder_ = nullptr;
  FrameDriver* frameDriver_ = nullptr;
  Screen screen_;
  Application application_;
  Input input_;
  DelayedCalls calls_;
  Sequences sequences_;
  Tweens tweens_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<TextMeasurer> textMeasurer_;

  // Before the objects, so that the components dying with them find it still there.
  std::uint64_t deaths_ = 0;
  mutable std::vector<Component*> framed_;
  mutable FramedParts parts_;
  mutable bool partsValid_ = false;
  mutable std::vector<const ScreenOverlay*> overlays_;
  mutable std::vector<const PausesGame*> pauses_;
  mutable bool framedValid_ = false;
  struct Reached {
    Component* component;
    ObjectId id;
  };
  std::vector<Reached> spareWalk_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<ObjectId> persistent_;
  std::vector<WeakRef<SceneObject>> doomed_;
  std::vector<WeakRef<Component>> doomedComponents_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string sceneName_;
  std::optional<std::string> requestedScene_;
  bool loading_ = false;
  bool inFrame_ = false;
  WeakRef<SceneObject> selected_;
  Runtime* previous_ = nullptr;
};

}  // namespace engine
