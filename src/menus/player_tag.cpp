/*
 * Builds the tag from side and mode; a turn other than PLAYER_1 counts as player 2.
 */
#include "menus/player_tag.h"

std::string playerTag(AppController::PlayerTurn player, AppController::GamePlayMode mode) {
  std::string tag = player == AppController::PlayerTurn::PLAYER_1 ? "Player1" : "Player2";
  tag += AppController::modeName(mode);
  return tag;
}
