/*
 * Hands out a texture for each picture, uploading it on the first request and finding it by the
 * picture's address afterwards. The white pixel and the disc are made once in the constructor, and
 * get() falls back on the white one when there is nothing usable to upload. Entries hold their
 * pictures weakly, so prune() can tell which textures have outlived them.
 */
#include "backend/sdl/picture_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace desktop {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kDiscPixels = 64;
constexpr float kOpaque = 255.0f;

// White with the alpha of how much of each pixel the disc covers, one pixel of soft edge.
std::vector<std::uint32_t> discPixels() {
  std::vector<std::uint32_t> disc;
  const float radius = kDiscPixels / 2.0f;
  for (int y = 0; y < kDiscPixels; ++y) {
    for (int x = 0; x < kDiscPixels; ++x) {
      // The 0.5 measures from the pixel's centre: the top pixel at x = 32 lies about 31.5 from the
      // middle, so about half of it is covered and its alpha is 126; a corner gets 0.
      float distance = std::hypot(float(x) + 0.5f - radius, float(y) + 0.5f - radius);
      float cover = std::clamp(radius - distance, 0.0f, 1.0f);
      disc.push_back(0xFFFFFF00U | static_cast<std::uint32_t>(std::lround(cover * kOpaque)));
    }
  }
  return disc;
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer, Pixels pixels)
    : renderer_(renderer), pixels_(pixels) {
  white_ = upload(engine::PictureData("white", 1, 1, {0xFFFFFFFFU}));
  disc_ = upload(engine::PictureData("disc", kDiscPixels, kDiscPixels, discPixels()));
}

TexturePtr PictureTextures::upload(const engine::PictureData& picture) const {
  // 0xRRGGBBAA read as a native 32-bit word is exactly SDL's RGBA8888.
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                       SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
  if (!texture) return texture;
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels().data(),
                    picture.width * kBytesPerPixel);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* PictureTextures::get(const engine::Picture& picture) {
  if (!picture) return white_.get();
  // Looked up before the size check, which a picture whose pixels were released might no longer
  // pass.
  if (auto found = textures_.find(picture.get());
      found != textures_.end() && !found->second.picture.expired()) {
    return found->second.texture.get();
  }
  // SDL_UpdateTexture reads width * height pixels, so a shorter buffer must not reach it.
  if (picture->width <= 0 || picture->height <= 0 ||
      picture->pixels().size() < std::size_t(picture->width) * std::size_t(picture->height)) {
    return white_.get();
  }
  Entry& entry = textures_[picture.get()] = {picture, upload(*picture)};
  if (entry.texture && pixels_ == Pixels::ReleasedAfterUpload) engine::releasePixels(picture);
  return entry.texture.get();
}

void PictureTextures::prune() {
  std::erase_if(textures_, [](const auto& item) { return item.second.picture.expired(); });
}

}  // namespace desktop
