#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend/web/settings_document.h"
#include "engine/memory_settings_store.h"
#include "engine/run_only_settings_store.h"

namespace engine {
class Log;
}

namespace web {

// Named text items that outlive the page: the browser's local storage, or a map in tests.
class ItemStorage {
 public:
  virtual ~ItemStorage() = default;
  // None when there is no such item.
  virtual std::optional<std::string> read(std::string_view name) = 0;
  // False when the browser refused it (storage full or switched off since).
  virtual bool write(std::string_view name, std::string_view text) = 0;
};

// The settings in the browser: the whole store is one item, rewritten on every write. The
// browser writes an item whole or not at all, and keeps it once the call has returned, so every
// write is durable when the call returns and survives a tab killed right after. Values are read
// once at opening and then served from memory, which also keeps a value whose write failed for
// the rest of the run: the store is one in memory that saves itself after each write. The keys
// written since the browser last took the item are unsaved until a later write gets through.
class BrowserSettingsStore final : public engine::MemorySettingsStore {
 public:
  static constexpr std::string_view kItemName = "farkle-settings";
  // Where an item that could not be read is kept, for whoever wants to look into it.
  static constexpr std::string_view kDamagedItemName = "farkle-settings.damaged";

  // A damaged item gives one log line, is kept under kDamagedItemName and the game starts from
  // the default settings.
  BrowserSettingsStore(std::unique_ptr<ItemStorage> storage, engine::Log& log);

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  // One write of the item holds the whole batch, so it is all stored or none of it is.
  void writeAll(std::span<const engine::SettingWrite> writes) override;
  bool unsavedUnder(std::string_view keyPrefix) const override;
  void saveAgain() override;

 private:
  void save();

  std::unique_ptr<ItemStorage> storage_;
  engine::Log* log_;
  engine::KeySet unsaved_;
  // A refused write is told once; the later ones would only repeat it.
  bool toldRefusal_ = false;
};

// The store for this page: the browser's storage, or, where the browser has switched storage
// off, settings in memory for this visit (every value written counts as unsaved), with one log
// line and one notice on the page.
std::unique_ptr<engine::SettingsStore> openBrowserSettings(engine::Log& log);

}  // namespace web
