/*
 * Moves volume values between the settings store, the sliders and the sound sources. The store is
 * the only state these functions share, and each call looks it up afresh. A panel fills in absent
 * keys before it shows or applies a stored value, since reading supplies no default of its own.
 */
#include "presentation/audio_settings.h"

#include "engine/runtime.h"
#include "engine/sound_source.h"

namespace audio_settings {

namespace {
constexpr float kFullVolume = 1.0f;

engine::SettingsStore& settings() { return engine::Runtime::current().settings(); }
}  // namespace

float storedVolume(std::string_view key) { return settings().getFloat(key); }

void storeFullVolumeIfAbsent(std::string_view key) {
  if (!settings().hasKey(key)) settings().setFloat(key, kFullVolume);
}

void applyVolume(engine::SceneObject* player, float volume) {
  if (player == nullptr) return;
  if (auto* source = player->get<engine::SoundSource>()) source->setVolume(volume);
}

void applyAndStore(const engine::Slider& slider, engine::SceneObject* player,
                   std::string_view key) {
  applyVolume(player, slider.value());
  settings().setFloat(key, slider.value());
}

void showStored(engine::Slider& slider, std::string_view key) {
  slider.setValueWithoutNotify(storedVolume(key));
}

bool keepsFirstCopy(engine::Component& copy, bool liveCopyExists) {
  engine::Runtime& runtime = copy.runtime();
  if (liveCopyExists) {
    // Removal waits for the end of the frame, so startPersistentCopy can still set the volume on
    // this object after the call.
    runtime.destroy(copy.object());
    return false;
  }
  runtime.keepAcrossLoads(copy.object());
  return true;
}

}  // namespace audio_settings
