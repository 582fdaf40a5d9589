/*
 * Holds loads until their time comes or a caller settles them at once. Each way out empties the
 * list first and calls the finishes afterwards.
 */
#include "ads/sdk/load_queue.h"

#include <algorithm>
#include <utility>

namespace ads::sdk {

void LoadQueue::add(AdvertId owner, double due, Finish finish) {
  pending_.push_back({owner, due, std::move(finish)});
}

std::vector<LoadQueue::Pending> LoadQueue::takeDue(double now) {
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  // Ten frames of 0.1 add up to 0.9999999999999999, and the tolerance still lets a load due at 1.0
  // finish then.
  for (Pending& load : pending_) {
    (load.due <= now + kSameMoment ? due : waiting).push_back(std::move(load));
  }
  pending_ = std::move(waiting);
  std::stable_sort(due.begin(), due.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due; });
  return due;
}

void LoadQueue::advanceTo(double now, bool filled) {
  for (Pending& load : takeDue(now)) load.finish(filled);
}

void LoadQueue::settleAll(bool filled) {
  // Finishes run from a local list, so one that adds a load leaves this loop alone.
  std::vector<Pending> all = std::move(pending_);
  pending_.clear();
  for (Pending& load : all) load.finish(filled);
}

void LoadQueue::forget(AdvertId owner) {
  std::erase_if(pending_, [owner](const Pending& load) { return load.owner == owner; });
}

std::optional<double> LoadQueue::nextDue() const {
  std::optional<double> next;
  for (const Pending& load : pending_) {
    if (!next || load.due < *next) next = load.due;
  }
  return next;
}

}  // namespace ads::sdk
