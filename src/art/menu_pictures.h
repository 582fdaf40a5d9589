#pragma once

#include <vector>

#include "engine/assets.h"

namespace art {

// The plain pictures of the menus: the avatar lists the players choose from, the buttons,
// panels and dialog frames, the chip and power-chip icons, the power-dice On and Off buttons lit
// and unlit, the goal and bet buttons with their selection marker, and the slider and input
// backgrounds. Everything but the avatars and icons is stretched to its rectangle, and drawn at
// half the size and the proportions of the rectangles the menus give it.
struct MenuPictures {
  // The match's own lists, so that an index stored here shows the same picture there.
  std::vector<engine::Picture> playerOneAvatars;
  std::vector<engine::Picture> playerTwoAvatars;
  std::vector<engine::Picture> robotAvatars;
  engine::Picture modeButton;
  engine::Picture smallButton;
  engine::Picture roundButton;
  engine::Picture startButton;
  engine::Picture panel;
  engine::Picture squarePanel;
  engine::Picture stripPanel;
  engine::Picture dialogPanel;
  engine::Picture backdrop;
  engine::Picture titleBanner;
  engine::Picture chip;
  engine::Picture powerChip;
  engine::Picture powerOnLit;
  engine::Picture powerOnUnlit;
  engine::Picture powerOffLit;
  engine::Picture powerOffUnlit;
  engine::Picture choiceButton;
  engine::Picture selectionMarker;
  engine::Picture sliderTrack;
  engine::Picture inputField;
  engine::Picture computerBadge;
};

// Made on first use and shared for the rest of the run. Their pixels are drawn when first asked
// for (engine::PictureData::pixels).
const MenuPictures& menuPictures();
// A fresh drawing, for measuring what start-up drawing costs.
MenuPictures drawMenuPictures();

}  // namespace art
