#include "backend/web/browser_settings_store.h"

#include <utility>

#include "engine/log.h"

namespace web {

BrowserSettingsStore::BrowserSettingsStore(std::unique_ptr<ItemStorage> storage, engine::Log& log)
    : storage_(std::move(storage)), log_(&log) {
  std::optional<std::string> item = storage_->read(kItemName);
  if (!item) return;
  if (std::optional<SettingsDocument> document = decodeSettings(*item)) {
    values_ = std::move(*document);
    return;
  }
  bool keptAside = storage_->write(kDamagedItemName, *item);
  log_->write(keptAside ? "farkle: the stored settings were damaged; kept as " +
                              std::string(kDamagedItemName) + ", starting from the defaults"
                        : "farkle: the stored settings were damaged; starting from the defaults");
}

template <typename T>
const T* BrowserSettingsStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool BrowserSettingsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int BrowserSettingsStore::getInt(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value == nullptr ? fallback : *value;
}

float BrowserSettingsStore::getFloat(std::string_view key, float fallback) const {
  const float* value = find<float>(key);
  return value == nullptr ? fallback : *value;
}

std::string BrowserSettingsStore::getString(std::string_view key, std::string_view fallback) const {
  const std::string* value = find<std::string>(key);
  return value == nullptr ? std::string(fallback) : *value;
}

void BrowserSettingsStore::setInt(std::string_view key, int value) { set(key, value); }

void BrowserSettingsStore::setFloat(std::string_view key, float value) { set(key, value); }

void BrowserSettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void BrowserSettingsStore::deleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  save();
}

void BrowserSettingsStore::writeAll(std::span<const engine::SettingWrite> writes) {
  for (const engine::SettingWrite& write : writes) keep(write.key, write.value);
  save();
}

void BrowserSettingsStore::set(std::string_view key, SettingValue value) {
  keep(std::string(key), std::move(value));
  save();
}

void BrowserSettingsStore::keep(std::string key, SettingValue value) {
  if (engine::isNotANumber(value)) {
    values_.erase(key);
  } else {
    values_.insert_or_assign(std::move(key), std::move(value));
  }
}

void BrowserSettingsStore::save() {
  if (storage_->write(kItemName, encodeSettings(values_)) || toldRefusal_) return;
  toldRefusal_ = true;
  log_->write(
      "farkle: the browser refused to store the settings (storage full?); "
      "changes last until the page is closed");
}

}  // namespace web
