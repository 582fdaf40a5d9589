#pragma once

#include <map>
#include <memory>

#include "backend/sdl/sdl_handles.h"
#include "engine/assets.h"

namespace desktop {

// One texture per picture. Pictures never change once made, so a texture stays valid while its
// picture lives; the entry goes when the picture is freed (its address may then be reused).
class PictureTextures {
 public:
  // A window's textures let go of each picture's pixels once uploaded (engine::releasePixels);
  // a screenshot's keep them for the next screenshot's renderer.
  enum class Pixels { Kept, ReleasedAfterUpload };
  PictureTextures(SDL_Renderer* renderer, Pixels pixels);
  // The picture's texture; a plain white pixel for no picture, to draw filled boxes.
  SDL_Texture* get(const engine::Picture& picture);
  // A white disc with a soft edge, for the parts of widgets the scene gives no picture.
  SDL_Texture* disc() const { return disc_.get(); }
  // Drops textures of pictures that are gone.
  void prune();

 private:
  struct Entry {
    std::weak_ptr<const engine::PictureData> picture;
    TexturePtr texture;
  };
  TexturePtr upload(const engine::PictureData& picture) const;

  SDL_Renderer* renderer_;
  Pixels pixels_;
  TexturePtr white_;
  TexturePtr disc_;
  std::map<const engine::PictureData*, Entry> textures_;
};

}  // namespace desktop
