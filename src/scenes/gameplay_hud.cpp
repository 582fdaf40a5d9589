#include "scenes/gameplay_hud.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "art/hud_pictures.h"
#include "art/menu_pictures.h"
#include "art/palette.h"
#include "art/sound_clips.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/rules/match_rules.h"
#include "menus/hud_parts.h"
#include "menus/player_pre_manager.h"
#include "menus/ui_controller.h"
#include "presentation/pass_event_app_metrica.h"
#include "presentation/picture_caption.h"
#include "scenes/match_menu_scene.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace ui;

// The match's titles are smaller than the menus'.
constexpr float kTitleFont = 64.0f;

// The top strip is the match's own (stake, prize, goal); the sheets hang below it. The avatar and
// the name keep their sizes and move down with the area's height on a taller screen, where the
// width, not the height, limits a name; a wider screen gives the names its width.
constexpr Vec2 kFrameSize{150.0f, 150.0f};
constexpr Vec2 kAvatarSize{134.0f, 134.0f};
constexpr Vec2 kGlowSize{170.0f, 170.0f};
constexpr Vec2 kFrameInset{30.0f, 10.0f};  // from the area's outer top corner
constexpr float kNameGap = 20.0f;          // from the frame, towards the middle
constexpr float kNameTop = 45.0f;
constexpr float kNameHeight = 80.0f;
constexpr float kNameInnerMargin = 50.0f;  // from the area's inner edge
constexpr Vec2 kAlertSize{820.0f, 140.0f};

// The dialogs: rows from the top down, as offsets from the dialog's centre.
constexpr Vec2 kDialogSize{960.0f, 1400.0f};
constexpr float kBannerRow = 560.0f;
constexpr float kGoalRow = 430.0f;
constexpr float kTrophyRow = 320.0f;
constexpr float kPlateRow = 320.0f;
constexpr float kPictureRow = 140.0f;
constexpr float kScoreRow = 0.0f;
constexpr float kChipsRow = -160.0f;
constexpr float kPowerChipsRow = -300.0f;
// A balance's change reads on a small line under the balance.
constexpr float kChangeDrop = 62.0f;
constexpr float kChangeLineHeight = 50.0f;
constexpr float kUnsavedRow = -430.0f;
constexpr Vec2 kUnsavedSize{800.0f, 60.0f};
constexpr float kButtonRow = -560.0f;
constexpr Vec2 kBannerSize{800.0f, 160.0f};
// The words of a ribbon sit on its band, above the tails.
constexpr float kRibbonBandRise = 18.0f;
constexpr Vec2 kRibbonBandSize{520.0f, 90.0f};
constexpr Vec2 kTrophySize{240.0f, 240.0f};
constexpr Vec2 kLineSize{400.0f, 80.0f};
constexpr Vec2 kWideLineSize{800.0f, 90.0f};
constexpr Vec2 kCaptionSize{200.0f, 80.0f};
constexpr Vec2 kButtonSize{420.0f, 120.0f};
constexpr Vec2 kPlateSize{360.0f, 90.0f};
constexpr Vec2 kDialogAvatarSize{160.0f, 160.0f};
constexpr float kHalfLine = 200.0f;  // a caption left of the centre, its number right of it
constexpr float kColumnX = 250.0f;   // the two players' columns of the two-player dialog

// The match's plain buttons, captioned by their one child.
SceneObject& hudButton(SceneObject& parent, std::string name, Place place, std::string caption,
                       std::function<void()> onClick) {
  return stillButton(parent, std::move(name), place, art::hudPictures().button, std::move(caption),
                     std::move(onClick));
}

// --- The controller, its sounds and pictures ----------------------------------------------

void bindSounds(UI_Controller& ui, SceneObject& host) {
  using art::HudSound;
  ui.aduiosSource = &host.addChild("aduiosSource").add<engine::SoundSource>();
  ui.ButtonClickclip = art::hudSound(HudSound::ButtonClick);
  ui.CupTapSoundclip = art::hudSound(HudSound::CupTap);
  ui.Diceclickclip = art::hudSound(HudSound::DiceClick);
  ui.FArkleSoundclip = art::hudSound(HudSound::Farkle);
  ui.FreeRollSoundclip = art::hudSound(HudSound::FreeRoll);
  ui.GameFaildSoundclip = art::hudSound(HudSound::GameFailed);
  ui.GameOverSoundclip = art::hudSound(HudSound::GameOver);
  ui.PowerUseSoundclip = art::hudSound(HudSound::PowerUse);
  ui.RoundUpSoundclip = art::hudSound(HudSound::RoundUp);
  ui.DiceRollSoundclip = art::hudSound(HudSound::DiceRoll);
  ui.DiceShootSoundclip = art::hudSound(HudSound::DiceShoot);
}

void bindPictures(UI_Controller& ui) {
  const art::HudPictures& pictures = art::hudPictures();
  ui.AvatarSprites = pictures.playerOneAvatars;
  ui.Avatar2Sprites = pictures.playerTwoAvatars;
  ui.RobotAvatar2Sprites = pictures.robotAvatars;
  ui.WinnerTophySprite = pictures.winnerTrophy;
  ui.LossTrophySprite = pictures.lossTrophy;
  ui.YouWinnerSprite = pictures.youWinner;
  ui.YouLossSprite = pictures.youLoss;
  ui.PlayerOneWonSprite = pictures.playerOneWon;
  ui.PlayerTwoWonSprite = pictures.playerTwoWon;
}

// --- The match screen ---------------------------------------------------------------------

struct PlayerSheet {
  SceneObject* area;
  SceneObject* avatarCircle;
  engine::Image* avatar;
  engine::TextLabel* name;
};

// The players' areas meet in the middle of the screen under the top strip and share the play
// column, so they stay over the table on a screen wider than the portrait.
Place besideMiddle(const MatchRoom& room, Vec2 corner) {
  float outwards = corner.x < kCentre.x ? -1.0f : 1.0f;
  return {kTop,
          corner,
          {outwards * room.areaWidth(), -portrait::kTopStrip},
          {room.areaWidth(), room.areaHeight()}};
}

// A player's area: the avatar frame with the avatar and the turn glow, and the name.
// Player 2's area mirrors player 1's, so both frames sit at the outer edges.
PlayerSheet buildPlayerSheet(SceneObject& canvas, const MatchRoom& room,
                             const std::array<std::string, 4>& names, Vec2 corner,
                             const engine::Picture& firstAvatar) {
  const art::HudPictures& pictures = art::hudPictures();
  const float grow = room.growth;
  float inwards = corner.x < kCentre.x ? 1.0f : -1.0f;
  SceneObject& area = uiObject(canvas, names[0], besideMiddle(room, corner));
  area.setActive(false);
  Place framePlace = at(corner, {inwards * kFrameInset.x, -kFrameInset.y * grow}, kFrameSize);
  SceneObject& circle = uiObject(area, names[1], framePlace);
  addImage(circle, pictures.avatarFrame);
  engine::Image& avatar = image(circle, names[2], centred(0.0f, 0.0f, kAvatarSize), firstAvatar);
  image(circle, hud_parts::kTurnGlow, centred(0.0f, 0.0f, kGlowSize), pictures.turnGlow)
      .object()
      .setActive(false);
  const float nameInset = kFrameInset.x + kFrameSize.x + kNameGap;
  Place namePlace = at(corner, {inwards * nameInset, -kNameTop * grow},
                       {room.areaWidth() - nameInset - kNameInnerMargin, kNameHeight});
  engine::TextLabel& name = label(area, names[3], namePlace, "", kBodyFont);
  name.shrinkToFit = true;
  name.cutWhenUnreadable = true;
  name.richText = false;
  return {&area, &circle, &avatar, &name};
}

void buildPlayerSheets(UI_Controller& ui, SceneObject& canvas, const MatchRoom& room) {
  const art::HudPictures& pictures = art::hudPictures();
  PlayerSheet one = buildPlayerSheet(
      canvas, room, {"player1_BoardAreaObj", "P1AvatarCircle", "p1AvatarImage", "p1NameText"},
      kTopLeft, pictures.playerOneAvatars.front());
  PlayerSheet two = buildPlayerSheet(
      canvas, room, {"Player2_BoardAreaObj", "P2AvatarCircle", "p2AvatarImage", "p2NameText"},
      kTopRight, pictures.playerTwoAvatars.front());
  ui.player1_BoardAreaObj = one.area;
  ui.P1AvatarCircle = one.avatarCircle;
  ui.p1AvatarImage = one.avatar;
  ui.p1NameText = one.name;
  ui.Player2_BoardAreaObj = two.area;
  ui.P2AvatarCircle = two.avatarCircle;
  ui.p2AvatarImage = two.avatar;
  ui.p2NameText = two.name;
}

// What a player alone needs to know, where player 2's sheet would be.
void buildRulesPanel(UI_Controller& ui, SceneObject& canvas, const MatchRoom& room) {
  constexpr float kFirstRule = -30.0f;
  constexpr float kLineHeight = 54.0f;
  const float grow = room.growth;
  SceneObject& panel = uiObject(canvas, "GameRulesBoardAreaObj", besideMiddle(room, kTopRight));
  addImage(panel, art::hudPictures().panel);
  panel.setActive(false);
  const std::vector<std::string> lines = rules::rulesCard();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float y = (kFirstRule - kLineHeight * static_cast<float>(i)) * grow;
    label(panel, "Rule", at(kTop, {0.0f, y}, {room.areaWidth(), kLineHeight * grow}), lines[i],
          (i == 0 ? kLargeFont : kSmallFont) * grow);
  }
  ui.GameRulesBoardAreaObj = &panel;
}

void buildAlert(UI_Controller& ui, SceneObject& canvas) {
  SceneObject& alert = uiObject(canvas, "PopUpAlertMessgTextObj", centred(0.0f, 0.0f, kAlertSize));
  addImage(alert, art::hudPictures().alertPanel);
  label(alert, hud_parts::kAlertText, centred(0.0f, 0.0f, kAlertSize), "", kLargeFont);
  alert.setActive(false);
  ui.PopUpAlertMessgTextObj = &alert;
}

// --- Game-over dialogs --------------------------------------------------------------------

// Each showing of a game-over dialog asks for an interstitial.
// A game-over dialog: a dimmed backdrop over the finished match, which keeps taps and the
// keyboard from the table under it, and in its middle the panel that holds the results.
SceneObject& dialog(SceneObject& canvas, std::string name) {
  SceneObject& backdrop = filling(canvas, std::move(name));
  addImage(backdrop, art::menuPictures().backdrop);
  backdrop.add<engine::Button>();
  backdrop.add<PassEventAppMetrica>().IsGameOver = true;
  SceneObject& panel = uiObject(backdrop, "Panel", centred(0.0f, 0.0f, kDialogSize));
  addImage(panel, art::hudPictures().panel);
  backdrop.setActive(false);
  return panel;
}

void buildBackToMenu(UI_Controller& ui, SceneObject& dialogPanel) {
  hudButton(dialogPanel, std::string("LoadScene:") + UI_Controller::kMainMenuScene,
            centred(0.0f, kButtonRow, kButtonSize), "MAIN MENU",
            [&ui] { ui.LoadScene(UI_Controller::kMainMenuScene); });
}

// A balance of a game-over dialog, with the line under it that says what the result changed.
engine::TextLabel& balance(SceneObject& dialogPanel, std::string name, Place place,
                           engine::TextAlign align) {
  engine::TextLabel& number = label(dialogPanel, std::move(name), place, "", kBodyFont, align);
  engine::TextLabel& change =
      label(number.object(), hud_parts::kBalanceChange,
            centred(0.0f, -kChangeDrop, {place.size.x, kChangeLineHeight}), "", kSmallFont, align);
  change.color = art::palette::textGold;
  return number;
}

// Under the balances while they are not in the settings file.
void unsavedBalances(SceneObject& dialogPanel) {
  unsavedMark(dialogPanel, centred(0.0f, kUnsavedRow, kUnsavedSize),
              PlayerPreManager::WalletKeyPrefixes, kBodyFont);
}

// A caption on the left and its balance on the right of one line of a dialog.
engine::TextLabel& numberLine(SceneObject& dialogPanel, std::string name, float y,
                              std::string caption) {
  label(dialogPanel, "Caption", centred(-kHalfLine, y, kLineSize), std::move(caption), kBodyFont,
        engine::TextAlign::Left);
  return balance(dialogPanel, std::move(name), centred(kHalfLine, y, kLineSize),
                 engine::TextAlign::Right);
}

// The ribbon over a game-over dialog, which says who won in whichever picture the match gives it.
engine::Image& resultRibbon(SceneObject& dialogPanel, std::string name,
                            const engine::Picture& firstPicture) {
  const art::HudPictures& pictures = art::hudPictures();
  engine::Image& ribbon =
      image(dialogPanel, std::move(name), centred(0.0f, kBannerRow, kBannerSize), firstPicture);
  auto& caption = ribbon.object().add<PictureCaption>();
  caption.captions = {{pictures.youWinner, "YOU WIN!"},
                      {pictures.youLoss, "YOU LOSE"},
                      {pictures.playerOneWon, "PLAYER 1 WINS!"},
                      {pictures.playerTwoWon, "PLAYER 2 WINS!"}};
  caption.label = &label(ribbon.object(), "Caption",
                         centred(0.0f, kRibbonBandRise, kRibbonBandSize), "", kLargeFont);
  return ribbon;
}

void buildSinglePlayerDialog(UI_Controller& ui, SceneObject& canvas) {
  SceneObject& panel = dialog(canvas, "GameOverDialoge_SP");
  ui.GameOverDialoge_SP = panel.parent();
  const art::HudPictures& pictures = art::hudPictures();
  ui.WinTrophyImages = &resultRibbon(panel, "WinTrophyImages", pictures.youWinner);
  ui.TrophyImage =
      &image(panel, "TrophyImage", centred(0.0f, kTrophyRow, kTrophySize), pictures.winnerTrophy);
  ui.PlayerNametext =
      &label(panel, "PlayerNametext", centred(0.0f, kPictureRow, kWideLineSize), "", kTitleFont);
  ui.PlayerNametext->shrinkToFit = true;
  ui.PlayerNametext->cutWhenUnreadable = true;
  ui.PlayerNametext->richText = false;
  // The score and the goal meet in the middle and read as one: "2990" "/3000".
  ui.TotalMatch_GainScore =
      &label(panel, "TotalMatch_GainScore", centred(-kHalfLine, kScoreRow, kLineSize), "",
             kTitleFont, engine::TextAlign::Right);
  ui.currentTotalGaolsText =
      &label(panel, "currentTotalGaolsText", centred(kHalfLine, kScoreRow, kLineSize), "",
             kTitleFont, engine::TextAlign::Left);
  ui.TotalChipstext = &numberLine(panel, "TotalChipstext", kChipsRow, "CHIPS");
  ui.TotalPowerChipsText = &numberLine(panel, "TotalPowerChipsText", kPowerChipsRow, "POWER CHIPS");
  unsavedBalances(panel);
  buildBackToMenu(ui, panel);
}

struct PlayerColumn {
  engine::Image* plate;
  engine::Image* avatar;
  engine::TextLabel* score;
  engine::TextLabel* chips;
  engine::TextLabel* powerChips;
};

// One player's column: the name plate (child 0 the computer-mode plate), the avatar, the match's
// total, chips and power chips.
PlayerColumn buildPlayerColumn(SceneObject& panel, const std::array<std::string, 5>& names, float x,
                               const char* plateText, const char* computerPlateText) {
  const art::HudPictures& pictures = art::hudPictures();
  SceneObject& plate = uiObject(panel, names[0], centred(x, kPlateRow, kPlateSize));
  engine::Image& plateImage = addImage(plate, pictures.namePlate);
  addLabel(plate, plateText, kBodyFont);
  SceneObject& computerPlate =
      uiObject(plate, hud_parts::kComputerPlate, centred(0.0f, 0.0f, kPlateSize));
  addImage(computerPlate, pictures.computerNamePlate);
  addLabel(computerPlate, computerPlateText, kBodyFont);
  computerPlate.setActive(false);
  return {
      &plateImage,
      &image(panel, names[1], centred(x, kPictureRow, kDialogAvatarSize),
             pictures.playerOneAvatars.front()),
      &label(panel, names[2], centred(x, kScoreRow, kPlateSize), "", kLargeFont),
      &balance(panel, names[3], centred(x, kChipsRow, kPlateSize), engine::TextAlign::Center),
      &balance(panel, names[4], centred(x, kPowerChipsRow, kPlateSize), engine::TextAlign::Center)};
}

void buildTwoPlayerDialog(UI_Controller& ui, SceneObject& canvas) {
  SceneObject& panel = dialog(canvas, "GameOverDialoge_MP");
  ui.GameOverDialoge_MP = panel.parent();
  ui.WinTropyImagesMM = &resultRibbon(panel, "WinTropyImagesMM", art::hudPictures().playerOneWon);
  label(panel, "Caption", centred(-kCaptionSize.x / 2, kGoalRow, kCaptionSize), "GOAL", kBodyFont);
  ui.CurrentGoalTextMM = &label(panel, "CurrentGoalTextMM",
                                centred(kCaptionSize.x / 2, kGoalRow, kCaptionSize), "", kBodyFont);
  PlayerColumn one =
      buildPlayerColumn(panel,
                        {"P1_NameImageMM", "P1_AvatarImageMM", "P1_CurrentGainTotalGoalsTextMM",
                         "P1_TotalChipsTextMM", "P1_TotalPowerChipsTextMM"},
                        -kColumnX, "PLAYER 1", "YOU");
  PlayerColumn two =
      buildPlayerColumn(panel,
                        {"P2_NameImageMM", "P2_AvatarImageMM", "P2_CurrentGainTotalGoalsTextMM",
                         "P2_TotalChipsTextMM", "P2_TotalPowerChipsTextMM"},
                        kColumnX, "PLAYER 2", "COMPUTER");
  for (auto [caption, y] :
       {std::pair{"SCORE", kScoreRow}, {"CHIPS", kChipsRow}, {"POWER", kPowerChipsRow}}) {
    label(panel, "Caption", centred(0.0f, y, kCaptionSize), caption, kSmallFont);
  }
  ui.P1_NameImageMM = one.plate;
  ui.P1_AvatarImageMM = one.avatar;
  ui.P1_CurrentGainTotalGoalsTextMM = one.score;
  ui.P1_TotalChipsTextMM = one.chips;
  ui.P1_TotalPowerChipsTextMM = one.powerChips;
  ui.P2_NameImageMM = two.plate;
  ui.P2_AvatarImageMM = two.avatar;
  ui.P2_CurrentGainTotalGoalsTextMM = two.score;
  ui.P2_TotalChipsTextMM = two.chips;
  ui.P2_TotalPowerChipsTextMM = two.powerChips;
  unsavedBalances(panel);
  buildBackToMenu(ui, panel);
}

}  // namespace

UI_Controller& buildGameplayHud(engine::Runtime& /*runtime*/, SceneObject& canvas,
                                const MatchRoom& room) {
  SceneObject& host = canvas.addChild("UI_Controller");
  auto& ui = host.add<UI_Controller>();
  ui.isGamePlayScene = true;
  bindSounds(ui, host);
  bindPictures(ui);
  MatchMenu& menu = buildMatchMenuButtons(ui, canvas, room);
  buildPlayerSheets(ui, canvas, room);
  buildRulesPanel(ui, canvas, room);
  buildAlert(ui, canvas);
  buildSinglePlayerDialog(ui, canvas);
  buildTwoPlayerDialog(ui, canvas);
  buildMatchMenuDialogs(menu, ui, canvas);
  return ui;
}

}  // namespace scenes
