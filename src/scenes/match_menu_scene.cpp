/*
 * Builds the match's surrender and menu buttons and the dialogs they lead to, all driven by one
 * MatchMenu component. The work is split in two calls so that other parts of the match can be
 * drawn between them: buildMatchMenuButtons creates the component and its menu key, and
 * buildMatchMenuDialogs, which must run later, fills in the component's dialog pointers and adds
 * the leaving buttons to that same key. Button presses go to MatchMenu, except that HOW TO PLAY
 * goes to the rules and YES to the UI_Controller.
 */
#include "scenes/match_menu_scene.h"

#include <string>
#include <utility>

#include "art/hud_pictures.h"
#include "art/menu_pictures.h"
#include "engine/input/menu_key.h"
#include "engine/ui/button.h"
#include "engine/ui/game_pause.h"
#include "engine/ui/text_label.h"
#include "menus/how_to_play.h"
#include "menus/match_menu.h"
#include "menus/ui_controller.h"
#include "presentation/sound_volume.h"
#include "scenes/how_to_play_screen.h"
#include "scenes/ui_widgets.h"
#include "scenes/volume_sliders.h"

namespace scenes {

namespace {

using namespace ui;

constexpr Vec2 kSurrenderInset{20.0f, 20.0f};
constexpr Vec2 kSurrenderSize{300.0f, 90.0f};
// In the corner the top strip leaves free, right of the goal.
constexpr Vec2 kMenuButtonInset{20.0f, 20.0f};
constexpr Vec2 kMenuButtonSize{90.0f, 90.0f};
constexpr const char* kMenuSign = "\u2261";

constexpr Vec2 kMenuPanelSize{900.0f, 960.0f};
constexpr float kMenuTitleY = 390.0f;
constexpr Vec2 kTitleSize{800.0f, 90.0f};
constexpr Vec2 kMenuButtonRowSize{560.0f, 120.0f};
constexpr float kResumeY = 230.0f;
constexpr float kHowToPlayY = 80.0f;
// The rows' heights are offsets from the panel's middle. HOW TO PLAY ends at 80 - 60 = 20 and
// SURRENDER begins at -330 + 60 = -270, so the sliders have 290 units between them.
constexpr float kVolumesY = -110.0f;
constexpr float kSurrenderY = -330.0f;

constexpr Vec2 kQuestionPanelSize{900.0f, 640.0f};
constexpr float kQuestionY = 170.0f;
constexpr float kStakeY = 50.0f;
constexpr Vec2 kLineSize{820.0f, 90.0f};
constexpr float kAnswerY = -170.0f;
// Answers 300 wide, centred 200 to either side, leave 100 units between YES and NO.
constexpr float kAnswerX = 200.0f;
constexpr Vec2 kAnswerSize{300.0f, 120.0f};

// A dialog over the whole match that keeps presses from the table and holds the match still
// while it is open; its panel, where its parts go, is returned.
SceneObject& pausingDialog(SceneObject& canvas, std::string name, Vec2 panelSize) {
  SceneObject& backdrop = filling(canvas, std::move(name));
  addImage(backdrop, art::menuPictures().backdrop);
  backdrop.add<engine::Button>();
  // On the backdrop, the object that is switched on and off, so the pause comes and goes with the
  // dialog.
  backdrop.add<engine::PausesGame>();
  SceneObject& panel = uiObject(backdrop, "Panel", centred(0.0f, 0.0f, panelSize));
  addImage(panel, art::hudPictures().panel);
  backdrop.setActive(false);
  return panel;
}

SceneObject& menuRow(SceneObject& panel, std::string name, float y, std::string caption,
                     std::function<void()> onClick) {
  return stillButton(panel, std::move(name), centred(0.0f, y, kMenuButtonRowSize),
                     art::hudPictures().button, std::move(caption), std::move(onClick));
}

// Answers the RESUME button.
SceneObject& buildMenu(MatchMenu& menu, HowToPlay& rules, SceneObject& canvas) {
  SceneObject& panel = pausingDialog(canvas, "MatchMenuDialog", kMenuPanelSize);
  // pausingDialog returns the panel, but what opens and closes is the backdrop above it, hence the
  // parent. Switching only the panel would leave the backdrop taking presses.
  menu.MatchMenuDialog = panel.parent();
  label(panel, "Title", centred(0.0f, kMenuTitleY, kTitleSize), "MENU", kLargeFont);
  SceneObject& resume =
      menuRow(panel, "ResumeMatch", kResumeY, "RESUME", [&menu] { menu.ResumeMatch(); });
  menuRow(panel, "OpenHowToPlay", kHowToPlayY, "HOW TO PLAY", [&rules] { rules.OpenHowToPlay(); });
  auto& volumes = panel.add<SoundVolume>();
  VolumeSliders sliders = addVolumeSliders(panel, kVolumesY, volumes, {"MusicOff", "SoundOff"},
                                           &SoundVolume::MusicOff, &SoundVolume::SoundOff);
  volumes.MusicSlider = sliders.music;
  volumes.SoundSlider = sliders.sound;
  // The number keeps this name apart from the corner button's, AskToSurrender:1; both make the
  // same call.
  menuRow(panel, "AskToSurrender:2", kSurrenderY, "SURRENDER", [&menu] { menu.AskToSurrender(); });
  return resume;
}

// Returns the NO button, for the menu key to press. The stake line starts empty and is handed to
// the MatchMenu, while the question above it is fixed.
SceneObject& buildQuestion(MatchMenu& menu, UI_Controller& ui, SceneObject& canvas) {
  SceneObject& panel = pausingDialog(canvas, "SurrenderDialog", kQuestionPanelSize);
  menu.SurrenderDialog = panel.parent();
  label(panel, "SurrenderQuestion", centred(0.0f, kQuestionY, kLineSize), "Give up this match?",
        kLargeFont);
  menu.SurrenderStakeText =
      &label(panel, "SurrenderStakeText", centred(0.0f, kStakeY, kLineSize), "", kBodyFont);
  const art::HudPictures& pictures = art::hudPictures();
  stillButton(panel, "SurrenderGame", centred(-kAnswerX, kAnswerY, kAnswerSize), pictures.button,
              "YES", [&ui] { ui.SurrenderGame(); });
  return stillButton(panel, "KeepPlaying", centred(kAnswerX, kAnswerY, kAnswerSize),
                     pictures.button, "NO", [&menu] { menu.KeepPlaying(); });
}

}  // namespace

// In the top corners of the play column, which is the screen's but on a wide screen.
MatchMenu& buildMatchMenuButtons(UI_Controller& ui, SceneObject& canvas, const MatchRoom& room) {
  // The component and the key live on an object of their own, outside the dialogs, so they stay
  // active while the dialogs are closed.
  SceneObject& host = canvas.addChild("MatchMenu");
  auto& menu = host.add<MatchMenu>();
  menu.uiController = &ui;
  // Both buttons are anchored to the top centre, so the column's edges are half its width to
  // either side. In a column 1440 wide, SURRENDER's left edge is at 20 - 720 = -700 and the menu
  // button's right edge at 720 - 20 = 700.
  const float halfColumn = room.columnWidth / 2;
  stillButton(
      canvas, "AskToSurrender:1",
      {kTop, kTopLeft, {kSurrenderInset.x - halfColumn, -kSurrenderInset.y}, kSurrenderSize},
      art::hudPictures().button, "SURRENDER", [&menu] { menu.AskToSurrender(); });
  SceneObject& open = stillButton(
      canvas, "OpenMatchMenu",
      {kTop, kTopRight, {halfColumn - kMenuButtonInset.x, -kMenuButtonInset.y}, kMenuButtonSize},
      art::menuPictures().roundButton, kMenuSign, [&menu] { menu.OpenMatchMenu(); });
  host.add<engine::MenuKey>().buttons.emplace_back(&open);
  return menu;
}

// The rules open over the menu, so their layer comes after the menu's; the menu key leaves
// whichever dialog is on top.
void buildMatchMenuDialogs(MatchMenu& menu, UI_Controller& ui, SceneObject& canvas) {
  // Layers are created in drawing order but filled in another: the menu's layer comes first and
  // stays empty until the rules exist, because its HOW TO PLAY row needs them. The question goes
  // straight on the canvas after both layers.
  SceneObject& menuLayer = filling(canvas, "MatchMenuLayer");
  HowToPlayScreen rules = buildHowToPlay(filling(canvas, "HowToPlayLayer"), ui);
  SceneObject& resume = buildMenu(menu, *rules.rules, menuLayer);
  SceneObject& keepPlaying = buildQuestion(menu, ui, canvas);
  // Relies on buildMatchMenuButtons having put the key on the menu's object; the pointer is used
  // unchecked.
  auto* key = menu.object().get<engine::MenuKey>();
  // The key's list becomes menu button, CLOSE, NO, RESUME. With the rules open over the menu,
  // CLOSE and RESUME are both active, and CLOSE stands ahead, so keep this order.
  for (SceneObject* leaves : {rules.closeButton, &keepPlaying, &resume}) {
    key->buttons.emplace_back(leaves);
  }
}

}  // namespace scenes
