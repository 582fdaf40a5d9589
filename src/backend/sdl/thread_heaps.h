#pragma once

namespace desktop {

// The window's few threads (the click's synthesis, the first frame's pictures, the music's, the
// odds' tables) allocate from the game's own heap instead of one heap each. glibc gives each
// thread a heap of its own, and memory goes back to the heap it came from: the first frame's
// pictures, drawn on a thread of their own and freed by the game's thread as it makes their
// textures, went back to the pictures' thread's heap, where the textures made next could not
// take them, so the game's heap grew beside them: 2 to 3 MB of the window's peak. The threads'
// allocations are few and short; neither the frames nor the first frame are slower for sharing.
// Asked before any thread starts: glibc hands a finished thread's heap to the next one whatever
// the limit. Where the C library is not glibc this does nothing.
void useOneHeapForAllThreads();

}  // namespace desktop
