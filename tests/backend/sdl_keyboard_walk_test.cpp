// The real game, headless, played with key events alone: the way of a person without a mouse,
// from the main menu through a single player's whole match and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "ads/stored_ad_settings.h"
#include "app/script/game_setup.h"
#include "backend/sdl/desktop_input.h"
#include "backend/sdl_events.h"
#include "engine/memory_settings_store.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/match/dice_draws.h"
#include "game/match/game_manager.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

namespace desktop {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// More stops than any screen has: Tab goes round them all and again.
constexpr int kMostTabs = 60;
constexpr int kRounds = 10;
// Long enough for a scene's way in, the cup's throw and the dice's flight, a turn's change.
constexpr double kSceneChange = 1.0;
constexpr double kThrow = 2.5;
constexpr double kTurnChange = 3.0;

// Three ones and three dice that score nothing: 300, enough to bank. The dice lie on the table in
// their order, so the ones are the first three from the left.
const std::vector<int> kThreeOnes{0, 0, 0, 1, 2, 3};
constexpr SDL_Scancode kTheOnes[] = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3};

struct SdlKeyboardWalk : testing::Test {
  engine::Runtime runtime;
  DesktopInput input{runtime};

  // Without adverts, which have keys of their own (see the overlay's tests).
  SdlKeyboardWalk() {
    auto settings = std::make_unique<engine::MemorySettingsStore>();
    settings->setInt(ads::kAdsOffKey, 1);
    script::prepareGame(runtime, std::move(settings));
    runtime.screen() = {kWidth, kHeight};
    runtime.loadSceneNow("Splash");
  }

  void wait(double seconds) {
    for (double t = 0; t < seconds; t += engine::Clock::kFrameSeconds) {
      runtime.frame();
      input.afterFrame();
    }
  }

  void key(SDL_Scancode scancode) {
    events::press(input, scancode);
    wait(engine::Clock::kFrameSeconds);
  }

  // Tab until the focus is on the widget of that name.
  bool tabTo(std::string_view name) {
    for (int i = 0; i < kMostTabs; ++i) {
      key(SDL_SCANCODE_TAB);
      engine::SceneObject* focused = input.focus().keyboard.get();
      if (focused != nullptr && focused->name() == name) return true;
    }
    return false;
  }

  void tabAndPress(std::string_view name, SDL_Scancode with = SDL_SCANCODE_RETURN) {
    ASSERT_TRUE(tabTo(name)) << "Tab never reaches " << name << " in " << runtime.sceneName();
    key(with);
  }

  // Thrown with Space, the ones tapped by their places, banked with Enter.
  void playATurn() {
    runtime.random().feed(kDieFaceDraw, kThreeOnes);
    key(SDL_SCANCODE_SPACE);
    wait(kThrow);
    for (SDL_Scancode one : kTheOnes) key(one);
    ASSERT_TRUE(GameManager::GM_INSTANCE->CollectScoreBtn->get<engine::Button>()->interactable);
    key(SDL_SCANCODE_RETURN);
    wait(kTurnChange);
  }
};

TEST_F(SdlKeyboardWalk, ASinglePlayerFromTheMenuThroughAWholeMatchAndBack) {
  wait(kSceneChange);
  ASSERT_EQ(runtime.sceneName(), "MainMenu");
  ASSERT_NO_FATAL_FAILURE(tabAndPress("SinglePlayerSelection"));
  wait(kSceneChange);
  ASSERT_EQ(runtime.sceneName(), "SinglePlayerBet");

  ASSERT_TRUE(tabTo("SetPlayer1_NameValue_OnValueType"));
  input.handle(events::text("ANNA"));
  ASSERT_NO_FATAL_FAILURE(tabAndPress("SelectGoalPoint_Fun:2", SDL_SCANCODE_SPACE));
  ASSERT_NO_FATAL_FAILURE(tabAndPress("OnProgressBetChangerFun", SDL_SCANCODE_RIGHT));
  key(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(runtime.find("Plyaer1BetScrollerText")->get<engine::TextLabel>()->text, "14");
  ASSERT_NO_FATAL_FAILURE(tabAndPress("StartGameSingleMode"));
  wait(kSceneChange);
  ASSERT_EQ(runtime.sceneName(), "GAMEPLAY");
  EXPECT_EQ(AppController::P1InputNameSt, "ANNA");
  EXPECT_EQ(AppController::CurrentGoalValue, 4000);

  ASSERT_NO_FATAL_FAILURE(playATurn());
  EXPECT_EQ(GameManager::GM_INSTANCE->roundCounter, 1);
  for (int round = 1; round < kRounds; ++round) ASSERT_NO_FATAL_FAILURE(playATurn());
  auto* menus = runtime.findComponent<UI_Controller>();
  ASSERT_TRUE(menus->GameOverDialoge_SP->activeInHierarchy());

  ASSERT_NO_FATAL_FAILURE(tabAndPress("LoadScene:MainMenu"));
  wait(kSceneChange);
  EXPECT_EQ(runtime.sceneName(), "MainMenu");
}

}  // namespace
}  // namespace desktop
