#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/assets.h"

// The avatar picture lists and the indices stored for them.
namespace avatar_pictures {

// The index stored under the key where the list holds it, else 0: a list shortened since the
// index was stored shows its first picture instead of failing.
std::size_t storedIndexIn(const std::vector<engine::Picture>& pictures, std::string_view key);

// The picture after `current` in list order, the first after the last.
std::size_t nextIndex(std::size_t current, std::size_t count);

}  // namespace avatar_pictures
