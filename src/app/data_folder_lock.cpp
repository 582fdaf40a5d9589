/*
 * Creates the data folder if needed and takes an exclusive lock on a file in it; the open
 * descriptor carries the lock until the destructor closes it.
 */
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace app {

namespace {
constexpr mode_t kLockFileMode = 0644;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  const std::filesystem::path file = dataDir / kFileName;
  descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (descriptor_ < 0) return;
  // LOCK_NB makes flock fail at once with EWOULDBLOCK instead of waiting for the holder.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::HeldByAnotherCopy : State::Unavailable;
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace app
