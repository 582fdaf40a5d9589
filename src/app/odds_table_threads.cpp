#include "app/odds_table_threads.h"

#include <system_error>

#include "game/rules/throw_table.h"

namespace app {

// The throws the makers read are made here first, so that they outlast every thread.
OddsTableThreads::OddsTableThreads() {
  rules::ThrowTable::instance();
  odds_tables::useMaker(this);
}

OddsTableThreads::~OddsTableThreads() {
  odds_tables::useMaker(nullptr);
  for (auto& [tables, maker] : makers_) {
    if (maker.joinable()) maker.join();
  }
}

bool OddsTableThreads::begin(std::shared_ptr<rules::SinglePlayerOdds> tables) {
  try {
    const rules::SinglePlayerOdds* key = tables.get();
    makers_.emplace_back(key, std::thread([tables = std::move(tables)] {
                           while (!tables->buildMore()) {
                           }
                         }));
    return true;
  } catch (const std::system_error&) {
    return false;  // no thread to spare
  }
}

void OddsTableThreads::wait(const rules::SinglePlayerOdds& tables) {
  for (auto& [made, maker] : makers_) {
    if (made == &tables && maker.joinable()) maker.join();
  }
}

}  // namespace app
