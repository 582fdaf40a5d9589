#pragma once

#include <sqlite3.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/settings_store.h"

// The rows of the settings file: how a value is written into one, and how what a row holds is
// read back, exactly where it can be, even when another program or a damaged file put
// something else there.
namespace engine::sqlite {

// Written to the type column; the numbers are part of the file format.
enum class StoredType : int { Int = 1, Float = 2, String = 3 };

StoredType typeOf(const SettingValue& value);
int bindValue(sqlite3_stmt* statement, int index, const SettingValue& value);

// What a scan of the settings table found. Each value that had to be dropped or clamped costs
// one log line in `notes`.
struct FoundRows {
  std::map<std::string, SettingValue, std::less<>> values;
  std::set<std::string, std::less<>> keys;  // of every row met, dropped ones included
  std::vector<std::string> notes;
  std::vector<std::string> droppedKeys;
  std::vector<std::string> clampedKeys;
};

enum class ScanOrder { ByKey, ByKeyDescending };

// Reads rows in the given order until the table ends or a row cannot be read; answers
// SQLITE_OK when it reached the end. A descending scan stops at the first key already found,
// so that a forward and a backward scan of a damaged table together reach every row that lies
// before or after its broken pages.
int scanRows(sqlite3* db, ScanOrder order, FoundRows& found);

}  // namespace engine::sqlite
