#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// The scene the program starts in.
inline constexpr const char* kFirstScene = "Splash";

// Registers every scene of the game with the runtime, by name.
void registerScenes(engine::Runtime& runtime);

}  // namespace scenes
