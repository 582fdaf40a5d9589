/*
 * Looks up the caption for the current picture on enabling and again on every update.
 */
#include "presentation/picture_caption.h"

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

void PictureCaption::onEnable() { show(); }

void PictureCaption::update() { show(); }

void PictureCaption::show() {
  const auto* image = object().get<engine::Image>();
  if (image == nullptr || label == nullptr) return;
  std::string caption;
  // The loop runs to the end, so of two entries for one picture the later wins.
  for (const auto& [picture, words] : captions) {
    if (picture == image->picture) caption = words;
  }
  // Written only when the words differ, so an unchanged caption does not touch the label every
  // frame.
  if (label->text != caption) label->text = caption;
}
