/*
 * Opens each face on first use and resizes it in place, so a returned font keeps its size only
 * until that face is asked for again.
 */
#include "backend/sdl/fonts.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace desktop {

namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Any size will do to open a face; every use sets its own.
constexpr int kOpeningPixels = 32;
}  // namespace

FontSet::Face& FontSet::open(bool bold) {
  Face& face = faces_[bold ? 1 : 0];
  if (face.tried) return face;
  // A failed open counts too: later calls find no font and do not retry.
  face.tried = true;
  const char* file = bold ? kBoldFont : kRegularFont;
  face.font.reset(session_.ready() ? TTF_OpenFont(file, kOpeningPixels) : nullptr);
  face.pixels = kOpeningPixels;
  if (!face.font) log_->write(fmt::format("farkle: cannot open font {}: {}", file, TTF_GetError()));
  return face;
}

TTF_Font* FontSet::font(bool bold, int pixels) {
  Face& face = open(bold);
  if (!face.font) return nullptr;
  if (face.pixels != pixels && TTF_SetFontSize(face.font.get(), pixels) == 0) face.pixels = pixels;
  // After a failed resize the old size still stands, and the caller gets null rather than a
  // wrongly sized font.
  return face.pixels == pixels ? face.font.get() : nullptr;
}

}  // namespace desktop
