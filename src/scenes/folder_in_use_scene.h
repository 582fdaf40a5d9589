#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace scenes {

inline constexpr const char* kFolderInUseScene = "FolderInUse";

// The one screen of a copy of the game that found its data folder in use by another copy: it
// says so in the game's own look, for a player who started the game without a terminal to read,
// and closes the game when its button is pressed, on the back key, or by itself after a while.
void registerFolderInUseScene(engine::Runtime& runtime, std::string dataDir);

}  // namespace scenes
