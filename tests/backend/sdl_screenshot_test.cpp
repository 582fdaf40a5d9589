#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backend/sdl/desktop.h"
#include "backend/sdl/screenshot.h"
#include "backend/sdl_pixels.h"
#include "engine/small_screen.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace desktop {
namespace {

using engine::fixtures::SmallScreen;
using engine::fixtures::solidPicture;

using pixels::countIn;
using pixels::pixelAt;
using pixels::reddish;
using pixels::Rgba;
using pixels::whitish;

// A red sprite below the middle of the world, a green box in the bottom-left corner, a greyed
// button in the top-right one and a label, red then white, above the middle.
struct TinyScene : SmallScreen {
  TinyScene() {
    engine::SceneObject& die = runtime.createObject("Die");
    die.setPosition({0.0f, -2.0f, 0.0f});
    auto& sprite = die.add<engine::SpriteRenderer>();
    sprite.picture = solidPicture(0xFF0000FFU);
    sprite.size = {2.0f, 2.0f};

    corner("Box", {0, 0}).add<engine::Image>().color = {0.0f, 1.0f, 0.0f, 1.0f};
    engine::SceneObject& quit = corner("Quit", {1, 1});
    quit.add<engine::Image>().picture = solidPicture(0xFFFFFFFFU);
    quit.add<engine::Button>().interactable = false;

    auto& label = uiObject(canvas, "Title", {100, 30}, {0, 50}).add<engine::TextLabel>();
    label.text = "<color=#FF0000>MM</color>MM";
    label.fontSize = 20.0f;
    label.bold = true;
  }

  engine::SceneObject& corner(const char* name, engine::Vec2 at) {
    engine::SceneObject& object = uiObject(canvas, name, {20, 20});
    auto* rect = object.get<engine::LayoutRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = at;
    return object;
  }
};

TEST(SdlScreenshot, DrawsTheWorldThroughTheCameraAndTheInterfaceOverIt) {
  TinyScene scene;
  std::string error;
  SurfacePtr surface = renderToSurface(scene.runtime, error);
  ASSERT_TRUE(surface) << error;
  ASSERT_EQ(surface->w, SmallScreen::kWidth);
  ASSERT_EQ(surface->h, SmallScreen::kHeight);
  const SDL_Surface& s = *surface;

  EXPECT_TRUE(reddish(pixelAt(s, 100, 280)));  // the sprite, 2 units = 80 pixels wide
  EXPECT_EQ(pixelAt(s, 30, 280).b, 255);       // the camera's background beside it
  Rgba box = pixelAt(s, 20, 380);
  EXPECT_TRUE(box.g == 255 && box.r == 0 && box.b == 0);
  Rgba greyed = pixelAt(s, 180, 20);  // white tinted grey at half opacity over blue
  EXPECT_NEAR(greyed.r, 99, 3);
  EXPECT_NEAR(greyed.b, 227, 3);

  // The label's first half is red markup, its second half the label's white.
  EXPECT_GT(countIn(s, 0, 100, 70, 130, reddish), 100);
  EXPECT_EQ(countIn(s, 0, 100, 70, 130, whitish), 0);
  EXPECT_GT(countIn(s, 100, 200, 70, 130, whitish), 100);
  EXPECT_EQ(countIn(s, 100, 200, 70, 130, reddish), 0);
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
         std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

// The scanlines of a PNG of one IDAT chunk, inflated by zlib; empty when they do not inflate to
// exactly the expected size.
std::vector<std::uint8_t> scanlines(const std::vector<std::uint8_t>& png, std::size_t expected) {
  const std::size_t idat = 8 + 12 + 13;  // signature, then the whole IHDR chunk
  if (png.size() < idat + 8 ||
      std::string(png.begin() + idat + 4, png.begin() + idat + 8) != "IDAT") {
    return {};
  }
  std::size_t length = bigEndianAt(png, idat);
  std::vector<std::uint8_t> raw(expected + 1);
  uLongf size = raw.size();
  if (idat + 8 + length > png.size() ||
      uncompress(raw.data(), &size, png.data() + idat + 8, uLong(length)) != Z_OK ||
      size != expected) {
    return {};
  }
  raw.resize(size);
  return raw;
}

TEST(SdlScreenshot, WritesTheDrawnPixelsAsAPng) {
  TinyScene scene;
  std::string error;
  SurfacePtr surface = renderToSurface(scene.runtime, error);
  ASSERT_TRUE(surface) << error;
  auto file = std::filesystem::temp_directory_path() / "farkle_sdl_screenshot_test.png";
  ASSERT_TRUE(renderScreenshot(scene.runtime, file, error)) << error;
  std::vector<std::uint8_t> png = readFile(file);
  std::filesystem::remove(file);

  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GT(png.size(), 33u);
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
  EXPECT_EQ(bigEndianAt(png, 16), std::uint32_t(SmallScreen::kWidth));
  EXPECT_EQ(bigEndianAt(png, 20), std::uint32_t(SmallScreen::kHeight));
  std::size_t rowBytes = SmallScreen::kWidth * 4;
  std::vector<std::uint8_t> raw = scanlines(png, (rowBytes + 1) * SmallScreen::kHeight);
  ASSERT_FALSE(raw.empty()) << "the image data does not inflate to the image's scanlines";
  // A few flat areas deflate to a small part of their size.
  EXPECT_LT(png.size(), raw.size() / 10);
  for (int y = 0; y < SmallScreen::kHeight; ++y) {
    const auto* drawn = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const std::uint8_t* written = raw.data() + std::size_t(y) * (rowBytes + 1);
    ASSERT_EQ(written[0], 0) << "row " << y << " is filtered";
    ASSERT_TRUE(std::equal(drawn, drawn + rowBytes, written + 1)) << "row " << y;
  }
}

TEST(SdlScreenshot, ReportsWhatWentWrong) {
  TinyScene scene;
  std::string error;
  EXPECT_FALSE(renderScreenshot(scene.runtime, "/nonexistent-folder/shot.png", error));
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;

  scene.runtime.screen().width = 0;
  error.clear();
  EXPECT_FALSE(renderScreenshot(scene.runtime, "unused.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace desktop
