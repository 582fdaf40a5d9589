#include "menus/mode_captions.h"

#include <array>

#include "game/state/app_controller.h"

namespace {
// In the order of the modes.
constexpr std::array<const char*, 3> kCaptions{"SINGLE PLAYER", "TWO PLAYERS", "VS COMPUTER"};
}  // namespace

std::string modeCaption(std::string_view modeName) {
  const auto names = enumNames(AppController::GamePlayMode{});
  for (std::size_t i = 0; i < names.size() && i < kCaptions.size(); ++i) {
    if (modeName == names[i]) return kCaptions[i];
  }
  return std::string(modeName);
}
