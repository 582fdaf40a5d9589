#pragma once

#include <sqlite3.h>

// Whose database a settings file is. The game marks its own with an application id and a
// user version, so that another program's database in the data folder is never taken for one.
namespace engine::sqlite {

enum class Identity {
  Ours,
  New,           // an empty file, to be made ours
  OursUnmarked,  // the game's own from before the mark: its one settings table
  OursOlder,     // marked by an earlier version of the game: it lacks the newer tables
  Newer,         // marked by a newer version of the game, whose rows this one may misread
  Foreign,
};

// SQLite's result code; `identity` is set on success.
int identify(sqlite3* db, Identity& identity);

// Marks a new, unmarked or older file as ours, creating the tables it lacks, in one
// transaction, so that a file never has its tables without the mark of their version.
int makeOurs(sqlite3* db, Identity identity);

}  // namespace engine::sqlite
