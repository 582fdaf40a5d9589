// What a load builds is carved from pieces of its own: every block keeps what is written in it,
// and the pieces go back once the scene has gone, but for the one an object kept across loads
// lives in.
#include "engine/scene_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace engine {
namespace {

// More than a piece holds, so the scene takes several.
constexpr int kRows = 60;
constexpr int kSlotsPerRow = 6;
// Blocks of 1 to kLargestBlock bytes, some too large for a piece.
constexpr std::size_t kBlocks = 2000;
constexpr std::size_t kLargestBlock = 5000;
constexpr std::size_t kSizeStep = 37;

class Marker : public Component {
 public:
  std::string_view typeName() const override { return "Marker"; }
  std::string note = "a note too long to be kept inside the string itself";
};

void buildRows(Runtime& runtime) {
  for (int row = 0; row < kRows; ++row) {
    SceneObject& rowObject = runtime.createObject("Row");
    for (int slot = 0; slot < kSlotsPerRow; ++slot) rowObject.addChild("Slot").add<Marker>();
  }
}

class SceneMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime.registerScene("Rows", buildRows);
    runtime.registerScene("Empty", [](Runtime&) {});
    runtime.registerScene("RowsAndAKeptOne", [](Runtime& r) {
      buildRows(r);
      r.keepAcrossLoads(r.createObject("Kept"));
    });
  }

  Runtime runtime;
  const std::size_t heldBefore = scene_memory::piecesHeld();
};

TEST_F(SceneMemoryTest, AScenesPiecesGoBackWhenItUnloads) {
  runtime.loadSceneNow("Rows");
  runtime.frame();
  if (scene_memory::piecesHeld() == heldBefore) GTEST_SKIP() << "this build carves nothing";
  EXPECT_GT(scene_memory::piecesHeld(), heldBefore + 1);
  runtime.loadSceneNow("Rows");
  runtime.loadSceneNow("Empty");
  EXPECT_EQ(scene_memory::piecesHeld(), heldBefore);
  // Objects made outside a load come from the heap.
  buildRows(runtime);
  EXPECT_EQ(scene_memory::piecesHeld(), heldBefore);
}

TEST_F(SceneMemoryTest, AnObjectKeptAcrossLoadsHoldsItsOwnPieceAlone) {
  runtime.loadSceneNow("RowsAndAKeptOne");
  if (scene_memory::piecesHeld() == heldBefore) GTEST_SKIP() << "this build carves nothing";
  runtime.loadSceneNow("Empty");
  EXPECT_EQ(scene_memory::piecesHeld(), heldBefore + 1);
  SceneObject* kept = runtime.find("Kept");
  ASSERT_NE(kept, nullptr);
  runtime.destroy(*kept);
  runtime.frame();
  EXPECT_EQ(scene_memory::piecesHeld(), heldBefore);
}

TEST(SceneMemory, EveryBlockKeepsWhatIsWrittenInItAndIsAlignedForAnyType) {
  std::vector<std::pair<std::uint8_t*, std::size_t>> blocks;
  {
    const scene_memory::Building building;
    for (std::size_t i = 0; i < kBlocks; ++i) {
      const std::size_t bytes = 1 + (i * kSizeStep) % kLargestBlock;
      auto* block = static_cast<std::uint8_t*>(scene_memory::allocate(bytes));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
      for (std::size_t b = 0; b < bytes; ++b) block[b] = static_cast<std::uint8_t>(i);
      blocks.emplace_back(block, bytes);
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto [block, bytes] = blocks[i];
    for (std::size_t b = 0; b < bytes; ++b) {
      ASSERT_EQ(block[b], static_cast<std::uint8_t>(i)) << "block " << i << ", byte " << b;
    }
  }
  for (const auto& [block, bytes] : blocks) scene_memory::release(block);
}

}  // namespace
}  // namespace engine
