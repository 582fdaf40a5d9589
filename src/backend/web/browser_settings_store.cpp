/*
 * Serves settings from the in-memory base class and mirrors them to one stored text item. The
 * constructor fills memory from that item. After that a change goes to memory first, its key joins
 * unsaved_, and save() writes out all the values. A write that gets through empties unsaved_; a
 * refused one leaves the keys there for the next change or saveAgain() to carry.
 */
#include "backend/web/browser_settings_store.h"

#include <utility>
#include <vector>

#include "engine/log.h"

namespace web {

BrowserSettingsStore::BrowserSettingsStore(std::unique_ptr<ItemStorage> storage, engine::Log& log)
    : storage_(std::move(storage)), log_(&log) {
  std::optional<std::string> item = storage_->read(kItemName);
  if (!item) return;
  if (std::optional<SettingsDocument> document = decodeSettings(*item)) {
    std::vector<engine::SettingWrite> stored;
    for (auto& [key, value] : *document) stored.push_back({key, std::move(value)});
    // The base class's version is named so that loading neither marks keys unsaved nor writes the
    // item straight back.
    MemorySettingsStore::writeAll(stored);
    return;
  }
  // The copy is made now because the next save() replaces the damaged item under kItemName.
  bool keptAside = storage_->write(kDamagedItemName, *item);
  log_->write(keptAside ? "farkle: the stored settings were damaged; kept as " +
                              std::string(kDamagedItemName) + ", starting from the defaults"
                        : "farkle: the stored settings were damaged; starting from the defaults");
}

void BrowserSettingsStore::setInt(std::string_view key, int value) {
  MemorySettingsStore::setInt(key, value);
  unsaved_.emplace(key);
  save();
}

void BrowserSettingsStore::setFloat(std::string_view key, float value) {
  MemorySettingsStore::setFloat(key, value);
  unsaved_.emplace(key);
  save();
}

void BrowserSettingsStore::setString(std::string_view key, std::string_view value) {
  MemorySettingsStore::setString(key, value);
  unsaved_.emplace(key);
  save();
}

void BrowserSettingsStore::deleteKey(std::string_view key) {
  // Deleting an absent key changes nothing, so it costs no write and marks nothing unsaved.
  if (!hasKey(key)) return;
  MemorySettingsStore::deleteKey(key);
  unsaved_.emplace(key);
  save();
}

void BrowserSettingsStore::writeAll(std::span<const engine::SettingWrite> writes) {
  MemorySettingsStore::writeAll(writes);
  for (const engine::SettingWrite& write : writes) unsaved_.insert(write.key);
  save();
}

bool BrowserSettingsStore::unsavedUnder(std::string_view keyPrefix) const {
  return engine::anyKeyUnder(unsaved_, keyPrefix);
}

void BrowserSettingsStore::saveAgain() {
  if (!unsaved_.empty()) save();
}

void BrowserSettingsStore::save() {
  // The item holds all the values, so one accepted write also covers keys refused earlier.
  if (storage_->write(kItemName, encodeSettings(values()))) {
    unsaved_.clear();
    return;
  }
  if (toldRefusal_) return;
  toldRefusal_ = true;
  log_->write(
      "farkle: the browser refused to store the settings (storage full?); "
      "changes last until the page is closed");
}

}  // namespace web
