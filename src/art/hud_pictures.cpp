#include "art/hud_pictures.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace art {

namespace {

using Rgba = std::uint32_t;  // 0xRRGGBBAA

constexpr int kAvatarSize = 160;
constexpr int kGlowSize = 200;
constexpr int kGlowThickness = 14;
constexpr int kFrameSize = 180;
constexpr int kTrophySize = 240;
constexpr int kFlatSize = 16;  // pictures that are only ever stretched
constexpr int kBannerWidth = 64;
constexpr int kBannerHeight = 16;
constexpr int kBannerStripe = 2;

constexpr Rgba kTransparent = 0x00000000;
constexpr Rgba kGlowGold = 0xFFD54AFF;
constexpr Rgba kFrameDark = 0x1E2A33FF;
constexpr Rgba kPanelBlue = 0x173A5EF0;
constexpr Rgba kAlertDark = 0x101418E6;
constexpr Rgba kButtonOrange = 0xE8772EFF;
constexpr Rgba kPlateTeal = 0x1F7A8CFF;
constexpr Rgba kComputerPlatePurple = 0x6A3FA0FF;
constexpr Rgba kTrophyGold = 0xF2B705FF;
constexpr Rgba kTrophyGray = 0x8C8C8CFF;
constexpr Rgba kWinGreen = 0x2FA84FFF;
constexpr Rgba kLossRed = 0xC0392BFF;
constexpr Rgba kPlayerOneBlue = 0x2E86DEFF;
constexpr Rgba kPlayerTwoOrange = 0xE67E22FF;
constexpr Rgba kStripeWhite = 0xFFFFFFFF;

constexpr std::array<Rgba, 4> kPlayerOneColors{0x3498DBFF, 0x1ABC9CFF, 0x9B59B6FF, 0xF1C40FFF};
constexpr std::array<Rgba, 4> kPlayerTwoColors{0xE74C3CFF, 0xE67E22FF, 0x2ECC71FF, 0xEC87C0FF};
constexpr std::array<Rgba, 4> kRobotColors{0x7F8C8DFF, 0x95A5A6FF, 0x34495EFF, 0x16A085FF};

// A picture whose pixel (x, y) is colour(x, y).
template <class Paint>
engine::Picture paint(std::string name, int width, int height, Paint colour) {
  auto picture = std::make_shared<engine::PictureData>();
  picture->name = std::move(name);
  picture->width = width;
  picture->height = height;
  picture->pixels.reserve(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture->pixels.push_back(colour(x, y));
  }
  return picture;
}

// Squared distance of a pixel's centre from the middle of a square of `size`, in doubled units
// so that everything stays integral.
int distanceSquared(int x, int y, int size) {
  int dx = 2 * x + 1 - size;
  int dy = 2 * y + 1 - size;
  return dx * dx + dy * dy;
}

engine::Picture disc(std::string name, int size, Rgba fill) {
  return paint(std::move(name), size, size, [size, fill](int x, int y) {
    return distanceSquared(x, y, size) <= size * size ? fill : kTransparent;
  });
}

engine::Picture ring(std::string name, int size, int thickness, Rgba fill) {
  int inner = size - 2 * thickness;
  return paint(std::move(name), size, size, [size, inner, fill](int x, int y) {
    int d = distanceSquared(x, y, size);
    return d <= size * size && d > inner * inner ? fill : kTransparent;
  });
}

engine::Picture flat(std::string name, Rgba fill) {
  return paint(std::move(name), kFlatSize, kFlatSize, [fill](int, int) { return fill; });
}

// A coloured banner with a light stripe along its top and bottom edges.
engine::Picture banner(std::string name, Rgba fill) {
  return paint(std::move(name), kBannerWidth, kBannerHeight, [fill](int, int y) {
    bool edge = y < kBannerStripe || y >= kBannerHeight - kBannerStripe;
    return edge ? kStripeWhite : fill;
  });
}

// Robots are square-faced, people round.
engine::Picture squareAvatar(std::string name, Rgba fill) {
  return paint(std::move(name), kAvatarSize, kAvatarSize, [fill](int, int) { return fill; });
}

template <std::size_t N, class Make>
std::vector<engine::Picture> avatarList(const char* prefix, const std::array<Rgba, N>& colours,
                                        Make make) {
  std::vector<engine::Picture> list;
  for (std::size_t i = 0; i < N; ++i) list.push_back(make(prefix + std::to_string(i), colours[i]));
  return list;
}

HudPictures makeHudPictures() {
  auto round = [](std::string name, Rgba fill) { return disc(std::move(name), kAvatarSize, fill); };
  HudPictures p;
  p.playerOneAvatars = avatarList("PlayerOneAvatar", kPlayerOneColors, round);
  p.playerTwoAvatars = avatarList("PlayerTwoAvatar", kPlayerTwoColors, round);
  p.robotAvatars = avatarList("RobotAvatar", kRobotColors, squareAvatar);
  p.avatarFrame = disc("AvatarFrame", kFrameSize, kFrameDark);
  p.turnGlow = ring("TurnGlow", kGlowSize, kGlowThickness, kGlowGold);
  p.panel = flat("Panel", kPanelBlue);
  p.alertPanel = flat("AlertPanel", kAlertDark);
  p.button = flat("Button", kButtonOrange);
  p.namePlate = flat("NamePlate", kPlateTeal);
  p.computerNamePlate = flat("ComputerNamePlate", kComputerPlatePurple);
  p.winnerTrophy = disc("WinnerTrophy", kTrophySize, kTrophyGold);
  p.lossTrophy = disc("LossTrophy", kTrophySize, kTrophyGray);
  p.youWinner = banner("YouWinnerBanner", kWinGreen);
  p.youLoss = banner("YouLossBanner", kLossRed);
  p.playerOneWon = banner("PlayerOneWonBanner", kPlayerOneBlue);
  p.playerTwoWon = banner("PlayerTwoWonBanner", kPlayerTwoOrange);
  return p;
}

}  // namespace

const HudPictures& hudPictures() {
  static const HudPictures pictures = makeHudPictures();
  return pictures;
}

}  // namespace art
