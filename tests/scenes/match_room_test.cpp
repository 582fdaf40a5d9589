#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/script/game_setup.h"
#include "app/script/script_runner.h"
#include "engine/input/pointer_input.h"
#include "engine/memory_settings_store.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/state/run_state.h"

// The match at the screen sizes of real devices: the sheets, the board rows and the dice take
// the room a tall or wide screen gives instead of leaving it as empty felt, the HUD stays over
// the felt on a landscape screen, and the sheet stays put when the later rounds scroll in.

namespace {

struct ScreenSize {
  int width;
  int height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

// The portrait at two scales, tall phones of the screen fitting's rows, a tablet, a desktop.
constexpr std::array kSizes{ScreenSize{540, 960},   ScreenSize{1080, 1920}, ScreenSize{1080, 2160},
                            ScreenSize{1080, 2340}, ScreenSize{1440, 2960}, ScreenSize{1200, 1920},
                            ScreenSize{1536, 2048}, ScreenSize{1920, 1080}};

// Where the portrait leaves some felt between the sheets and the first row, and a little more
// counts as rounding; a tenth of the screen is the floating this guards against.
constexpr float kMostGapShare = 0.02f;
// On the portrait a die is 0.65 world units of a view 1080 pixels wide at 1920 / 12.4 pixels a
// unit; elsewhere, of the table the player sees, it is no smaller than this share of that.
constexpr float kPortraitDieShare = 0.65f / (1080.0f / (1920.0f / 12.4f));
constexpr float kDieShareSlack = 0.85f;

class NoTextEntry : public engine::TextEntry {
 public:
  void start() override {}
  void stop() override {}
};

struct Box {
  float left, top, right, bottom;
};

class MatchRoomTest : public testing::TestWithParam<ScreenSize> {
 protected:
  MatchRoomTest() {
    resetRunState();
    runtime.screen().width = GetParam().width;
    runtime.screen().height = GetParam().height;
    script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
    std::ostringstream out;
    script::ScriptRunner runner(runtime, out, out);
    // Player 1 starts and throws: the dice lie on their spots.
    constexpr const char* kThrown =
        "set gamePlayMode MULTI_PLAYER\ndraw 0\nload GAMEPLAY\nsettle\n"
        "tap FarkleDustBinController\nsettle\n";
    EXPECT_EQ(runner.runText(kThrown, "t"), script::kAllHeld) << out.str();
  }
  ~MatchRoomTest() override { resetRunState(); }

  // A name the scene lost fails the test that asks for it (the runner reports the exception)
  // instead of crashing the whole suite.
  engine::SceneObject& object(const char* name) {
    engine::SceneObject* found = runtime.find(name);
    if (found == nullptr) throw std::invalid_argument(std::string("no object named ") + name);
    return *found;
  }

  Box onCanvas(const engine::SceneObject& wanted) {
    for (const engine::UiElement& element : engine::layoutUi(runtime)) {
      if (element.object == &wanted) {
        const engine::ScreenRect& r = element.rect;
        return {r.x, r.y, r.x + r.width, r.y + r.height};
      }
    }
    ADD_FAILURE() << wanted.name() << " is not on the canvas";
    return {};
  }

  // The sprite's box on the screen, or the one of its object's first child with a sprite.
  Box inWorld(const engine::SceneObject& object) {
    const engine::SceneObject* drawn = &object;
    if (drawn->get<engine::SpriteRenderer>() == nullptr) drawn = drawn->children().front().get();
    engine::WorldView view = *engine::worldView(runtime);
    engine::ScreenPoint centre = view.toScreen(drawn->position());
    engine::Vec2 size = drawn->get<engine::SpriteRenderer>()->size;
    float width = size.x * drawn->lossyScale().x * view.pixelsPerUnit;
    float height = size.y * drawn->lossyScale().y * view.pixelsPerUnit;
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
            centre.y + height / 2};
  }

  float height() const { return static_cast<float>(GetParam().height); }
  float width() const { return static_cast<float>(GetParam().width); }

  engine::Runtime runtime;
};

TEST_P(MatchRoomTest, TheRowsHangJustUnderTheSheets) {
  Box sheet = onCanvas(object("player1_BoardAreaObj"));
  Box firstRow = inWorld(*object("GameManager").get<GameManager>()->BoardLevelObjArr[0]);
  float gap = firstRow.top - sheet.bottom;
  EXPECT_GE(gap, 0.0f) << "the first row lies under the sheet";
  EXPECT_LE(gap, kMostGapShare * height()) << "empty felt between the sheets and the rows";
}

TEST_P(MatchRoomTest, TheDiceAreAsLargeAsTheTableTheyLieOnLets) {
  Box felt = inWorld(object("Table"));
  float seen = std::min(width(), felt.right - felt.left);
  Box die = inWorld(object("Die0"));
  EXPECT_GE((die.right - die.left) / seen, kPortraitDieShare * kDieShareSlack);
}

// The dice grow with their colliders: a finger on a die where it is drawn sets it aside.
TEST_P(MatchRoomTest, ADieIsTappedWhereItIsDrawn) {
  engine::SceneObject& die = object("Die5");
  Box drawn = inWorld(die);
  engine::UiFocus focus;
  NoTextEntry entry;
  engine::PointerInput pointer(runtime, focus, entry);
  // Near the die's outer corner, which only a collider that grew with it covers.
  engine::ScreenPoint corner{drawn.right - 0.1f * (drawn.right - drawn.left),
                             drawn.top + 0.1f * (drawn.bottom - drawn.top)};
  pointer.down(corner);
  pointer.up(corner);
  EXPECT_EQ(die.get<RollDiceController>()->slectStatus, RollDiceController::SlectStatus::Selected);
}

TEST_P(MatchRoomTest, TheHudStaysOverTheFelt) {
  Box felt = inWorld(object("Table"));
  for (const char* name : {"AskToSurrender:1", "OpenMatchMenu", "BetText", "GoalsText",
                           "player1_BoardAreaObj", "Player2_BoardAreaObj"}) {
    Box part = onCanvas(object(name));
    EXPECT_GE(part.left, std::max(felt.left, 0.0f) - 1) << name;
    EXPECT_LE(part.right, std::min(felt.right, width()) + 1) << name;
  }
}

TEST_P(MatchRoomTest, TheSheetStaysPutWhenTheLaterRoundsScrollIn) {
  auto& match = *object("GameManager").get<GameManager>();
  engine::SceneObject& firstRound = *match.P1_ShowRoundFieldTextDataArryObj.front();
  Box before = onCanvas(firstRound);
  match.roundCounter = 5;
  match.RoundCounter1();
  Box after = onCanvas(firstRound);
  EXPECT_FLOAT_EQ(after.top, before.top);
  EXPECT_FLOAT_EQ(after.bottom, before.bottom);
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchRoomTest, testing::ValuesIn(kSizes),
                         [](const auto& size) { return testing::PrintToString(size.param); });

}  // namespace
