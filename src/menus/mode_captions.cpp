/*
 * Turns a mode's name into its menu caption, using the enum value as an index into a fixed list
 * and falling back to the name itself.
 */
#include "menus/mode_captions.h"

#include <array>

#include "engine/members.h"
#include "game/state/app_controller.h"

namespace {
// In the order of the modes.
constexpr std::array<const char*, 3> kCaptions{"SINGLE PLAYER", "TWO PLAYERS", "VS COMPUTER"};
}  // namespace

std::string modeCaption(std::string_view modeName) {
  const auto mode = engine::enumByName<AppController::GamePlayMode>(modeName);
  if (!mode) return std::string(modeName);
  const auto index = static_cast<std::size_t>(*mode);
  // A mode added without a caption fails this bound and shows its own name.
  return index < kCaptions.size() ? kCaptions[index] : std::string(modeName);
}
