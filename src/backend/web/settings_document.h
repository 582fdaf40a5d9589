#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/memory_settings_store.h"

namespace web {

// The stored settings as the browser keeps them: one text item holding every key, so that one
// write of the item replaces the whole store at once and a half-written store cannot exist.
using engine::SettingValue;
using SettingsDocument = engine::MemorySettingsStore::Values;

// One JSON object, each key giving its type and its value as text, so that each value comes
// back with the type it was written with and floats come back bit for bit:
// {"Chips":["int","500"],"Volume":["float","0.75"],"Name":["string","Ann"]}
std::string encodeSettings(const SettingsDocument& document);
// None when the text is not such a document (damaged, or written by something else).
std::optional<SettingsDocument> decodeSettings(std::string_view text);

}  // namespace web
