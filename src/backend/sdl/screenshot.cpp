/*
 * Draws a frame off screen into a surface and can save it as a PNG. renderScreenshot has
 * renderToSurface draw the frame, copies its pixels into an RgbaImage while the surface is locked,
 * and hands that to writePng. A failure at any step comes back as null or false, with the reason
 * in the caller's error string.
 */
#include "backend/sdl/screenshot.h"

#include <fmt/format.h>

#include <cstring>

#include "backend/sdl/desktop.h"
#include "backend/sdl/png_writer.h"
#include "backend/sdl/sdl_painter.h"
#include "engine/render/frame_drawing.h"
#include "engine/runtime.h"

namespace desktop {

namespace {

constexpr int kBitsPerPixel = 32;
constexpr std::size_t kBytesPerPixel = 4;

RgbaImage imageOf(const SDL_Surface& surface) {
  RgbaImage image{surface.w, surface.h, {}};
  std::size_t rowBytes = std::size_t(surface.w) * kBytesPerPixel;
  image.bytes.resize(rowBytes * std::size_t(surface.h));
  const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
  for (std::size_t row = 0; row < std::size_t(surface.h); ++row) {
    // Copied row by row because SDL may pad a surface's rows: pitch is the step between them,
    // while the image keeps them packed, 12 bytes for a row of 3 pixels.
    std::memcpy(image.bytes.data() + row * rowBytes, pixels + row * std::size_t(surface.pitch),
                rowBytes);
  }
  return image;
}

}  // namespace

SurfacePtr renderToSurface(engine::Runtime& runtime, std::string& error,
                           const engine::UiFocus* focus) {
  const engine::Screen& screen = runtime.screen();
  if (screen.width <= 0 || screen.height <= 0) {
    error = fmt::format("cannot draw a {}x{} screen", screen.width, screen.height);
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, kBitsPerPixel,
                                                    SDL_PIXELFORMAT_RGBA32));
  // Without a surface no renderer is made, so the one test below catches both failures.
  RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  if (!renderer) {
    error = fmt::format("cannot draw off screen: {}", SDL_GetError());
    return nullptr;
  }
  {
    // The drawing's textures belong to the renderer and go before it.
    SdlPainter painter(renderer.get(), runtime.log());
    engine::FrameDrawing drawing(painter);
    drawing.showFocus(focus);
    drawing.draw(runtime);
    // SDL may queue drawing calls; presenting carries them out, so the surface holds the whole
    // frame before it is returned.
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

}  // namespace desktop

bool renderScreenshot(engine::Runtime& runtime, const std::filesystem::path& file,
                      std::string& error) {
  desktop::SurfacePtr surface = desktop::renderToSurface(runtime, error);
  if (!surface) return false;
  SDL_LockSurface(surface.get());
  desktop::RgbaImage image = desktop::imageOf(*surface);
  SDL_UnlockSurface(surface.get());
  return desktop::writePng(image, file, error);
}
