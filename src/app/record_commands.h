#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/record_store.h"

namespace records {

// Which record a replay plays: the newest, one of the data folder's by its id, or a file.
struct ReplaySource {
  std::optional<long long> id;  // none: the newest
  std::string file;             // set: the record is this exported file
};

// The record the source names, read from the data folder's records or the file; none after
// saying why on `err`.
std::optional<engine::Record> loadRecord(const std::filesystem::path& dataDir,
                                         const ReplaySource& source, std::ostream& err);

// `farkle replay --headless`: plays the record back on a fresh game, printing each turn's
// throws, keeps and score and then the result. Answers 0 only when the replay ends exactly as
// the match did.
int replayHeadless(const std::filesystem::path& dataDir, const ReplaySource& source,
                   std::ostream& out, std::ostream& err);

// `farkle record export ID FILE`.
int exportRecord(const std::filesystem::path& dataDir, long long id,
                 const std::filesystem::path& file, std::ostream& out, std::ostream& err);

// `farkle stats [--json]`.
int printStatistics(const std::filesystem::path& dataDir, bool json, std::ostream& out,
                    std::ostream& err);

}  // namespace records
