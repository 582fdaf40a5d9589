#include <cstdint>

#include "game/match/match_scene.h"

namespace {

using Mode = AppController::GamePlayMode;
using Turn = AppController::PlayerTurn;

constexpr int kMatches = 200;

// Either player of a shared device moves first about half of the time; a player alone always
// moves first.
TEST_F(MatchScene, FirstMoverIsDrawnOnlyBetweenTwoPlayers) {
  int player2First = 0;
  for (int seed = 1; seed <= kMatches; ++seed) {
    runtime.random().reseed(static_cast<std::uint64_t>(seed));
    load(Mode::MULTI_PLAYER);
    if (AppController::Player_Turn == Turn::PLAYER_2) ++player2First;
  }
  EXPECT_GT(player2First, kMatches * 2 / 5);
  EXPECT_LT(player2First, kMatches * 3 / 5);

  for (int seed = 1; seed <= kMatches / 10; ++seed) {
    runtime.random().reseed(static_cast<std::uint64_t>(seed));
    load(Mode::SINGLE_PLAYER);
    EXPECT_EQ(AppController::Player_Turn, Turn::PLAYER_1);
  }
}

}  // namespace
