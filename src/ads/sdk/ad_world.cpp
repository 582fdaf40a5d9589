/*
 * Moves the simulated network on to a given time and tells when something next falls due. Each
 * advance completes waiting initialisations first, then finishes due loads, then moves the screen
 * on.
 */
#include "ads/sdk/ad_world.h"

#include <utility>

namespace ads::sdk {

AdWorld::AdWorld(AdSettings settings)
    : settings_(std::move(settings)), screen_(settings_.bannerHeightShare) {}

void AdWorld::initialize(double askedAt, std::function<void()> complete) {
  inits_.push_back({askedAt, std::move(complete)});
}

void AdWorld::completeInits(double now) {
  // Both lists are sorted out and inits_ is put back before a callback runs, so a callback may
  // initialise again without disturbing the loop.
  std::vector<PendingInit> done;
  std::vector<PendingInit> waiting;
  for (PendingInit& init : inits_) {
    (init.askedAt + kSameMoment < now ? done : waiting).push_back(std::move(init));
  }
  inits_ = std::move(waiting);
  for (PendingInit& init : done) init.complete();
}

void AdWorld::advanceTo(double now) {
  completeInits(now);
  loads_.advanceTo(now, settings_.fill);
  screen_.advanceTo(now);
}

std::optional<double> AdWorld::nextDue() const {
  std::optional<double> next = loads_.nextDue();
  auto consider = [&next](std::optional<double> due) {
    if (due && (!next || *due < *next)) next = due;
  };
  consider(screen_.nextDue());
  // An initialisation is due in the very next frame.
  for (const PendingInit& init : inits_) consider(init.askedAt);
  return next;
}

}  // namespace ads::sdk
