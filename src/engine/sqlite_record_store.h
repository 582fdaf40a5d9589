#pragma once

#include <filesystem>
#include <memory>

#include "engine/record_store.h"

namespace engine {

class Log;
struct SqliteConnection;

// The records in the settings file, beside the settings, through a connection of their own.
// The settings store opens the file first: it judges, mends and migrates it, so that the tables
// are there when this store comes.
class SqliteRecordStore final : public RecordStore {
 public:
  // Null when the file is not a sound, writable file of this game with its record tables; the
  // caller keeps records in memory then, as it keeps the settings.
  static std::unique_ptr<RecordStore> open(const std::filesystem::path& dataDir, Log& log);

  ~SqliteRecordStore() override;

  RecordId begin(const Record& head) override;
  void append(RecordId id, const RecordedInput& input) override;
  void close(RecordId id, RecordStatus status, std::span<const SettingWrite> outcome) override;

  std::optional<Record> load(RecordId id) const override;
  std::vector<Record> newest(std::size_t most) const override;
  std::optional<RecordId> lastOpen() const override;

 private:
  SqliteRecordStore(std::unique_ptr<SqliteConnection> connection, Log& log);

  // SQLite's result codes.
  int writeValues(RecordId id, int part, std::span<const SettingWrite> values);
  void noteFailure(std::string_view what, int result);

  std::unique_ptr<SqliteConnection> connection_;
  Log& log_;
  bool failing_ = false;
  // A record whose input could not be written takes no more, so that it stays a whole beginning.
  RecordId cutShort_ = 0;
};

}  // namespace engine
