#pragma once

namespace desktop {

// Mesa's software OpenGL allocates its work for each flush anew, about 2.6 MB for a phone-sized
// window even when a frame changes a marker of 20 × 20 pixels, and frees it at the end. The C
// library gave that memory back to the system after each frame and had it faulted in again for
// the next, and on a virtual machine each return interrupts the other cores: a match waiting for
// its player took twice the CPU it takes when the freed memory stays for the next frame. The
// window's peak memory is the same either way: the frames touch those pages every time.
void keepFreedMemoryForTheNextFrame();

}  // namespace desktop
