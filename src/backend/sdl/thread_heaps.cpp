/*
 * Limits glibc's malloc to one arena, where mallopt has that setting.
 */
#include "backend/sdl/thread_heaps.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace desktop {

void useOneHeapForAllThreads() {
#ifdef M_ARENA_MAX
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace desktop
