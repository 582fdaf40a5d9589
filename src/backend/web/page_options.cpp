/*
 * Turns the page address's parameters into options, reading them in order. Each is split at its
 * first equals sign and its value parsed strictly; a value that does not parse adds a complaint
 * and the loop goes on. Names other than the two known ones are passed over silently.
 */
#include "backend/web/page_options.h"

#include <fmt/format.h>

#include <charconv>
#include <string_view>

namespace web {

namespace {

constexpr int kDieFaces = 6;
constexpr std::string_view kSeed = "seed";
constexpr std::string_view kDice = "dice";

template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" is
  // refused rather than read as 12. A number too large for the type sets the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Faces apart by spaces (a "+" in the address is one) or commas.
std::optional<std::vector<int>> faces(std::string_view text) {
  std::vector<int> found;
  while (!text.empty()) {
    std::size_t end = text.find_first_of(" ,");
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Separators side by side give an empty word, which is skipped: "3, 5" splits into "3", "" and
    // "5".
    if (word.empty()) continue;
    std::optional<int> face = wholeNumber<int>(word);
    // One bad word refuses the whole list, so no die gets a face meant for another.
    if (!face || *face < 0 || *face >= kDieFaces) return std::nullopt;
    found.push_back(*face);
  }
  return found;
}

}  // namespace

PageOptions parsePageOptions(const std::vector<std::string>& parameters) {
  PageOptions options;
  for (std::string_view parameter : parameters) {
    std::size_t equals = parameter.find('=');
    std::string_view name = parameter.substr(0, equals);
    std::string_view value =
        equals == std::string_view::npos ? std::string_view() : parameter.substr(equals + 1);
    if (name == kSeed) {
      options.seed = wholeNumber<std::uint64_t>(value);
      if (!options.seed) {
        options.complaints.push_back(fmt::format("seed must be a whole number, not \"{}\"", value));
      }
    } else if (name == kDice) {
      std::optional<std::vector<int>> thrown = faces(value);
      if (thrown) {
        options.dice = std::move(*thrown);
      } else {
        options.complaints.push_back(
            fmt::format("dice are faces 0..{} apart by spaces, not \"{}\"", kDieFaces - 1, value));
      }
    }
  }
  return options;
}

}  // namespace web
