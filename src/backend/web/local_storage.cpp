// The settings store over the browser's local storage, and the choice made when it is off.
#include <cstdlib>
#include <memory>
#include <string>

#include "backend/web/browser_calls.h"
#include "backend/web/browser_settings_store.h"
#include "engine/log.h"
#include "engine/run_only_settings_store.h"

namespace web {

namespace {

constexpr const char* kStorageOff =
    "This browser keeps no data for this page: your chips and settings last until you close it.";

class LocalStorage final : public ItemStorage {
 public:
  std::optional<std::string> read(std::string_view name) override {
    // The text arrives as a heap copy that belongs to this function; the unique_ptr gives it back
    // with free() once the string has been made from it.
    std::unique_ptr<char, decltype(&std::free)> text(farkle_storage_read(std::string(name).c_str()),
                                                     &std::free);
    // Null means there is no such item, which is kept apart from an item holding empty text.
    if (!text) return std::nullopt;
    return std::string(text.get());
  }

  bool write(std::string_view name, std::string_view text) override {
    return farkle_storage_write(std::string(name).c_str(), std::string(text).c_str());
  }
};

}  // namespace

std::unique_ptr<engine::SettingsStore> openBrowserSettings(engine::Log& log) {
  // Asked once, at opening: the store chosen here serves the whole visit, and writes refused later
  // are handled inside BrowserSettingsStore.
  if (farkle_storage_usable()) {
    return std::make_unique<BrowserSettingsStore>(std::make_unique<LocalStorage>(), log);
  }
  log.write("farkle: the browser's storage is switched off; settings last for this visit only");
  farkle_page_notice(kStorageOff);
  return std::make_unique<engine::RunOnlySettingsStore>();
}

}  // namespace web
