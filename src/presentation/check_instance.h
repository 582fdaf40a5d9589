#pragma once

#include "engine/component.h"
#include "engine/liveness.h"

// Keeps a single live copy of the object it sits on: a later copy removes its own object. It
// does not keep the object across scene loads; whoever needs that asks for it.
class CheckInstance : public engine::Component {
 public:
  std::string_view typeName() const override { return "CheckInstance"; }
  void describe(engine::Members& members) override;
  void awake() override;

  static inline engine::WeakRef<CheckInstance> Instance;
};
