#include "engine/runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/headless.h"
#include "engine/memory_record_store.h"
#include "engine/memory_settings_store.h"
#include "engine/scene_memory.h"
#include "engine/ui/game_pause.h"
#include "engine/ui/screen_overlay.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;
// Long enough to read a line twice.
constexpr double kNoticeSeconds = 8.0;
constexpr double kSaveRetrySeconds = 5.0;

void visitDepthFirst(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.childCount(); ++i) visitDepthFirst(*object.child(i), visit);
}

// Frame-by-frame stepping runs an event in the first frame whose clock has reached it, and never
// in the frame that is already over; a jump must land on that same frame.
double toFrameAfter(double seconds) {
  double frames = std::ceil((seconds - Clock::kEpsilon) / Clock::kFrameSeconds);
  return std::max(1.0, frames) * Clock::kFrameSeconds;
}
}  // namespace

Runtime::Runtime()
    : settings_(std::make_unique<MemorySettingsStore>()),
      records_(std::make_unique<MemoryRecordStore>()),
      application_(log_),
      tweens_(clock_),
      audio_(std::make_unique<HeadlessAudio>()),
      textMeasurer_(std::make_unique<HeadlessTextMeasurer>()),
      previous_(currentRuntime) {
  currentRuntime = this;
}

// Every object gets its last moments, persistent ones too, so components that joined static
// delegates leave them before the run ends.
Runtime::~Runtime() {
  std::vector<WeakRef<SceneObject>> leaving;
  for (const auto& root : roots_) leaving.emplace_back(root.get());
  for (auto& root : leaving) {
    if (SceneObject* r = root.get()) destroyNow(*r);
  }
  roots_.clear();
  currentRuntime = previous_;
}

Runtime& Runtime::current() {
  if (currentRuntime == nullptr) {
    fmt::print(stderr, "no runtime is running\n");
    std::abort();
  }
  return *currentRuntime;
}

// --- Objects ------------------------------------------------------------------------------

SceneObject& Runtime::createObject(std::string name) {
  framedComponentsChanged();
  roots_.push_back(std::make_unique<SceneObject>(*this, nullptr, std::move(name)));
  return *roots_.back();
}

void Runtime::keepAcrossLoads(SceneObject& object) {
  SceneObject& root = object.root();
  if (!keptAcrossLoads(root)) persistent_.push_back(root.id());
}

bool Runtime::keptAcrossLoads(const SceneObject& object) const {
  return std::find(persistent_.begin(), persistent_.end(), object.id()) != persistent_.end();
}

void Runtime::destroy(SceneObject& object) { doomed_.emplace_back(&object); }

void Runtime::destroy(Component& component) { doomedComponents_.emplace_back(&component); }

void Runtime::forEachObject(const std::function<void(SceneObject&)>& visit) const {
  for (std::size_t i = 0; i < roots_.size(); ++i) visitDepthFirst(*roots_[i], visit);
}

SceneObject* Runtime::find(std::string_view name) const {
  return firstActive([name](const SceneObject& o) { return o.name() == name; });
}

void Runtime::destroyNow(SceneObject& object) {
  if (object.activeInHierarchy()) object.propagateActivity(false);
  object.sendDestroy();
  if (SceneObject* parent = object.parent()) {
    parent->releaseChild(object);
    return;
  }
  persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), object.id()),
                    persistent_.end());
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                              [&](const auto& r) { return r.get() == &object; }),
               roots_.end());
}

// --- Scenes -------------------------------------------------------------------------------

void Runtime::registerScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Runtime::loadScene(std::string name) { requestedScene_ = std::move(name); }

void Runtime::unloadScene() {
  std::vector<WeakRef<SceneObject>> leaving;
  for (const auto& root : roots_) {
    if (!keptAcrossLoads(*root)) leaving.emplace_back(root.get());
  }
  for (auto& root : leaving) {
    if (SceneObject* r = root.get()) destroyNow(*r);
  }
}

void Runtime::loadSceneNow(std::string_view name) {
  auto scene = scenes_.find(name);
  if (scene == scenes_.end()) {
    log_.write(fmt::format("there is no scene named {}", name));
    return;
  }
  // A load at once supersedes one that was waiting for the end of the frame.
  requestedScene_.reset();
  if (inputRecorder_ != nullptr) inputRecorder_->sceneLoading(name);
  unloadScene();
  sceneName_ = std::string(name);
  std::size_t firstNew = roots_.size();
  const scene_memory::Building building;
  loading_ = true;
  scene->second(*this);
  loading_ = false;
  // Every object exists and is bound before the first awake, so awake may use the bindings.
  std::vector<WeakRef<SceneObject>> added;
  for (std::size_t i = firstNew; i < roots_.size(); ++i) added.emplace_back(roots_[i].get());
  for (auto& root : added) {
    if (SceneObject* r = root.get(); r != nullptr && r->activeSelf()) r->wake();
  }
}

// --- Frames -------------------------------------------------------------------------------

// Inactive objects are walked too: switching them on must not call for another walk. A component
// that never woke has no moments to receive; it joins when it wakes.
void Runtime::collectFramed(const SceneObject& object) const {
  for (const auto& c : object.components()) {
    if (const auto* overlay = c->as<ScreenOverlay>()) overlays_.push_back(overlay);
    if (const auto* pause = c->as<PausesGame>()) pauses_.push_back(pause);
    if (c->awoken_ && (!c->started_ || framedOnceStarted(*c))) framed_.push_back(c.get());
  }
  for (const auto& child : object.children()) collectFramed(*child);
}

bool Runtime::framedOnceStarted(const Component& c) const {
  return c.updates_ || c.timed_ ||
         std::find(overlays_.begin(), overlays_.end(), &c) != overlays_.end();
}

const std::vector<Component*>& Runtime::framed() const {
  if (!framedValid_) {
    framed_.clear();
    overlays_.clear();
    pauses_.clear();
    for (const auto& root : roots_) collectFramed(*root);
    framedValid_ = true;
    partsValid_ = false;
  }
  return framed_;
}

const Runtime::FramedParts& Runtime::sortFramedParts() const {
  const std::vector<Component*>& all = framed();
  parts_.unstarted.clear();
  parts_.updating.clear();
  parts_.timed.clear();
  for (Component* c : all) {
    if (!c->started_) parts_.unstarted.push_back(c);
    if (c->updates_) parts_.updating.push_back(c);
    if (c->timed_) parts_.timed.push_back(c);
  }
  partsValid_ = true;
  return parts_;
}

void Runtime::componentWoke(Component& component) {
  if (!framedValid_) return;
  auto place = std::upper_bound(
      framed_.begin(), framed_.end(), &component,
      [this](const Component* a, const Component* b) { return walksBefore(*a, *b); });
  framed_.insert(place, &component);
  partsValid_ = false;
}

namespace {
std::size_t depthOf(const SceneObject* object) {
  std::size_t depth = 0;
  for (; object->parent() != nullptr; object = object->parent()) ++depth;
  return depth;
}

template <class List, class T>
std::size_t indexIn(const List& owned, const T* item) {
  auto found = std::find_if(owned.begin(), owned.end(),
                            [item](const std::unique_ptr<T>& o) { return o.get() == item; });
  return static_cast<std::size_t>(found - owned.begin());
}
}  // namespace

bool Runtime::walksBefore(const Component& a, const Component& b) const {
  const SceneObject* x = &a.object();
  const SceneObject* y = &b.object();
  if (x == y) return indexIn(x->components(), &a) < indexIn(x->components(), &b);
  std::size_t depthX = depthOf(x);
  std::size_t depthY = depthOf(y);
  for (; depthX > depthY; --depthX) x = x->parent();
  for (; depthY > depthX; --depthY) y = y->parent();
  // An object's components come before everything below it.
  if (x == &b.object()) return false;
  if (y == &a.object()) return true;
  while (x->parent() != y->parent()) {
    x = x->parent();
    y = y->parent();
  }
  const std::span<const std::unique_ptr<SceneObject>> siblings =
      x->parent() != nullptr ? std::span(x->parent()->children()) : std::span(roots_);
  return indexIn(siblings, x) < indexIn(siblings, y);
}

bool Runtime::live(const Component& c) {
  return c.awoken_ && c.enabled_ && c.object_->activeInHierarchy();
}

// A moment may destroy other components, even the whole scene (a load at once), or switch them
// off, so each component found live is asked again as its turn comes; once one has died, whether
// it still lives comes first. The list of a walk is kept for the next one, so a frame allocates
// nothing; a walk inside a walk would take a list of its own.
template <class Moment>
void Runtime::forEachLive(const std::vector<Component*>& components, const Moment& moment) {
  std::vector<Reached> reached = std::move(spareWalk_);
  reached.clear();
  for (Component* c : components) {
    if (live(*c)) reached.push_back({c, c->id()});
  }
  const std::uint64_t deathsBefore = deaths_;
  for (const Reached& r : reached) {
    if ((deaths_ == deathsBefore || liveness::alive(r.id)) && live(*r.component)) {
      moment(*r.component);
    }
  }
  spareWalk_ = std::move(reached);
}

void Runtime::runStarts() {
  if (framedParts().unstarted.empty()) return;
  bool started = false;
  forEachLive(framedParts().unstarted, [&started](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    started = true;
    c.start();
  });
  // Started, a component that neither updates nor tells of events has nothing more to do in a
  // frame.
  if (!started || !framedValid_) return;
  framed_.erase(
      std::remove_if(framed_.begin(), framed_.end(),
                     [this](const Component* c) { return c->started_ && !framedOnceStarted(*c); }),
      framed_.end());
  if (!partsValid_) return;
  std::vector<Component*>& unstarted = parts_.unstarted;
  unstarted.erase(std::remove_if(unstarted.begin(), unstarted.end(),
                                 [](const Component* c) { return c->started_; }),
                  unstarted.end());
}

void Runtime::runUpdates() {
  forEachLive(framedParts().updating, [](Component& c) {
    if (c.started_) c.update();
  });
}

void Runtime::endOfFrame() {
  std::vector<WeakRef<SceneObject>> doomed = std::move(doomed_);
  doomed_.clear();
  for (auto& ref : doomed) {
    if (SceneObject* o = ref.get()) destroyNow(*o);
  }
  std::vector<WeakRef<Component>> doomedComponents = std::move(doomedComponents_);
  doomedComponents_.clear();
  for (auto& ref : doomedComponents) {
    if (Component* c = ref.get()) c->object().removeComponent(*c);
  }
  if (requestedScene_) {
    std::string name = std::move(*requestedScene_);
    requestedScene_.reset();
    loadSceneNow(name);
  }
}

void Runtime::frame(double seconds) {
  inFrame_ = true;
  frameClock_.advance(seconds);
  clock_.advance(gamePaused() ? 0.0 : seconds);
  input_.beginFrame();
  if (inputRecorder_ != nullptr && input_.backKeyDown()) {
    inputRecorder_->inputArrives(InputKind::Back, nullptr, {});
  }
  runStarts();
  runUpdates();
  calls_.runDue(clock_.now(), log_);
  sequences_.runDue(clock_.now());
  tweens_.advance(log_);
  endOfFrame();
  ageNotice();
  retrySaving();
  input_.endFrame();
  inFrame_ = false;
  if (inputRecorder_ != nullptr) inputRecorder_->frameRan(clock_.delta());
}

void Runtime::advance(double realSeconds) {
  if (frameDriver_ != nullptr) {
    frameDriver_->drive(realSeconds);
  } else {
    frame(realSeconds);
  }
}

void Runtime::retrySaving() {
  if (!settings_->unsavedUnder("")) {
    nextSaveTry_.reset();
    return;
  }
  const double now = frameClock_.now();
  if (!nextSaveTry_) nextSaveTry_ = now + kSaveRetrySeconds;
  if (now < *nextSaveTry_) return;
  settings_->saveAgain();
  nextSaveTry_ = now + kSaveRetrySeconds;
}

void Runtime::ageNotice() {
  if (log_.shownNotice().empty()) {
    noticeSince_.reset();
    return;
  }
  if (!noticeSince_) noticeSince_ = frameClock_.now();
  if (frameClock_.now() - *noticeSince_ >= kNoticeSeconds) {
    log_.withdrawNotice();
    noticeSince_.reset();
  }
}

std::optional<double> Runtime::noticeLeft() const {
  if (log_.shownNotice().empty()) return std::nullopt;
  if (!noticeSince_) return 0.0;
  return std::max(0.0, *noticeSince_ + kNoticeSeconds - frameClock_.now());
}

bool Runtime::gamePaused() const {
  framed();
  if (std::any_of(pauses_.begin(), pauses_.end(), [](const PausesGame* p) { return live(*p); })) {
    return true;
  }
  return std::any_of(overlays_.begin(), overlays_.end(), [](const ScreenOverlay* overlay) {
    return live(*overlay) && overlay->content().fullScreen;
  });
}

bool Runtime::busy() const {
  if (requestedScene_ || !doomed_.empty() || !doomedComponents_.empty()) return true;
  if (calls_.pending() || sequences_.pending() || tweens_.pending()) return true;
  // A component still waiting for its start (a scene that has just loaded) has its first
  // frame to come.
  if (startsPending()) return true;
  const std::vector<Component*>& timed = framedParts().timed;
  return std::any_of(timed.begin(), timed.end(), [](const Component* c) {
    return !c->quiet_ && live(*c) && c->started_ && c->busy();
  });
}

bool Runtime::startsPending() const {
  const std::vector<Component*>& unstarted = framedParts().unstarted;
  return std::any_of(unstarted.begin(), unstarted.end(),
                     [](const Component* c) { return !c->started_ && live(*c); });
}

std::optional<double> Runtime::nextEventIn() const {
  std::optional<double> next;
  auto consider = [&next](std::optional<double> in) {
    if (in && (!next || *in < *next)) next = *in;
  };
  double now = clock_.now();
  // A requested load or destruction happens at the end of the very next frame.
  if (requestedScene_ || !doomed_.empty() || !doomedComponents_.empty()) consider(0.0);
  // The game's timers wait for the overlay to go; only what runs on (the overlay) has events.
  if (!gamePaused()) {
    if (auto due = calls_.nextDue()) consider(*due - now);
    if (auto due = sequences_.nextDue()) consider(*due - now);
    consider(tweens_.nextEndIn());
  }
  if (startsPending()) consider(0.0);
  for (const Component* c : framedParts().timed) {
    if (!c->quiet_ && c->started_ && live(*c)) consider(c->nextEventIn());
  }
  consider(noticeLeft());
  if (next) next = toFrameAfter(*next);
  return next;
}

// --- For components -----------------------------------------------------------------------

// Sequences stop when their owner leaves the hierarchy; one started there would run while the
// owner sleeps.
void Runtime::startSequence(Component& owner, Sequence sequence) {
  if (!owner.object().activeInHierarchy()) {
    log_.write(fmt::format("{} on the inactive {} starts no sequence", owner.typeName(),
                           owner.object().name()));
    return;
  }
  sequences_.start(owner, std::move(sequence), clock_.now());
}

void Runtime::addDelayedCall(Component& target, std::string_view operation, double delaySeconds) {
  calls_.add(target, operation, clock_.now() + delaySeconds);
}

void Runtime::stopSequencesOf(const Component& owner) { sequences_.stopOwnedBy(owner.id()); }

}  // namespace engine
