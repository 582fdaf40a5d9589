#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/assets.h"

namespace engine {
namespace {

const std::vector<std::uint32_t> kPixels{0xFF0000FFU, 0x00FF00FFU};

// A picture whose drawing counts how often it ran.
Picture countedPicture(std::atomic<int>& draws) {
  return PictureData::drawnWhenAsked("counted", 2, 1, [&draws] {
    ++draws;
    return kPixels;
  });
}

TEST(DrawnPicture, IsDrawnOnlyWhenFirstAskedAndThenOnce) {
  std::atomic<int> draws = 0;
  const Picture picture = countedPicture(draws);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(picture->name, "counted");
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 1);
  EXPECT_EQ(picture->pixels(), kPixels);
  EXPECT_EQ(picture->pixels(), kPixels);
  EXPECT_EQ(draws, 1);
}

TEST(DrawnPicture, ThreadsAskingAtOnceWaitForTheOneDrawing) {
  std::atomic<int> draws = 0;
  const Picture picture = countedPicture(draws);
  std::vector<std::thread> askers;
  std::atomic<int> right = 0;
  for (int i = 0; i < 4; ++i) {
    askers.emplace_back([&] { right += picture->pixels() == kPixels ? 1 : 0; });
  }
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(right, 4);
  EXPECT_EQ(draws, 1);
}

// A painter frees the pixels once its texture holds them; anything that asks later, a
// screenshot say, gets them drawn again rather than an empty picture.
TEST(DrawnPicture, IsDrawnAgainWhenAskedAfterItsPixelsWereReleased) {
  std::atomic<int> draws = 0;
  const Picture picture = countedPicture(draws);
  (void)picture->pixels();
  releasePixels(picture);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(picture->pixels(), kPixels);
  EXPECT_EQ(draws, 2);
}

TEST(GivenPicture, KeepsItsPixelsUntilReleasedAndHasNoneAfter) {
  const Picture picture = std::make_shared<const PictureData>("given", 2, 1, kPixels);
  EXPECT_EQ(picture->pixels(), kPixels);
  releasePixels(picture);
  EXPECT_TRUE(picture->pixels().empty());
  EXPECT_EQ(picture->width, 2);
}

}  // namespace
}  // namespace engine
