/*
 * Writes a Value as script text, calling itself for list items, so nested lists flatten into one
 * space-separated line.
 */
#include "engine/value.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

std::string toScriptText(const Value& value) {
  switch (value.kind) {
    case Value::Kind::None:
      return "none";
    case Value::Kind::Bool:
      return value.flag ? "true" : "false";
    case Value::Kind::Number:
      // Whole numbers print without a fraction, 12.0 as "12"; the bound keeps the cast within long
      // long and leaves infinity to the general format.
      if (std::nearbyint(value.number) == value.number && std::fabs(value.number) < 1e15) {
        return fmt::format("{}", static_cast<long long>(value.number));
      }
      return fmt::format("{}", value.number);
    case Value::Kind::Text:
    case Value::Kind::Name:
      return value.text;
    case Value::Kind::List: {
      std::string joined;
      for (const Value& item : value.items) {
        if (!joined.empty()) joined += ' ';
        joined += toScriptText(item);
      }
      return joined;
    }
  }
  return {};
}

}  // namespace engine
