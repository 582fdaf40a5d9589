#include "backend/sdl/frame_heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace desktop {

namespace {
// Freed memory at the top of the heap the C library keeps rather than returns: room for a
// full-screen window's flush several times over.
constexpr int kKeptFreeBytes = 32 * 1024 * 1024;
}  // namespace

// Only the GNU C library trims its heap this way, and only it takes the setting.
void keepFreedMemoryForTheNextFrame() {
#ifdef M_TRIM_THRESHOLD
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

}  // namespace desktop
