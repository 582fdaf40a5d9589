#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace script {

// A script's number: decimal, with an optional sign, fraction and exponent; nothing after it.
std::optional<double> parseNumber(std::string_view word);

// A whole number that fits T, written in decimal.
template <class T>
std::optional<T> parseWhole(std::string_view word) {
  T value{};
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || word.empty()) return std::nullopt;
  return value;
}

// A number as a failure line shows it: whole numbers plainly, others with at most six decimals,
// which is finer than any tolerance a script compares with.
std::string formatNumber(double number);

}  // namespace script
