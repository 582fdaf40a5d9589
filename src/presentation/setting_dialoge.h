#pragma once

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"
#include "engine/ui/slider.h"

// The settings dialog: two volume sliders that start at the stored volumes (full volume on a
// first run) and apply and store what the player slides.
class SettingDialoge : public engine::Component {
 public:
  std::string_view typeName() const override { return "SettingDialoge"; }
  void describe(engine::Members& members) override;
  void awake() override;
  void start() override;

  engine::SceneObject* SettingDB = nullptr;
  engine::Slider* MusicSlider = nullptr;
  engine::Slider* SoundSlider = nullptr;
  // Found by name before the first frame; the persistent players outlive this dialog.
  engine::WeakRef<engine::SceneObject> BackgroundSoundSources;
  engine::WeakRef<engine::SceneObject> SoundObj;
  static inline engine::WeakRef<SettingDialoge> SD_Instance;

  void MusicVolumSettingFun();
  void SoundVolumSettingFun();
  void ClosedDb_AndSetColorValueIntolist();
  void ClosedDb_();

 private:
  void SetVolumAndSliderValueFun();
  void CheckInstance();
};
