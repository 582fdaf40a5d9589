// Saves one setting, says so on stdout, then waits to be killed: a test kills it with SIGKILL
// to prove the value was on disk the moment the write returned.
#include <unistd.h>

#include <charconv>
#include <iostream>
#include <string_view>
#include <system_error>

#include "engine/log.h"
#include "engine/sqlite_settings_store.h"

namespace {

constexpr int kUsageError = 2;

bool parseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

int main(int argc, char** argv) {
  int value = 0;
  if (argc != 4 || !parseInt(argv[3], value)) {
    std::cerr << "usage: settings_writer DATA_DIR KEY INT_VALUE\n";
    return kUsageError;
  }
  engine::Log log;
  log.echoTo(&std::cerr);
  const auto store = engine::SqliteSettingsStore::open(argv[1], log);
  store->setInt(argv[2], value);
  std::cout << "written" << std::endl;
  for (;;) pause();
}
