#pragma once

#include "engine/component.h"

// Brings a button picture back to full opacity whenever the button is enabled, whatever faded it
// while it was hidden.
class ClikBtnBlikerClass : public engine::Component {
 public:
  std::string_view typeName() const override { return "ClikBtnBlikerClass"; }
  void onEnable() override;
};
