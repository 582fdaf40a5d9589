/*
 * Checks three components that lead the player elsewhere: a splash that moves on to the main menu,
 * a rating dialog and a privacy link. The splash tests count frames and read the current scene's
 * name. The other two share a fixture that replaces the system's opener with one that collects
 * addresses, so nothing is really opened and the tests can compare the whole list in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "presentation/privacy_script.h"
#include "presentation/rate_us.h"
#include "presentation/splash.h"

namespace {

TEST(SplashTest, TheMainMenuComesUpATenthOfASecondAfterTheFirstFrame) {
  engine::Runtime runtime;
  runtime.registerScene("Splash",
                        [](engine::Runtime& r) { r.createObject("Splash").add<splash>(); });
  runtime.registerScene("MainMenu", [](engine::Runtime& r) { r.createObject("Menu"); });
  runtime.loadSceneNow("Splash");

  // The first frame ends at 1/60 s and asks for the menu at 1/60 + 0.1 s, the end of frame 7.
  for (int frame = 1; frame <= 6; ++frame) {
    runtime.frame();
    ASSERT_EQ(runtime.sceneName(), "Splash") << "frame " << frame;
  }
  runtime.frame();
  EXPECT_EQ(runtime.sceneName(), "MainMenu");
  EXPECT_FALSE(runtime.busy()) << "the splash asks only once";
}

TEST(SplashTest, AButtonCanSkipToTheMainMenu) {
  engine::Runtime runtime;
  runtime.registerScene("MainMenu", [](engine::Runtime& r) { r.createObject("Menu"); });
  // The component also has its own timed change to the menu, but one frame is 1/60 s, far short of
  // that 0.1 s wait. The menu after a single frame must therefore come from the operation.
  auto& skip = runtime.createObject("ToMainMenuScreen").add<splash>();
  ASSERT_TRUE(skip.callOperation("ToMainMenuScreen"));
  runtime.frame();
  EXPECT_EQ(runtime.sceneName(), "MainMenu");
}

// Every address handed to the system, each as the one argument of the opener.
class OpenedAddressesTest : public ::testing::Test {
 protected:
  OpenedAddressesTest() {
    runtime.application().setOpener(
        [this](const std::string& address) { opened.push_back(address); });
    // The rating address is built from this id, so the expected strings below end in it.
    runtime.application().setPackageId("example.farkle");
  }

  engine::Runtime runtime;
  std::vector<std::string> opened;
};

TEST_F(OpenedAddressesTest, RatingOpensTheStorePageEachTimeAndMarksTheGameRated) {
  engine::SceneObject& dialog = runtime.createObject("RateUsDialoge");
  auto& rate = dialog.add<RateUs>();
  // The panel is what CloseDB hides; here it is the object that carries the component.
  rate.mypanel = &dialog;
  EXPECT_FALSE(runtime.settings().hasKey("isRated"));

  rate.Clicked();
  EXPECT_EQ(runtime.settings().getInt("isRated"), 1);
  EXPECT_TRUE(dialog.activeSelf()) << "the dialog stays open";
  // The flag is already 1, and the page must open again all the same: isRated records the click
  // and does not block later ones.
  rate.Clicked();
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=example.farkle",
                                              "market://details?id=example.farkle"}));

  ASSERT_TRUE(rate.callOperation("CloseDB"));
  EXPECT_FALSE(dialog.activeSelf());
  EXPECT_EQ(opened.size(), 2u) << "closing opens nothing";
}

TEST_F(OpenedAddressesTest, ThePrivacyLinkOpensThePolicyPage) {
  auto& privacy = runtime.createObject("OpenPrivacyPilcyLink").add<privacyScript>();
  // The first call uses the address the component starts with, the second the one assigned next,
  // so the field is read at each call.
  privacy.OpenPrivacyPilcyLink();
  // The characters ? and & have a meaning to a command shell, so this address shows that the whole
  // string arrives in one piece and unchanged.
  privacy.privacyPolicyUrl = "https://farkle.example/privacy?lang=de&v=2";
  ASSERT_TRUE(privacy.callOperation("OpenPrivacyPilcyLink"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://farkle.example/privacy",
                                              "https://farkle.example/privacy?lang=de&v=2"}));
  EXPECT_FALSE(runtime.settings().hasKey("isRated"));
}

}  // namespace
