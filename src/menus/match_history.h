#pragma once

#include <cstddef>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/record_store.h"
#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

class UI_Controller;

// The history over the main menu: the last matches played, newest first, a page of rows at a
// time. Each row tells when and in which mode, the players and their totals, how the match ended
// and what it did to the chips; choosing a row plays that match back. The records are read each
// time it opens. The pages turn round at either end, so the keyboard's focus never lands on a
// button that has stopped working; with one page the buttons that turn them are not there.
class MatchHistory : public engine::Component {
 public:
  // The history goes this far back.
  static constexpr std::size_t kShownMatches = 50;
  // The parts of a row, which the scene names so.
  static constexpr const char* kWhenName = "When";
  static constexpr const char* kPlayersName = "Players";
  static constexpr const char* kResultName = "Result";
  static constexpr const char* kChipsName = "Chips";

  std::string_view typeName() const override { return "MatchHistory"; }
  void describe(engine::Members& members) override;

  // The rows of a page, from the top, each a button that replays its match.
  std::vector<engine::SceneObject*> HistoryRows;
  engine::TextLabel* PageNumberText = nullptr;
  engine::SceneObject* PreviousPageButton = nullptr;
  engine::SceneObject* NextPageButton = nullptr;
  engine::TextLabel* EmptyText = nullptr;
  // Says that a row can be chosen; not there without rows.
  engine::SceneObject* ReplayHint = nullptr;
  // How a result reads: won, lost (or given up), and neither.
  engine::Color WonColor;
  engine::Color LostColor;
  engine::Color OtherColor;
  // Plays the click of every button of the screen.
  UI_Controller* uiController = nullptr;
  int CurrentPage = 0;

  // Opens on the first page, the newest matches.
  void OpenHistory();
  void CloseHistory();
  void NextHistoryPage();
  void PreviousHistoryPage();
  // Plays the match the row shows (counted from the top, from 0) back over the game.
  void ReplayMatch(std::size_t row);

 private:
  int pageCount() const;
  void showPage(int page);
  void showRow(engine::SceneObject& row, const engine::Record& record) const;
  void click();

  std::vector<engine::Record> matches_;
};
