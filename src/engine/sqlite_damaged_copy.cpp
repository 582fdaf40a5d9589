#include "engine/sqlite_damaged_copy.h"

#include <fmt/format.h>

#include <string_view>
#include <system_error>

namespace engine::sqlite {

namespace {

using std::filesystem::path;

// The first number that no earlier copy uses, so that none is ever replaced.
path freeDamagedName(const path& file) {
  for (int number = 1;; ++number) {
    path candidate = file;
    candidate += fmt::format(".damaged-{}", number);
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) return candidate;
  }
}

path withSuffix(path file, std::string_view suffix) {
  file += suffix;
  return file;
}

}  // namespace

// The log and its index go with the file: the log may hold the latest writes, and left behind
// it would be thrown away by the fresh file that takes the name.
std::optional<SetAside> setAside(const path& file) {
  SetAside aside{freeDamagedName(file)};
  std::error_code error;
  std::filesystem::rename(file, aside.copy, error);
  if (error) return std::nullopt;
  const path log = withSuffix(file, "-wal");
  aside.withLog = std::filesystem::file_size(log, error) > 0 && !error;
  for (std::string_view companion : {"-wal", "-shm"}) {
    const path from = withSuffix(file, companion);
    if (std::filesystem::exists(from, error)) {
      std::filesystem::rename(from, withSuffix(aside.copy, companion), error);
    }
  }
  return aside;
}

}  // namespace engine::sqlite
