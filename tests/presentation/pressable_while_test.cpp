#include "presentation/pressable_while.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace {

// The button a PressableWhile drives is found once and kept; one that comes later, or that
// replaces it, must be driven just the same.
class PressableWhileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.registerScene("Scene", [this](engine::Runtime& r) {
      object = &r.createObject("TakeAll");
      object->add<PressableWhile>().condition = [this] { return allowed; };
    });
    runtime.loadSceneNow("Scene");
    runtime.frame();
  }

  engine::Runtime runtime;
  engine::SceneObject* object = nullptr;
  bool allowed = false;
};

TEST_F(PressableWhileTest, AButtonAddedLaterOrInPlaceOfAnotherFollowsTheCondition) {
  engine::Button& first = object->add<engine::Button>();
  runtime.frame();
  EXPECT_FALSE(first.interactable);
  allowed = true;
  runtime.frame();
  EXPECT_TRUE(first.interactable);

  runtime.destroy(first);
  runtime.frame();
  engine::Button& second = object->add<engine::Button>();
  second.interactable = false;
  runtime.frame();
  EXPECT_TRUE(second.interactable);
  allowed = false;
  runtime.frame();
  EXPECT_FALSE(second.interactable);
}

}  // namespace
