#pragma once

#include <functional>
#include <string>

#include "ads/sdk/main_thread_dispatcher.h"
#include "engine/liveness.h"

class AdServiceScript;

namespace ads {

// What a handler of the ad network needs to hand its work to the main thread. It is made on the
// main thread and copied into the handlers; on the network's thread it only enqueues, so no game
// state is touched there. The work runs only if the service still lives when its frame comes.
class AdServicePost {
 public:
  using Work = std::function<void(AdServiceScript& service)>;

  AdServicePost(sdk::MainThreadDispatcher& dispatcher, engine::WeakRef<AdServiceScript> service)
      : dispatcher_(&dispatcher), service_(service) {}

  void operator()(Work work) const;
  // The commonest work: one line in the platform log.
  void log(std::string line) const;

 private:
  sdk::MainThreadDispatcher* dispatcher_;
  engine::WeakRef<AdServiceScript> service_;
};

}  // namespace ads
