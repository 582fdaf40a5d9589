#pragma once

#include <vector>

#include "engine/assets.h"

namespace art {

// The pictures of the match's heads-up display: the players' avatars, the turn glow, the
// panels, plates and buttons, and the trophies and result banners of the game-over dialogs.
// Panels, plates, buttons and banners are meant to be stretched to their layout rectangles and
// are drawn at those rectangles' proportions; avatars are drawn at their own size.
struct HudPictures {
  std::vector<engine::Picture> playerOneAvatars;
  std::vector<engine::Picture> playerTwoAvatars;
  std::vector<engine::Picture> robotAvatars;
  engine::Picture avatarFrame;
  engine::Picture turnGlow;
  engine::Picture panel;
  engine::Picture alertPanel;
  engine::Picture button;
  engine::Picture namePlate;
  engine::Picture computerNamePlate;
  engine::Picture winnerTrophy;
  engine::Picture lossTrophy;
  engine::Picture youWinner;
  engine::Picture youLoss;
  engine::Picture playerOneWon;
  engine::Picture playerTwoWon;
  // Light grey to white, so a colour tints them: a raised button about twice as wide as high,
  // and a ribbon banner for the match's pop-ups.
  engine::Picture plainButton;
  engine::Picture plainRibbon;
};

// Made on first use and shared for the rest of the run.
const HudPictures& hudPictures();
// A fresh drawing, for measuring what start-up drawing costs.
HudPictures drawHudPictures();

}  // namespace art
