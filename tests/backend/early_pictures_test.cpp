#include "backend/sdl/early_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/small_screen.h"
#include "engine/sprite_renderer.h"

namespace desktop {
namespace {

// A picture drawn by code that counts its drawings and notes the thread that drew it.
struct CountedPicture {
  std::atomic<int> drawings{0};
  std::atomic<std::thread::id> drawnOn;
  engine::Picture picture = engine::PictureData::drawnWhenAsked("counted", 2, 2, [this] {
    ++drawings;
    drawnOn = std::this_thread::get_id();
    return std::vector<std::uint32_t>(4, 0xFF0000FFU);
  });
};

void showAsSprite(engine::SceneObject& object, const engine::Picture& picture) {
  auto& sprite = object.add<engine::SpriteRenderer>();
  sprite.picture = picture;
  sprite.size = {1, 1};
}

// What the frame shows is drawn ahead on a thread of its own; what it does not show is left
// alone, as it would only hold memory.
TEST(EarlyPictures, DrawsWhatTheFrameShowsOnAThreadOfItsOwnAndNothingElse) {
  engine::fixtures::SmallScreen scene;
  CountedPicture shown;
  CountedPicture hidden;
  showAsSprite(scene.runtime.createObject("Die"), shown.picture);
  engine::SceneObject& away = scene.runtime.createObject("Away");
  showAsSprite(away, hidden.picture);
  away.setActive(false);

  EarlyPictures early(scene.runtime);
  early.finish();
  EXPECT_EQ(shown.drawings, 1);
  EXPECT_NE(shown.drawnOn.load(), std::this_thread::get_id());
  EXPECT_EQ(hidden.drawings, 0);
}

}  // namespace
}  // namespace desktop
