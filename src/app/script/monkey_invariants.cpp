#include "app/script/monkey_invariants.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>

#include "engine/members.h"
#include "game/match/board_row.h"
#include "game/match/game_manager.h"
#include "game/rules/saturating.h"

namespace script {

namespace {

// The invariants read the match through its declared fields, as scripts do, so that they see
// exactly what a scenario could check.
class MatchView {
 public:
  explicit MatchView(GameManager& match) { match.describe(members_); }

  double number(std::string_view name) const { return field(name).read().number; }

  std::int64_t sum(std::string_view name) const {
    std::int64_t total = 0;
    for (const engine::Value& item : field(name).read().items) {
      total += static_cast<std::int64_t>(item.number);
    }
    return total;
  }

  std::vector<engine::SceneObject*> objects(std::string_view name) const {
    const engine::Field& list = field(name);
    std::vector<engine::SceneObject*> found;
    for (std::size_t i = 0; i < list.size(); ++i) found.push_back(list.element(i));
    return found;
  }

  engine::SceneObject* object(std::string_view name) const { return field(name).object(); }

 private:
  const engine::Field& field(std::string_view name) const { return *members_.findField(name); }

  engine::Members members_;
};

std::optional<std::string> grandTotalsAddUp(const MatchView& match) {
  for (const char* player : {"1", "2"}) {
    const auto entries =
        rules::saturated(match.sum(fmt::format("P{}_AllRoundTotalPointScore", player)));
    const auto total =
        static_cast<int>(match.number(fmt::format("GrandTotalScorePlayer{}", player)));
    if (total != entries) {
      return fmt::format("player {}'s grand total is {}, but the round entries add up to {}",
                         player, total, entries);
    }
  }
  return std::nullopt;
}

std::optional<std::string> freeListHoldsEachDieOnce(const MatchView& match) {
  std::set<engine::SceneObject*> seen;
  for (engine::SceneObject* die : match.objects("NumberOfDiceRollObj_FromBaskitlist")) {
    if (!seen.insert(die).second) {
      return fmt::format("the free list holds {} twice", die != nullptr ? die->name() : "none");
    }
  }
  return std::nullopt;
}

// Between a further throw's request and the throw itself the match already counts the row to
// come (rollDiceFlipLevel one on, LevelDiceIndexCounter 0) while the row of the last throw, its
// dice still showing, is the current one until the dice land: then the row to come is the one
// that must show exactly its first LevelDiceIndexCounter slots, none.
const engine::SceneObject* rowBeingFilled(const MatchView& match) {
  const engine::SceneObject* current = match.object("currentlevelObj_ARD_WRT_RD_Count");
  const std::vector<engine::SceneObject*> rows = match.objects("BoardLevelObjArr");
  const auto level = static_cast<std::size_t>(match.number("rollDiceFlipLevel"));
  if (current != nullptr && level > 0 && level < rows.size() && rows[level - 1] == current) {
    return rows[level];
  }
  return current;
}

std::optional<std::string> currentRowShowsItsFirstSlots(const MatchView& match) {
  const engine::SceneObject* row = rowBeingFilled(match);
  if (row == nullptr) return std::nullopt;
  const auto counter = static_cast<std::size_t>(match.number("LevelDiceIndexCounter"));
  const std::vector<engine::SceneObject*> slots = board_row::slots(*row);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->activeSelf() != (i < counter)) {
      return fmt::format("slot {} of the current row is {} with LevelDiceIndexCounter {}", i,
                         slots[i]->activeSelf() ? "shown" : "hidden", counter);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> brokenMatchInvariant() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  // A match loaded in the last frame clears the score sheet the last match left only before
  // its first frame.
  if (match == nullptr || !match->started()) return std::nullopt;
  const MatchView view(*match);
  if (auto broken = grandTotalsAddUp(view)) return broken;
  if (auto broken = freeListHoldsEachDieOnce(view)) return broken;
  return currentRowShowsItsFirstSlots(view);
}

}  // namespace script
