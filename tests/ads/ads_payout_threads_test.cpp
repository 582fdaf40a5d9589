#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <thread>

#include "ads/ad_service_script.h"
#include "ads_scene_fixture.h"
#include "engine/memory_settings_store.h"
#include "menus/player_pre_manager.h"
#include "thread_recorders.h"

namespace {

using ads::test_support::AdsScenes;
using ads::test_support::kVideoSeconds;
using ads::test_support::ThreadNotingBuffer;
using ads::test_support::ThreadSet;

// Stored settings that note the thread of every integer read and write: the wallet's.
class ThreadNotingStore final : public engine::MemorySettingsStore {
 public:
  explicit ThreadNotingStore(ThreadSet& threads) : threads_(threads) {}

  int getInt(std::string_view key, int fallback) const override {
    threads_.record();
    return MemorySettingsStore::getInt(key, fallback);
  }
  void setInt(std::string_view key, int value) override {
    threads_.record();
    MemorySettingsStore::setInt(key, value);
  }
  void writeAll(std::span<const engine::SettingWrite> writes) override {
    threads_.record();
    MemorySettingsStore::writeAll(writes);
  }

 private:
  ThreadSet& threads_;
};

// The reward comes from the network's own thread; the reward delegate, the payout into the
// wallet and every log line happen on the main thread. Under ThreadSanitizer this also shows that
// nothing of the payout is shared without a lock.
TEST_F(AdsScenes, AVideosRewardArrivesOnTheNetworksThreadAndIsPaidOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  ThreadSet network;
  ThreadSet wallet;
  ThreadSet logWrites;
  ThreadSet rewardDelegate;
  runtime.useSettings(std::make_unique<ThreadNotingStore>(wallet));
  ThreadNotingBuffer buffer(logWrites);
  std::ostream echo(&buffer);
  runtime.log().echoTo(&echo);

  startAt("SinglePlayerBet");
  loadAdverts();
  AdServiceScript::adService->rewardedAd->onUserEarnedReward.subscribe(
      [&network](const ads::sdk::Reward&) { network.record(); });
  auto handle =
      AdServiceScript::videoRewardComplete.add([&rewardDelegate] { rewardDelegate.record(); });
  ui().WatchedVedioChips();
  advance(kVideoSeconds + 0.1);
  AdServiceScript::videoRewardComplete.remove(handle);
  runtime.log().echoTo(nullptr);

  std::set<std::thread::id> networkThreads = network.threads();
  ASSERT_EQ(networkThreads.size(), 1u);
  EXPECT_NE(*networkThreads.begin(), main);
  EXPECT_EQ(rewardDelegate.threads(), std::set<std::thread::id>{main});
  EXPECT_EQ(wallet.threads(), std::set<std::thread::id>{main});
  EXPECT_EQ(logWrites.threads(), std::set<std::thread::id>{main});
  EXPECT_EQ(runtime.settings().getInt(PlayerPreManager::ChipsValueKey_SignleMode), 520);
  EXPECT_EQ(ui().EarbedDbPopUpText->text, "You have earned <color=cyan>20</color> chips");
}

}  // namespace
