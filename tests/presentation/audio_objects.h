#pragma once

#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/sound_source.h"
#include "engine/ui/slider.h"
#include "presentation/music.h"
#include "presentation/sound_player.h"

// The music and sound-effects objects as the menus set them up, for the tests of the audio.
namespace audio_objects {

inline engine::SoundClip clipNamed(std::string name) {
  auto data = std::make_shared<engine::SoundData>();
  data->name = std::move(name);
  return data;
}

// "BgMusic": the music component beside a looping theme that starts as the object wakes.
inline Music& addMusic(engine::Runtime& runtime, bool mainMenuCopy) {
  engine::SceneObject& object = runtime.createObject("BgMusic");
  auto& source = object.add<engine::SoundSource>();
  source.clip = clipNamed("Theme");
  source.loop = true;
  source.playOnAwake = true;
  Music& music = object.add<Music>();
  music.IsMainMenue = mainMenuCopy;
  return music;
}

// "TapSound": the sound-effects component beside the source the effects play through.
inline SoundPlayer& addSoundPlayer(engine::Runtime& runtime, bool mainMenuCopy) {
  engine::SceneObject& object = runtime.createObject("TapSound");
  object.add<engine::SoundSource>();
  SoundPlayer& player = object.add<SoundPlayer>();
  player.IsMainMenue = mainMenuCopy;
  return player;
}

inline float volumeOf(const engine::Runtime& runtime, const char* name) {
  engine::SceneObject* object = runtime.find(name);
  return object != nullptr ? object->get<engine::SoundSource>()->volume() : -1.0f;
}

// A slider whose every change runs `handler`, as a scene binds a volume slider.
template <class Panel>
engine::Slider& addSlider(engine::SceneObject& parent, const char* name, Panel& panel,
                          void (Panel::*handler)()) {
  auto& slider = parent.addChild(name).add<engine::Slider>();
  slider.onValueChanged.push_back([&panel, handler](float) { (panel.*handler)(); });
  return slider;
}

template <class T>
int liveCount(const engine::Runtime& runtime) {
  int count = 0;
  runtime.forEachObject([&](engine::SceneObject& o) { count += o.get<T>() != nullptr ? 1 : 0; });
  return count;
}

}  // namespace audio_objects
