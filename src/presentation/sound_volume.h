#pragma once

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"
#include "engine/ui/slider.h"

// A plain volume panel: two sliders that show the stored volumes whenever the panel opens and
// apply and store what the player slides. Despite their names the handlers never mute; they
// apply the slider.
class SoundVolume : public engine::Component {
 public:
  std::string_view typeName() const override { return "SoundVolume"; }
  void describe(engine::Members& members) override;
  void onEnable() override;

  engine::Slider* MusicSlider = nullptr;
  engine::Slider* SoundSlider = nullptr;
  // Found by name each time the panel opens; the persistent players outlive this panel.
  engine::WeakRef<engine::SceneObject> BackgroundSoundSources;
  engine::WeakRef<engine::SceneObject> SoundObj;

  void MusicOff();
  void SoundOff();
};
