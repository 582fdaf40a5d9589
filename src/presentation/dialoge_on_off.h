#pragma once

#include <string>

#include "engine/component.h"

// Opens and closes a dialog through its animation controller: "F1" holds the open state and
// "F2" the close state. A dialog without a controller ignores the flags.
class DialogeOnOff : public engine::Component {
 public:
  static constexpr const char* kOpenFlag = "F1";
  static constexpr const char* kCloseFlag = "F2";

  std::string_view typeName() const override { return "DialogeOnOff"; }
  void describe(engine::Members& members) override;

  void GetActiveSelf();
  void GetDeActiveSelf();
  void SetBoolValue1(bool IsActive);
  void SetBoolValue2(bool IsActive);

 private:
  void setFlag(const std::string& flag, bool value);
};
