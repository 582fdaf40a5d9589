/*
 * Carries an advert's calls to the network's thread as posted jobs. A fetch queues a load whose
 * finish sets loaded_, a show trades that flag for a place on the screen, and destroying withdraws
 * the advert from both.
 */
#include "ads/sdk/advert.h"

#include <utility>

#include "ads/sdk/ad_network.h"

namespace ads::sdk {

Advert::Advert(AdNetwork& network, std::string unitId)
    : network_(&network), id_(network.newAdvertId()), unitId_(std::move(unitId)) {}

void Advert::fetch(Fetched fetched) {
  if (destroyed_) return;
  double due = network_->now() + network_->settings().loadDelaySeconds;
  // The queued load holds the advert too, so it stays alive until the load finishes.
  network_->post([ad = shared_from_this(), due, fetched = std::move(fetched)](AdWorld& world) {
    world.loads().add(ad->id_, due, [ad, &world, fetched](bool filled) {
      ad->loaded_ = filled;
      fetched(world, filled);
    });
  });
}

void Advert::showFullScreen(Showing showing) {
  if (destroyed_) return;
  // Reading and clearing in one step means a second show without a new load is refused as not
  // ready.
  bool loaded = loaded_.exchange(false);
  double startedAt = network_->now();
  network_->post([id = id_, loaded, startedAt, showing = std::move(showing)](AdWorld& world) {
    auto refuse = [&showing](const AdError& error) {
      if (showing.refused) showing.refused(error);
    };
    if (!loaded) return refuse(notReady());
    Presentation presentation{showing.kind, showing.seconds, showing.earn, showing.closed};
    if (!world.screen().present(id, startedAt, std::move(presentation))) {
      return refuse(screenTaken());
    }
    if (showing.opened) showing.opened();
  });
}

void Advert::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  network_->post([id = id_](AdWorld& world) {
    world.loads().forget(id);
    world.screen().forget(id);
  });
}

}  // namespace ads::sdk
