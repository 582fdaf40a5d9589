/*
 * Queues ad handlers' work for the main thread, looking the service up through its weak reference
 * only when the work runs.
 */
#include "ads/ad_service_post.h"

#include <utility>

#include "ads/ad_service_script.h"

namespace ads {

void AdServicePost::operator()(Work work) const {
  dispatcher_->enqueue([service = service_, work = std::move(work)] {
    if (AdServiceScript* live = service.get()) work(*live);
  });
}

void AdServicePost::log(std::string line) const {
  (*this)([line = std::move(line)](AdServiceScript& service) { service.logLine(line); });
}

}  // namespace ads
