/*
 * Prepares a data folder for match records, hands its record store to the runtime and returns the
 * recorder that works on that runtime.
 */
#include "app/simulation_records.h"

#include <system_error>

#include "app/records/wall_clock_date.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/sqlite_record_store.h"
#include "engine/sqlite_settings_store.h"

namespace app {

std::unique_ptr<records::MatchRecorder> recordSimulation(engine::Runtime& runtime,
                                                         const std::filesystem::path& folder,
                                                         std::ostream& err) {
  std::error_code error;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, error);
  // Collects what both stores report, so that its last line can explain a failure below.
  engine::Log log;
  // The settings store makes, mends and migrates the file; the record tables come with it.
  if (!error) engine::SqliteSettingsStore::open(folder, log);
  std::unique_ptr<engine::RecordStore> store =
      error ? nullptr : engine::SqliteRecordStore::open(folder, log);
  if (!store) {
    // The reason is the folder's error if there was one, else the last log line, else a fixed
    // text.
    err << "farkle: cannot record the matches in " << folder.string() << ": "
        << (error                 ? error.message()
            : log.lines().empty() ? std::string("its settings file keeps no records")
                                  : log.lines().back())
        << '\n';
    return nullptr;
  }
  // The runtime owns the store from here on, and has it before the recorder is built.
  runtime.useRecords(std::move(store));
  return std::make_unique<records::MatchRecorder>(runtime, records::localDateAndTime);
}

}  // namespace app
