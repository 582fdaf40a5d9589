#pragma once

#include "art/palette.h"
#include "art/plate_pictures.h"

// The plates the match and the menus share, so a button or a dialog looks the same wherever it
// stands. Lengths are in screen pixels at 1080 wide.
namespace art::plate_looks {

// Framed panels lie flat over the felt: the rules panel, the dialogs.
inline constexpr float kPanelBorder = 2.5f;
inline constexpr float kInnerLineAlpha = 0.3f;
inline constexpr float kPanelRadius = 18.0f;
inline constexpr PlateLook framedPanel{
    .top = palette::panel,
    .bottom = palette::panelDeep,
    .border = palette::gold,
    .borderWidth = kPanelBorder,
    .radius = kPanelRadius,
    .innerLine = palette::withAlpha(palette::goldLight, kInnerLineAlpha)};

// Raised plates stand on a darker lip, light on top; buttons stand higher and rounder than
// plates.
struct Raise {
  float radius;
  float lipDepth;
  float gloss;
};
inline constexpr Raise kButtonRaise{.radius = 30.0f, .lipDepth = 9.0f, .gloss = 0.35f};
inline constexpr Raise kPlateRaise{.radius = 24.0f, .lipDepth = 6.0f, .gloss = 0.25f};
inline constexpr float kRaisedBorder = 2.5f;

constexpr PlateLook raised(engine::Color top, engine::Color bottom, engine::Color lip,
                           Raise raise) {
  return {.top = top,
          .bottom = bottom,
          .border = palette::goldLight,
          .borderWidth = kRaisedBorder,
          .radius = raise.radius,
          .lip = lip,
          .lipDepth = raise.lipDepth,
          .gloss = raise.gloss};
}

// The buttons that act: surrender, main menu, the menus' game modes.
inline constexpr PlateLook actionButton =
    raised(palette::ember, palette::emberDark, palette::emberDeep, kButtonRaise);
// Wood with a gold edge: the players' name plates and the menus' quieter buttons.
inline constexpr PlateLook woodPlate =
    raised(palette::woodLight, palette::wood, palette::woodDark, kPlateRaise);
inline constexpr float kComputerLipShade = 0.3f;
inline constexpr PlateLook computerPlate =
    raised(palette::computer, palette::computerDark,
           palette::darker(palette::computerDark, kComputerLipShade), kPlateRaise);

}  // namespace art::plate_looks
