/*
 * Keeps avatar indices within a picture list. Both functions also return 0 for an empty list, so a
 * caller has to check for that before indexing.
 */
#include "menus/avatar_pictures.h"

#include "menus/player_pre_manager.h"

namespace avatar_pictures {

std::size_t storedIndexIn(const std::vector<engine::Picture>& pictures, std::string_view key) {
  int stored = PlayerPreManager::GetSelectedPlayerAvatarId_(key);
  bool fits = stored >= 0 && static_cast<std::size_t>(stored) < pictures.size();
  return fits ? static_cast<std::size_t>(stored) : 0;
}

std::size_t nextIndex(std::size_t current, std::size_t count) {
  std::size_t next = current + 1;
  return next < count ? next : 0;
}

}  // namespace avatar_pictures
