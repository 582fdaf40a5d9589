// Weak references read as empty once their target is gone, for the newest ids and for ids that
// have outlived tens of thousands of others, as an object kept across every scene load does.
#include "engine/liveness.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Far more ids than one scene holds, so the oldest must have left the recent ones.
constexpr int kScenes = 100;
constexpr int kIdsPerScene = 1500;

TEST(Liveness, AnIdLivesFromItsBirthToItsDeathHoweverManyComeAfterIt) {
  const ObjectId kept = liveness::born();
  const ObjectId diedEarly = liveness::born();
  liveness::died(diedEarly);
  std::vector<ObjectId> lastScene;
  for (int scene = 0; scene < kScenes; ++scene) {
    for (ObjectId id : lastScene) liveness::died(id);
    lastScene.clear();
    for (int i = 0; i < kIdsPerScene; ++i) lastScene.push_back(liveness::born());
  }
  EXPECT_TRUE(liveness::alive(kept));
  EXPECT_FALSE(liveness::alive(diedEarly));
  EXPECT_FALSE(liveness::alive(kept + 2));  // the first id of the first scene
  for (ObjectId id : lastScene) EXPECT_TRUE(liveness::alive(id));
  EXPECT_FALSE(liveness::alive(lastScene.back() + 1));  // not born yet

  liveness::died(kept);
  liveness::died(lastScene.front());
  EXPECT_FALSE(liveness::alive(kept));
  EXPECT_FALSE(liveness::alive(lastScene.front()));
  EXPECT_TRUE(liveness::alive(lastScene.back()));
  for (ObjectId id : lastScene) liveness::died(id);
}

}  // namespace
}  // namespace engine
