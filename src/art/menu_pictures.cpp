#include "art/menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "art/hud_pictures.h"

namespace art {

namespace {

using Rgba = std::uint32_t;  // 0xRRGGBBAA

constexpr Rgba kTransparent = 0x00000000;
constexpr Rgba kRimLight = 0xFFFFFFB0;
constexpr Rgba kRimDark = 0x00000060;
constexpr Rgba kButtonOrange = 0xE8772EFF;
constexpr Rgba kButtonBlue = 0x2C6E9BFF;
constexpr Rgba kStartGreen = 0x2FA84FFF;
constexpr Rgba kPanelShade = 0x00000059;
constexpr Rgba kDialogBlue = 0x173A5EFF;
constexpr Rgba kBackdropShade = 0x000000A0;
constexpr Rgba kTitleRed = 0x7A1F1FFF;
constexpr Rgba kGold = 0xF2B705FF;
constexpr Rgba kChipRed = 0xC0392BFF;
constexpr Rgba kChipWhite = 0xF5F5F5FF;
constexpr Rgba kPowerPurple = 0x6A3FA0FF;
constexpr Rgba kUnlitGray = 0x4F5B62FF;
constexpr Rgba kChoiceTeal = 0x1F7A8CFF;
constexpr Rgba kMarkerYellow = 0xFFD54AFF;
constexpr Rgba kTrackDark = 0x101418E6;
constexpr Rgba kFieldWhite = 0xF5F5F5FF;

struct PixelSize {
  int width;
  int height;
};

// Corners and rims grow with a picture's height, up to a limit for the large panels.
constexpr int kCornerTenthsOfHeight = 3;
constexpr int kTenths = 10;
constexpr int kLargestCorner = 20;
constexpr int kRimPerHeight = 16;
constexpr int kMarkerPerHeight = 10;
constexpr int kThinnest = 2;
constexpr int kThickest = 4;
constexpr int kIconSize = 64;
constexpr int kIconRim = 6;

// Half the size of the rectangles each picture is stretched to.
constexpr PixelSize kModeButtonSize{330, 70};
constexpr PixelSize kSmallButtonSize{115, 52};
constexpr PixelSize kRoundButtonSize{45, 45};
constexpr PixelSize kStartButtonSize{300, 70};
constexpr PixelSize kPanelSize{500, 150};
constexpr PixelSize kSquarePanelSize{180, 180};
constexpr PixelSize kStripPanelSize{500, 55};
constexpr PixelSize kDialogSize{430, 345};
constexpr PixelSize kTitleSize{410, 120};
constexpr PixelSize kOptionSize{100, 45};
constexpr PixelSize kChoiceSize{450, 65};
constexpr PixelSize kTrackSize{430, 30};
constexpr PixelSize kFieldSize{260, 45};
constexpr PixelSize kBadgeSize{160, 35};

// A picture whose pixel (x, y) is colour(x, y).
template <class Paint>
engine::Picture paint(std::string name, PixelSize box, Paint colour) {
  auto picture = std::make_shared<engine::PictureData>();
  picture->name = std::move(name);
  picture->width = box.width;
  picture->height = box.height;
  picture->pixels.reserve(static_cast<std::size_t>(box.width * box.height));
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) picture->pixels.push_back(colour(x, y));
  }
  return picture;
}

// How many pixels a pixel lies inside a rectangle with rounded corners: negative outside, 0 on
// the edge.
int insideRoundedBox(int x, int y, PixelSize box, int corner) {
  int dx = std::max({corner - x, x - (box.width - 1 - corner), 0});
  int dy = std::max({corner - y, y - (box.height - 1 - corner), 0});
  if (dx > 0 && dy > 0) {
    double fromArc = corner - std::sqrt(static_cast<double>(dx * dx + dy * dy));
    return fromArc < 0.0 ? -1 : static_cast<int>(fromArc);
  }
  return std::min({x, y, box.width - 1 - x, box.height - 1 - y});
}

int cornerOf(PixelSize box) {
  return std::min(box.height * kCornerTenthsOfHeight / kTenths, kLargestCorner);
}

int share(PixelSize box, int parts) { return std::clamp(box.height / parts, kThinnest, kThickest); }

// A rounded rectangle with a rim: light for raised buttons, dark for panels.
engine::Picture roundedBox(std::string name, PixelSize box, Rgba fill, Rgba rim) {
  int corner = cornerOf(box);
  int rimWidth = share(box, kRimPerHeight);
  return paint(std::move(name), box, [=](int x, int y) {
    int inside = insideRoundedBox(x, y, box, corner);
    if (inside < 0) return kTransparent;
    return inside < rimWidth ? rim : fill;
  });
}

// Only the rim of a rounded rectangle: the marker laid over a chosen button.
engine::Picture outline(std::string name, PixelSize box, Rgba colour) {
  int corner = cornerOf(box);
  int thickness = share(box, kMarkerPerHeight);
  return paint(std::move(name), box, [=](int x, int y) {
    int inside = insideRoundedBox(x, y, box, corner);
    return inside >= 0 && inside < thickness ? colour : kTransparent;
  });
}

// Squared distance of a pixel's centre from the middle of a square of `size`, in doubled units
// so that everything stays integral.
int distanceSquared(int x, int y, int size) {
  int dx = 2 * x + 1 - size;
  int dy = 2 * y + 1 - size;
  return dx * dx + dy * dy;
}

// A round token with a rim: the chips.
engine::Picture token(std::string name, int size, Rgba fill, Rgba rim, int rimWidth) {
  int inner = size - 2 * rimWidth;
  return paint(std::move(name), {size, size}, [=](int x, int y) {
    int d = distanceSquared(x, y, size);
    if (d > size * size) return kTransparent;
    return d > inner * inner ? rim : fill;
  });
}

MenuPictures makeMenuPictures() {
  const HudPictures& hud = hudPictures();
  MenuPictures p;
  p.playerOneAvatars = hud.playerOneAvatars;
  p.playerTwoAvatars = hud.playerTwoAvatars;
  p.robotAvatars = hud.robotAvatars;
  p.modeButton = roundedBox("ModeButton", kModeButtonSize, kButtonOrange, kRimLight);
  p.smallButton = roundedBox("SmallButton", kSmallButtonSize, kButtonBlue, kRimLight);
  p.roundButton = roundedBox("RoundButton", kRoundButtonSize, kButtonBlue, kRimLight);
  p.startButton = roundedBox("StartButton", kStartButtonSize, kStartGreen, kRimLight);
  p.panel = roundedBox("MenuPanel", kPanelSize, kPanelShade, kRimDark);
  p.squarePanel = roundedBox("SquarePanel", kSquarePanelSize, kPanelShade, kRimDark);
  p.stripPanel = roundedBox("StripPanel", kStripPanelSize, kPanelShade, kRimDark);
  p.dialogPanel = roundedBox("DialogPanel", kDialogSize, kDialogBlue, kRimLight);
  p.backdrop = paint("Backdrop", {1, 1}, [](int, int) { return kBackdropShade; });
  p.titleBanner = roundedBox("TitleBanner", kTitleSize, kTitleRed, kGold);
  p.chip = token("Chip", kIconSize, kChipRed, kChipWhite, kIconRim);
  p.powerChip = token("PowerChip", kIconSize, kPowerPurple, kGold, kIconRim);
  p.powerOnLit = roundedBox("PowerOnLit", kOptionSize, kStartGreen, kRimLight);
  p.powerOnUnlit = roundedBox("PowerOnUnlit", kOptionSize, kUnlitGray, kRimDark);
  p.powerOffLit = roundedBox("PowerOffLit", kOptionSize, kChipRed, kRimLight);
  p.powerOffUnlit = roundedBox("PowerOffUnlit", kOptionSize, kUnlitGray, kRimDark);
  p.choiceButton = roundedBox("ChoiceButton", kChoiceSize, kChoiceTeal, kRimLight);
  p.selectionMarker = outline("SelectionMarker", kChoiceSize, kMarkerYellow);
  p.sliderTrack = roundedBox("SliderTrack", kTrackSize, kTrackDark, kRimLight);
  p.inputField = roundedBox("InputField", kFieldSize, kFieldWhite, kRimDark);
  p.computerBadge = roundedBox("ComputerBadge", kBadgeSize, kPowerPurple, kRimLight);
  return p;
}

}  // namespace

const MenuPictures& menuPictures() {
  static const MenuPictures pictures = makeMenuPictures();
  return pictures;
}

}  // namespace art
