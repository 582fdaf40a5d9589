#include "backend/sdl/frame_log.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace desktop {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

std::string_view fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

FrameLog::FrameLog()
    : file_(fromEnvironment("FARKLE_FRAME_LOG")),
      exitAfterFirstFrame_(fromEnvironment("FARKLE_EXIT_AFTER_FIRST_FRAME") == "1"),
      opened_(SDL_GetPerformanceCounter()) {}

FrameLog::~FrameLog() {
  if (file_.empty()) return;
  std::ofstream out(file_);
  for (const Frame& frame : frames_) out << frame.start << ' ' << int(frame.paced) << '\n';
}

void FrameLog::drew(Uint64 frameStart, bool paced) {
  drawn_ = true;
  if (file_.empty()) return;
  frames_.push_back({double(frameStart - opened_) * kMillisecondsPerSecond /
                         double(SDL_GetPerformanceFrequency()),
                     paced});
}

}  // namespace desktop
