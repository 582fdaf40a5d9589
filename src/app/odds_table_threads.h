#pragma once

#include <thread>
#include <utility>
#include <vector>

#include "game/rules/odds_tables.h"

namespace app {

// The desktop window's maker of the odds' tables: each goal's on a thread of its own, so that the
// menus and the match never give a frame to them. Installed for as long as it lives; it waits for
// its threads before it goes.
class OddsTableThreads : public odds_tables::Maker {
 public:
  OddsTableThreads();
  ~OddsTableThreads() override;
  OddsTableThreads(const OddsTableThreads&) = delete;
  OddsTableThreads& operator=(const OddsTableThreads&) = delete;

  bool begin(std::shared_ptr<rules::SinglePlayerOdds> tables) override;
  void wait(const rules::SinglePlayerOdds& tables) override;

 private:
  std::vector<std::pair<const rules::SinglePlayerOdds*, std::thread>> makers_;
};

}  // namespace app
