#include "art/menu_pictures.h"

#include <string>
#include <utility>

#include "art/hud_pictures.h"
#include "art/palette.h"
#include "art/plate_looks.h"
#include "art/plate_pictures.h"
#include "art/raster.h"
#include "art/table_pictures.h"

// The menus are drawn with the match's plates and colours, so that a button, a panel or a
// dialog looks the same on every screen.
namespace art {

namespace {

using palette::darker;
using palette::lighter;
using palette::withAlpha;
namespace pal = palette;
namespace looks = plate_looks;

// The rectangles each picture is stretched to, in screen pixels at 1080 wide; the pictures are
// drawn at half that, which keeps their edges crisp and their drawing quick.
constexpr float kMenuScale = 0.5f;
constexpr PictureSize kModeButtonSize{660, 140};
constexpr PictureSize kSmallButtonSize{230, 104};
constexpr PictureSize kRoundButtonSize{90, 90};
constexpr PictureSize kStartButtonSize{600, 140};
constexpr PictureSize kPanelSize{1000, 300};
constexpr PictureSize kSquarePanelSize{360, 360};
constexpr PictureSize kStripPanelSize{1000, 110};
constexpr PictureSize kDialogSize{860, 690};
constexpr PictureSize kTitleSize{820, 240};
constexpr PictureSize kOptionSize{200, 90};
constexpr PictureSize kChoiceSize{900, 130};
constexpr PictureSize kTrackSize{860, 60};
constexpr PictureSize kFieldSize{520, 90};
constexpr PictureSize kBadgeSize{320, 70};

// A button of one colour, lit and lipped like the match's buttons.
constexpr float kRaisedLight = 0.12f;
constexpr float kRaisedShade = 0.15f;
constexpr float kLipShade = 0.45f;
constexpr PlateLook raisedButton(engine::Color colour) {
  return looks::raised(lighter(colour, kRaisedLight), darker(colour, kRaisedShade),
                       darker(colour, kLipShade), looks::kButtonRaise);
}

// The round buttons are wood discs.
constexpr PlateLook kRoundLook = [] {
  PlateLook look = looks::woodPlate;
  look.radius = float(kRoundButtonSize.width) / 2;
  return look;
}();

// The sections of a menu screen: the felt shows through, darkened, inside a fine gold line.
constexpr float kSectionTopAlpha = 0.5f;
constexpr float kSectionBottomAlpha = 0.7f;
constexpr float kSectionLineAlpha = 0.45f;
constexpr float kSectionBorder = 2.0f;
constexpr float kSectionRadius = 24.0f;
constexpr PlateLook kSectionLook{.top = withAlpha(pal::panelDeep, kSectionTopAlpha),
                                 .bottom = withAlpha(pal::panelDeep, kSectionBottomAlpha),
                                 .border = withAlpha(pal::goldLight, kSectionLineAlpha),
                                 .borderWidth = kSectionBorder,
                                 .radius = kSectionRadius};

// The title: a red plaque framed in gold.
constexpr float kTitleBorder = 5.0f;
constexpr float kTitleRadius = 28.0f;
constexpr float kTitleLineAlpha = 0.5f;
constexpr float kTitleGloss = 0.2f;
constexpr PlateLook kTitleLook{.top = pal::chipRed,
                               .bottom = pal::lossDark,
                               .border = pal::gold,
                               .borderWidth = kTitleBorder,
                               .radius = kTitleRadius,
                               .gloss = kTitleGloss,
                               .innerLine = withAlpha(pal::goldLight, kTitleLineAlpha)};

// An option not chosen lies flat and grey beside the lit one.
constexpr float kUnlitShade = 0.35f;
constexpr float kUnlitLineAlpha = 0.4f;
constexpr PlateLook kUnlitLook{.top = pal::silverDark,
                               .bottom = darker(pal::silverDark, kUnlitShade),
                               .border = withAlpha(pal::silver, kUnlitLineAlpha),
                               .borderWidth = looks::kRaisedBorder,
                               .radius = looks::kButtonRaise.radius};

// The goal and bet rows are felt plates, a shade lighter than the table; the chosen one wears
// a gold ring laid over it.
constexpr float kChoiceLight = 0.08f;
constexpr float kChoiceLineAlpha = 0.6f;
constexpr PlateLook kChoiceLook = [] {
  PlateLook look = looks::raised(lighter(pal::feltLight, kChoiceLight), pal::felt, pal::feltDark,
                                 looks::kPlateRaise);
  look.border = withAlpha(pal::goldLight, kChoiceLineAlpha);
  return look;
}();
constexpr float kMarkerWidth = 7.0f;
constexpr PlateLook kMarkerLook{.top = pal::clear,
                                .bottom = pal::clear,
                                .border = pal::textGold,
                                .borderWidth = kMarkerWidth,
                                .radius = looks::kPlateRaise.radius};

// A slider's track is a dark groove; a text field is ivory paper in a gold edge.
constexpr float kTrackLineAlpha = 0.4f;
constexpr PlateLook kTrackLook{.top = pal::panelDeep,
                               .bottom = pal::panel,
                               .border = withAlpha(pal::goldLight, kTrackLineAlpha),
                               .borderWidth = kSectionBorder,
                               .radius = float(kTrackSize.height) / 2};
constexpr float kFieldRadius = 16.0f;
constexpr PlateLook kFieldLook{.top = pal::ivoryLight,
                               .bottom = pal::ivory,
                               .border = pal::goldDark,
                               .borderWidth = kSectionBorder,
                               .radius = kFieldRadius};

constexpr float kBadgeRadius = float(kBadgeSize.height) / 2;
constexpr PlateLook kBadgeLook = [] {
  PlateLook look = looks::computerPlate;
  look.radius = kBadgeRadius;
  return look;
}();

// Laid over the screen behind a dialog; one pixel, stretched.
constexpr float kBackdropAlpha = 0.63f;

engine::Picture menuPlate(std::string name, PictureSize size, const PlateLook& look) {
  return platePicture(std::move(name), size, look, kMenuScale);
}

engine::Picture drawBackdrop() {
  return drawnWhenAsked("Backdrop", {1, 1}, [](Canvas& canvas) {
    canvas.fill(Shape::rectangle({0.0f, 0.0f, 1.0f, 1.0f}),
                withAlpha(pal::panelDeep, kBackdropAlpha));
  });
}

}  // namespace

MenuPictures drawMenuPictures() {
  const HudPictures& hud = hudPictures();
  MenuPictures p;
  p.playerOneAvatars = hud.playerOneAvatars;
  p.playerTwoAvatars = hud.playerTwoAvatars;
  p.robotAvatars = hud.robotAvatars;
  p.modeButton = menuPlate("ModeButton", kModeButtonSize, looks::actionButton);
  p.smallButton = menuPlate("SmallButton", kSmallButtonSize, looks::woodPlate);
  p.roundButton = menuPlate("RoundButton", kRoundButtonSize, kRoundLook);
  p.startButton = menuPlate("StartButton", kStartButtonSize, raisedButton(pal::win));
  p.panel = menuPlate("MenuPanel", kPanelSize, kSectionLook);
  p.squarePanel = menuPlate("SquarePanel", kSquarePanelSize, kSectionLook);
  p.stripPanel = menuPlate("StripPanel", kStripPanelSize, kSectionLook);
  p.dialogPanel = menuPlate("DialogPanel", kDialogSize, looks::framedPanel);
  p.backdrop = drawBackdrop();
  p.titleBanner = menuPlate("TitleBanner", kTitleSize, kTitleLook);
  p.chip = chipIcon();
  p.powerChip = powerChipIcon();
  p.powerOnLit = menuPlate("PowerOnLit", kOptionSize, raisedButton(pal::win));
  p.powerOnUnlit = menuPlate("PowerOnUnlit", kOptionSize, kUnlitLook);
  p.powerOffLit = menuPlate("PowerOffLit", kOptionSize, raisedButton(pal::loss));
  p.powerOffUnlit = menuPlate("PowerOffUnlit", kOptionSize, kUnlitLook);
  p.choiceButton = menuPlate("ChoiceButton", kChoiceSize, kChoiceLook);
  p.selectionMarker = menuPlate("SelectionMarker", kChoiceSize, kMarkerLook);
  p.sliderTrack = menuPlate("SliderTrack", kTrackSize, kTrackLook);
  p.inputField = menuPlate("InputField", kFieldSize, kFieldLook);
  p.computerBadge = menuPlate("ComputerBadge", kBadgeSize, kBadgeLook);
  return p;
}

const MenuPictures& menuPictures() {
  static const MenuPictures pictures = drawMenuPictures();
  return pictures;
}

}  // namespace art
