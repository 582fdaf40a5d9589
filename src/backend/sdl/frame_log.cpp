/*
 * Collects one record for each drawn frame in memory and writes them all when the log is
 * destroyed, so no file is touched while frames are being timed.
 */
#include "backend/sdl/frame_log.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <string_view>

namespace desktop {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kDecimals = 3;

std::string_view fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

double milliseconds(Uint64 counted) {
  return double(counted) * kMillisecondsPerSecond / double(SDL_GetPerformanceFrequency());
}

}  // namespace

FrameLog::FrameLog()
    : file_(fromEnvironment("FARKLE_FRAME_LOG")),
      exitAfterFirstFrame_(fromEnvironment("FARKLE_EXIT_AFTER_FIRST_FRAME") == "1"),
      opened_(SDL_GetPerformanceCounter()) {}

FrameLog::~FrameLog() {
  if (file_.empty()) return;
  std::ofstream out(file_);
  // Microseconds, however long the game ran: intervals are read to a hundredth of a millisecond.
  out << std::fixed << std::setprecision(kDecimals);
  for (const Frame& frame : frames_) {
    out << frame.start << ' ' << int(frame.paced) << ' ' << frame.took << '\n';
  }
}

void FrameLog::drew(Uint64 frameStart, bool paced) {
  // Set before the file check: exitNow must work without a log file.
  drawn_ = true;
  if (file_.empty()) return;
  const Uint64 now = SDL_GetPerformanceCounter();
  // Counters are unsigned: a frameStart before opened_ would wrap the difference. FrameLoop
  // declares log_ before lastFrame_, so opened_ is read first.
  frames_.push_back({milliseconds(frameStart - opened_), paced, milliseconds(now - frameStart)});
}

}  // namespace desktop
