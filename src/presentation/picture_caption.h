#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

// Words over a picture that carries none: the label reads the caption of the picture this
// object's image shows now, so whoever swaps the picture (a win banner for a loss banner) changes
// the words with it. A picture without a caption leaves the label empty.
class PictureCaption : public engine::Component {
 public:
  std::string_view typeName() const override { return "PictureCaption"; }
  void onEnable() override;
  void update() override;

  std::vector<std::pair<engine::Picture, std::string>> captions;
  engine::TextLabel* label = nullptr;

 private:
  void show();
};
