/*
 * Builds the list of past matches as scene objects and wires it to one MatchHistory component. The
 * component sits on the frame's screen and is handed pointers to the labels, rows and page buttons
 * made on the panel. Presses travel the other way, through lambdas that hold a reference to it, so
 * it has to exist before the first row or button is made. The page number, the hint and the rows
 * are placed by drops from the panel's top, each worked out from the one before, so moving the
 * first shifts them all.
 */
#include "scenes/history_layout.h"

#include <string>

#include "art/menu_pictures.h"
#include "art/palette.h"
#include "engine/ui/button.h"
#include "menus/match_history.h"
#include "scenes/records_screen_frame.h"

namespace scenes {

namespace {

using namespace records_frame;
namespace pal = art::palette;

constexpr float kPageNumberDrop = kTitleDrop - 25.0f;
constexpr Vec2 kPageNumberSize{300.0f, 50.0f};
constexpr float kHintDrop = kPageNumberDrop + kPageNumberSize.y;
constexpr Vec2 kHintSize{kInnerWidth, 45.0f};
constexpr float kHintFont = 30.0f;
// Ten rows fill the room between the hint and the buttons along the foot.
constexpr std::size_t kRowsAPage = 10;
// Works out as kTitleDrop + 90 (-25 + 50 + 45 + 20). Ten rows of 120 with nine gaps of 12 take up
// 1308 units from here.
constexpr float kRowsDrop = kHintDrop + kHintSize.y + 20.0f;
constexpr Vec2 kRowSize{kInnerWidth, 120.0f};
constexpr float kRowGap = 12.0f;
constexpr float kRowInset = 24.0f;
// Two lines share a row, so each gets half of its 120 units less 6, which is 54.
constexpr float kLineHeight = kRowSize.y / 2 - 6.0f;
constexpr float kLeftWidth = 620.0f;
// Three insets come off: before the left column, between the columns and after the right one.
// Widening kLeftWidth therefore narrows the result and the chips.
constexpr float kRightWidth = kRowSize.x - kLeftWidth - 3 * kRowInset;
constexpr float kWhenFont = 30.0f;
constexpr float kPlayersFont = 36.0f;
constexpr float kResultFont = 36.0f;
constexpr float kChipsFont = 32.0f;
constexpr Vec2 kEmptySize{kInnerWidth, 200.0f};
constexpr float kEmptyHintHeight = 60.0f;
constexpr float kEmptyDrop = 500.0f;
constexpr float kPageButtonX = 310.0f;

// The anchor's height decides the vertical margin: a line anchored in the upper half moves down by
// 12, any other moves up by 12. Sideways the caller gives the sign, so lines on the right pass a
// negative x.
engine::TextLabel& rowLine(SceneObject& row, const char* name, Vec2 anchor, float x, float width,
                           float fontSize, engine::TextAlign align, engine::Color colour) {
  const float y = anchor.y > 0.5f ? -kRowInset / 2 : kRowInset / 2;
  engine::TextLabel& line =
      label(row, name, at(anchor, {x, y}, {width, kLineHeight}), "", fontSize, align);
  line.color = colour;
  return line;
}

// A row is a button, and its parts stand on it in the order scripts count them: when and in
// which mode, the players and their totals, the result, the chips. The names are what players
// typed: shown as typed, and cut rather than spill over the result. A row as wide as the panel
// would swell past its edge, so it keeps still under the pointer.
SceneObject& buildRow(SceneObject& panel, MatchHistory& history, std::size_t index) {
  const float drop = kRowsDrop + static_cast<float>(index) * (kRowSize.y + kRowGap);
  // The name counts from one and the press from zero: HistoryRow1 calls ReplayMatch(0). The index
  // is the row's place on the page, fixed here for good.
  SceneObject& row =
      pressable(panel, "HistoryRow" + std::to_string(index + 1), fromTop(0.0f, drop, kRowSize),
                art::menuPictures().stripPanel, [&history, index] { history.ReplayMatch(index); })
          .object();
  using engine::TextAlign;
  rowLine(row, MatchHistory::kWhenName, kTopLeft, kRowInset, kLeftWidth, kWhenFont, TextAlign::Left,
          pal::textMuted);
  engine::TextLabel& players = rowLine(row, MatchHistory::kPlayersName, {0.0f, 0.0f}, kRowInset,
                                       kLeftWidth, kPlayersFont, TextAlign::Left, pal::textCream);
  players.richText = false;
  players.shrinkToFit = true;
  players.cutWhenUnreadable = true;
  rowLine(row, MatchHistory::kResultName, kTopRight, -kRowInset, kRightWidth, kResultFont,
          TextAlign::Right, pal::textCream)
      .bold = true;
  rowLine(row, MatchHistory::kChipsName, {1.0f, 0.0f}, -kRowInset, kRightWidth, kChipsFont,
          TextAlign::Right, pal::textGold);
  // Hidden at first, as its four lines hold no text yet.
  row.setActive(false);
  return row;
}

}  // namespace

HistoryScreenParts buildHistoryScreen(SceneObject& layer, UI_Controller& ui) {
  const Frame frame = buildFrame(layer, "HistoryScreen", "HISTORY");
  SceneObject& panel = *frame.panel;
  auto& history = frame.screen->add<MatchHistory>();
  history.uiController = &ui;
  history.WonColor = pal::win;
  history.LostColor = pal::loss;
  history.OtherColor = pal::textMuted;
  history.PageNumberText = &label(panel, "PageNumberText",
                                  fromTop(0.0f, kPageNumberDrop, kPageNumberSize), "", kSmallFont);
  engine::TextLabel& hint = label(panel, "ReplayHint", fromTop(0.0f, kHintDrop, kHintSize),
                                  "CHOOSE A MATCH TO WATCH IT AGAIN", kHintFont);
  hint.color = pal::textMuted;
  history.ReplayHint = &hint.object();
  for (std::size_t index = 0; index < kRowsAPage; ++index) {
    // Added in index order, so HistoryRows[i] is the row whose press passes i; the two must stay
    // in step.
    history.HistoryRows.push_back(&buildRow(panel, history, index));
  }
  history.EmptyText = &label(panel, "EmptyText", fromTop(0.0f, kEmptyDrop, kEmptySize),
                             "No match has been played yet.", kLargeFont);
  // A child of the message, so it shows and hides together with it.
  label(history.EmptyText->object(), "EmptyHint", at(kBottom, {}, {kInnerWidth, kEmptyHintHeight}),
        "Every match you play is kept here.", kBodyFont)
      .color = pal::textMuted;
  history.PreviousPageButton = &footButton(panel, "PreviousHistoryPage", -kPageButtonX, "BACK",
                                           [&history] { history.PreviousHistoryPage(); });
  SceneObject& close = closeButton(panel, "CloseHistory", [&history] { history.CloseHistory(); });
  history.NextPageButton = &footButton(panel, "NextHistoryPage", kPageButtonX, "NEXT",
                                       [&history] { history.NextHistoryPage(); });
  return {&history, close.get<engine::Button>()};
}

}  // namespace scenes
