#pragma once

#include <array>

#include "engine/scene_object.h"
#include "engine/ui/slider.h"
#include "scenes/ui_widgets.h"

// The two volume rows every volume panel shows, music above sound: the caption from the left,
// the slider to the right, each slider calling its panel's handler at every change.
namespace scenes::ui {

struct VolumeSliders {
  engine::Slider* music;
  engine::Slider* sound;
};

inline constexpr float kVolumeCaptionLeft = -390.0f;
inline constexpr float kVolumeSliderX = 130.0f;
inline constexpr Vec2 kVolumeCaptionSize{220.0f, 80.0f};
inline constexpr Vec2 kVolumeSliderSize{500.0f, 60.0f};
inline constexpr float kVolumeRowGap = 120.0f;
inline constexpr Vec2 kVolumeRange{0.0f, 1.0f};

// The pair centred at `middleY` of the parent; the sliders are named `names`.
template <class Panel>
VolumeSliders addVolumeSliders(SceneObject& parent, float middleY, Panel& panel,
                               std::array<const char*, 2> names, void (Panel::*onMusic)(),
                               void (Panel::*onSound)()) {
  constexpr Vec2 kLeftMiddle{0.0f, 0.5f};
  std::array<const char*, 2> captions{"MUSIC", "SOUND"};
  std::array<void (Panel::*)(), 2> handlers{onMusic, onSound};
  std::array<engine::Slider*, 2> made{};
  for (std::size_t i = 0; i < made.size(); ++i) {
    float y = middleY + kVolumeRowGap * (0.5f - static_cast<float>(i));
    label(parent, "Caption", {kCentre, kLeftMiddle, {kVolumeCaptionLeft, y}, kVolumeCaptionSize},
          captions[i], kBodyFont, engine::TextAlign::Left);
    auto handler = handlers[i];
    made[i] = &slider(parent, names[i], centred(kVolumeSliderX, y, kVolumeSliderSize), kVolumeRange,
                      [&panel, handler](float) { (panel.*handler)(); });
  }
  return {made[0], made[1]};
}

}  // namespace scenes::ui
