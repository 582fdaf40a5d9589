// The splash screen, where each run starts its advertising, and the registration of the menu
// scenes.
#include "ads/ads_call_manager.h"
#include "ads/attach_ad_service.h"
#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "menus/ui_controller.h"
#include "presentation/splash.h"
#include "scenes/advert_look.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_scenes.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace menu;

constexpr Place kTitle{kCentre, kCentre, {0.0f, 120.0f}, {900.0f, 260.0f}};
constexpr Place kSubtitle{kCentre, kCentre, {0.0f, -60.0f}, {900.0f, 90.0f}};

}  // namespace

// Created once per run, on its first screen, and serving every later scene: the ad service with
// its network, where the stored settings leave the network on, and the game's ad calls beside
// it. A second visit keeps them: a second manager would pay every video twice.
void addAdvertising(engine::Runtime& runtime) {
  if (AdsCallManager::adsCallInstance) return;
  SceneObject& host = runtime.createObject("adService");
  ads::attachAdService(runtime, host, advertLook());
  host.add<AdsCallManager>();
  runtime.keepAcrossLoads(host);
}

// The game's title, shown for the moment before the main menu comes up. Its controller serves
// no screen of its own; it gives a first run its full volumes. The advertising starts here.
void buildSplash(engine::Runtime& runtime) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = canvasFor(runtime, "canvas1");
  addController(canvas, "UI_Controller");
  SceneObject& title = uiObject(canvas, "Title", kTitle);
  addImage(title, art::menuPictures().titleBanner);
  addLabel(title, "FARKLE", kTitleFont * 2).bold = true;
  label(canvas, "Subtitle", kSubtitle, "THE DICE GAME", kLargeFont);
  canvas.addChild("splash").add<splash>();
  addScreenFitting(runtime, camera, canvas);
  addAdvertising(runtime);
}

void registerMenuScenes(engine::Runtime& runtime) {
  runtime.registerScene("Splash", buildSplash);
  runtime.registerScene(UI_Controller::kMainMenuScene, buildMainMenu);
  runtime.registerScene(UI_Controller::kSinglePlayerBetScene, buildSinglePlayerBet);
  runtime.registerScene(UI_Controller::kMultiPlayerBetScene, buildMultiPlayerBet);
}

}  // namespace scenes
