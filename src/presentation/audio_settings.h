#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"
#include "engine/ui/slider.h"

// The two stored volumes, the objects that play them, and the steps every volume panel shares.
// A volume is stored as the slider position that set it, 0..1.
namespace audio_settings {

inline constexpr std::string_view kMusicVolumeKey = "MusicSlider";
inline constexpr std::string_view kSoundVolumeKey = "SoundSlider";
inline constexpr std::string_view kMusicObjectName = "BgMusic";
inline constexpr std::string_view kSoundObjectName = "TapSound";

float storedVolume(std::string_view key);
// A first run plays at full volume rather than the silent 0 an absent key reads as.
void storeFullVolumeIfAbsent(std::string_view key);

// The sound source on the object plays at that volume; nothing where the object is gone or
// carries no sound source, so a scene without music still has working sliders.
void applyVolume(engine::SceneObject* player, float volume);
// A slider's handler: its value becomes the player's volume and the stored one at once.
void applyAndStore(const engine::Slider& slider, engine::SceneObject* player, std::string_view key);
// The slider shows the stored position without running its handlers, so showing writes nothing.
void showStored(engine::Slider& slider, std::string_view key);

// Keeps the first copy of a persistent audio object and removes each later one at the end of the
// frame, so the sound plays on across scene loads without a restart. Answers whether `copy` is
// the first, which its class then registers.
bool keepsFirstCopy(engine::Component& copy, bool liveCopyExists);

// The start of the music and the sound-effects component: a main-menu copy takes part in the
// single-copy rule, and every copy plays at the stored volume.
template <class Player>
void startPersistentCopy(Player& copy, engine::WeakRef<Player>& instance,
                         std::string_view volumeKey) {
  if (copy.IsMainMenue && keepsFirstCopy(copy, static_cast<bool>(instance))) instance = &copy;
  applyVolume(&copy.object(), storedVolume(volumeKey));
}

}  // namespace audio_settings
