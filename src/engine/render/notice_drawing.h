#pragma once

namespace engine {

class Painter;
class Runtime;

// The log's notice (see Log::notice), drawn as a strip along the top of the screen over the game
// and under the screen overlay; nothing while there is none.
void drawNotice(const Runtime& runtime, Painter& painter);

}  // namespace engine
