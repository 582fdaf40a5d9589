#pragma once

#include <filesystem>

namespace app {

// One copy of the game per data folder: each copy reads the stored wallet once at start, so a
// second copy on the same folder would overwrite the first one's wins with its own stale
// balances. The lock is a file in the folder held with flock, which the system lets go of when
// the process ends in any way, a kill included.
class DataFolderLock {
 public:
  enum class State {
    Held,
    HeldByAnotherCopy,
    // The folder takes no lock file (read-only, or not a folder): the store says what it can do.
    Unavailable,
  };

  explicit DataFolderLock(const std::filesystem::path& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }

  static constexpr const char* kFileName = "farkle.lock";

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace app
