/*
 * Gathers the match display's pictures into one struct. The avatar frame and turn glow are painted
 * here from discs and gradients, while plates, ribbons, trophies and portraits come from their own
 * drawing functions, which take the sizes, looks and metals chosen here. drawHudPictures builds a
 * new set on each call, and hudPictures keeps the result of one such call. The menus copy their
 * avatars out of that shared set.
 */
#include "art/hud_pictures.h"

#include "art/palette.h"
#include "art/plate_looks.h"
#include "art/plate_pictures.h"
#include "art/portrait_pictures.h"
#include "art/raster.h"
#include "art/ribbon_pictures.h"
#include "art/trophy_pictures.h"

namespace art {

namespace {

using palette::darker;
using palette::withAlpha;
namespace pal = palette;

// --- The avatar's frame and the glow of the player whose turn it is -------------------------

constexpr int kFrameSize = 180;
// Includes the dark inner edge: of these 7 pixels the outer 5.5 stay gold and the inner 1.5 are
// shaded.
constexpr float kFrameRing = 7.0f;
constexpr float kFrameInnerEdge = 1.5f;
constexpr float kFrameInnerShade = 0.3f;
constexpr int kGlowSize = 200;
constexpr float kGlowInner = 0.8f;  // of the glow's radius: under the frame's ring
constexpr float kGlowPeak = 0.88f;

engine::Picture drawFrame() {
  return drawnWhenAsked("AvatarFrame", {kFrameSize, kFrameSize}, [](Canvas& canvas) {
    const float half = float(kFrameSize) / 2;
    Shape ring = Shape::disc({half, half}, half);
    canvas.fill(ring, Paint::linear({0.0f, 0.0f}, {0.0f, float(kFrameSize)},
                                    {{0.0f, pal::goldLight}, {1.0f, pal::goldDark}}));
    // Discs are painted from largest to smallest, with radii 90, 84.5 and 83, so each leaves only
    // a rim of the one before. In another order the larger disc would cover the smaller.
    Shape inside = Shape::disc({half, half}, half - kFrameRing);
    canvas.fill(inside.grown(kFrameInnerEdge), darker(pal::goldDark, kFrameInnerShade));
    canvas.fill(inside, pal::panelDeep);
  });
}

engine::Picture drawGlow() {
  return drawnWhenAsked("TurnGlow", {kGlowSize, kGlowSize}, [](Canvas& canvas) {
    const float half = float(kGlowSize) / 2;
    // With a radius of 100, the gold rises from clear at 80 to full at 88 and is clear again at
    // 100, so the disc's edge never shows as a hard line.
    canvas.fill(Shape::disc({half, half}, half),
                Paint::radial({half, half}, half,
                              {{kGlowInner, withAlpha(pal::goldLight, 0.0f)},
                               {kGlowPeak, withAlpha(pal::goldLight, 1.0f)},
                               {1.0f, withAlpha(pal::gold, 0.0f)}}));
  });
}

// --- Plates ---------------------------------------------------------------------------------

// The proportions of the rectangles the scenes stretch each plate to, at a size that keeps the
// corners and borders crisp on a 1080-pixel-wide screen.
constexpr PictureSize kPanelSize{360, 525};   // the rules panel, 540 x 900; dialogs, 960 x 1400
// Three quarters of the target on both sides, so stretching keeps the pill's ends round.
constexpr PictureSize kAlertSize{615, 105};   // 820 x 140
constexpr PictureSize kButtonSize{420, 120};  // main menu 420 x 120, surrender 300 x 90
constexpr PictureSize kNamePlateSize{360, 90};
// The width lies between the two targets: power buttons squeeze it to about 0.83, collect
// stretches it to about 1.16, and the height stays as drawn.
constexpr PictureSize kPlainButtonSize{216, 110};  // power buttons 180 x 110, collect 250 x 110

// The alert is a pill: its corners are half its height.
constexpr PlateLook kAlertLook{.top = pal::panelDeep,
                               .bottom = pal::panelDeep,
                               .border = pal::gold,
                               .borderWidth = plate_looks::kPanelBorder,
                               .radius = float(kAlertSize.height) / 2};
// Greys that a tint turns into shades of its colour.
constexpr engine::Color kPlainShade = palette::hex(0xD4D4D4FF);
constexpr engine::Color kPlainLip = palette::hex(0x8C8C8CFF);
constexpr engine::Color kPlainTrim = palette::hex(0xA6A6A6FF);
constexpr PlateLook kPlainButtonLook = [] {
  PlateLook look =
      plate_looks::raised(pal::white, kPlainShade, kPlainLip, plate_looks::kButtonRaise);
  // White replaces the border that the raised look brings, so the edge takes the tint as well.
  look.border = pal::white;
  return look;
}();

constexpr RibbonLook kYouWinnerLook{pal::win, pal::goldLight, RibbonMark::Stars};
constexpr RibbonLook kYouLossLook{pal::loss, pal::silverLight, RibbonMark::Chevrons};
constexpr RibbonLook kPlayerOneWonLook{pal::playerOne, pal::goldLight, RibbonMark::Stars};
constexpr RibbonLook kPlayerTwoWonLook{pal::playerTwo, pal::goldLight, RibbonMark::Stars};
// White and grey carry no hue of their own, leaving the colour to the tint, and no mark suggests a
// win or a loss.
constexpr RibbonLook kPlainRibbonLook{pal::white, kPlainTrim, RibbonMark::None};

}  // namespace

HudPictures drawHudPictures() {
  HudPictures p;
  p.playerOneAvatars = drawPlayerOnePortraits();
  p.playerTwoAvatars = drawPlayerTwoPortraits();
  p.robotAvatars = drawRobotPortraits();
  p.avatarFrame = drawFrame();
  p.turnGlow = drawGlow();
  p.panel = platePicture("Panel", kPanelSize, plate_looks::framedPanel);
  p.alertPanel = platePicture("AlertPanel", kAlertSize, kAlertLook);
  p.button = platePicture("Button", kButtonSize, plate_looks::actionButton);
  p.namePlate = platePicture("NamePlate", kNamePlateSize, plate_looks::woodPlate);
  p.computerNamePlate =
      platePicture("ComputerNamePlate", kNamePlateSize, plate_looks::computerPlate);
  p.winnerTrophy = trophyPicture("WinnerTrophy", Metal::Gold);
  p.lossTrophy = trophyPicture("LossTrophy", Metal::Silver);
  p.youWinner = ribbonPicture("YouWinnerBanner", kYouWinnerLook);
  p.youLoss = ribbonPicture("YouLossBanner", kYouLossLook);
  p.playerOneWon = ribbonPicture("PlayerOneWonBanner", kPlayerOneWonLook);
  p.playerTwoWon = ribbonPicture("PlayerTwoWonBanner", kPlayerTwoWonLook);
  p.plainButton = platePicture("PlainButton", kPlainButtonSize, kPlainButtonLook);
  p.plainRibbon = ribbonPicture("PlainRibbon", kPlainRibbonLook);
  return p;
}

// The static is initialised once, even if several threads call together, and the reference stays
// valid until the program's statics are destroyed.
const HudPictures& hudPictures() {
  static const HudPictures pictures = drawHudPictures();
  return pictures;
}

}  // namespace art
