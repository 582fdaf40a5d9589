/*
 * Carries out the commands that replay, export and count recorded matches, each answering an exit
 * status. Replay and export both get their record from loadRecord, which reads a file or the data
 * folder and has already told the reason on the error stream when it returns none. The replay runs
 * on a runtime of its own with an in-memory settings store, then compares the outcome it reached
 * with the recorded one. Statistics read the record list straight from the store.
 */
#include "app/record_commands.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <ostream>

#include "app/records/match_replay.h"
#include "app/records/record_file.h"
#include "app/records/replay_printout.h"
#include "app/records/rules_fingerprint.h"
#include "app/script/game_setup.h"
#include "engine/log.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/sqlite_record_store.h"
#include "menus/match_outcome_keys.h"
#include "menus/match_statistics.h"

namespace records {

namespace {

// The replay ran, but the match was left open or came to another outcome.
constexpr int kDiffers = 1;
// The record, file or data folder could not be used, or the replay broke off.
constexpr int kCannotRun = 2;

struct Opened {
  std::unique_ptr<engine::RecordStore> store;
  std::string error;
};

// Only the records are read: a game playing on the same folder is not disturbed.
Opened openRecords(const std::filesystem::path& dataDir) {
  // A log of its own catches what the store says while opening, so that its first line can become
  // the error.
  engine::Log log;
  Opened opened;
  opened.store = engine::SqliteRecordStore::open(dataDir, log);
  if (!opened.store) {
    // A failed open that logged nothing is taken to mean that the folder holds no records.
    opened.error = log.lines().empty()
                       ? fmt::format("there are no match records in {}", dataDir.string())
                       : log.lines().front();
  }
  return opened;
}

std::string describedOutcome(const std::vector<engine::SettingWrite>& outcome) {
  std::string text;
  for (const engine::SettingWrite& write : outcome) {
    // The text is empty only before the first write, so the space falls between pairs: a of 1 and
    // b of 2 give "a=1 b=2".
    text +=
        fmt::format("{}{}={}", text.empty() ? "" : " ", write.key,
                    std::visit([](const auto& v) { return fmt::format("{}", v); }, write.value));
  }
  return text;
}

// The same values, in any order.
bool sameOutcome(std::vector<engine::SettingWrite> a, std::vector<engine::SettingWrite> b) {
  const auto byKey = [](const engine::SettingWrite& x, const engine::SettingWrite& y) {
    return x.key < y.key;
  };
  // Both lists are copies, so sorting leaves the callers' order alone. Lists b=2, a=1 and a=1, b=2
  // both end as "a=1 b=2".
  std::sort(a.begin(), a.end(), byKey);
  std::sort(b.begin(), b.end(), byKey);
  return describedOutcome(a) == describedOutcome(b);
}

}  // namespace

std::optional<engine::Record> loadRecord(const std::filesystem::path& dataDir,
                                         const ReplaySource& source, std::ostream& err) {
  // A file name wins over an id, and the data folder is then not opened at all.
  if (!source.file.empty()) {
    std::ifstream in(source.file);
    if (!in) {
      err << "farkle: cannot read " << source.file << '\n';
      return std::nullopt;
    }
    RecordFileRead read = readRecordFile(in);
    if (!read.record) err << "farkle: " << source.file << ": " << read.error << '\n';
    // A member of a local is not moved by a plain return, hence the move. An unreadable file
    // passes its empty optional on.
    return std::move(read.record);
  }
  Opened opened = openRecords(dataDir);
  if (!opened.store) {
    err << "farkle: " << opened.error << '\n';
    return std::nullopt;
  }
  std::optional<engine::RecordId> id = source.id;
  if (!id) {
    // Only the id is taken from this list; the record to replay is loaded by that id below.
    std::vector<engine::Record> newest = opened.store->newest(1);
    if (newest.empty()) {
      err << "farkle: no match has been recorded in " << dataDir.string() << " yet\n";
      return std::nullopt;
    }
    id = newest.front().id;
  }
  std::optional<engine::Record> record = opened.store->load(*id);
  if (!record) err << "farkle: there is no readable record " << *id << '\n';
  return record;
}

int replayHeadless(const std::filesystem::path& dataDir, const ReplaySource& source,
                   std::ostream& out, std::ostream& err) {
  std::optional<engine::Record> record = loadRecord(dataDir, source, err);
  if (!record) return kCannotRun;
  engine::Runtime runtime;
  // The game must be prepared before the replay starts, because start loads the match scene at
  // once.
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  MatchReplay replay(runtime, *record);
  ReplayPrintout printout(out);
  // Both hooks are set before start, so that the printout misses no frame or input.
  replay.onFrame([&] { printout.afterFrame(runtime); });
  replay.onInput([&](const engine::RecordedInput& input) { printout.afterInput(runtime, input); });
  std::optional<std::string> why = replay.start(currentRulesFingerprint());
  // The inputs are played only if the start succeeded, and the first reason found is the one
  // printed.
  if (!why) why = replay.playAllInputs();
  if (why) {
    err << "farkle: record " << record->id << " cannot be replayed: " << *why << '\n';
    return kCannotRun;
  }
  // An open record was never closed with an outcome, so there is nothing to compare and the match
  // is not played on.
  if (record->status == engine::RecordStatus::Open) {
    printout.finish();
    out << "the record stops at its last input: the match was left unfinished\n";
    return kDiffers;
  }
  // Whether this reached an end is not asked here: the comparison of outcomes below decides the
  // status.
  replay.playOut();
  printout.finish();
  const std::vector<engine::SettingWrite>& replayed = replay.watch().outcome();
  out << "result: " << describedOutcome(replayed) << '\n';
  if (!sameOutcome(replayed, record->outcome)) {
    out << "the match ended otherwise: " << describedOutcome(record->outcome) << '\n';
    return kDiffers;
  }
  out << "as the match ended\n";
  return 0;
}

int exportRecord(const std::filesystem::path& dataDir, long long id,
                 const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  // The empty file name makes loadRecord look the id up in the data folder.
  std::optional<engine::Record> record = loadRecord(dataDir, ReplaySource{id, {}}, err);
  if (!record) return kCannotRun;
  std::ofstream written(file, std::ios::trunc);
  if (written) writeRecordFile(*record, written);
  // Closing flushes what is still buffered, so a write that fails this late shows in the stream's
  // state before the test below. Left to the destructor, it would go unnoticed.
  written.close();
  if (!written) {
    err << "farkle: cannot write " << file.string() << '\n';
    return kCannotRun;
  }
  out << "record " << id << " written to " << file.string() << '\n';
  return 0;
}

int printStatistics(const std::filesystem::path& dataDir, bool json, std::ostream& out,
                    std::ostream& err) {
  Opened opened = openRecords(dataDir);
  std::vector<engine::Record> heads;
  // A folder that exists but has no store to open counts as no matches and still prints
  // statistics; only a missing folder is an error.
  if (opened.store) {
    heads = opened.store->newest(std::numeric_limits<std::size_t>::max());
  } else if (!std::filesystem::exists(dataDir)) {
    err << "farkle: " << opened.error << '\n';
    return kCannotRun;
  }
  const MatchStatistics statistics = statisticsOf(std::move(heads));
  out << (json ? statisticsJson(statistics) : statisticsText(statistics));
  return 0;
}

}  // namespace records
