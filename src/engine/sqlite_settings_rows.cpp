/*
 * Turns rows of the settings table into setting values, and setting values into what a statement
 * binds. A scan hands each new row to keep, which records the key and lets the row's type column
 * choose the reader. A reader gives a value, a whole number clamped to the range of int, or the
 * reason for dropping the row. A bad value therefore becomes a note in FoundRows and the scan goes
 * on; the result code tells only of SQLite's own failures.
 */
#include "engine/sqlite_settings_rows.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/sqlite_connection.h"

namespace engine::sqlite {

namespace {

constexpr const char* kSelectSql = "SELECT key, type, value FROM settings ORDER BY key";
constexpr const char* kSelectDescendingSql =
    "SELECT key, type, value FROM settings ORDER BY key DESC";
constexpr int kKeyColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kValueColumn = 2;

// What one row reads as: a value, or nothing with the reason it was dropped. A clamped whole
// number carries what the file held.
struct RowValue {
  std::optional<SettingValue> value;
  std::string dropReason;
  std::string clampedFrom;
};

RowValue dropped(std::string reason) { return {std::nullopt, std::move(reason), {}}; }

std::string describeStored(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, kValueColumn)) {
    case SQLITE_NULL:
      return "a null";
    case SQLITE_BLOB:
      return "a blob";
    case SQLITE_TEXT:
      // The debug format quotes and escapes the text, so a line break in it cannot split the note.
      return fmt::format("the text {:?}", columnText(row, kValueColumn));
    default:
      return fmt::format("the number {}", columnText(row, kValueColumn));
  }
}

// 3000000000 reads as 2147483647 and carries its old text along. A number that fits leaves
// clampedFrom empty, which keep takes as unchanged.
RowValue clampedInt(std::int64_t held, std::string heldText) {
  if (held >= INT_MIN && held <= INT_MAX) return {static_cast<int>(held), {}, {}};
  return {held < INT_MIN ? INT_MIN : INT_MAX, {}, std::move(heldText)};
}

// Only the digits of a whole number, with an optional minus sign and nothing around them.
RowValue intFromText(std::string_view text) {
  std::int64_t held = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, held);
  // This comes before the range check because from_chars passes over all the digits even when they
  // overflow: a number of 30 digits gets through and is clamped by its sign, while "12abc" stops
  // at the a and is dropped. Empty text would also stop at its end, so it is tested by itself.
  if (text.empty() || stop != end) return dropped(fmt::format("the text {:?}", text));
  if (error == std::errc::result_out_of_range) {
    return {text.front() == '-' ? INT_MIN : INT_MAX, {}, std::string(text)};
  }
  return clampedInt(held, std::string(text));
}

RowValue intFromReal(double held, std::string_view heldText) {
  // 3.0 reads as 3, 2.5 is dropped and 3e10 is clamped. An infinity equals its own truncation, so
  // it needs the separate test.
  if (!std::isfinite(held) || std::trunc(held) != held) {
    return dropped(fmt::format("the number {}, not a whole one", heldText));
  }
  if (held < static_cast<double>(INT_MIN)) return {INT_MIN, {}, std::string(heldText)};
  if (held > static_cast<double>(INT_MAX)) return {INT_MAX, {}, std::string(heldText)};
  return {static_cast<int>(held), {}, {}};
}

// The storage class is asked first: asking for the text would convert a blob in place.
RowValue readInt(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, kValueColumn)) {
    case SQLITE_INTEGER:
      return clampedInt(sqlite3_column_int64(row, kValueColumn),
                        std::string(columnText(row, kValueColumn)));
    case SQLITE_FLOAT:
      return intFromReal(sqlite3_column_double(row, kValueColumn), columnText(row, kValueColumn));
    case SQLITE_TEXT:
      return intFromText(columnText(row, kValueColumn));
    default:
      return dropped(describeStored(row));
  }
}

// SQLite keeps a NaN as a null: a float that is not a number reads as absent, never as NaN.
RowValue readFloat(sqlite3_stmt* row) {
  const int storage = sqlite3_column_type(row, kValueColumn);
  // A whole number is accepted as well, so a stored 1 reads as 1.0; text is dropped even when it
  // spells a number.
  if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return dropped(describeStored(row));
  return {static_cast<float>(sqlite3_column_double(row, kValueColumn)), {}, {}};
}

// Numbers are taken as their text, so a stored 42 reads as "42"; only a null or a blob is dropped.
RowValue readString(sqlite3_stmt* row) {
  const int storage = sqlite3_column_type(row, kValueColumn);
  if (storage == SQLITE_NULL || storage == SQLITE_BLOB) return dropped(describeStored(row));
  return {std::string(columnText(row, kValueColumn)), {}, {}};
}

RowValue readValue(sqlite3_stmt* row) {
  const int type = sqlite3_column_int(row, kTypeColumn);
  switch (static_cast<StoredType>(type)) {
    case StoredType::Int:
      return readInt(row);
    case StoredType::Float:
      return readFloat(row);
    case StoredType::String:
      return readString(row);
  }
  return dropped(fmt::format("a value of the unknown type {}", type));
}

void keep(sqlite3_stmt* row, FoundRows& found) {
  const std::string key(columnText(row, kKeyColumn));
  // The key is noted before its value is judged, so a dropped row also counts as met when a
  // descending scan looks for its end.
  found.keys.insert(key);
  RowValue read = readValue(row);
  if (!read.value) {
    found.droppedKeys.push_back(key);
    found.notes.push_back(fmt::format(
        "settings: dropped {:?} from the settings file: it held {}; it reads as not stored", key,
        read.dropReason));
    return;
  }
  if (!read.clampedFrom.empty()) {
    found.clampedKeys.push_back(key);
    // Only the whole-number readers fill clampedFrom, so the value is sure to hold an int here.
    found.notes.push_back(fmt::format(
        "settings: {:?} in the settings file held {}, beyond the whole numbers the game keeps; "
        "it reads as {}",
        key, read.clampedFrom, std::get<int>(*read.value)));
  }
  found.values.insert_or_assign(key, std::move(*read.value));
}

}  // namespace

StoredType typeOf(const SettingValue& value) {
  if (std::holds_alternative<int>(value)) return StoredType::Int;
  if (std::holds_alternative<float>(value)) return StoredType::Float;
  return StoredType::String;
}

// A float widens to a double without loss, so readFloat gets the same number back. A string is
// bound without a copy and must outlive the step.
int bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *number);
  }
  if (const float* fraction = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, static_cast<double>(*fraction));
  }
  return bindText(statement, index, std::get<std::string>(value));
}

int scanRows(sqlite3* db, ScanOrder order, FoundRows& found) {
  Statement select;
  int result = prepare(db, order == ScanOrder::ByKey ? kSelectSql : kSelectDescendingSql, select);
  if (result != SQLITE_OK) return result;
  while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
    const bool met = found.keys.count(columnText(select.get(), kKeyColumn)) > 0;
    // Two scans can share one FoundRows. If one by key got a and b before it failed, a descending
    // one adds e, d and c, then stops at b, where the two meet.
    if (order == ScanOrder::ByKeyDescending && met) return SQLITE_OK;
    keep(select.get(), found);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace engine::sqlite
