// The menu controller's screens: what each shows on its first frame and every frame, the mode
// buttons, and the way from one screen to the next.
#include <string>

#include "engine/animator.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rect.h"
#include "menus/dialog_opening.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"

namespace {

using Mode = AppController::GamePlayMode;

// The menu canvas has this long to play its way out before the next screen comes up.
constexpr float kModeSelectionSeconds = 0.5f;
constexpr double kGamePlayDelaySeconds = 0.5;
constexpr const char* kDelayLoadGamePlay = "DelayLoadGamePlay";

}  // namespace

// --- The screen's first frame and every frame ---------------------------------------------

// A bet screen always opens with the plain table, whatever the power-dice option shows.
void UI_Controller::start() {
  if (IsSinglePlayerBetScreen) {
    ShowPrefsValueSinglePlayerMode_BetArea();
    singleBetSelectionController->SetBeforeChangePoint_AndPrize();
  }
  if (IsMultiPlayerBetScreen) {
    ShowPrefsValueMultiPlayerMode_BetArea();
    multiPlayerBetSelectionScript->SetBeforeChangeBetValue_MultiPlayer();
    if (AppController::gamePlayMode == Mode::MULTI_PLAYER) placeChipCountersAlone();
  }
}

// Two people on one device play for chips only: no power-chip counters, the chip counters where
// the pair of counters stood.
void UI_Controller::placeChipCountersAlone() {
  constexpr engine::Vec2 kPlayer1Chips{179.0f, -309.0f};
  constexpr engine::Vec2 kPlayer2Chips{-171.0f, -309.0f};
  powerChipsCountObj_p1->setActive(false);
  PowerChipsCountObj_P2->setActive(false);
  ChipCountObj_P1->get<engine::LayoutRect>()->anchoredPosition = kPlayer1Chips;
  ChipsCountObj_P2->get<engine::LayoutRect>()->anchoredPosition = kPlayer2Chips;
}

// The human's counters follow the single-player wallet every frame, so a rewarded video's payout
// shows at once.
void UI_Controller::update() {
  bool betScreen = IsSinglePlayerBetScreen || IsMultiPlayerBetScreen;
  if (betScreen && AppController::gamePlayMode != Mode::MULTI_PLAYER) showWalletCounters();
  if (IsMainScreen && runtime().input().backKeyDown()) backFromMainMenu();
}

void UI_Controller::backFromMainMenu() {
  for (engine::Button* close : backKeyCloseButtons) {
    if (close->object().activeInHierarchy()) {
      close->press();
      return;
    }
  }
  runtime().application().quit();
}

// --- The mode buttons ---------------------------------------------------------------------

void UI_Controller::SinglePlayerSelection() {
  selectMode(Mode::SINGLE_PLAYER, kSinglePlayerBetScene);
}

void UI_Controller::TwoPlayerSelection() { selectMode(Mode::MULTI_PLAYER, kMultiPlayerBetScene); }

void UI_Controller::VsComputerSelection() { selectMode(Mode::VsCOMPUTER, kMultiPlayerBetScene); }

// A second mode button pressed while the first one's screen is on its way would bring up one
// mode's screen with the other's mode in the app state; so the first choice stands.
void UI_Controller::selectMode(Mode mode, const char* sceneName) {
  if (modeChosen) return;
  modeChosen = true;
  ButtonClickFun();
  if (IsMainScreen) reverseMenuCanvas();
  AppController::gamePlayMode = mode;
  startSequence(LoadSceneOnDelay(sceneName, kModeSelectionSeconds));
}

void UI_Controller::reverseMenuCanvas() {
  if (auto* animator = canvesObj->get<engine::Animator>())
    animator->setBool(kReverceBackFlag, true);
}

engine::Sequence UI_Controller::LoadSceneOnDelay(std::string sceneName, float timer) {
  co_await engine::wait(timer);
  runtime().loadScene(sceneName);
}

// --- Leaving a scene ----------------------------------------------------------------------

void UI_Controller::LoadGamePlayScene() {
  ButtonClickFun();
  if (IsMainScreen) reverseMenuCanvas();
  invoke(kDelayLoadGamePlay, kGamePlayDelaySeconds);
}

void UI_Controller::DelayLoadGamePlay() { runtime().loadScene(kGamePlayScene); }

void UI_Controller::LoadScene(const std::string& Name) {
  ButtonClickFun();
  runtime().loadScene(Name);
}

// --- Dialog buttons -----------------------------------------------------------------------

void UI_Controller::OPENandclosedDBFun(engine::SceneObject* DB) {
  DB->setActive(!DB->activeInHierarchy());
  ButtonClickFun();
}

// While a dialog is open the match ignores taps on the dice and the cup.
void UI_Controller::DialogeOpenFun(engine::SceneObject* DB) {
  AppController::IsTileClickSeriveOn = false;
  dialog_opening::open(*DB);
  ButtonClickFun();
}

// The dialog stays up here; its closing animation hides it.
void UI_Controller::DialogeCloseFun(engine::SceneObject* DB) {
  AppController::IsTileClickSeriveOn = true;
  dialog_opening::close(*DB);
  ButtonClickFun();
}
