#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "backend/sdl/fonts.h"
#include "backend/sdl/sdl_handles.h"

namespace desktop {

// A string rendered once in white; colours are applied when it is drawn.
struct TextTexture {
  TexturePtr texture;
  int width = 0;
  int height = 0;
  std::uint64_t lastUsed = 0;
};

// Rendered strings by text, face and pixel size. Labels change (scores, counters), so strings
// not drawn for a while are dropped.
class TextTextures {
 public:
  TextTextures(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(&fonts) {}
  // Null when the text is empty or cannot be rendered.
  const TextTexture* get(const std::string& text, bool bold, int pixels);
  int lineHeight(bool bold, int pixels);
  void endFrame();

 private:
  TextTexture render(const std::string& text, TTF_Font* font) const;

  SDL_Renderer* renderer_;
  FontSet* fonts_;
  std::map<std::tuple<std::string, bool, int>, TextTexture> textures_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
