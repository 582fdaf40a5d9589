#pragma once

namespace engine {
class Runtime;
}

namespace web {

class WebFrameLoop;

// From here on the page's events (pointer, keys, resizing) and its test hook reach this game.
void connectPage(engine::Runtime& runtime, WebFrameLoop& loop);

}  // namespace web
