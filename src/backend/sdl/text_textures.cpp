#include "backend/sdl/text_textures.h"

#include "engine/reading_order.h"

namespace desktop {

namespace {
// About two seconds of frames; long enough for a blinking label to stay cached.
constexpr std::uint64_t kKeepFrames = 120;
constexpr SDL_Color kWhite{255, 255, 255, 255};
}  // namespace

TextTexture TextTextures::render(const std::string& text, TTF_Font* font) const {
  // SDL_ttf lays characters out left to right in stored order; names may be Hebrew or Arabic.
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, engine::inReadingOrder(text).c_str(), kWhite));
  if (!surface) return {};
  TextTexture rendered;
  rendered.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  rendered.width = surface->w;
  rendered.height = surface->h;
  if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
  return rendered;
}

const TextTexture* TextTextures::get(const std::string& text, bool bold, int pixels) {
  if (text.empty()) return nullptr;
  TTF_Font* font = fonts_->font(bold, pixels);
  if (font == nullptr) return nullptr;
  auto key = std::make_tuple(text, bold, pixels);
  auto found = textures_.find(key);
  if (found == textures_.end()) found = textures_.emplace(key, render(text, font)).first;
  found->second.lastUsed = frame_;
  return found->second.texture ? &found->second : nullptr;
}

int TextTextures::lineHeight(bool bold, int pixels) {
  TTF_Font* font = fonts_->font(bold, pixels);
  return font != nullptr ? TTF_FontLineSkip(font) : pixels;
}

void TextTextures::endFrame() {
  std::erase_if(textures_,
                [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
  ++frame_;
}

}  // namespace desktop
