/*
 * Builds the statistics screen as a tree of widgets and gives a StatisticsScreen component the
 * handles to the parts that change later. buildStatisticsScreen makes the frame and the component
 * first, then passes the component to the helpers, which lay out tabs, figure rows and chart and
 * store pointers in it. The figures' values and the chart's scale start empty and its columns
 * hidden, so no statistic is read here. Drops are positive distances downwards, negated where they
 * become offsets because y points up.
 */
#include "scenes/statistics_layout.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "art/chart_pictures.h"
#include "art/menu_pictures.h"
#include "art/palette.h"
#include "engine/ui/button.h"
#include "game/state/app_controller.h"
#include "menus/match_statistics.h"
#include "menus/mode_captions.h"
#include "menus/statistics_figures.h"
#include "menus/statistics_screen.h"
#include "scenes/menu_frame.h"
#include "scenes/records_screen_frame.h"

namespace scenes {

namespace {

using namespace records_frame;
using Mode = AppController::GamePlayMode;
namespace pal = art::palette;

constexpr float kTabsDrop = kTitleDrop + 20.0f;
constexpr Vec2 kTabSize{300.0f, 90.0f};
constexpr float kTabGap = 310.0f;

// The figures and the chart, from the top of their part of the panel.
constexpr float kFiguresDrop = kTabsDrop + kTabSize.y + 30.0f;
// Eleven rows fit above the chart: 11 * 60 = 660, and the chart with its gaps takes 490 more, 1150
// in all. A twelfth row would end the legend at 1210, past the panel's 1200.
constexpr Vec2 kFiguresSize{kInnerWidth, 1200.0f};
constexpr float kRowHeight = 60.0f;
constexpr float kCaptionWidth = 620.0f;
constexpr float kValueWidth = kInnerWidth - kCaptionWidth;
constexpr float kFigureFont = 36.0f;
constexpr float kEmptyDrop = 600.0f;
constexpr Vec2 kEmptySize{kInnerWidth, 200.0f};

constexpr float kChartCaptionGap = 25.0f;
constexpr float kChartCaptionHeight = 50.0f;
constexpr float kPlotHeight = 330.0f;
constexpr float kScaleWidth = 100.0f;
constexpr float kColumnsWidth = kInnerWidth - kScaleWidth;
constexpr float kBarWidth = 26.0f;
// Wider than a bar, so that 5 units of the mark stick out on each side where the two cross.
constexpr float kGoalMarkWidth = 36.0f;
constexpr float kGoalMarkHeight = 8.0f;
constexpr float kBaseLineHeight = 3.0f;
constexpr float kLegendGap = 15.0f;
constexpr float kLegendHeight = 45.0f;
constexpr const char* kSquare = "\u25a0";
constexpr const char* kRule = "\u25ac";

// A run of text in a colour of the palette, as label markup writes it.
std::string inColour(engine::Color colour, const char* text) {
  // Channels must lie in 0 to 1: 0.5 gives 127.5, rounded to 128 and written as 80, while 1.2
  // gives 306, which takes three digits and spoils the tag. The alpha is dropped.
  constexpr float kChannel = 255.0f;
  const auto channel = [](float c) { return static_cast<int>(std::lround(c * kChannel)); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(colour.r), channel(colour.g),
                     channel(colour.b), text);
}

engine::TextLabel& tinted(engine::TextLabel& text, engine::Color colour) {
  text.color = colour;
  return text;
}

void buildTabs(SceneObject& panel, StatisticsScreen& screen) {
  const art::MenuPictures& pictures = art::menuPictures();
  screen.ChosenTabSprite = pictures.powerOnLit;
  screen.TabSprite = pictures.powerOnUnlit;
  const auto modes = enumNames(Mode{});
  // The index is cast straight to a Mode, so the names must come in the order of the enum's
  // values, counted from 0 without gaps. ModeTabs is filled in the same order.
  for (std::size_t i = 0; i < modes.size(); ++i) {
    const auto mode = static_cast<Mode>(i);
    // The second tab sits in the middle: indices 0, 1 and 2 give -310, 0 and 310.
    const float x = (static_cast<float>(i) - 1.0f) * kTabGap;
    SceneObject& tab =
        button(panel, std::string("ShowModeStatistics:") + modes[i],
               fromTop(x, kTabsDrop, kTabSize), pictures.powerOnUnlit, modeCaption(modes[i]),
               [&screen, mode] { screen.ShowModeStatistics(mode); });
    menu::withCaptionSize(tab, kSmallFont);
    screen.ModeTabs.push_back(tab.get<engine::Image>());
  }
}

// FigureTexts gets its labels in the order of figures(), so whoever fills them in has to walk that
// list the same way.
void buildFigureRows(SceneObject& figures, StatisticsScreen& screen) {
  float drop = 0.0f;
  for (const statistics_figures::Figure& figure : statistics_figures::figures()) {
    tinted(label(figures, std::string(figure.name) + "Caption",
                 at(kTopLeft, {0.0f, -drop}, {kCaptionWidth, kRowHeight}), figure.caption,
                 kFigureFont, engine::TextAlign::Left),
           pal::textCream);
    engine::TextLabel& value =
        tinted(label(figures, figure.name, at(kTopRight, {0.0f, -drop}, {kValueWidth, kRowHeight}),
                     "", kFigureFont, engine::TextAlign::Right),
               pal::textGold);
    value.bold = true;
    screen.FigureTexts.push_back(&value);
    drop += kRowHeight;
  }
}

// One column a match, each with its bar and its goal's mark standing on the column's foot.
void buildChartColumns(SceneObject& plot, StatisticsScreen& screen) {
  const art::ChartPictures& pictures = art::chartPictures();
  const float slot = kColumnsWidth / static_cast<float>(kChartedMatches);
  for (std::size_t i = 0; i < kChartedMatches; ++i) {
    // Half a slot is added because a column hangs by the middle of its foot: the first is centred
    // half a slot to the right of the scale.
    const float x = kScaleWidth + slot * (static_cast<float>(i) + 0.5f);
    SceneObject& column = uiObject(plot, "ChartColumn" + std::to_string(i + 1),
                                   {{0.0f, 0.0f}, kBottom, {x, 0.0f}, {slot, kPlotHeight}});
    // The bar starts with no height and hangs by its foot, so a greater height makes it grow
    // upwards from the base line. The mark hangs by its centre, so its offset alone can put its
    // middle at a value's height.
    image(column, StatisticsScreen::kBarName, at(kBottom, {}, {kBarWidth, 0.0f}), pictures.wonBar);
    image(column, StatisticsScreen::kGoalMarkName,
          centreAt(kBottom, {}, {kGoalMarkWidth, kGoalMarkHeight}), pictures.goalMark);
    column.setActive(false);
    screen.ChartColumns.push_back(&column);
  }
}

void buildChart(SceneObject& figures, StatisticsScreen& screen, float drop) {
  const art::ChartPictures& pictures = art::chartPictures();
  screen.WonBarSprite = pictures.wonBar;
  screen.LostBarSprite = pictures.lostBar;
  tinted(label(figures, "ChartCaption", at(kTop, {0.0f, -drop}, {kInnerWidth, kChartCaptionHeight}),
               "GRAND TOTALS OF THE LAST 20 MATCHES", kSmallFont),
         pal::textCream);
  const float plotDrop = drop + kChartCaptionHeight + kChartCaptionGap;
  SceneObject& plot =
      uiObject(figures, "Chart", at(kTop, {0.0f, -plotDrop}, {kInnerWidth, kPlotHeight}));
  // Both labels of the scale go under one object, so the screen can switch them together through a
  // single handle.
  SceneObject& scale = filling(plot, "ChartScale");
  screen.ChartScale = &scale;
  screen.ChartScaleText =
      &tinted(label(scale, "ChartScaleText", at(kTopLeft, {}, {kScaleWidth, kChartCaptionHeight}),
                    "", kSmallFont, engine::TextAlign::Left),
              pal::textMuted);
  tinted(label(scale, "ChartFoot", at({0.0f, 0.0f}, {}, {kScaleWidth, kChartCaptionHeight}), "0",
               kSmallFont, engine::TextAlign::Left),
         pal::textMuted);
  image(plot, "ChartTopLine", at(kTopRight, {}, {kColumnsWidth, kBaseLineHeight}),
        pictures.baseLine);
  image(plot, "ChartBaseLine", at({1.0f, 0.0f}, {}, {kColumnsWidth, kBaseLineHeight}),
        pictures.baseLine);
  buildChartColumns(plot, screen);
  // Moved right by half the scale's width, to the middle of the area the columns take rather than
  // of the whole plot.
  screen.ChartEmptyText =
      &tinted(label(plot, "ChartEmptyText", centred(kScaleWidth / 2, 0.0f, {kColumnsWidth, 100.0f}),
                    "No match has been played to its end yet.", kFigureFont),
              pal::textMuted);
  tinted(
      label(figures, "ChartLegend",
            at(kTop, {0.0f, -(plotDrop + kPlotHeight + kLegendGap)}, {kInnerWidth, kLegendHeight}),
            fmt::format("{} WON   {} LOST   {} GOAL", inColour(pal::gold, kSquare),
                        inColour(pal::silver, kSquare), inColour(pal::textCream, kRule)),
            kSmallFont),
      pal::textCream);
}

}  // namespace

StatisticsScreenParts buildStatisticsScreen(SceneObject& layer, UI_Controller& ui) {
  const Frame frame = buildFrame(layer, "StatisticsScreen", "STATISTICS");
  // Made before the tabs and CLOSE, whose click handlers keep a reference to it; it must live as
  // long as those buttons.
  auto& screen = frame.screen->add<StatisticsScreen>();
  screen.uiController = &ui;
  buildTabs(*frame.panel, screen);
  SceneObject& figures =
      uiObject(*frame.panel, "FiguresPanel", fromTop(0.0f, kFiguresDrop, kFiguresSize));
  screen.FiguresPanel = &figures;
  buildFigureRows(figures, screen);
  // The chart follows the last row, so its place depends on the number of figures: ten rows would
  // put it at 60 * 10 + 25 = 625.
  buildChart(
      figures, screen,
      kRowHeight * static_cast<float>(statistics_figures::figures().size()) + kChartCaptionGap);
  // A child of the panel rather than of FiguresPanel, so it can show while the figures are hidden.
  screen.EmptyText = &tinted(
      label(*frame.panel, "EmptyText", fromTop(0.0f, kEmptyDrop, kEmptySize), "", kFigureFont),
      pal::textCream);
  SceneObject& close =
      closeButton(*frame.panel, "CloseStatistics", [&screen] { screen.CloseStatistics(); });
  return {&screen, close.get<engine::Button>()};
}

}  // namespace scenes
