#pragma once

#include <algorithm>

#include "engine/render/redraw_tracker.h"

namespace engine {

class Runtime;

// How a backend's frame loop paces itself, the same on every platform: how long it may sleep
// while nothing moves, and how much real time one frame may take in.

// A stall (a dragged window, a tab in the background, a debugger) must not fast-forward the game.
inline constexpr double kMaxFrameSeconds = 0.1;
// Even with nothing to wait for, look again this often: the advertising stand-in hands its
// answers to the game in a frame.
inline constexpr double kIdleWakeSeconds = 0.25;

// A looping animation alone (a pulsing marker) is drawn this often: smooth to the eye at its
// slow pace, and a phone that waits for its player on it sleeps most of each second. The round
// marker's edge, at its fastest, moves under a pixel from one such frame to the next.
inline constexpr double kAmbientFrameSeconds = 1.0 / 15.0;

// How long to wait for input before the next frame when the frame just run left the runtime
// still or only ambient (a moving one paces itself at the display's rate).
double idleWaitSeconds(const Runtime& runtime, Motion motion);

// The real time the frame after a wait may take in: more than a stall's share only when the
// wait was planned.
inline double maxStepAfter(double plannedWait) { return std::max(kMaxFrameSeconds, plannedWait); }

}  // namespace engine
