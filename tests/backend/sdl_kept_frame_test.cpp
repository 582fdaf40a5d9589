#include <gtest/gtest.h>

#include <cstring>

#include "backend/sdl/kept_frame.h"
#include "backend/sdl/sdl_painter.h"
#include "backend/sdl_pixels.h"
#include "engine/log.h"
#include "engine/small_screen.h"

namespace desktop {
namespace {

using engine::fixtures::solidPicture;

constexpr int kWidth = 120;
constexpr int kHeight = 90;

// SDL's software renderer on a surface stands for the window: it keeps target textures as a
// graphics card does, and its "window" is the surface read back. It draws kept frames whole
// (see KeptFrame); where only the changed area is drawn again is proven on the draw list.
struct Window {
  SurfacePtr surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)};
  RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
  engine::Log log;

  bool sameAs(const Window& other) const {
    return std::memcmp(surface->pixels, other.surface->pixels,
                       std::size_t(surface->pitch) * kHeight) == 0;
  }
};

const engine::Picture kFelt = solidPicture(0x206020FFU);
const engine::Picture kMarker = solidPicture(0xE0C020FFU);

engine::DrawList table(const engine::ScreenRect& marker, const std::string& score) {
  engine::DrawList list;
  list.background = engine::colors::black;
  engine::DrawCall felt;
  felt.picture = kFelt;
  felt.box = {0, 0, kWidth, kHeight};
  engine::DrawCall pulse;
  pulse.picture = kMarker;
  pulse.box = marker;
  engine::DrawCall points;
  points.kind = engine::DrawCall::Kind::Text;
  points.text = score;
  points.pixels = 14;
  points.box = {60, 50, 40, 16};
  list.calls = {felt, pulse, points};
  return list;
}

// Frame after frame drawn only where they changed show what each would show drawn whole.
TEST(SdlKeptFrame, EachFrameShowsWhatItWouldShowDrawnWhole) {
  Window kept;
  SdlPainter painter(kept.renderer.get(), kept.log);
  KeptFrame frame(kept.renderer.get());
  const std::vector<engine::DrawList> frames = {
      table({10, 10, 12, 12}, "300"), table({9.4f, 9.4f, 13.2f, 13.2f}, "300"),
      table({70, 20, 12, 12}, "300"), table({70, 20, 12, 12}, "350")};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(frame.show(frames[i], painter));
    Window whole;
    SdlPainter wholePainter(whole.renderer.get(), whole.log);
    engine::replay(frames[i], wholePainter, {0, 0, kWidth, kHeight});
    EXPECT_TRUE(kept.sameAs(whole));
  }
  EXPECT_FALSE(frame.show(frames.back(), painter)) << "an unchanged frame is presented";
}

// A window's painter frees a picture's pixels once its texture is made and draws it from the
// texture ever after; a screenshot's painter keeps them for the next screenshot.
TEST(SdlKeptFrame, AWindowLetsGoOfUploadedPixelsAndStillDrawsThePicture) {
  for (auto keeping :
       {PictureTextures::Pixels::Kept, PictureTextures::Pixels::ReleasedAfterUpload}) {
    Window window;
    SdlPainter painter(window.renderer.get(), window.log, keeping);
    engine::Picture red = solidPicture(0xFF0000FFU);
    for (int frame = 0; frame < 2; ++frame) {
      painter.beginFrame(engine::colors::black);
      painter.drawPicture(red, engine::colors::white, {0, 0, kWidth, kHeight}, 0.0f,
                          engine::Mirror::None);
      painter.endFrame();
      EXPECT_TRUE(pixels::reddish(pixels::pixelAt(*window.surface, kWidth / 2, kHeight / 2)));
    }
    EXPECT_EQ(red->pixels().empty(), keeping == PictureTextures::Pixels::ReleasedAfterUpload);
    EXPECT_EQ(red->width, 2);
  }
}

}  // namespace
}  // namespace desktop
