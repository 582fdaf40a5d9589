// Whatever bytes lie where the settings file belongs, opening the store must answer a usable
// store without crashing or hanging. Each input damages a real settings file: its first byte may
// cut the file short, and every further three bytes overwrite one byte of it (a two-byte offset,
// then the new byte), so that the fuzzer works on files SQLite almost accepts.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log.h"
#include "engine/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSettingsStore;

constexpr const char* kChips = "ChipsValueSignleMode_Key";
constexpr std::size_t kPatchSize = 3;
constexpr unsigned kWholeFile = 0xff;

fs::path freshFolder() {
  std::string pattern = (fs::temp_directory_path() / "farkle-store-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// A settings file as the game leaves it, with the wallet, a name and a volume.
std::string soundFile() {
  const fs::path dir = freshFolder();
  {
    engine::Log log;
    auto store = SqliteSettingsStore::open(dir, log);
    store->setInt(kChips, 777);
    store->setInt("PowerChipsValueSignlePlayerMode_Key", 12);
    store->setString("PlayerNameSingleMode", "ANN");
    store->setFloat("MusicSlider", 0.5f);
    for (int i = 0; i < 40; ++i) store->setInt("Filler" + std::to_string(i), i);
  }
  std::ifstream in(dir / SqliteSettingsStore::kFileName, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove_all(dir);
  return bytes;
}

std::string damaged(const std::string& sound, const std::uint8_t* data, std::size_t size) {
  std::string bytes = sound;
  if (size == 0) return bytes;
  if (data[0] != kWholeFile) bytes.resize(bytes.size() * data[0] / kWholeFile);
  for (std::size_t at = 1; at + kPatchSize <= size && !bytes.empty(); at += kPatchSize) {
    const std::size_t offset = (std::size_t{data[at]} << 8 | data[at + 1]) % bytes.size();
    bytes[offset] = static_cast<char>(data[at + 2]);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string sound = soundFile();
  static const fs::path dir = freshFolder();
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
  std::ofstream(dir / SqliteSettingsStore::kFileName, std::ios::binary)
      << damaged(sound, data, size);

  engine::Log log;
  auto store = SqliteSettingsStore::open(dir, log);
  store->getInt(kChips, 500);
  store->getString("PlayerNameSingleMode");
  store->getFloat("MusicSlider");
  store->setInt(kChips, 1);
  if (store->getInt(kChips) != 1) std::abort();
  return 0;
}
