#include "backend/web/settings_document.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

namespace web {

namespace {

using nlohmann::json;

constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";
// Each value is a pair: its type, then its value as text.
constexpr std::size_t kPairSize = 2;

json typedText(const SettingValue& value) {
  if (const int* i = std::get_if<int>(&value)) return {kIntType, std::to_string(*i)};
  if (const float* f = std::get_if<float>(&value)) return {kFloatType, fmt::format("{}", *f)};
  return {kStringType, std::get<std::string>(value)};
}

std::optional<SettingValue> valueOf(std::string_view type, const std::string& text) {
  if (type == kStringType) return SettingValue(text);
  if (type == kIntType) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return SettingValue(value);
  }
  if (type == kFloatType && !text.empty()) {
    // strtof, not from_chars: the browser's standard library has no floating from_chars.
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return SettingValue(value);
  }
  return std::nullopt;
}

// One key's pair, or none when it is not two strings naming a type and a value of it. Types are
// asked before values are taken: the web build has no exceptions, so a wrong take would abort.
std::optional<SettingValue> pairValue(const json& pair) {
  if (!pair.is_array() || pair.size() != kPairSize) return std::nullopt;
  if (!pair[0].is_string() || !pair[1].is_string()) return std::nullopt;
  return valueOf(pair[0].get_ref<const std::string&>(), pair[1].get_ref<const std::string&>());
}

}  // namespace

std::string encodeSettings(const SettingsDocument& document) {
  json out = json::object();
  for (const auto& [key, value] : document) out[key] = typedText(value);
  // Text that is no UTF-8 is kept as far as it reads; the rest becomes the replacement character.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<SettingsDocument> decodeSettings(std::string_view text) {
  const json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  SettingsDocument document;
  for (const auto& [key, pair] : parsed.items()) {
    std::optional<SettingValue> value = pairValue(pair);
    if (!value) return std::nullopt;
    // No store writes one; one written by hand reads as no value, as a NaN write leaves.
    if (!engine::isNotANumber(*value)) document.insert_or_assign(key, std::move(*value));
  }
  return document;
}

}  // namespace web
