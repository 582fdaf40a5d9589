#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/script/result.h"

namespace script {

enum class AdsAction { Ready, Fail, Earn, Close };

// Commands whose subject the app provides: the advertising stand-in, the renderer and the match
// recorder. A hook
// that is not installed makes its command stop the script as not available yet.
struct ScriptHooks {
  // `ads ready|fail|earn|close`: settle the pending requests or the advert on screen.
  std::function<Status(AdsAction action)> ads;
  // `screenshot FILE`: draw the current frame into a PNG file (already relative to the script).
  std::function<Status(const std::filesystem::path& file)> screenshot;
  // `record DATE`: from now on record every match, as the window does, begun at DATE.
  std::function<Status(const std::string& date)> record;
};

}  // namespace script
