#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/liveness.h"
#include "engine/scene_object.h"

// The match's banners share one line: only the one switched on last is drawn. A banner it covers
// stays up, hidden, and is drawn again once the newer one goes, if it is still up then. So a new
// banner ("YOUR TURN ") replaces the one showing ("FARKLE!") cleanly, never over or beside it.
class BannerLine : public engine::Component {
 public:
  std::string_view typeName() const override { return "BannerLine"; }

  void raise(engine::SceneObject& banner);
  void lower(engine::SceneObject& banner);

 private:
  void drawOnlyTheLatest();

  std::vector<engine::WeakRef<engine::SceneObject>> up_;  // in the order they came up
};

// On each banner of a line: tells the line when the match switches the banner on or off.
class LinedBanner : public engine::Component {
 public:
  std::string_view typeName() const override { return "LinedBanner"; }
  void onEnable() override;
  void onDisable() override;

  engine::WeakRef<BannerLine> line;
};
