/*
 * Small helpers through which the settings and record code prepares, binds, steps and reads SQLite
 * statements. Failures come back as SQLite result codes, so callers run a step only while the last
 * one gave SQLITE_OK. Text passes as views in both directions without a copy, which leaves its
 * lifetime to the caller.
 */
#include "engine/sqlite_connection.h"

#include <cstddef>
#include <limits>

namespace engine::sqlite {

int prepare(sqlite3* db, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement.reset(raw);
  return result;
}

int execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  constexpr auto kLongest = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (text.size() > kLongest) return SQLITE_TOOBIG;
  // SQLITE_STATIC makes SQLite keep the pointer, so the text must live until the statement is
  // unbound or finalized.
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view columnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The byte count is asked after the text, since fetching the text may convert the value. The
  // view ends with the next step, reset or finalize.
  return {text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

int finish(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int queryInt(sqlite3* db, const char* sql, sqlite3_int64& answer) {
  Statement query;
  int result = prepare(db, sql, query);
  if (result == SQLITE_OK) result = sqlite3_step(query.get());
  // SQLITE_DONE here means no row came, so it becomes an error: on SQLITE_OK the answer has been
  // set.
  if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_ERROR : result;
  answer = sqlite3_column_int64(query.get(), 0);
  return SQLITE_OK;
}

std::string_view describe(sqlite3* db, int result) {
  return db != nullptr && sqlite3_errcode(db) == result ? sqlite3_errmsg(db)
                                                        : sqlite3_errstr(result);
}

}  // namespace engine::sqlite
