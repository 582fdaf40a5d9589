#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// The scenes around the match: "Splash", where the program starts, "MainMenu",
// "SinglePlayerBet" and "MultiPlayerBet".
void registerMenuScenes(engine::Runtime& runtime);

// Each scene's builder, registered under its name by registerMenuScenes.
void buildSplash(engine::Runtime& runtime);
void buildMainMenu(engine::Runtime& runtime);
void buildSinglePlayerBet(engine::Runtime& runtime);
void buildMultiPlayerBet(engine::Runtime& runtime);

// The ad service and the game's ad calls, kept across loads: the first screen of a run adds
// them, and a later visit keeps those it finds.
void addAdvertising(engine::Runtime& runtime);

}  // namespace scenes
