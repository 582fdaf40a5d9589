#include "backend/sdl/picture_textures.h"

#include <cstdint>

namespace desktop {

namespace {
constexpr int kBytesPerPixel = 4;
}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  white_ = upload(engine::PictureData{"white", 1, 1, {0xFFFFFFFFU}});
}

TexturePtr PictureTextures::upload(const engine::PictureData& picture) const {
  // 0xRRGGBBAA read as a native 32-bit word is exactly SDL's RGBA8888.
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                       SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels.data(), picture.width * kBytesPerPixel);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* PictureTextures::get(const engine::Picture& picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0 ||
      picture->pixels.size() < std::size_t(picture->width) * std::size_t(picture->height)) {
    return white_.get();
  }
  Entry& entry = textures_[picture.get()];
  if (entry.picture.expired()) entry = {picture, upload(*picture)};
  return entry.texture.get();
}

void PictureTextures::prune() {
  std::erase_if(textures_, [](const auto& item) { return item.second.picture.expired(); });
}

}  // namespace desktop
