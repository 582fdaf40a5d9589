#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"

// A mark beside balances that shows while they may not be in the settings file: a write of one
// of the watched keys failed (a full disk) and none has worked since, or this run keeps its
// settings in memory alone. It goes as soon as a write gets through. The component sits on an
// object that stays active and switches the mark, its child, on and off.
class UnsavedMark : public engine::Component {
 public:
  std::string_view typeName() const override { return "UnsavedMark"; }
  void describe(engine::Members& members) override;
  // A screen or dialog that opens with balances written just before shows the mark at once.
  void onEnable() override;
  void update() override;

  // Stored keys that start with one of these are watched.
  std::vector<std::string_view> keyPrefixes;
  engine::SceneObject* mark = nullptr;

 private:
  void showWhetherSaved();
};
