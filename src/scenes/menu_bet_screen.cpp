#include "scenes/menu_bet_screen.h"

#include <string>
#include <utility>

#include "ads/ads_call_manager.h"
#include "art/menu_pictures.h"
#include "engine/particle_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "menus/bet_buttons.h"
#include "menus/ui_controller.h"
#include "menus/wallet_counter_parts.h"
#include "scenes/menu_frame.h"

namespace scenes::menu {

namespace {

// The title fills the top bar between its corner buttons, with this gap beside each.
constexpr float kTitleGap = 20.0f;
constexpr float kTitleWidth = kColumnWidth - 2 * (kEdgeInset + kBarButtonSize.x + kTitleGap);
constexpr Vec2 kStartSize{600.0f, 140.0f};

constexpr float kIconShare = 0.7f;
constexpr float kNumberGap = 8.0f;
constexpr engine::Color kPayoutGold{1.0f, 0.84f, 0.3f, 1.0f};

// The power-dice row: its caption and its buttons keep this far from the row's ends.
constexpr float kOptionPadding = 60.0f;
constexpr Vec2 kOptionCaptionSize{380.0f, 90.0f};
constexpr Vec2 kOptionSize{200.0f, 90.0f};
constexpr float kOptionGap = 40.0f;

// The top-up dialog, rows from the top down: the title, the message, the page tabs, the page of
// the tab chosen; the way out along the bottom. The earned pop-up covers the tabs and the page.
constexpr Vec2 kTopUpSize{900.0f, 1020.0f};
constexpr Place kMessage{kTop, kCentre, {0.0f, -185.0f}, {820.0f, 110.0f}};
constexpr float kTabRow = -310.0f;
constexpr float kTabX = 200.0f;
constexpr Vec2 kTabSize{360.0f, 100.0f};
constexpr Place kPage{kTop, kCentre, {0.0f, -600.0f}, {800.0f, 440.0f}};
constexpr Vec2 kPageLineSize{740.0f, 130.0f};
constexpr float kOfferRow = 115.0f;
constexpr float kVideoRow = -25.0f;
constexpr Vec2 kVideoSize{440.0f, 120.0f};
constexpr float kNotAvailableRow = -150.0f;
constexpr Vec2 kNotAvailableSize{740.0f, 60.0f};
constexpr Place kEarnedPanelPlace{kTop, kCentre, {0.0f, -540.0f}, {800.0f, 560.0f}};
constexpr float kEarnedTextRow = 90.0f;
constexpr Vec2 kEarnedTextSize{760.0f, 160.0f};
constexpr engine::Color kWarningInk{1.0f, 0.45f, 0.4f, 1.0f};
constexpr const char* kTopUpDialog = "INAppDialoge";
constexpr const char* kNotAvailable = "NO VIDEO IS READY, TRY AGAIN SOON";

}  // namespace

void addTopBar(UI_Controller& ui, SceneObject& column, std::string title) {
  std::string mainMenu = UI_Controller::kMainMenuScene;
  button(column, "LoadScene:" + mainMenu, at(kTopLeft, {kEdgeInset, -kEdgeInset}, kBarButtonSize),
         art::menuPictures().smallButton, "BACK", [&ui, mainMenu] { ui.LoadScene(mainMenu); });
  Place place = at(kTop, {0.0f, -kEdgeInset}, {kTitleWidth, kBarButtonSize.y});
  label(column, "Title", place, std::move(title), kLargeFont).bold = true;
}

SceneObject& addStartButton(SceneObject& column, std::string name, std::function<void()> onClick) {
  SceneObject& start = button(column, std::move(name), onBottomRow(0.0f, kStartSize),
                              art::menuPictures().startButton, "START", std::move(onClick));
  return withCaptionSize(start, kLargeFont);
}

// The room runs from the top block's depth below the column's top to the start button's reach
// above the banner's top edge; its middle is the point halfway between those two edges, moved by
// half the difference of depth and reach. The choices keep the share of the canvas's height they
// have on the portrait, so that a taller canvas spreads their rows over the room it gives.
SceneObject& addChoices(SceneObject& column, float topBlockDepth, Vec2 size) {
  const float halfway = (1.0f + kAboveBanner.y) / 2;
  const float halfShare = size.y / kPortrait.y / 2;
  float startReach = kEdgeInset + kStartSize.y;
  SceneObject& choices =
      uiObject(column, "Choices",
               centreAt({kCentre.x, halfway}, {0.0f, (startReach - topBlockDepth) / 2}, size));
  auto* rect = choices.get<engine::LayoutRect>();
  rect->anchorMin.y = halfway - halfShare;
  rect->anchorMax.y = halfway + halfShare;
  rect->size.y = 0.0f;
  return choices;
}

void bindPlayerPictures(UI_Controller& ui) {
  const art::MenuPictures& pictures = art::menuPictures();
  ui.AvatarSprites = pictures.playerOneAvatars;
  ui.Avatar2Sprites = pictures.playerTwoAvatars;
  ui.RobotAvatar2Sprites = pictures.robotAvatars;
  ui.OnPowerChipsSprt = pictures.powerOnLit;
  ui.OnOFFPowerChipsSprt = pictures.powerOnUnlit;
  ui.OFFOnPowerChipsSprt = pictures.powerOffLit;
  ui.OFFoFFPowerChipsSprt = pictures.powerOffUnlit;
}

engine::Image& addAvatar(SceneObject& parent, std::string name, Place place,
                         const engine::Picture& first) {
  engine::Image& avatar = image(parent, std::move(name), place, first);
  avatar.setNaturalSize();
  return avatar;
}

Counter addCounter(SceneObject& parent, std::string groupName, std::string numberName, Place place,
                   engine::Picture icon, float fontSize) {
  SceneObject& group = uiObject(parent, std::move(groupName), place);
  float iconSide = place.size.y * kIconShare;
  image(group, "Icon", at(kLeft, {}, {iconSide, iconSide}), std::move(icon));
  Vec2 numberSize{place.size.x - iconSide - kNumberGap, place.size.y};
  engine::TextLabel& number =
      label(group, std::move(numberName), at(kRight, {}, numberSize), "", fontSize);
  SceneObject& burst = uiObject(number.object(), wallet_counter_parts::kPayoutEffect,
                                centred(0.0f, 0.0f, numberSize));
  burst.add<engine::ParticleEffect>().color = kPayoutGold;
  return {&group, &number};
}

void addPowerDiceOption(UI_Controller& ui, SceneObject& parent, Place place) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& row = uiObject(parent, "PowerDiceOption", place);
  addImage(row, pictures.stripPanel);
  label(row, "Caption", at(kLeft, {kOptionPadding, 0.0f}, kOptionCaptionSize), "POWER DICE",
        kBodyFont, engine::TextAlign::Left);
  float offX = -kOptionPadding - kOptionSize.x / 2;
  float onX = offX - kOptionSize.x - kOptionGap;
  ui.PowerUpUseOnBtn =
      &button(row, "SelectPowerDiceService:true", centreAt(kRight, {onX, 0.0f}, kOptionSize),
              pictures.powerOnUnlit, "ON", [&ui] { ui.SelectPowerDiceService(true); });
  ui.PowerUpsUseOffBtn =
      &button(row, "SelectPowerDiceService:false", centreAt(kRight, {offX, 0.0f}, kOptionSize),
              pictures.powerOffLit, "OFF", [&ui] { ui.SelectPowerDiceService(false); });
}

SceneObject& addChoiceButton(SceneObject& parent, std::string name, Place place,
                             const std::vector<float>& numberXs,
                             std::vector<engine::TextLabel*>& labels,
                             std::function<void()> onClick) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& choice =
      button(parent, std::move(name), place, pictures.choiceButton, "", std::move(onClick));
  Vec2 numberSize{place.size.x / static_cast<float>(numberXs.size()), place.size.y};
  for (float x : numberXs) {
    labels.push_back(
        &label(choice, bet_buttons::kNumber, centred(x, 0.0f, numberSize), "0", kLargeFont));
  }
  SceneObject& marker = filling(choice, bet_buttons::kMarker);
  addImage(marker, pictures.selectionMarker);
  marker.setActive(false);
  return choice;
}

namespace {

// The run's ad calls, made with the start-up scene; a screen entered without them (a script
// that starts here) gets a manager of its own, which finds no ad service. Either way its payouts
// open this screen's pop-up.
void bindAdsCallManager(UI_Controller& ui, SceneObject& canvas) {
  AdsCallManager* calls = AdsCallManager::adsCallInstance.get();
  if (calls == nullptr) calls = &canvas.addChild("adsCallManager").add<AdsCallManager>();
  calls->UI_ControllerScript = &ui;
  ui.adsCallManager = calls;
}

// The tabs show the chosen page lit; the option buttons' gray stands for a page not chosen.
void bindTabPictures(UI_Controller& ui) {
  const art::MenuPictures& pictures = art::menuPictures();
  ui.ChipsSelectBtn_ShopDB = pictures.smallButton;
  ui.ChipsUnSelectBtn_ShopDB = pictures.powerOnUnlit;
  ui.PowerChipsSelectBtn_ShopDB = pictures.smallButton;
  ui.PowerChipsUnSelectBtn_ShopDB = pictures.powerOnUnlit;
}

// The chips page is the one shown first.
void addTabs(UI_Controller& ui, SceneObject& content) {
  bindTabPictures(ui);
  ui.ShopDb_chipsBtnimage =
      button(content, "ShopChips_DialogeSelection", centreAt(kTop, {-kTabX, kTabRow}, kTabSize),
             ui.ChipsSelectBtn_ShopDB, "CHIPS", [&ui] { ui.ShopChips_DialogeSelection(); })
          .get<engine::Image>();
  ui.ShopDb_PowerChipsBtnimage =
      button(content, "ShopPowerChips_DialogeSelection", centreAt(kTop, {kTabX, kTabRow}, kTabSize),
             ui.PowerChipsUnSelectBtn_ShopDB, "POWER DICE",
             [&ui] { ui.ShopPowerChips_DialogeSelection(); })
          .get<engine::Image>();
}

struct VideoPage {
  SceneObject* page;
  SceneObject* notAvailable;
};

// A page: what its video pays, the button that asks for the video, and the line that tells for
// a moment that none is ready.
VideoPage addVideoPage(SceneObject& content, std::string name, std::string offer,
                       std::string buttonName, std::function<void()> watch,
                       std::string notAvailableName) {
  SceneObject& page = uiObject(content, std::move(name), kPage);
  addImage(page, art::menuPictures().stripPanel);
  label(page, "Offer", centred(0.0f, kOfferRow, kPageLineSize), std::move(offer), kBodyFont);
  button(page, std::move(buttonName), centred(0.0f, kVideoRow, kVideoSize),
         art::menuPictures().startButton, "WATCH VIDEO", std::move(watch));
  engine::TextLabel& notAvailable =
      label(page, std::move(notAvailableName), centred(0.0f, kNotAvailableRow, kNotAvailableSize),
            kNotAvailable, kNoteFont);
  notAvailable.color = kWarningInk;
  notAvailable.object().setActive(false);
  return {&page, &notAvailable.object()};
}

void addVideoPages(UI_Controller& ui, SceneObject& content) {
  VideoPage chips = addVideoPage(
      content, "ShopDb_ChipsDialoge",
      "WATCH A VIDEO,\nEARN " + std::to_string(AdsCallManager::kChipsAmount) + " CHIPS",
      "WatchedVedioChips", [&ui] { ui.WatchedVedioChips(); }, "VedioNotAvaibletext");
  VideoPage powerDice = addVideoPage(
      content, "ShopDB_PowerChipsDialoge",
      "WATCH A VIDEO,\nEARN " + std::to_string(AdsCallManager::kPowerChipsAmount) + " POWER DICE",
      "WatchedVedioPowerDice", [&ui] { ui.WatchedVedioPowerDice(); }, "VedioNotAvaibletext2");
  powerDice.page->setActive(false);
  ui.ShopDb_ChipsDialoge = chips.page;
  ui.VedioNotAvaibletext = chips.notAvailable;
  ui.ShopDB_PowerChipsDialoge = powerDice.page;
  ui.VedioNotAvaibletext2 = powerDice.notAvailable;
}

// Its panel comes up when a video has paid. Its button closes the whole dialog; the
// panel hides with it, so the next opening shows the pages again.
void addEarnedPopUp(UI_Controller& ui, SceneObject& content) {
  SceneObject& popUp = filling(content, "EarbedDbPopUp");
  SceneObject& panel = uiObject(popUp, wallet_counter_parts::kEarnedPanel, kEarnedPanelPlace);
  addImage(panel, art::menuPictures().dialogPanel);
  ui.EarbedDbPopUpText = &label(panel, "EarbedDbPopUpText",
                                centred(0.0f, kEarnedTextRow, kEarnedTextSize), "", kBodyFont);
  SceneObject& close = button(panel, "CloseEarnedDbPopDbShowCoinsEffect", dialogButton(0.0f),
                              art::menuPictures().smallButton, "OK",
                              [&ui] { ui.CloseEarnedDbPopDbShowCoinsEffect(); });
  close.get<engine::Button>()->onClick.push_back([&panel] { panel.setActive(false); });
  panel.setActive(false);
  ui.EarbedDbPopUp = &popUp;
}

}  // namespace

SceneObject& addTopUpDialog(UI_Controller& ui, SceneObject& canvas) {
  SceneObject& dialog = addDialog(canvas, kTopUpDialog, kTopUpSize, "TOP UP");
  SceneObject& content = contentOf(dialog);
  label(content, "Message", kMessage, "NOT ENOUGH CHIPS OR POWER CHIPS\nTO START THIS MATCH",
        kNoteFont);
  addTabs(ui, content);
  addVideoPages(ui, content);
  button(content, std::string("DialogeCloseFun:") + kTopUpDialog, dialogButton(0.0f),
         art::menuPictures().smallButton, "CLOSE", [&ui, &dialog] { ui.DialogeCloseFun(&dialog); });
  addEarnedPopUp(ui, content);
  bindAdsCallManager(ui, canvas);
  ui.StoreDb = &dialog;
  return dialog;
}

}  // namespace scenes::menu
