// The match's banners as a player sees them: one at a time, never one drawn over or beside
// another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/frame_drawing.h"
#include "engine/render/painter.h"
#include "engine/ui/text_label.h"
#include "match_scene.h"

namespace {

// Writes down the texts it is asked to draw.
class TextPainter : public engine::Painter {
 public:
  void beginFrame(engine::Color) override { texts.clear(); }
  void endFrame() override {}
  void drawPicture(const engine::Picture&, engine::Color, const engine::ScreenRect&, float,
                   engine::Mirror) override {}
  void fillDisc(const engine::ScreenRect&, engine::Color) override {}
  engine::TextExtent measureText(std::string_view text, bool, int pixels) override {
    return {float(text.size()) * float(pixels) / 2, float(pixels)};
  }
  float lineHeight(bool, int pixels) override { return float(pixels); }
  void drawText(std::string_view text, bool, int, engine::Color,
                const engine::ScreenRect&) override {
    texts.emplace_back(text);
  }
  void clipTo(const engine::ScreenRect&) override {}
  void clearClip() override {}

  std::vector<std::string> texts;
};

class MatchBanners : public MatchScene {
 protected:
  // The banners' texts that the frame draws now.
  std::vector<std::string> drawnBanners() {
    engine::FrameDrawing(painter).draw(runtime);
    std::vector<std::string> drawn;
    for (engine::SceneObject* banner : {match().PlayerTurnshopPopUpOj, match().FarkleImageObj,
                                        match().FreelRollDiceObj, match().AITurnPopObj}) {
      const std::string& text = banner->child(0)->get<engine::TextLabel>()->text;
      for (const std::string& line : painter.texts) {
        // A line is drawn without the blank a text may end in ("YOUR TURN ").
        if (line == text || line + " " == text) {
          drawn.push_back(text);
          break;
        }
      }
    }
    return drawn;
  }

  // Frame by frame for that long: never two banners drawn at once. Answers the last one drawn.
  std::string watchBanners(double seconds) {
    std::string last;
    std::string together;
    for (double t = 0; t < seconds; t += engine::Clock::kFrameSeconds) {
      runtime.frame();
      std::vector<std::string> drawn = drawnBanners();
      if (drawn.size() > 1 && together.empty()) together = drawn[0] + " and " + drawn[1];
      if (!drawn.empty()) last = drawn.back();
    }
    EXPECT_EQ(together, "") << "two banners drawn at once";
    return last;
  }

  TextPainter painter;
};

// A farkle ends a single player's turn: "FARKLE!" shows over the thrown dice, then "YOUR TURN "
// comes up for the next round in its place, and "FARKLE!" shows again once the turn banner has
// gone, until the next throw clears it.
TEST_F(MatchBanners, AFarkleAndTheNextTurnsBannerShowOneAtATime) {
  load(AppController::GamePlayMode::SINGLE_PLAYER);
  EXPECT_EQ(watchBanners(2.0), "YOUR TURN ");
  runtime.random().feed(kDieFaceDraw, {1, 2, 3, 5, 5, 2});
  tapCup();
  EXPECT_EQ(watchBanners(3.0), "FARKLE!");
  EXPECT_EQ(watchBanners(1.5), "YOUR TURN ");
  EXPECT_EQ(watchBanners(1.5), "FARKLE!");
  EXPECT_TRUE(match().FarkleImageObj->activeSelf());
}

// The computer-turn pop-up of a tap during the computer's turn shows on its own, and the turn
// banner it covered comes back while the turn's banner time lasts.
TEST_F(MatchBanners, TheComputerTurnPopUpCoversTheTurnBannerAndGivesItBack) {
  load(AppController::GamePlayMode::VsCOMPUTER, {1});
  ASSERT_TRUE(match().ISFoundCurrent_AITurn());
  runtime.frame();
  tapCup();
  EXPECT_EQ(drawnBanners(), std::vector<std::string>{"COMPUTER IS PLAYING"});
  EXPECT_EQ(watchBanners(1.1), "COMPUTER TURN ");
}

}  // namespace
