#include "scenes/menu_bet_screen.h"

#include <utility>

#include "art/menu_pictures.h"
#include "engine/particle_effect.h"
#include "engine/ui/image.h"
#include "menus/ui_controller.h"
#include "scenes/menu_frame.h"

namespace scenes::menu {

namespace {

constexpr Vec2 kBackSize{220.0f, 100.0f};
constexpr Vec2 kBackInset{30.0f, -30.0f};
constexpr Vec2 kTitleSize{560.0f, 100.0f};
constexpr float kTitleInset = -30.0f;

constexpr float kIconSide = 48.0f;
constexpr float kIconInset = 30.0f;
constexpr float kNumberGap = 10.0f;
constexpr engine::Color kPayoutGold{1.0f, 0.84f, 0.3f, 1.0f};

constexpr Vec2 kOptionSize{200.0f, 90.0f};
constexpr float kOptionCaptionX = -280.0f;
constexpr float kOnX = 120.0f;
constexpr float kOffX = 360.0f;
constexpr Vec2 kOptionCaptionSize{380.0f, 90.0f};

constexpr Vec2 kTopUpSize{860.0f, 620.0f};
constexpr Vec2 kTopUpLineSize{760.0f, 160.0f};
constexpr Vec2 kCloseSize{360.0f, 110.0f};
constexpr float kCloseRow = -220.0f;
constexpr const char* kTopUpDialog = "INAppDialoge";

}  // namespace

void addTopBar(UI_Controller& ui, SceneObject& canvas, std::string title) {
  std::string mainMenu = UI_Controller::kMainMenuScene;
  button(canvas, "LoadScene:" + mainMenu, at(kTopLeft, kBackInset, kBackSize),
         art::menuPictures().smallButton, "BACK", [&ui, mainMenu] { ui.LoadScene(mainMenu); });
  label(canvas, "Title", at(kTop, {0.0f, kTitleInset}, kTitleSize), std::move(title), kTitleFont);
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
                   engine::Picture icon) {
  SceneObject& group = uiObject(parent, std::move(groupName), place);
  float left = -place.size.x / 2;
  image(group, "Icon", centred(left + kIconInset, 0.0f, {kIconSide, kIconSide}), std::move(icon));
  float numberLeft = left + 2 * kIconInset + kNumberGap;
  Vec2 numberSize{place.size.x / 2 - numberLeft, place.size.y};
  engine::TextLabel& number =
      label(group, std::move(numberName), centred(numberLeft + numberSize.x / 2, 0.0f, numberSize),
            "", kBodyFont);
  SceneObject& burst = uiObject(number.object(), "PayoutEffect", centred(0.0f, 0.0f, numberSize));
  burst.add<engine::ParticleEffect>().color = kPayoutGold;
  return {&group, &number};
}

void addPowerDiceOption(UI_Controller& ui, SceneObject& parent, Place place) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& row = uiObject(parent, "PowerDiceOption", place);
  addImage(row, pictures.stripPanel);
  label(row, "Caption", centred(kOptionCaptionX, 0.0f, kOptionCaptionSize), "POWER DICE",
        kBodyFont);
  ui.PowerUpUseOnBtn =
      &button(row, "SelectPowerDiceService:true", centred(kOnX, 0.0f, kOptionSize),
              pictures.powerOnUnlit, "ON", [&ui] { ui.SelectPowerDiceService(true); });
  ui.PowerUpsUseOffBtn =
      &button(row, "SelectPowerDiceService:false", centred(kOffX, 0.0f, kOptionSize),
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
    labels.push_back(&label(choice, "Number", centred(x, 0.0f, numberSize), "0", kLargeFont));
  }
  SceneObject& marker = filling(choice, "Marker");
  addImage(marker, pictures.selectionMarker);
  marker.setActive(false);
  return choice;
}

SceneObject& addTopUpDialog(UI_Controller& ui, SceneObject& canvas) {
  SceneObject& dialog = addDialog(canvas, kTopUpDialog, kTopUpSize, "TOP UP");
  SceneObject& content = contentOf(dialog);
  label(content, "Message", centred(0.0f, 0.0f, kTopUpLineSize),
        "NOT ENOUGH CHIPS OR POWER CHIPS\nTO START THIS MATCH", kSmallFont);
  button(content, std::string("DialogeCloseFun:") + kTopUpDialog,
         centred(0.0f, kCloseRow, kCloseSize), art::menuPictures().smallButton, "CLOSE",
         [&ui, &dialog] { ui.DialogeCloseFun(&dialog); });
  ui.StoreDb = &dialog;
  return dialog;
}

}  // namespace scenes::menu
