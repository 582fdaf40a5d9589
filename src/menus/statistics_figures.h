#pragma once

#include <span>
#include <string>

#include "menus/match_statistics.h"

// The figures the statistics screen shows for a mode, one row each, in the order they show: the
// name of the object that shows the row's value, its caption, and its value as the row writes
// it. Figures of finished matches read as a dash until one has finished.
namespace statistics_figures {

struct Figure {
  const char* name;
  const char* caption;
  std::string (*value)(const ModeStatistics& figures);
};

std::span<const Figure> figures();

}  // namespace statistics_figures
