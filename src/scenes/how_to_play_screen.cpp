/*
 * Lays out the rules dialog and ties its labels and buttons to a HowToPlay component. The
 * component sits on the full-screen object and receives pointers to three labels that start empty,
 * while the buttons call back into it by reference. The caller gets the component, to open the
 * screen with, and the CLOSE object, to bind to a key.
 */
#include "scenes/how_to_play_screen.h"

#include "art/menu_pictures.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "menus/how_to_play.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace ui;

// The page fills the portrait's width but for the edge insets; its rows from the top down.
constexpr Vec2 kPanelSize{1000.0f, 1340.0f};
constexpr float kInset = 40.0f;
constexpr Vec2 kTitleSize{900.0f, 90.0f};
constexpr float kNumberDrop = 135.0f;
constexpr Vec2 kNumberSize{300.0f, 50.0f};
constexpr float kTextDrop = 210.0f;
// The text runs from 210 to 1070 below the panel's top. The buttons begin at 1340 - 40 - 110 =
// 1190, which leaves 120 units between them.
constexpr Vec2 kTextSize{900.0f, 860.0f};
// Lines this size keep the longest line of a page inside the narrowest phone's panel.
constexpr float kTextFont = 40.0f;
constexpr Vec2 kButtonSize{270.0f, 110.0f};
// Measured from centre to centre: buttons 270 wide stand 40 apart.
constexpr float kButtonGap = 310.0f;

}  // namespace

HowToPlayScreen buildHowToPlay(SceneObject& layer, UI_Controller& ui) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& screen = filling(layer, "HowToPlayDialog");
  addImage(screen, pictures.backdrop);
  // No click is bound to it: it is there to take the presses that miss the panel's buttons.
  screen.add<engine::Button>();
  auto& rules = screen.add<HowToPlay>();
  rules.uiController = &ui;

  SceneObject& panel = uiObject(screen, "Panel", centred(0.0f, 0.0f, kPanelSize));
  addImage(panel, pictures.dialogPanel);
  rules.PageTitleText =
      &label(panel, "PageTitleText", at(kTop, {0.0f, -kInset}, kTitleSize), "", kLargeFont);
  rules.PageNumberText =
      &label(panel, "PageNumberText", at(kTop, {0.0f, -kNumberDrop}, kNumberSize), "", kSmallFont);
  rules.PageText = &label(panel, "PageText", at(kTop, {0.0f, -kTextDrop}, kTextSize), "", kTextFont,
                          engine::TextAlign::Left);

  auto along = [](float x) { return Place{kBottom, kBottom, {x, kInset}, kButtonSize}; };
  stillButton(panel, "PreviousRulesPage", along(-kButtonGap), pictures.smallButton, "BACK",
              [&rules] { rules.PreviousRulesPage(); });
  SceneObject& close = stillButton(panel, "CloseHowToPlay", along(0.0f), pictures.startButton,
                                   "CLOSE", [&rules] { rules.CloseHowToPlay(); });
  stillButton(panel, "NextRulesPage", along(kButtonGap), pictures.smallButton, "NEXT",
              [&rules] { rules.NextRulesPage(); });
  screen.setActive(false);
  return {&rules, &close};
}

}  // namespace scenes
