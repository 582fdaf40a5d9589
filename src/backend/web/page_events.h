#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace web {

class WebFrameLoop;

// The object an address names, as scripts name them (`Die0`, `GameManager.CollectScoreBtn`);
// null when it names none.
using ObjectFinder = std::function<engine::SceneObject*(std::string_view address)>;

// From here on the page's events (pointer, keys, resizing) and its test hook reach this game.
void connectPage(engine::Runtime& runtime, WebFrameLoop& loop, ObjectFinder finder);

}  // namespace web
