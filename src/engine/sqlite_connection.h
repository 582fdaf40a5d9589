#pragma once

#include <sqlite3.h>

#include <memory>
#include <string_view>

// The few SQLite handles and calls the settings file is made of, each closed by its owner.
namespace engine {

struct SqliteConnection {
  struct Close {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  // Declared first so that it is closed after the statements are finalized.
  std::unique_ptr<sqlite3, Close> db;
  Statement upsert;
  Statement erase;
};

namespace sqlite {

using Statement = SqliteConnection::Statement;

// Extended result codes keep the primary code in their low byte.
inline int primaryCode(int result) {
  constexpr int kPrimaryCodeMask = 0xff;
  return result & kPrimaryCodeMask;
}

int prepare(sqlite3* db, const char* sql, Statement& statement);
int execute(sqlite3* db, const char* sql);
// A null pointer would bind SQL NULL, so an empty view still binds an empty text.
int bindText(sqlite3_stmt* statement, int index, std::string_view text);
std::string_view columnText(sqlite3_stmt* row, int column);
// sqlite3_step for a statement that answers no rows: SQLITE_OK when it ran to the end.
int finish(sqlite3_stmt* statement);
// The first column of the first row a query answers, such as a pragma or a count.
int queryInt(sqlite3* db, const char* sql, sqlite3_int64& answer);
// SQLite's own message when it is about this result, else the result's general text.
std::string_view describe(sqlite3* db, int result);

// Unbinds when the use is over, so no statement keeps pointing at the caller's text.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace sqlite
}  // namespace engine
