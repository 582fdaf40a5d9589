#include "scenes/menu_frame.h"

#include <algorithm>

#include "art/menu_pictures.h"
#include "art/sound_clips.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/sound_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "menus/ui_controller.h"
#include "presentation/audio_settings.h"
#include "presentation/camera_multi_resolution.h"
#include "presentation/dialog_content.h"
#include "presentation/dialoge_on_off.h"
#include "scenes/menu_room.h"
#include "scenes/table_view.h"
#include "scenes/ui_widgets.h"

namespace scenes::menu {

namespace {

// One world unit is 100 pixels of the portrait, as in the match.
constexpr float kCameraSize = 9.6f;
constexpr engine::Vec2 kViewCentre{0.5f, 0.5f};
// The felt reaches past the widest view of a portrait or tablet screen.
constexpr engine::Vec2 kFeltSize{16.0f, 20.0f};

constexpr double kOpenSeconds = 0.2;
constexpr double kCloseSeconds = 0.15;
constexpr float kFoldedScale = 0.7f;
constexpr Vec2 kTitleSize{700.0f, 90.0f};
constexpr Vec2 kDialogButtonSize{360.0f, 110.0f};
// A framed button wants a wider gap than a bare title to look as far from the panel's edge.
constexpr float kDialogButtonInset = 40.0f;
constexpr const char* kHideDialog = "GetDeActiveSelf";

// The content grows from folded to full size, or shrinks back.
engine::AnimationClip contentClip(const char* name, double seconds, float from, float to) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = seconds;
  clip.pose = [seconds, from, to](SceneObject& dialog, double time) {
    auto progress = static_cast<float>(std::min(time / seconds, 1.0));
    float scale = from + (to - from) * progress;
    if (SceneObject* content = dialog_content::of(dialog))
      content->setLocalScale({scale, scale, 1.0f});
  };
  return clip;
}

// "F1" before "F2": opening again after a close raises F1 while F2 is still up.
void addOpenCloseAnimation(SceneObject& dialog) {
  engine::AnimationClip closing = contentClip("DialogClose", kCloseSeconds, 1.0f, kFoldedScale);
  closing.events.push_back({kCloseSeconds, kHideDialog});
  dialog.add<engine::Animator>().states = {
      {DialogeOnOff::kOpenFlag, contentClip("DialogOpen", kOpenSeconds, kFoldedScale, 1.0f)},
      {DialogeOnOff::kCloseFlag, std::move(closing)},
  };
  dialog.add<DialogeOnOff>();
}

}  // namespace

engine::Camera& addCamera(engine::Runtime& runtime) {
  return addTable(runtime, {kCameraSize, kViewCentre, {}, kFeltSize});
}

SceneObject& addColumn(SceneObject& canvas) {
  SceneObject& column = filling(canvas, "Column");
  auto* rect = column.get<engine::LayoutRect>();
  rect->anchorMin.x = kCentre.x;
  rect->anchorMax.x = kCentre.x;
  rect->size.x = menuColumnWidth(canvas.runtime().screen());
  return column;
}

Place onBottomRow(float x, Vec2 size) { return {kAboveBanner, kBottom, {x, kEdgeInset}, size}; }

SceneObject& withCaptionSize(SceneObject& button, float fontSize) {
  if (SceneObject* caption = button.findChild("Caption")) {
    caption->get<engine::TextLabel>()->fontSize = fontSize;
  }
  return button;
}

void addScreenFitting(engine::Runtime& runtime, engine::Camera& camera, SceneObject& canvas) {
  auto& fitting = runtime.createObject("CameraMultiResolution").add<CameraMultiResolution>();
  fitting.canvas1 = canvas.get<engine::CanvasScaler>();
  fitting.gmPlayCamera = &camera;
  fitting.IsMainScreen = true;
  spreadOverRoom(canvas, menuSpread(runtime.screen()));
}

// The clicks play through the sound-effects player that outlives the scenes, so they follow the
// sound volume; a screen entered without passing the main menu has a player of its own.
UI_Controller& addController(SceneObject& parent, std::string name) {
  SceneObject& host = parent.addChild(std::move(name));
  auto& ui = host.add<UI_Controller>();
  SceneObject* effects = parent.runtime().find(audio_settings::kSoundObjectName);
  ui.aduiosSource = effects != nullptr ? effects->get<engine::SoundSource>() : nullptr;
  if (ui.aduiosSource == nullptr) {
    ui.aduiosSource = &host.addChild("aduiosSource").add<engine::SoundSource>();
  }
  ui.ButtonClickclip = art::hudSound(art::HudSound::ButtonClick);
  return ui;
}

SceneObject& addDialog(SceneObject& canvas, std::string name, Vec2 size, std::string title) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& dialog = filling(canvas, std::move(name));
  addImage(dialog, pictures.backdrop);
  dialog.add<engine::Button>();
  SceneObject& content = uiObject(dialog, dialog_content::kContent, centred(0.0f, 0.0f, size));
  addImage(content, pictures.dialogPanel);
  label(content, "Title", at(kTop, {0.0f, -kEdgeInset}, kTitleSize), std::move(title), kLargeFont);
  addOpenCloseAnimation(dialog);
  dialog.setActive(false);
  return dialog;
}

SceneObject& contentOf(SceneObject& dialog) { return *dialog_content::of(dialog); }

Place dialogButton(float x) {
  return {kBottom, kBottom, {x, kDialogButtonInset}, kDialogButtonSize};
}

}  // namespace scenes::menu
