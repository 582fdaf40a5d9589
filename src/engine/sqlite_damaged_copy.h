#pragma once

#include <filesystem>
#include <optional>

// Where a damaged or foreign settings file goes: beside the fresh one, under a name no earlier
// copy has, with its log and the log's index.
namespace engine::sqlite {

struct SetAside {
  std::filesystem::path copy;  // settings.db.damaged-N
  bool withLog = false;        // a log that held anything went along
};

// Nothing when the file itself could not be moved.
std::optional<SetAside> setAside(const std::filesystem::path& file);

}  // namespace engine::sqlite
