/*
 * Formats the current local time to the minute, and gives an empty string when the conversion or
 * the formatting fails.
 */
#include "app/records/wall_clock_date.h"

#include <ctime>

namespace records {

std::string localDateAndTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char text[sizeof "2026-12-25 17:41"] = {};
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) > 0 ? text : "";
}

}  // namespace records
