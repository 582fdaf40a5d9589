// The main menu: the title over a pair of thrown dice, the mode buttons and the rules, the bottom
// row of settings and volumes, and the dialogs it opens.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "art/dice_pictures.h"
#include "art/menu_pictures.h"
#include "art/sound_clips.h"
#include "engine/animator.h"
#include "engine/runtime.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "menus/how_to_play.h"
#include "menus/match_history.h"
#include "menus/mode_captions.h"
#include "menus/statistics_screen.h"
#include "menus/ui_controller.h"
#include "presentation/audio_settings.h"
#include "presentation/check_instance.h"
#include "presentation/music.h"
#include "presentation/privacy_script.h"
#include "presentation/rate_us.h"
#include "presentation/setting_dialoge.h"
#include "presentation/sound_player.h"
#include "presentation/sound_volume.h"
#include "scenes/history_layout.h"
#include "scenes/how_to_play_screen.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_scenes.h"
#include "scenes/statistics_layout.h"
#include "scenes/ui_widgets.h"
#include "scenes/volume_sliders.h"

namespace scenes {

namespace {

using namespace menu;

constexpr const char* kMenuContent = "MenuContent";
constexpr double kMenuOutSeconds = 0.4;
constexpr float kMenuOutScale = 0.85f;

constexpr Place kTitle{kTop, kCentre, {0.0f, -300.0f}, {820.0f, 240.0f}};
// A pair of dice, as if just thrown, between the title and the mode buttons.
constexpr Vec2 kDieSize{170.0f, 170.0f};
constexpr std::array<Vec2, 2> kDiceAt{Vec2{-105.0f, 410.0f}, Vec2{105.0f, 380.0f}};
constexpr std::array<std::size_t, 2> kDiceFaces{4, 5};  // a five and a six
constexpr Vec2 kModeButtonSize{660.0f, 140.0f};
constexpr std::array<float, 3> kModeButtonYs{180.0f, 0.0f, -180.0f};
// Under the modes, a step further down: the rules, and under them the records' two screens.
constexpr Place kHowToPlayButton{kCentre, kCentre, {0.0f, -360.0f}, {480.0f, 110.0f}};
constexpr Vec2 kRecordsButtonSize{320.0f, 110.0f};
constexpr float kRecordsButtonsY = -510.0f;
constexpr float kRecordsButtonX = 175.0f;

// The row along the bottom edge: settings, volume, rating, privacy, reaching to the edge inset.
constexpr std::array<float, 4> kBottomRowXs{-390.0f, -130.0f, 130.0f, 390.0f};
constexpr Vec2 kBottomButtonSize{240.0f, 110.0f};

// Over the bottom row, when it shows: a row of each volume, the caption from the left, the slider
// to the right.
constexpr Place kVolumePanel{
    kAboveBanner, kBottom, {0.0f, 2 * kEdgeInset + kBottomButtonSize.y}, {900.0f, 300.0f}};

// The dialogs' middles: halfway between the title and the buttons along the bottom.
constexpr Vec2 kSettingsSize{900.0f, 620.0f};
constexpr float kSettingsRowsY = 15.0f;
constexpr Vec2 kCornerButtonSize{90.0f, 90.0f};

constexpr Vec2 kRatingSize{900.0f, 560.0f};
constexpr Place kRatingMessage{kCentre, kCentre, {0.0f, 15.0f}, {820.0f, 160.0f}};
constexpr float kRatingButtonX = 200.0f;

// --- Music and sound effects, the main menu's copies -------------------------------------

void buildAudio(engine::Runtime& runtime) {
  engine::SceneObject& music = runtime.createObject(std::string(audio_settings::kMusicObjectName));
  auto& theme = music.add<engine::SoundSource>();
  theme.clip = art::musicLoop();
  theme.loop = true;
  theme.playOnAwake = true;
  music.add<Music>().IsMainMenue = true;
  music.add<CheckInstance>();

  engine::SceneObject& effects =
      runtime.createObject(std::string(audio_settings::kSoundObjectName));
  effects.add<engine::SoundSource>();
  effects.add<SoundPlayer>().IsMainMenue = true;
}

// --- The menu itself ----------------------------------------------------------------------

// While the next screen loads, the menu shrinks back.
void addMenuOutAnimation(SceneObject& canvas) {
  engine::AnimationClip clip;
  clip.name = "MenuOut";
  clip.length = kMenuOutSeconds;
  clip.pose = [](SceneObject& animated, double time) {
    auto progress = static_cast<float>(std::min(time / kMenuOutSeconds, 1.0));
    float scale = 1.0f + (kMenuOutScale - 1.0f) * progress;
    if (SceneObject* content = animated.findChild(kMenuContent)) {
      content->setLocalScale({scale, scale, 1.0f});
    }
  };
  canvas.add<engine::Animator>().states = {{UI_Controller::kReverceBackFlag, std::move(clip)}};
}

// The buttons stand in the order of the modes, each named as the statistics name its mode.
void modeButton(SceneObject& content, std::string name, AppController::GamePlayMode mode,
                std::function<void()> onClick) {
  const auto slot = static_cast<std::size_t>(mode);
  Place place = centred(0.0f, kModeButtonYs[slot], kModeButtonSize);
  withCaptionSize(button(content, std::move(name), place, art::menuPictures().modeButton,
                         modeCaption(AppController::modeName(mode)), std::move(onClick)),
                  kLargeFont);
}

void buildModes(UI_Controller& ui, SceneObject& content) {
  SceneObject& title = uiObject(content, "Title", kTitle);
  addImage(title, art::menuPictures().titleBanner);
  addLabel(title, "FARKLE", kTitleFont * 2).bold = true;
  for (std::size_t i = 0; i < kDiceAt.size(); ++i) {
    image(content, "Die", centred(kDiceAt[i].x, kDiceAt[i].y, kDieSize),
          art::rolledDieFaces()[kDiceFaces[i]]);
  }
  using Mode = AppController::GamePlayMode;
  modeButton(content, "SinglePlayerSelection", Mode::SINGLE_PLAYER,
             [&ui] { ui.SinglePlayerSelection(); });
  modeButton(content, "TwoPlayerSelection", Mode::MULTI_PLAYER, [&ui] { ui.TwoPlayerSelection(); });
  modeButton(content, "VsComputerSelection", Mode::VsCOMPUTER, [&ui] { ui.VsComputerSelection(); });
}

void buildHowToPlayButton(SceneObject& content, HowToPlay& rules) {
  button(content, "OpenHowToPlay", kHowToPlayButton, art::menuPictures().smallButton, "HOW TO PLAY",
         [&rules] { rules.OpenHowToPlay(); });
}

// Statistics and history are what the records add up to, so they are there only where matches
// are recorded: the window records every match, a script once it asks, the browser never.
void buildRecordsScreens(engine::Runtime& runtime, UI_Controller& ui, SceneObject& content,
                         SceneObject& dialogs) {
  if (runtime.inputRecorder() == nullptr) return;
  const art::MenuPictures& pictures = art::menuPictures();
  StatisticsScreenParts statistics = buildStatisticsScreen(dialogs, ui);
  HistoryScreenParts history = buildHistoryScreen(dialogs, ui);
  button(content, "OpenStatistics", centred(-kRecordsButtonX, kRecordsButtonsY, kRecordsButtonSize),
         pictures.smallButton, "STATISTICS",
         [&screen = *statistics.screen] { screen.OpenStatistics(); });
  button(content, "OpenHistory", centred(kRecordsButtonX, kRecordsButtonsY, kRecordsButtonSize),
         pictures.smallButton, "HISTORY", [&screen = *history.history] { screen.OpenHistory(); });
  ui.backKeyCloseButtons.push_back(statistics.closeButton);
  ui.backKeyCloseButtons.push_back(history.closeButton);
}

SceneObject& bottomButton(SceneObject& row, std::string name, std::size_t slot, std::string caption,
                          std::function<void()> onClick) {
  SceneObject& made =
      button(row, std::move(name), onBottomRow(kBottomRowXs[slot], kBottomButtonSize),
             art::menuPictures().smallButton, std::move(caption), std::move(onClick));
  return withCaptionSize(made, kNoteFont);
}

// --- Volumes ------------------------------------------------------------------------------

SceneObject& buildVolumePanel(SceneObject& canvas) {
  SceneObject& panel = uiObject(canvas, "VolumePanel", kVolumePanel);
  addImage(panel, art::menuPictures().dialogPanel);
  auto& volumes = panel.add<SoundVolume>();
  VolumeSliders sliders = addVolumeSliders(panel, 0.0f, volumes, {"MusicOff", "SoundOff"},
                                           &SoundVolume::MusicOff, &SoundVolume::SoundOff);
  volumes.MusicSlider = sliders.music;
  volumes.SoundSlider = sliders.sound;
  panel.setActive(false);
  return panel;
}

SceneObject& buildSettings(UI_Controller& ui, SceneObject& layer) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& dialog = addDialog(layer, "SettingDB", kSettingsSize, "SETTINGS");
  SceneObject& content = contentOf(dialog);
  auto& settings = dialog.add<SettingDialoge>();
  settings.SettingDB = &dialog;
  VolumeSliders sliders = addVolumeSliders(
      content, kSettingsRowsY, settings, {"MusicVolumSettingFun", "SoundVolumSettingFun"},
      &SettingDialoge::MusicVolumSettingFun, &SettingDialoge::SoundVolumSettingFun);
  settings.MusicSlider = sliders.music;
  settings.SoundSlider = sliders.sound;
  SceneObject& close =
      button(content, "DialogeCloseFun:SettingDB",
             at(kTopRight, {-kEdgeInset, -kEdgeInset}, kCornerButtonSize), pictures.roundButton,
             "X", [&ui, &dialog] { ui.DialogeCloseFun(&dialog); });
  ui.backKeyCloseButtons.push_back(close.get<engine::Button>());
  button(content, "ClosedDb_AndSetColorValueIntolist", dialogButton(0.0f), pictures.startButton,
         "DONE", [&settings] { settings.ClosedDb_AndSetColorValueIntolist(); });
  return dialog;
}

SceneObject& buildRating(UI_Controller& ui, SceneObject& layer) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& dialog = addDialog(layer, "RateUsDialoge", kRatingSize, "RATE US");
  SceneObject& content = contentOf(dialog);
  auto& rating = dialog.add<RateUs>();
  rating.mypanel = &dialog;
  ui.RateUsDialoge = &dialog;
  label(content, "Message", kRatingMessage, "ENJOYING THE GAME?\nTELL OTHERS IN THE STORE",
        kBodyFont);
  button(content, "Clicked", dialogButton(-kRatingButtonX), pictures.startButton, "RATE NOW",
         [&rating] { rating.Clicked(); });
  SceneObject& later = button(content, "CloseDB", dialogButton(kRatingButtonX),
                              pictures.smallButton, "LATER", [&rating] { rating.CloseDB(); });
  ui.backKeyCloseButtons.push_back(later.get<engine::Button>());
  return dialog;
}

struct MenuPanels {
  SceneObject* settings;
  SceneObject* volumes;
  SceneObject* rating;
};

// The privacy link carries its own component, so its click is bound once that exists.
void buildBottomRow(UI_Controller& ui, SceneObject& row, MenuPanels panels) {
  bottomButton(row, "DialogeOpenFun:SettingDB", 0, "SETTINGS",
               [&ui, panels] { ui.DialogeOpenFun(panels.settings); });
  bottomButton(row, "OPENandclosedDBFun:VolumePanel", 1, "VOLUME",
               [&ui, panels] { ui.OPENandclosedDBFun(panels.volumes); });
  bottomButton(row, "DialogeOpenFun:RateUsDialoge", 2, "RATE US",
               [&ui, panels] { ui.DialogeOpenFun(panels.rating); });
  SceneObject& link = bottomButton(row, "OpenPrivacyPilcyLink", 3, "PRIVACY", {});
  auto& privacy = link.add<privacyScript>();
  link.get<engine::Button>()->onClick.push_back([&privacy] { privacy.OpenPrivacyPilcyLink(); });
}

}  // namespace

// The controller comes first on the canvas, so its binding names the canvas; the dialogs' layer
// comes last, so they draw over everything.
void buildMainMenu(engine::Runtime& runtime) {
  buildAudio(runtime);
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = canvasFor(runtime, "canvesObj");
  UI_Controller& ui = addController(canvas, "UI_Controller");
  ui.IsMainScreen = true;
  ui.IsModeSelectionScreen = true;
  ui.canvesObj = &canvas;
  addMenuOutAnimation(canvas);

  SceneObject& content = filling(canvas, kMenuContent);
  buildModes(ui, content);
  SceneObject& row = filling(canvas, "BottomRow");
  SceneObject& volumes = buildVolumePanel(canvas);
  SceneObject& dialogs = filling(canvas, "Dialogs");
  SceneObject& settings = buildSettings(ui, dialogs);
  SceneObject& rating = buildRating(ui, dialogs);
  const HowToPlayScreen rules = buildHowToPlay(dialogs, ui);
  buildHowToPlayButton(content, *rules.rules);
  ui.backKeyCloseButtons.push_back(rules.closeButton->get<engine::Button>());
  buildRecordsScreens(runtime, ui, content, dialogs);
  buildBottomRow(ui, row, {&settings, &volumes, &rating});
  addScreenFitting(runtime, camera, canvas);
}

}  // namespace scenes
