/*
 * Keeps one set of tables per goal for the life of the program and settles who builds them. The
 * first ask creates them unbuilt and offers them to the current maker; if there is none or it
 * declines, `advance` and `finish` build them row by row. That choice stays with the tables, so a
 * later change of maker affects only goals not yet asked for.
 */
#include "game/rules/odds_tables.h"

#include <algorithm>
#include <map>

#include "game/rules/odds_position.h"

namespace odds_tables {

namespace {

struct Making {
  std::shared_ptr<rules::SinglePlayerOdds> tables;
  Maker* maker = nullptr;  // none: the askers make them
};

Maker* currentMaker = nullptr;

std::map<int, Making>& makings() {
  static std::map<int, Making> all;
  return all;
}

Making* makingOf(const rules::SinglePlayerOdds& tables) {
  for (auto& [goal, making] : makings()) {
    if (making.tables.get() == &tables) return &making;
  }
  return nullptr;
}

}  // namespace

void useMaker(Maker* maker) { currentMaker = maker; }

std::shared_ptr<const rules::SinglePlayerOdds> of(int goal) {
  const int served = std::clamp(goal, rules::kPointStep, rules::kLargestGoal);
  Making& making = makings()[served];
  if (!making.tables) {
    making.tables =
        std::make_shared<rules::SinglePlayerOdds>(served, rules::SinglePlayerOdds::Building::Later);
    if (currentMaker != nullptr && currentMaker->begin(making.tables)) making.maker = currentMaker;
  }
  return making.tables;
}

bool advance(const rules::SinglePlayerOdds& tables) {
  Making* making = makingOf(tables);
  // Tables a maker has taken are only polled here, so their rows are not built from two sides.
  if (tables.ready() || making == nullptr || making->maker != nullptr) return tables.ready();
  return making->tables->buildMore();
}

void finish(const rules::SinglePlayerOdds& tables) {
  // A maker is gone only once what it began is ready.
  Making* making = makingOf(tables);
  // Ready tables return before the maker is touched, since it may be gone by then.
  if (tables.ready() || making == nullptr) return;
  if (making->maker != nullptr) {
    making->maker->wait(tables);
    return;
  }
  while (!making->tables->buildMore()) {
  }
}

}  // namespace odds_tables
