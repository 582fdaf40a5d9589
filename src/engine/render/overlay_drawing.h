#pragma once

namespace engine {

class Painter;
class Runtime;

// The screen overlay, drawn last in a frame in the look its scene gave it: the banner strip with
// its text, and over it the full-screen panel with its title, its countdown and its round close
// button.
void drawOverlay(const Runtime& runtime, Painter& painter);

}  // namespace engine
