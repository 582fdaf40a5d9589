/*
 * Hands out a static table, so the pointer outlives the call.
 */
#include "backend/sdl/desktop_entry.h"

extern "C" const DesktopEntry* farkleDesktopEntry() {
  static constexpr DesktopEntry kEntry{&runDesktop, &renderScreenshot};
  return &kEntry;
}
