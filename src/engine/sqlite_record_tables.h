#pragma once

// The record tables of the settings file (docs/records.md). They came with the file's second
// version; a file of the first gets them when it is opened, and keeps every setting.
namespace engine::sqlite {

inline constexpr const char* kCreateRecordTablesSql =
    "CREATE TABLE IF NOT EXISTS records(id INTEGER PRIMARY KEY, rules TEXT NOT NULL, "
    "started TEXT NOT NULL, status INTEGER NOT NULL); "
    "CREATE TABLE IF NOT EXISTS record_values(record INTEGER NOT NULL, part INTEGER NOT NULL, "
    "key TEXT NOT NULL, type INTEGER NOT NULL, value, PRIMARY KEY(record, part, key)) "
    "WITHOUT ROWID; "
    "CREATE TABLE IF NOT EXISTS record_inputs(record INTEGER NOT NULL, step INTEGER NOT NULL, "
    "frame INTEGER NOT NULL, kind INTEGER NOT NULL, target TEXT NOT NULL, value TEXT NOT NULL, "
    "pace BLOB NOT NULL, PRIMARY KEY(record, step)) WITHOUT ROWID";

}  // namespace engine::sqlite
