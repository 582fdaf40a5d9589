#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/record_store.h"

namespace records {

// A record as a file a player can send (a bug report, a great game), in the text format of
// docs/records.md: one item a line, fields separated by tabs.
void writeRecordFile(const engine::Record& record, std::ostream& out);

// The record a file holds, or the line that says where and why it is not one.
struct RecordFileRead {
  std::optional<engine::Record> record;
  std::string error;
};
RecordFileRead readRecordFile(std::istream& in);

}  // namespace records
