#pragma once

#include "engine/component.h"
#include "engine/scene_object.h"

// The rating dialog: sends the player to this application's page in the app store, and
// remembers that it did. The dialog stays open for the player to close.
class RateUs : public engine::Component {
 public:
  static constexpr const char* kRatedKey = "isRated";

  std::string_view typeName() const override { return "RateUs"; }
  void describe(engine::Members& members) override;

  engine::SceneObject* mypanel = nullptr;

  void Clicked();
  void CloseDB();
};
