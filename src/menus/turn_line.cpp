/*
 * Each frame the line reads the state of the running match into a TurnStanding, builds new text
 * only when that standing differs from the last one written, and then brings the label's text and
 * color up to date.
 */
#include "menus/turn_line.h"

#include <fmt/format.h>

#include "engine/ui/text_label.h"
#include "game/match/game_manager.h"
#include "game/match/scene_parts.h"
#include "game/rules/match_rules.h"

std::string turnLineText(const TurnStanding& standing) {
  if (standing.bankOpen) {
    return fmt::format("TURN {} · BANK → {}", standing.points, standing.totalAfterBank);
  }
  // The open bank was handled above, so this test only tells apart the two reasons for a closed
  // one.
  if (standing.points < rules::kBankThreshold) {
    return fmt::format("TURN {} · BANK FROM {}", standing.points, rules::kBankThreshold);
  }
  return fmt::format("TURN {} · SET A DIE ASIDE", standing.points);
}

namespace {

bool turnGoesOn(GameManager& match) {
  return !GameManager::IsGameOverFound && !match.showsFarkleThrow() &&
         !match.FarkleMinusBtn->activeSelf();
}

}  // namespace

void TurnLine::update() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (match == nullptr || label == nullptr) return;
  if (!turnGoesOn(*match)) {
    label->text.clear();
    return;
  }
  // The total after banking shows only while the bank is open, so it is summed only then.
  TurnStanding standing{
      match->turnPointsInPlay(), 0,
      match->CollectScoreBtn->activeSelf() && match::interactable(*match->CollectScoreBtn)};
  if (standing.bankOpen) standing.totalAfterBank = match->moversTotalAfterBank();
  if (standing != written_) {
    writtenText_ = turnLineText(standing);
    written_ = standing;
  }
  // Clearing the label leaves written_ as it was, so a turn that resumes with the same standing
  // builds no new text. Comparing with the label itself puts the kept text back.
  if (label->text != writtenText_) label->text = writtenText_;
  label->color = standing.bankOpen ? openColor : closedColor;
}
