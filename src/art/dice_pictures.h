#pragma once

#include <vector>

#include "engine/assets.h"

// The pictures of the table, drawn by code the first time they are asked for and shared from
// then on: the dice faces (thrown and on a board row), the cup, and plain shapes that a scene
// tints for banners, buttons and markers.
namespace art {

// Six faces each, indexed by the die face 0..5 (the pips shown are the face plus one).
const std::vector<engine::Picture>& rolledDieFaces();
const std::vector<engine::Picture>& boardDieFaces();

const engine::Picture& cupPicture();
// White, so a colour tints it to anything.
const engine::Picture& plainSquare();
const engine::Picture& plainDisc();

// A fresh drawing of all of the above, for measuring what start-up drawing costs; the game
// uses the shared pictures.
struct DicePictures {
  std::vector<engine::Picture> rolledFaces;
  std::vector<engine::Picture> boardFaces;
  engine::Picture cup;
  engine::Picture square;
  engine::Picture disc;
};
DicePictures drawDicePictures();

// Where the pips of a face sit, as fractions of the picture's size, so tests can look there.
struct PipSpot {
  float x;
  float y;
};
std::vector<PipSpot> pipSpots(int face);

}  // namespace art
