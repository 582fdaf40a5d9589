/*
 * Checks the UI components and the particle effect one at a time, mostly on a bare runtime with an
 * object or two and no screen. The tests set public fields, call the component directly and read
 * back its value, its runs or what its handlers recorded. Tables of cases drive the markup, slider
 * and canvas scale tests, and some of them carry the name of their test. The particle test alone
 * needs frames to pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/particle_effect.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_label.h"

namespace engine {

// Shows the text and colour of a run when a comparison fails. It stands outside the unnamed
// namespace because googletest finds it by argument-dependent lookup, which searches the namespace
// of TextRun.
void PrintTo(const TextRun& run, std::ostream* out) {
  *out << '"' << run.text << "\" (" << run.color.r << ' ' << run.color.g << ' ' << run.color.b
       << ' ' << run.color.a << ')';
}

namespace {

// --- Button ---------------------------------------------------------------------------------

class ButtonPress : public ::testing::Test {
 protected:
  ButtonPress() {
    button.onClick.push_back([this] { clicks.push_back("first"); });
    button.onClick.push_back([this] { clicks.push_back("second"); });
  }

  Runtime runtime;
  SceneObject& panel = runtime.createObject("Panel");
  SceneObject& buttonObject = panel.addChild("CollectScore");
  Button& button = buttonObject.add<Button>();
  std::vector<std::string> clicks;
};

TEST_F(ButtonPress, SelectsTheButtonAndRunsTheHandlersInOrder) {
  button.press();
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(runtime.selected(), &buttonObject);
}

// The handler put in front empties the list while it is itself running, so press() has to work
// from the handlers as they stood at its start and keep them alive until it is done. The first
// press therefore still records first and second; the next finds the replacement alone and adds
// later.
TEST_F(ButtonPress, HandlersAddedOrRemovedDuringAPressWaitForTheNext) {
  button.onClick.insert(button.onClick.begin(), [this] {
    button.onClick.clear();
    button.onClick.push_back([this] { clicks.push_back("later"); });
  });
  button.press();
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
  button.press();
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "later"}));
}

enum class Blocker { NotInteractable, HeldBack, Disabled, ParentInactive, SelfInactive };
// Indexed by the enum's value, so the names must keep the order of Blocker.
constexpr const char* kBlockerNames[] = {"NotInteractable", "HeldBack", "Disabled",
                                         "ParentInactive", "SelfInactive"};
void PrintTo(Blocker b, std::ostream* out) { *out << kBlockerNames[static_cast<std::size_t>(b)]; }

class BlockedButton : public ButtonPress, public ::testing::WithParamInterface<Blocker> {};

// Selecting and clicking are separate: press() moves the runtime's selection to the button in each
// of these states, even with the object or its parent inactive, and holds back just the handlers.
TEST_P(BlockedButton, IsSelectedButDoesNotClick) {
  switch (GetParam()) {
    case Blocker::NotInteractable:
      button.interactable = false;
      break;
    case Blocker::HeldBack:
      button.heldBack = true;
      break;
    case Blocker::Disabled:
      button.setEnabled(false);
      break;
    case Blocker::ParentInactive:
      panel.setActive(false);
      break;
    case Blocker::SelfInactive:
      buttonObject.setActive(false);
      break;
  }
  button.press();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(runtime.selected(), &buttonObject);
}

INSTANTIATE_TEST_SUITE_P(Widgets, BlockedButton,
                         ::testing::Values(Blocker::NotInteractable, Blocker::HeldBack,
                                           Blocker::Disabled, Blocker::ParentInactive,
                                           Blocker::SelfInactive));

// --- Text label markup ----------------------------------------------------------------------

constexpr Color kBase{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct MarkupCase {
  std::string name;
  std::string text;
  std::vector<TextRun> runs;
  friend void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.name; }
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, SplitsTheLabelIntoColouredRuns) {
  Runtime runtime;
  auto& label = runtime.createObject("Label").add<TextLabel>();
  label.text = GetParam().text;
  label.color = kBase;
  EXPECT_EQ(label.runs(), GetParam().runs);
}

// The whole text as one run in the base colour, as expected for markup that is not understood. It
// does not fit an empty text, which should give no run at all.
std::vector<TextRun> literal(std::string text) { return {{std::move(text), kBase}}; }

// A broken opening stays as text, but the search goes on inside it: in BrokenTagAroundAGoodOne the
// inner tag still colours what follows red. In HexWithAlpha the last two digits, 80, are 128 in
// decimal, hence an alpha of 128 / 255. Red by name equals red by hex, so SameColourRunsMerge
// expects a single run.
const MarkupCase kMarkupCases[] = {
    {"Plain", "Farkle!", literal("Farkle!")},
    {"Empty", "", {}},
    {"EarnedChips",
     "You have earned <color=cyan>20</color> chips",
     {{"You have earned ", kBase}, {"20", kCyan}, {" chips", kBase}}},
    {"NestingRestoresTheOuterColour",
     "<color=red>a<color=blue>b</color>c</color>d",
     {{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", kBase}}},
    {"HexWithAlpha", "<color=#FF000080>x</color>", {{"x", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}}}},
    {"LowerCaseHexRunsToTheEndUnclosed", "<color=#00ff00>go", {{"go", {0.0f, 1.0f, 0.0f, 1.0f}}}},
    {"UnknownNameStaysLiteral", "<color=banana>x</color>", literal("<color=banana>x</color>")},
    {"ShortHexStaysLiteral", "<color=#12345>x", literal("<color=#12345>x")},
    {"BadHexDigitStaysLiteral", "<color=#12345G>x", literal("<color=#12345G>x")},
    {"EmptyValueStaysLiteral", "<color=>x", literal("<color=>x")},
    {"UnterminatedTagStaysLiteral", "a <color=red", literal("a <color=red")},
    {"StrayCloseStaysLiteral", "a</color>b", literal("a</color>b")},
    {"OtherTagsStayLiteral", "<b>bold</b>", literal("<b>bold</b>")},
    {"BrokenTagAroundAGoodOne", "<color=<color=red>x>", {{"<color=", kBase}, {"x>", kRed}}},
    {"SameColourRunsMerge", "<color=red>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
    {"EmptyTagLeavesNoRun", "a<color=red></color>b", literal("ab")},
    {"MultiByteText", "<color=red>\xC3\xA9\xE2\x9C\x93</color>", {{"\xC3\xA9\xE2\x9C\x93", kRed}}},
};

INSTANTIATE_TEST_SUITE_P(Widgets, Markup, ::testing::ValuesIn(kMarkupCases),
                         [](const auto& tested) { return tested.param.name; });

// With richText off the tags themselves are shown, so each case, well formed or not, gives one run
// in the base colour, and the empty text gives none.
TEST(PlainLabel, ShowsEveryMarkupCaseAsWritten) {
  Runtime runtime;
  auto& label = runtime.createObject("Label").add<TextLabel>();
  label.color = kBase;
  label.richText = false;
  for (const MarkupCase& written : kMarkupCases) {
    label.text = written.text;
    EXPECT_EQ(label.runs(), written.text.empty() ? std::vector<TextRun>{} : literal(written.text))
        << written.name;
  }
}

TEST(MarkupColor, NamesAndHexAsRichTextWritesThem) {
  Color color;
  ASSERT_TRUE(parseMarkupColor("yellow", color));
  EXPECT_EQ(color, (Color{1.0f, 0.92f, 0.016f, 1.0f}));
  Color grey;
  Color gray;
  ASSERT_TRUE(parseMarkupColor("grey", grey));
  ASSERT_TRUE(parseMarkupColor("gray", gray));
  EXPECT_EQ(grey, gray);
  ASSERT_TRUE(parseMarkupColor("#0000FF", color));
  EXPECT_EQ(color, kBlue);
  // Seven digits and an empty value are refused, and a refusal must leave the caller's colour as
  // it was.
  Color untouched = kBase;
  EXPECT_FALSE(parseMarkupColor("#0000FF0", untouched));
  EXPECT_FALSE(parseMarkupColor("", untouched));
  EXPECT_EQ(untouched, kBase);
}

// Odd strings built from pieces of markup: the parser never fails, never leaves an empty run,
// always merges neighbours of one colour, and drops nothing but tags.
// A typed name too wide for its box draws smaller, but never below half its size; other labels
// keep their size whatever they hold.
TEST(TextFit, ShrinksAWideTextToItsBoxDownToHalfItsSize) {
  TextLabel label;
  label.fontSize = 40.0f;
  EXPECT_FLOAT_EQ(label.fittedFontSize(300.0f, 100.0f), 40.0f) << "not asked to fit";
  label.shrinkToFit = true;
  EXPECT_FLOAT_EQ(label.fittedFontSize(80.0f, 100.0f), 40.0f) << "fits already";
  EXPECT_FLOAT_EQ(label.fittedFontSize(100.0f, 100.0f), 40.0f) << "fits exactly";
  // The size is scaled by box over text: 40 * 100 / 125 = 32. For the width of 400 below, that
  // would give 10, so the floor of 40 / 2 = 20 takes over.
  EXPECT_FLOAT_EQ(label.fittedFontSize(125.0f, 100.0f), 32.0f);
  EXPECT_FLOAT_EQ(label.fittedFontSize(400.0f, 100.0f), 20.0f) << "half its size at the least";
  EXPECT_FLOAT_EQ(label.fittedFontSize(0.0f, 100.0f), 40.0f) << "nothing to measure";
}

TEST(MarkupColor, SurvivesOddInput) {
  // Whole tags, openings without an end, bad hex digits, a two-byte character, a byte that is not
  // valid UTF-8 and a zero byte. The last is built with a count, since a string made from the
  // literal would be empty.
  const std::vector<std::string> pieces{"<",
                                        ">",
                                        "/",
                                        "=",
                                        "#",
                                        "color",
                                        "<color=",
                                        "</color>",
                                        "<color=red>",
                                        "<color=#",
                                        "ff",
                                        "0G",
                                        "a",
                                        " ",
                                        "\xC3\xA9",
                                        "\xFF",
                                        std::string(1, '\0'),
                                        "<color=#11223344>"};
  // The fixed seed repeats the same strings on each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 generator(7);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(generator); n > 0; --n) text += pieces[pick(generator)];
    std::vector<TextRun> runs = parseColorMarkup(text, kBase);
    std::string plain;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_FALSE(runs[i].text.empty()) << text;
      if (i > 0) {
        EXPECT_FALSE(runs[i].color == runs[i - 1].color) << text;
      }
      plain += runs[i].text;
    }
    EXPECT_LE(plain.size(), text.size()) << text;
    // Looked for in the joined text, since separate pieces can form a tag's opening too. Without
    // one, a closing tag is stray and stays as text, so nothing at all may be lost.
    if (text.find("<color=") == std::string::npos) {
      EXPECT_EQ(plain, text);
    }
  }
}

// --- Text input -----------------------------------------------------------------------------

class TextField : public ::testing::Test {
 protected:
  TextField() {
    input.onValueChanged.push_back([this](const std::string& text) { changes.push_back(text); });
  }

  Runtime runtime;
  TextInput& input = runtime.createObject("SetPlayer1_NameValue_OnValueType").add<TextInput>();
  std::vector<std::string> changes;
};

TEST_F(TextField, RunsTheHandlersOnlyWhenTheTextChanges) {
  input.setText("Ann");
  input.setText("Ann");
  input.setText("");
  EXPECT_EQ(changes, (std::vector<std::string>{"Ann", ""}));
}

// The first name kept is three characters in four bytes; the second text has four characters of
// three bytes each, of which nine bytes stay. A cut by bytes would split a character.
TEST_F(TextField, TheLimitCountsCharactersNotBytes) {
  input.characterLimit = 3;
  input.setText("Zo\xC3\xAB Kay");
  EXPECT_EQ(input.text(), "Zo\xC3\xAB");
  input.setText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86");
  EXPECT_EQ(input.text(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
  // Cut to the same text as before: nothing changed.
  input.setText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E!");
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(TextField, DropsControlCharactersAndKeepsEveryOtherCharacter) {
  // Of a terminal sequence only the escape byte goes; its printable rest stays. U+0085 and U+009B
  // are control characters of two bytes, and both bytes must go, while the no-break space, C2 A0,
  // is kept although it begins with the same byte.
  const std::pair<const char*, const char*> typed[] = {
      {"A\nB\r\tC", "ABC"},
      {"\x1b[31mRed\x07", "[31mRed"},
      {"del\x7f", "del"},
      {"C1\xC2\x85\xC2\x9B", "C1"},
      {"\xC2\xA0nbsp \xC3\xA9", "\xC2\xA0nbsp \xC3\xA9"},
  };
  for (const auto& [text, kept] : typed) {
    input.setText(text);
    EXPECT_EQ(input.text(), kept) << text;
  }
}

// --- Image ----------------------------------------------------------------------------------

TEST(ImageSize, TheNaturalSizeSizesTheLayoutRect) {
  Runtime runtime;
  SceneObject& object = runtime.createObject("Banner");
  auto& rect = object.add<LayoutRect>();
  auto& image = object.add<Image>();
  image.setNaturalSize();
  EXPECT_EQ(rect.size, (Vec2{100.0f, 100.0f}));  // no picture: left as it is
  EXPECT_EQ(image.naturalSize(), (Vec2{}));

  auto picture =
      std::make_shared<const PictureData>("banner", 320, 50, std::vector<std::uint32_t>{});
  image.picture = picture;
  image.setNaturalSize();
  EXPECT_EQ(rect.size, (Vec2{320.0f, 50.0f}));

  // Without a LayoutRect there is nothing to resize, and setNaturalSize() has to cope with that;
  // the natural size can still be asked for.
  auto& bare = runtime.createObject("NoRect").add<Image>();
  bare.picture = picture;
  bare.setNaturalSize();
  EXPECT_EQ(bare.naturalSize(), (Vec2{320.0f, 50.0f}));
}

// --- Slider ---------------------------------------------------------------------------------

struct SliderCase {
  std::string name;
  float min;
  float max;
  bool wholeNumbers;
  float input;
  float expected;
  friend void PrintTo(const SliderCase& c, std::ostream* out) { *out << c.name; }
};

class SliderValue : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderValue, IsClampedAndRounded) {
  Runtime runtime;
  auto& slider = runtime.createObject("MusicOff").add<Slider>();
  slider.minValue = GetParam().min;
  slider.maxValue = GetParam().max;
  slider.wholeNumbers = GetParam().wholeNumbers;
  slider.setValue(GetParam().input);
  EXPECT_FLOAT_EQ(slider.value(), GetParam().expected);
}

// In AboveMaximumWhole 12.6 would round to 13, past the end, so the result must still be held to
// 10. The case that is not a number expects the slider's starting value of 0 to stay.
const SliderCase kSliderCases[] = {
    {"Inside", 0.0f, 1.0f, false, 0.25f, 0.25f},
    {"FractionKept", 0.0f, 10.0f, false, 7.8f, 7.8f},
    {"RoundedUp", 0.0f, 10.0f, true, 7.8f, 8.0f},
    {"RoundedDown", 0.0f, 10.0f, true, 7.4f, 7.0f},
    {"BelowMinimum", 0.0f, 1.0f, false, -0.5f, 0.0f},
    {"AboveMaximum", 0.0f, 1.0f, false, 1.5f, 1.0f},
    {"AboveMaximumWhole", 0.0f, 10.0f, true, 12.6f, 10.0f},
    {"NotANumberIgnored", 0.0f, 1.0f, false, std::nanf(""), 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Widgets, SliderValue, ::testing::ValuesIn(kSliderCases),
                         [](const auto& tested) { return tested.param.name; });

TEST(SliderNotify, HandlersRunOnlyWhenTheValueChanges) {
  Runtime runtime;
  auto& slider = runtime.createObject("SoundOff").add<Slider>();
  std::vector<float> seen;
  slider.onValueChanged.push_back([&seen](float value) { seen.push_back(value); });
  slider.setValue(2.0f);  // clamped to 1
  slider.setValue(1.0f);  // the same value: no change
  // Stores the value without calling the handlers. The setValue() after it then finds no change
  // and stays silent too, so 1 is all they have seen.
  slider.setValueWithoutNotify(0.3f);
  slider.setValue(0.3f);
  EXPECT_FLOAT_EQ(slider.value(), 0.3f);
  EXPECT_EQ(seen, (std::vector<float>{1.0f}));
}

// --- Canvas scaler --------------------------------------------------------------------------

struct ScaleCase {
  int width;
  int height;
  float match;
  float expected;
};

// The two fits are width / 1080 and height / 1920, blended through their logarithms. 2160 x 960
// fits 2 and 0.5, which at weight 0.5 cancel out to 1, where a plain average would give 1.25.
// Weight 0 takes the width alone and weight 1 the height alone.
TEST(CanvasScale, BlendsTheWidthAndHeightFitsLogarithmically) {
  Runtime runtime;
  auto& scaler = runtime.createObject("Canvas").add<CanvasScaler>();  // reference 1080 x 1920
  const ScaleCase cases[] = {
      {1080, 1920, 0.0f, 1.0f}, {540, 960, 0.5f, 0.5f},   {2160, 1920, 0.0f, 2.0f},
      {2160, 1920, 1.0f, 1.0f}, {2160, 960, 0.5f, 1.0f},  {2160, 1920, 0.5f, std::sqrt(2.0f)},
      {1080, 3840, 1.0f, 2.0f}, {1080, 3840, 3.0f, 2.0f},  // weight clamped to 1
  };
  for (const ScaleCase& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.scaleFor(c.width, c.height), c.expected, 1e-5)
        << c.width << "x" << c.height << " at " << c.match;
  }
  // The logarithm of a zero size is not finite, and that must not reach the scale.
  EXPECT_TRUE(std::isfinite(scaler.scaleFor(0, 0)));
}

// --- Particle effect ------------------------------------------------------------------------

TEST(Particles, ABurstEndsAfterItsDuration) {
  Runtime runtime;
  SceneObject& object = runtime.createObject("Confetti");
  // Inactive during the setup, so that the effect is first enabled with duration and playOnEnable
  // already in place.
  object.setActive(false);
  auto& effect = object.add<ParticleEffect>();
  effect.duration = 0.5f;
  effect.playOnEnable = true;
  object.setActive(true);
  EXPECT_TRUE(effect.isPlaying());
  // With frames of a sixtieth of a second, 29 make about 0.483, just short of the duration.
  for (int frame = 0; frame < 29; ++frame) runtime.frame();
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_GT(effect.elapsed(), 0.45f);
  // At that rate the 30th frame lands on 0.5 itself, where float sums may fall to either side; the
  // 31st is clearly past it.
  runtime.frame();
  runtime.frame();
  EXPECT_FALSE(effect.isPlaying());
  effect.play();
  effect.stop();
  EXPECT_FALSE(effect.isPlaying());
}

}  // namespace
}  // namespace engine
