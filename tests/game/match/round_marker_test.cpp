#include <string>

#include "engine/animator.h"
#include "engine/ui/image.h"
#include "game/match/match_scene.h"
#include "game/match/round_field.h"

namespace {

using Mode = AppController::GamePlayMode;

// What a round marker shows: its picture, and whether it pulses.
struct Marker {
  bool shown;
  bool pulsing;
  friend bool operator==(const Marker&, const Marker&) = default;
};

Marker markerOf(engine::SceneObject* roundField) {
  engine::SceneObject& marker = round_field::marker(*roundField);
  return {marker.get<engine::Image>()->enabled(), marker.get<engine::Animator>()->enabled()};
}

class RoundMarkers : public MatchScene {
 protected:
  Marker player1(std::size_t round) {
    return markerOf(match().P1_ShowRoundFieldTextDataArryObj[round]);
  }
  Marker player2(std::size_t round) {
    return markerOf(match().P2_ShowRoundFieldTextDataArryObj[round]);
  }
};

constexpr Marker kOff{false, false};
constexpr Marker kPulsing{true, true};

// The marker follows the player to move through the rounds; the first mover's marker pulses
// from the scene's start, the other's only once a turn switch lights it.
TEST_F(RoundMarkers, FollowThePlayerToMoveThroughTwoPlayerRounds) {
  load(Mode::MULTI_PLAYER, {0});
  EXPECT_EQ(player1(0), kPulsing);
  EXPECT_EQ(player2(0), kOff);

  bankThreeOnes();
  EXPECT_EQ(player1(0), (Marker{true, false}));
  EXPECT_EQ(player2(0), kPulsing);

  bankThreeOnes();
  EXPECT_EQ(player1(0), kOff);
  EXPECT_EQ(player2(0), kOff);
  EXPECT_EQ(player1(1), kPulsing);
  EXPECT_EQ(player2(1), (Marker{false, false}));
}

TEST_F(RoundMarkers, MoveOnWithEveryTurnOfASinglePlayer) {
  load(Mode::SINGLE_PLAYER);
  EXPECT_EQ(player1(0), kPulsing);
  bankThreeOnes();
  EXPECT_EQ(player1(0), kOff);
  EXPECT_EQ(player1(1), kPulsing);
  EXPECT_EQ(player1(2).shown, false);
}

TEST_F(RoundMarkers, ShowPlayerTwoFirstWhenTheDrawSaysSo) {
  load(Mode::MULTI_PLAYER, {1});
  EXPECT_EQ(player2(0), kPulsing);
  EXPECT_EQ(player1(0).shown, false);
  // The turn banner goes after a second and a half.
  EXPECT_TRUE(match().PlayerTurnshopPopUpOj->activeSelf());
  settle();
  EXPECT_FALSE(match().PlayerTurnshopPopUpOj->activeSelf());
}

}  // namespace
