/*
 * Formats and writes the log line for an ad call without a service.
 */
#include "ads/no_ad_service.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace ads {

void logNoAdService(engine::Log& log, std::string_view call) {
  log.write(fmt::format("No ad service: {}", call));
}

}  // namespace ads
