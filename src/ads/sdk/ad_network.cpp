/*
 * Runs the advert world on the network's thread and keeps the main thread in step with it. Work
 * goes over as jobs; runNow() also waits for the answer and publishes, under a mutex, the display
 * and next due time that the main thread may read. frame() does this when jobs are outstanding or
 * something is due, then drains the steps queued for the main thread.
 */
#include "ads/sdk/ad_network.h"

#include <algorithm>
#include <utility>

namespace ads::sdk {

// settings_ is declared before world_, so it copies the parameter before world_ moves from it.
AdNetwork::AdNetwork(AdSettings settings, Clock clock)
    : settings_(settings), clock_(std::move(clock)), world_(std::move(settings)) {}

void AdNetwork::initialize(InitCallback onComplete) {
  // The clock may be read only on the main thread, so the time is taken here and carried in the
  // job.
  double askedAt = now();
  post([askedAt, onComplete = std::move(onComplete)](AdWorld& world) {
    world.initialize(askedAt, [onComplete] { onComplete(InitializationStatus{}); });
  });
}

void AdNetwork::post(Job job) {
  unsynced_ = true;
  thread_.post([this, job = std::move(job)] { job(world_); });
}

void AdNetwork::publish() {
  std::lock_guard lock(publishedMutex_);
  display_ = world_.screen().display();
  nextDue_ = world_.nextDue();
}

bool AdNetwork::dueBy(double now) const {
  std::lock_guard lock(publishedMutex_);
  return nextDue_ && *nextDue_ <= now + kSameMoment;
}

// What the main thread reads of the world changes only here, so it reads the same in every run.
bool AdNetwork::runNow(Job job) {
  // Publishing inside the same job means the copies are up to date once the wait ends. On a
  // timeout unsynced_ stays true, so the next frame tries again.
  post([this, job = std::move(job)](AdWorld& world) {
    job(world);
    publish();
  });
  if (!thread_.waitIdle(kAnswerLimit)) return false;
  unsynced_ = false;
  return true;
}

bool AdNetwork::frame() {
  double time = now();
  if (unsynced_ || dueBy(time)) {
    if (!runNow([time](AdWorld& world) { world.advanceTo(time); })) return false;
  }
  dispatcher_.drain();
  return true;
}

// Queued work counts as due at once. Otherwise, with the next event at 12.5, the answer is 2.5 at
// time 10 and 0 at time 13.
std::optional<double> AdNetwork::nextEventIn() const {
  if (unsynced_ || dispatcher_.pending() > 0) return 0.0;
  std::lock_guard lock(publishedMutex_);
  if (!nextDue_) return std::nullopt;
  return std::max(0.0, *nextDue_ - now());
}

AdDisplay AdNetwork::display() const {
  std::lock_guard lock(publishedMutex_);
  return display_;
}

// Like the other controls below, this does not drain the dispatcher: steps that handlers queue
// wait for the next frame().
bool AdNetwork::loadAllPending() {
  return runNow([](AdWorld& world) { world.loads().settleAll(true); });
}

bool AdNetwork::failAllPending() {
  return runNow([](AdWorld& world) { world.loads().settleAll(false); });
}

bool AdNetwork::earn() {
  return runNow([](AdWorld& world) { world.screen().earn(); });
}

bool AdNetwork::close() {
  return runNow([](AdWorld& world) { world.screen().close(); });
}

bool AdNetwork::tapBanner() {
  double time = now();
  return runNow([time](AdWorld& world) { world.screen().openBanner(time); });
}

}  // namespace ads::sdk
