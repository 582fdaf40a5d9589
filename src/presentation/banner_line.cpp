/*
 * Keeps the banners that are up in a list, oldest first, and redraws the line after each change to
 * it. LinedBanner feeds the list from its enable and disable hooks.
 */
#include "presentation/banner_line.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace {

// A banner is its pictures and texts; hidden, it keeps its place and its state.
void setDrawn(engine::SceneObject& banner, bool drawn) {
  if (auto* image = banner.get<engine::Image>()) image->setEnabled(drawn);
  if (auto* label = banner.get<engine::TextLabel>()) label->setEnabled(drawn);
  for (std::size_t i = 0; i < banner.childCount(); ++i) setDrawn(*banner.child(i), drawn);
}

}  // namespace

void BannerLine::raise(engine::SceneObject& banner) {
  // Taking the banner out first keeps it in the list once and moves it to the end: with A, B up,
  // raising A gives B, A.
  lower(banner);
  up_.emplace_back(&banner);
  drawOnlyTheLatest();
}

void BannerLine::lower(engine::SceneObject& banner) {
  std::erase_if(up_, [&banner](const engine::WeakRef<engine::SceneObject>& up) {
    // Dead references go too, since one left at the end would count as the latest and keep the
    // live banners hidden.
    return up.get() == nullptr || up.get() == &banner;
  });
  drawOnlyTheLatest();
}

void BannerLine::drawOnlyTheLatest() {
  for (std::size_t i = 0; i < up_.size(); ++i) {
    if (engine::SceneObject* banner = up_[i].get()) setDrawn(*banner, i + 1 == up_.size());
  }
}

void LinedBanner::onEnable() {
  if (BannerLine* shared = line.get()) shared->raise(object());
}

void LinedBanner::onDisable() {
  if (BannerLine* shared = line.get()) shared->lower(object());
}
