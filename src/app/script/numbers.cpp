/*
 * Converts script words to finite doubles and formats doubles as the short text that result lines
 * show.
 */
#include "app/script/numbers.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace script {

namespace {
constexpr double kLargestPlainWhole = 1e15;
}

std::optional<double> parseNumber(std::string_view word) {
  if (word.empty()) return std::nullopt;
  std::string copy(word);
  char* end = nullptr;
  double parsed = std::strtod(copy.c_str(), &end);
  // The end check refuses trailing text such as 12x, and the finite check refuses inf, nan and
  // 1e999.
  if (end != copy.c_str() + copy.size() || !std::isfinite(parsed)) return std::nullopt;
  return parsed;
}

std::string formatNumber(double number) {
  if (std::nearbyint(number) == number && std::fabs(number) < kLargestPlainWhole) {
    return fmt::format("{}", static_cast<long long>(number));
  }
  std::string text = fmt::format("{:.6f}", number);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.0000001 rounds to -0.000000 and is trimmed to -0.
  if (text == "-0") text = "0";
  return text;
}

}  // namespace script
