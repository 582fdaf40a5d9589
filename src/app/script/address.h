#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/result.h"

namespace script {

// A field of a component, with an optional element: `RollDiceController.DiceNumber`,
// `GameManager.RollDicesArr[2]`.
struct FieldPath {
  std::string type;
  std::string field;
  std::optional<std::size_t> index;
};

// An address as written: a head (a component class, an object's name, or the app state), an
// optional `.field` with an optional `[i]`, any number of `/N` child steps, and for values an
// optional `:Type.field` on the object reached.
struct Address {
  std::string head;
  std::optional<std::string> field;
  std::optional<std::size_t> index;
  std::vector<std::size_t> children;
  std::optional<FieldPath> valueField;
};

Result<Address> parseAddress(std::string_view text);

}  // namespace script
