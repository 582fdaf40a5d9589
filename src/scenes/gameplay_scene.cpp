#include "scenes/gameplay_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "art/dice_pictures.h"
#include "art/hand_pictures.h"
#include "art/hint_pictures.h"
#include "art/hud_pictures.h"
#include "art/table_pictures.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input/keyboard_play.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/sound_source.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text_label.h"
#include "game/match/board_active_dice_controller.h"
#include "game/match/board_row.h"
#include "game/match/die_slot.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/match/round_field.h"
#include "game/opponent/ai_controller.h"
#include "game/opponent/toturial_hand_controller.h"
#include "game/rules/combo_pair_score_set_script.h"
#include "game/rules/hint_adviser.h"
#include "menus/turn_line.h"
#include "menus/ui_controller.h"
#include "presentation/audio_settings.h"
#include "presentation/banner_line.h"
#include "presentation/camera_multi_resolution.h"
#include "presentation/pressable_while.h"
#include "presentation/sound_player.h"
#include "scenes/button_tints.h"
#include "scenes/gameplay_hud.h"
#include "scenes/match_room.h"
#include "scenes/table_view.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace ui;
using engine::Color;
using engine::Vec3;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// --- The world: y up; one unit is 155 pixels of the 1080 x 1920 portrait, the scale the screen
// fitting's camera sizes are made for; 0 is the bottom edge of the table, on the banner advert's
// top edge ---

constexpr float kCameraSize = portrait::kCameraSize;
// The camera hangs its view from the banner's top edge, so the cup stays level with the buttons
// beside it; a taller screen shows more of the table above the board.
constexpr Vec2 kCameraPivot = kAboveBanner;
// The felt reaches past the widest and the tallest view the screen fitting makes.
constexpr Vec3 kFeltAt{0.0f, 6.0f, 0.0f};
constexpr Vec2 kFeltSize{10.0f, 17.0f};
// Drawing order on the felt: rows, then their tags, then the dice, with the cup in front.
constexpr int kRowOrder = 1;
constexpr int kTagOrder = 2;
constexpr int kDieOrder = 4;
constexpr int kCupOrder = 5;

constexpr Vec3 kCupAt{-2.8f, 0.65f, 0.0f};
constexpr Vec2 kCupSize{0.9f, 1.05f};
constexpr double kCupPlayLength = 0.6;
constexpr double kDiceRollSoundAt = 0.1;
constexpr double kDiceShootSoundAt = 0.45;
constexpr double kIdleLength = 1.0;
constexpr float kCupShakeDegrees = 18.0f;
constexpr float kCupShakes = 3.0f;

// The dice wait hidden in the cup and land on a line above it, one spot per free die, the line
// centred on the table.
constexpr std::size_t kDiceCount = 6;
constexpr Vec2 kDieSize{0.65f, 0.65f};
constexpr float kSpotStep = 0.84f;
constexpr float kFirstSpotX = -kCupAt.x - kSpotStep * static_cast<float>(kDiceCount - 1) / 2;
constexpr float kSpotY = 1.2f;
// A lit die reads as a pale green that stands off the felt; the game's own full green would melt
// into it.
constexpr Color kLitOnFelt{0.62f, 1.0f, 0.45f, 1.0f};
// From the middle of the table to the outer edge of the last die.
constexpr float kDiceHalfSpan = kSpotStep * static_cast<float>(kDiceCount - 1) / 2 + kDieSize.x / 2;
// What grows keeps clear of the view's sides by this much.
constexpr float kTableMargin = 0.05f;

// The pointer hand's object stands where the fingertip points, so the fingertip stays on what
// it presses while the hand shrinks and grows back. Its picture is drawn by the canvas, over
// the buttons it presses too, in canvas units.
constexpr Vec3 kHandAt{-1.8f, 1.15f, 0.0f};
constexpr Vec2 kHandPictureSize{100.0f, 124.0f};

constexpr std::size_t kBoardRows = 6;
constexpr std::size_t kSlotsPerRow = 6;
// A combo line can start at the first four slots only: a set needs three dice.
constexpr std::size_t kComboLineSpots = 4;
constexpr Vec3 kFirstRowAt{-3.0f, 5.5f, 0.0f};
constexpr float kRowStep = 0.56f;
constexpr float kSlotStep = 0.58f;
// A slot's score tag sits under its die, clear of the row below.
constexpr Vec2 kSlotSize{0.42f, 0.42f};
constexpr Vec3 kScoreTagAt{0.0f, -0.27f, 0.0f};
constexpr Vec2 kScoreTagSize{0.5f, 0.15f};  // room for a four-digit score
// The tag's dot sits on its top edge, pointing up at the die, clear of the points under it.
constexpr Vec2 kTagArrowSize{0.05f, 0.05f};
constexpr Vec3 kTagArrowAt{0.0f, (kScoreTagSize.y + kTagArrowSize.y) / 2, 0.0f};
constexpr Vec2 kArrowSize{0.08f, 0.08f};
// The row total stands half a slot clear of the last die.
constexpr Vec3 kRowTotalAt{(static_cast<float>(kSlotsPerRow) + 0.5f) * kSlotStep, 0.0f, 0.0f};
constexpr Vec2 kRowTotalSize{0.77f, 0.32f};
constexpr float kComboLineY = -0.27f;
constexpr Vec2 kComboLineSize{1.64f, 0.065f};
constexpr Vec2 kComboValueSize{0.62f, 0.2f};  // room for a four-digit set
// The rows' left edge stays where it is as they grow, towards the empty felt on their right.
constexpr float kRowsLeft = kFirstRowAt.x - kSlotSize.x / 2;
constexpr float kRowsRight = kFirstRowAt.x + kRowTotalAt.x + kRowTotalSize.x / 2;
constexpr Color kTagColor{0.1f, 0.1f, 0.1f, 0.8f};
constexpr Color kComboColor{1.0f, 0.85f, 0.2f, 1.0f};

// --- The canvas: pixels of the portrait, measured from a parent's top-left corner ---

constexpr float kCaptionFont = 28.0f;
constexpr float kValueFont = 40.0f;
constexpr float kBannerFont = 64.0f;
constexpr float kButtonFont = 36.0f;
constexpr float kSheetFont = 34.0f;

constexpr Color kBannerDark{0.05f, 0.05f, 0.1f, 0.85f};
constexpr Color kFarkleRed{0.75f, 0.1f, 0.1f, 0.95f};
constexpr Color kFreeRollGold{0.85f, 0.65f, 0.1f, 0.95f};
constexpr Color kComputerBlue{0.15f, 0.25f, 0.55f, 0.95f};
constexpr Color kPowerPurple{0.45f, 0.2f, 0.6f, 1.0f};
constexpr Color kFarkleMinusOrange{0.85f, 0.4f, 0.1f, 1.0f};
constexpr Color kPanelDark{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kFieldDark{0.0f, 0.0f, 0.0f, 0.3f};

constexpr Vec2 kLabelSize{200.0f, 50.0f};
// The top strip, measured from the top-right corner: the stake, the prize and the goal.
constexpr float kTopCaptionY = 35.0f;
constexpr float kTopValueY = 90.0f;
constexpr float kBetX = 610.0f;
constexpr float kPrizeX = 400.0f;
constexpr float kGoalX = 190.0f;
// What belongs with the table hangs from the banner's top edge, as the table's camera does,
// measured from the middle of that edge, y up.
constexpr Vec2 kBannerSize{760.0f, 160.0f};
constexpr Vec2 kTurnBannerAt{0.0f, 766.0f};
constexpr Vec2 kRollBannerAt{0.0f, 516.0f};
constexpr Vec2 kComputerPopUpAt{0.0f, 366.0f};
constexpr float kButtonsY = 90.0f;
constexpr float kReRollX = -25.0f;
constexpr float kDoubleX = 165.0f;
// Farkle minus takes the collect button's place while it is offered.
constexpr float kCollectX = 395.0f;
constexpr Vec2 kPowerButtonSize{170.0f, 110.0f};
constexpr Vec2 kCollectButtonSize{250.0f, 110.0f};
static_assert(kButtonsY + kCollectButtonSize.y / 2 == portrait::kTableFloor,
              "the table stands on the buttons beside the cup");
// A lower row over the buttons, under the dice: the turn line, and take all over collect.
constexpr float kTurnRowY = 190.0f;
constexpr Vec2 kTakeAllButtonSize{250.0f, 70.0f};
constexpr Vec2 kTurnLineAt{-60.0f, kTurnRowY};
constexpr Vec2 kTurnLineSize{600.0f, 70.0f};
constexpr float kTurnLineFont = 40.0f;
constexpr Color kTurnLineOpen{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kTurnLineClosed{0.85f, 0.85f, 0.85f, 1.0f};
// A power-chip counter: a caption row, then one row per count.
constexpr Vec2 kCounterAt{-230.0f, kButtonsY};
// The adviser's switch and line sit above the thrown dice, the ring a little outside a die.
constexpr Vec2 kHintSwitchAt{-230.0f, kButtonsY + 320.0f};
constexpr Vec2 kHintSwitchSize{170.0f, 90.0f};
constexpr Vec2 kHintMarkAt{60.0f, 0.0f};
constexpr Vec2 kHintMarkSize{24.0f, 24.0f};
constexpr Vec2 kAdviceAt{185.0f, kButtonsY + 320.0f};
constexpr Vec2 kAdviceSize{560.0f, 70.0f};
constexpr Vec2 kHintRingSize{0.9f, 0.9f};
constexpr Color kHintGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr float kCounterWidth = 220.0f;
constexpr float kCounterRow = 46.0f;
constexpr float kCounterMargin = 8.0f;  // above the caption and below the last count
// A chip beside each count: the top strip's chip amounts and the power-chip counters.
constexpr float kChipIconGap = 80.0f;  // from the middle of the count
constexpr Vec2 kChipIconSize{44.0f, 44.0f};
constexpr float kCounterIconX = 40.0f;
constexpr float kCounterOwnerX = 185.0f;
constexpr float kCounterIconShare = 0.85f;  // of a counter's row

// The score sheet inside each player's area, below the avatar: measures of the portrait's
// 540-wide area, stretched to the area's width and grown with its height.
// All ten rounds show, so the column stands where the match scrolls it to from the sixth round
// on from the start, and does not jump then.
constexpr float kPortraitAreaWidth = portrait::kWidth / 2;
constexpr Vec2 kColumnAt{270.0f, 455.0f};
constexpr Vec2 kColumnSize{500.0f, 460.0f};
constexpr float kFieldHeight = 46.0f;
constexpr Vec2 kFieldSize{500.0f, 42.0f};
constexpr float kMarkerX = 25.0f;
constexpr Vec2 kMarkerSize{30.0f, 30.0f};
constexpr float kRoundX = 80.0f;
constexpr float kRoundWidth = 70.0f;
constexpr float kScoreX = 240.0f;
constexpr float kScoreWidth = 200.0f;
constexpr float kMarksX = 410.0f;
constexpr float kMarksWidth = 170.0f;
constexpr double kPulseLength = 0.8;
constexpr float kPulseGrowth = 0.15f;
constexpr float kTotalY = 710.0f;
constexpr float kTotalCaptionX = 150.0f;
constexpr float kTotalValueX = 380.0f;

constexpr const char* kSinglePlayerBanner = "YOUR TURN ";

// --- Building blocks ----------------------------------------------------------------------

engine::SpriteRenderer& addSprite(SceneObject& object, engine::Picture picture, Vec2 size,
                                  int order, Color color = engine::colors::white) {
  auto& sprite = object.add<engine::SpriteRenderer>();
  sprite.picture = std::move(picture);
  sprite.size = size;
  sprite.order = order;
  sprite.color = color;
  return sprite;
}

SceneObject& worldChild(SceneObject& parent, std::string name, Vec3 at) {
  SceneObject& object = parent.addChild(std::move(name));
  object.setLocalPosition(at);
  return object;
}

// The canvas places a user-interface object by its centre, measured down from its parent's
// top-left corner ...
Place fromTopLeft(Vec2 centre, Vec2 size) {
  return centreAt(kTopLeft, {centre.x, -centre.y}, size);
}

// ... down and leftwards from the top-right corner of the play column, which is the screen's but
// on a wide screen ...
Place fromColumnTopRight(const MatchRoom& room, Vec2 centre, Vec2 size) {
  return centreAt(kTop, {room.columnWidth / 2 - centre.x, -centre.y}, size);
}

// ... or up from the banner's top edge, beside the table.
Place onTable(Vec2 centre, Vec2 size) { return centreAt(kAboveBanner, centre, size); }

engine::Image& addPanel(SceneObject& object, Color color,
                        engine::Picture picture = art::plainSquare()) {
  engine::Image& image = addImage(object, std::move(picture));
  image.color = color;
  return image;
}

SceneObject& uiButton(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, Color color,
                      std::string caption, std::function<void()> onClick) {
  SceneObject& object = pressable(parent, std::move(name), onTable(centre, size),
                                  art::hudPictures().plainButton, std::move(onClick))
                            .object();
  object.get<engine::Image>()->color = color;
  label(object, "Label", centred(0.0f, 0.0f, size), std::move(caption), kButtonFont);
  return object;
}

// Banners wait hidden until the match shows them, over the part of the table they stand for.
SceneObject& banner(SceneObject& parent, const MatchRoom& room, std::string name, Vec2 centre,
                    Color color, std::string text) {
  const Vec2 over{centre.x, room.overTable(centre.y)};
  SceneObject& object = uiObject(parent, std::move(name), onTable(over, kBannerSize));
  addPanel(object, color, art::hudPictures().plainRibbon);
  label(object, "Text", centred(0.0f, 0.0f, kBannerSize), std::move(text), kBannerFont);
  object.setActive(false);
  return object;
}

// --- The table ----------------------------------------------------------------------------

// The match keeps the screen awake and fits its canvas and camera to the screen's shape.
void buildScreenFitting(engine::Runtime& runtime, engine::Camera& camera, SceneObject& canvas) {
  auto& fitting = runtime.createObject("CameraMultiResolution").add<CameraMultiResolution>();
  fitting.canvas1 = canvas.get<engine::CanvasScaler>();
  fitting.gmPlayCamera = &camera;
  fitting.IsGamePlayScreen = true;
}

// The match's sounds play through the sound-effects player that outlives the scenes, so they
// follow the sound volume; a match entered without the main menu keeps the display's own player
// and sets it to the stored volume.
void bindSoundEffects(engine::Runtime& runtime, UI_Controller& hud) {
  SceneObject* effects = runtime.find(audio_settings::kSoundObjectName);
  engine::SoundSource* shared = effects != nullptr ? effects->get<engine::SoundSource>() : nullptr;
  if (shared == nullptr) {
    hud.aduiosSource->object().add<SoundPlayer>();
    return;
  }
  runtime.destroy(hud.aduiosSource->object());
  hud.aduiosSource = shared;
}

// --- The cup and the dice -----------------------------------------------------------------

// The cup shakes while the dice rattle inside, then throws them at the last moment.
engine::AnimationClip cupPlayClip() {
  engine::AnimationClip clip;
  clip.name = FarkleDustBinController::kCupPlay;
  clip.length = kCupPlayLength;
  clip.events = {{kDiceRollSoundAt, "DiceRollEffectSound"},
                 {kDiceShootSoundAt, "ShootDiceSoundEffectFun"},
                 {kCupPlayLength, "GetAnimatiorOff_AndThroudDices"}};
  clip.pose = [](SceneObject& cup, double time) {
    const float turn = static_cast<float>(time / kCupPlayLength);
    cup.setLocalRotation({0.0f, 0.0f, kCupShakeDegrees * std::sin(kTwoPi * kCupShakes * turn)});
  };
  clip.posesOnlyItsObject = true;
  return clip;
}

engine::AnimationClip cupIdleClip() {
  engine::AnimationClip clip;
  clip.name = "Idle";
  clip.length = kIdleLength;
  clip.loops = true;
  clip.pose = [](SceneObject& cup, double) { cup.setLocalRotation({}); };
  clip.posesOnlyItsObject = true;
  return clip;
}

FarkleDustBinController& buildCup(engine::Runtime& runtime) {
  SceneObject& cup = runtime.createObject("farkleDustBinController");
  cup.setLocalPosition(kCupAt);
  addSprite(cup, art::cupPicture(), kCupSize, kCupOrder);
  cup.add<engine::Collider2D>(kCupSize);
  auto& animator = cup.add<engine::Animator>();
  animator.states = {{FarkleDustBinController::kCupPlay, cupPlayClip()}, {"", cupIdleClip()}};
  return cup.add<FarkleDustBinController>();
}

struct Dice {
  std::vector<SceneObject*> dice;
  std::vector<Vec3> spots;
};

// The dice fly from the cup's mouth, their local origin, to the landing spots. They grow with the
// room the table has, about the middle of the table, as far as its width lets them.
Dice buildDice(engine::Runtime& runtime, const MatchRoom& room) {
  const float grow =
      std::clamp((room.halfViewWidth - kTableMargin) / kDiceHalfSpan, 1.0f, room.diceGrowth);
  SceneObject& tray = runtime.createObject("Dice");
  tray.setLocalPosition(kCupAt);
  tray.setLocalScale({grow, grow, 1.0f});
  Dice built;
  for (std::size_t i = 0; i < kDiceCount; ++i) {
    SceneObject& die = tray.addChild("Die" + std::to_string(i));
    addSprite(die, art::rolledDieFaces().front(), kDieSize, kDieOrder).shownColors = {
        {die_colors::lit, kLitOnFelt}};
    die.add<engine::Collider2D>(kDieSize).setEnabled(false);
    die.add<RollDiceController>();
    die.setActive(false);
    built.dice.push_back(&die);
    // A die grows up from its bottom edge, clear of the turn line and the buttons under it.
    const Vec3 spot = kCupAt + Vec3{kFirstSpotX + kSpotStep * static_cast<float>(i), kSpotY, 0.0f};
    const float bottom = room.onTable(spot - Vec3{0.0f, kDieSize.y / 2, 0.0f}, 0.0f, room.growth).y;
    const Vec3 grown{spot.x * grow, bottom + kDieSize.y / 2 * grow, 0.0f};
    built.spots.push_back((grown - kCupAt) * (1.0f / grow));
  }
  return built;
}

// --- The computer player and its pointer hand ---------------------------------------------

// A hand waiting hidden beside the cup until something shows it.
ToturialHandController& buildPointerHand(engine::Runtime& runtime) {
  SceneObject& hand = runtime.createObject("toturialHandController");
  hand.setLocalPosition(kHandAt);
  auto& controller = hand.add<ToturialHandController>();
  hand.setActive(false);
  return controller;
}

AIController& buildComputerPlayer(engine::Runtime& runtime, GameManager& match,
                                  FarkleDustBinController& cup) {
  auto& computer = runtime.createObject("AIControllerScript").add<AIController>();
  computer.gameManagerScript = &match;
  computer.farkleDustBinController = &cup;
  computer.toturialHandController = &buildPointerHand(runtime);
  return computer;
}

// --- The board rows -----------------------------------------------------------------------

void buildSlot(SceneObject& row, std::size_t index) {
  SceneObject& slot =
      worldChild(row, board_row::kSlot, {kSlotStep * static_cast<float>(index), 0.0f, 0.0f});
  addSprite(slot, art::boardDieFaces().front(), kSlotSize, kRowOrder);
  slot.add<engine::Collider2D>(kSlotSize).setEnabled(false);
  slot.add<BoardActiveDiceController>();
  SceneObject& tag = worldChild(slot, die_slot::kScoreTag, kScoreTagAt);
  addSprite(tag, art::plainSquare(), kScoreTagSize, kTagOrder, kTagColor);
  addSprite(worldChild(tag, die_slot::kArrow, kTagArrowAt), art::plainDisc(), kTagArrowSize,
            kTagOrder);
  addLabel(worldChild(tag, die_slot::kPoints, {}), "", kCaptionFont);
  slot.setActive(false);
}

void buildRowTotal(SceneObject& row) {
  SceneObject& total = worldChild(row, board_row::kRowTotal, kRowTotalAt);
  SceneObject& shown = worldChild(total, board_row::kRowTotalShown, {});
  addSprite(shown, art::plainSquare(), kRowTotalSize, kTagOrder, kTagColor);
  addLabel(worldChild(shown, board_row::kValue, {}), "0", kValueFont);
  total.setActive(false);
}

void buildComboLine(SceneObject& row) {
  SceneObject& line = worldChild(row, board_row::kComboLine, {});
  line.add<ComboPairScoreSetScript>();
  SceneObject& bar = worldChild(line, board_row::kComboBar, {});
  addSprite(bar, art::plainSquare(), kComboLineSize, kTagOrder, kComboColor);
  addSprite(worldChild(bar, "Arrow", {}), art::plainDisc(), kArrowSize, kTagOrder, kComboColor);
  // The set's value reads on a tag laid over the middle of the bar.
  SceneObject& value = worldChild(bar, board_row::kValue, {});
  addSprite(value, art::plainSquare(), kComboValueSize, kTagOrder, kTagColor);
  addLabel(value, "", kCaptionFont);
  line.setActive(false);
}

// The rows grow with the table, hung under the score sheets, as far as the table's width lets them.
std::vector<SceneObject*> buildBoard(engine::Runtime& runtime, const MatchRoom& room) {
  const float widest = (room.halfViewWidth - kTableMargin - kRowsLeft) / (kRowsRight - kRowsLeft);
  const float grow = std::clamp(widest, 1.0f, room.growth);
  SceneObject& board = runtime.createObject("Board");
  board.setLocalPosition(room.onTable({}, kRowsLeft, grow));
  board.setLocalScale({grow, grow, 1.0f});
  std::vector<SceneObject*> rows;
  for (std::size_t r = 0; r < kBoardRows; ++r) {
    Vec3 at = kFirstRowAt;
    at.y -= kRowStep * static_cast<float>(r);
    SceneObject& row = worldChild(board, "BoardLevelObjArr", at);
    for (std::size_t k = 0; k < kSlotsPerRow; ++k) buildSlot(row, k);
    buildRowTotal(row);
    buildComboLine(row);
    rows.push_back(&row);
  }
  return rows;
}

// Under the set's first die: the line spans three slots from there.
std::vector<Vec3> comboLineSpots() {
  std::vector<Vec3> spots;
  for (std::size_t k = 0; k < kComboLineSpots; ++k) {
    spots.push_back({kSlotStep * static_cast<float>(k + 1), kComboLineY, 0.0f});
  }
  return spots;
}

// --- The match's canvas -------------------------------------------------------------------

void addIcon(SceneObject& parent, std::string name, Place place, const engine::Picture& picture) {
  addPanel(uiObject(parent, std::move(name), place), engine::colors::white, picture);
}

engine::TextLabel* topValue(SceneObject& canvas, const MatchRoom& room, const char* name,
                            const char* caption, float x) {
  label(canvas, "Caption", fromColumnTopRight(room, {x, kTopCaptionY}, kLabelSize), caption,
        kCaptionFont);
  return &label(canvas, name, fromColumnTopRight(room, {x, kTopValueY}, kLabelSize), "",
                kValueFont);
}

// The stake and the prize are chips; the goal is points.
void buildTopStrip(GameManager& match, SceneObject& canvas, const MatchRoom& room) {
  match.BetText = topValue(canvas, room, "BetText", "BET", kBetX);
  match.PrizeText = topValue(canvas, room, "PrizeText", "PRIZE", kPrizeX);
  match.GoalsText = topValue(canvas, room, "GoalsText", "GOAL", kGoalX);
  for (float x : {kBetX, kPrizeX}) {
    addIcon(canvas, "ChipIcon",
            fromColumnTopRight(room, {x + kChipIconGap, kTopValueY}, kChipIconSize),
            art::chipIcon());
  }
}

// One banner shows at a time; the line decides which.
void buildBanners(GameManager& match, SceneObject& canvas, const MatchRoom& room) {
  match.PlayerTurnshopPopUpOj = &banner(canvas, room, "PlayerTurnshopPopUpOj", kTurnBannerAt,
                                        kBannerDark, kSinglePlayerBanner);
  match.FarkleImageObj =
      &banner(canvas, room, "FarkleImageObj", kRollBannerAt, kFarkleRed, "FARKLE!");
  match.FreelRollDiceObj =
      &banner(canvas, room, "FreelRollDiceObj", kRollBannerAt, kFreeRollGold, "FREE ROLL!");
  match.AITurnPopObj =
      &banner(canvas, room, "AITurnPopObj", kComputerPopUpAt, kComputerBlue, "COMPUTER IS PLAYING");
  auto& line = canvas.add<BannerLine>();
  for (SceneObject* each : {match.PlayerTurnshopPopUpOj, match.FarkleImageObj,
                            match.FreelRollDiceObj, match.AITurnPopObj}) {
    each->add<LinedBanner>().line = &line;
  }
}

// The power-chip counters: one for a single player, one per player in the two-player modes.
// The counts come first among the panel's children, as the match writes them by place; each has
// a power chip beside it.
SceneObject& counterPanel(SceneObject& canvas, const char* name, std::size_t counters) {
  const Vec2 size{kCounterWidth,
                  kCounterRow * static_cast<float>(counters + 1) + 2 * kCounterMargin};
  SceneObject& panel = uiObject(canvas, name, onTable(kCounterAt, size));
  addPanel(panel, kPanelDark, art::hudPictures().plainButton);
  const Vec2 row{kCounterWidth, kCounterRow};
  auto rowMiddle = [](std::size_t i) {
    return kCounterMargin + kCounterRow * (static_cast<float>(i) + 0.5f);
  };
  for (std::size_t i = 1; i <= counters; ++i) {
    label(panel, "Count", fromTopLeft({kCounterWidth / 2, rowMiddle(i)}, row), "", kValueFont);
  }
  label(panel, "Caption", fromTopLeft({kCounterWidth / 2, rowMiddle(0)}, row), "POWER",
        kCaptionFont);
  const float iconSide = kCounterRow * kCounterIconShare;
  for (std::size_t i = 1; i <= counters; ++i) {
    addIcon(panel, "PowerChipIcon",
            fromTopLeft({kCounterIconX, rowMiddle(i)}, {iconSide, iconSide}), art::powerChipIcon());
  }
  // With two counts, each says whose it is.
  static constexpr std::array kOwners{"P1", "P2"};
  for (std::size_t i = 1; counters > 1 && i <= counters; ++i) {
    label(panel, "Owner", fromTopLeft({kCounterOwnerX, rowMiddle(i)}, {iconSide, kCounterRow}),
          kOwners[i - 1], kCaptionFont);
  }
  panel.setActive(false);
  return panel;
}

// A power button: hidden until the power dice offer it, and not pressable until they make it
// so, unless the match only ever shows and hides it. It reaches the match controller's power by
// name, as the controller declares its powers.
SceneObject& powerButton(SceneObject& canvas, GameManager& match, const char* operation, float x,
                         Vec2 size, Color color, const char* caption, bool pressable = false) {
  SceneObject& button = uiButton(canvas, operation, {x, kButtonsY}, size, color, caption,
                                 [&match, operation] { match.callOperation(operation); });
  button.get<engine::Button>()->interactable = pressable;
  button.setActive(false);
  return button;
}

void buildButtons(GameManager& match, SceneObject& canvas) {
  match.PowerDiceObj_SPObj = &counterPanel(canvas, "PowerDiceObj_SPObj", 1);
  match.PowerDiceObj_MPObj = &counterPanel(canvas, "PowerDiceObj_MPObj", 2);
  match.Re_RollDiceBtn = &powerButton(canvas, match, "ReRollDiceSerive_ButtonFun", kReRollX,
                                      kPowerButtonSize, kPowerPurple, "RE-ROLL");
  match.ScoreDoubleBtn = &powerButton(canvas, match, "DoubleScoreButtonFun", kDoubleX,
                                      kPowerButtonSize, kPowerPurple, "X2");
  match.FarkleMinusBtn = &powerButton(canvas, match, "FarkleMinusPowerButtonFun", kCollectX,
                                      kCollectButtonSize, kFarkleMinusOrange, "-FARKLE", true);
  // Present from the start, pressable once the turn reaches the collect threshold.
  match.CollectScoreBtn =
      &uiButton(canvas, "CollectPoint", {kCollectX, kButtonsY}, kCollectButtonSize, kButtonGreen,
                "COLLECT", [&match] { match.CollectPoint(); });
  match.CollectScoreBtn->get<engine::Button>()->interactable = false;
  // While the computer plays, the human's buttons are not the human's to press.
  auto& held = match.object().add<HeldBackWhile>();
  held.condition = [] { return GameManager::IsComputerTurnFound; };
  for (SceneObject* button :
       {match.CollectScoreBtn, match.Re_RollDiceBtn, match.ScoreDoubleBtn, match.FarkleMinusBtn}) {
    held.buttons.push_back(button->get<engine::Button>());
  }
}

// A gloved hand with a pointing finger, pinned to the pointer hand: shown while it is, over the
// table and the buttons, under the alerts and dialogs, and never in the way of a press.
void buildPointerHandPicture(const ToturialHandController& hand, SceneObject& canvas) {
  const Vec2 fingertip{art::kHandFingertip.x, 1.0f - art::kHandFingertip.y};
  engine::Image& glove =
      image(canvas, "PointerHandPicture", {kCentre, fingertip, {}, kHandPictureSize},
            art::pointerHandPicture());
  glove.catchesPresses = false;
  glove.object().get<engine::LayoutRect>()->pinnedTo = &hand.object();
}

// Take all, pressable while the throw's lit dice may be set aside; and the turn line beside it.
SceneObject& buildTakeAll(GameManager& match, SceneObject& canvas) {
  SceneObject& button =
      uiButton(canvas, "takeAllLitDice", {kCollectX, kTurnRowY}, kTakeAllButtonSize, kButtonTeal,
               "TAKE ALL", [&match] { match.takeAllLitDice(); });
  button.get<engine::Button>()->interactable = false;
  button.add<PressableWhile>().condition = [&match] { return match.mayTakeAllLitDice(); };
  engine::TextLabel& line =
      label(canvas, "TurnLine", onTable(kTurnLineAt, kTurnLineSize), "", kTurnLineFont);
  line.shrinkToFit = true;
  auto& turnLine = line.object().add<TurnLine>();
  turnLine.label = &line;
  turnLine.openColor = kTurnLineOpen;
  turnLine.closedColor = kTurnLineClosed;
  return button;
}

// --- The adviser ------------------------------------------------------------------------

// The HINT switch beside the buttons, the adviser's line above them, and a ring on every die,
// shown over its face. The switch stands on the table, between the rows and the dice.
void buildHint(engine::Runtime& runtime, SceneObject& canvas, const MatchRoom& room,
               const Dice& dice) {
  auto& hint = runtime.createObject("HintAdviser").add<HintAdviser>();
  const Vec2 switchAt{kHintSwitchAt.x, room.overTable(kHintSwitchAt.y)};
  SceneObject& toggle = uiButton(canvas, "ToggleHint", switchAt, kHintSwitchSize, kPanelDark,
                                 "HINT", [&hint] { hint.ToggleHint(); });
  SceneObject& mark = uiObject(toggle, "On", centred(kHintMarkAt.x, kHintMarkAt.y, kHintMarkSize));
  addPanel(mark, kHintGold, art::plainDisc());
  hint.HintSwitchMark = &mark;
  hint.AdviceLine =
      &label(canvas, "AdviceLine", onTable({kAdviceAt.x, room.overTable(kAdviceAt.y)}, kAdviceSize),
             "", kButtonFont)
           .object();
  for (SceneObject* die : dice.dice) {
    SceneObject& ring = die->addChild("HintRings");
    addSprite(ring, art::hintRing(), kHintRingSize, kDieOrder + 1).color = kHintGold;
    ring.setActive(false);
    hint.HintRings.push_back(&ring);
  }
}

// --- The score sheet ----------------------------------------------------------------------

engine::AnimationClip markerPulseClip() {
  engine::AnimationClip clip;
  clip.name = "Pulse";
  clip.length = kPulseLength;
  clip.loops = true;
  clip.pose = [](SceneObject& marker, double time) {
    const float phase = kTwoPi * static_cast<float>(time / kPulseLength);
    const float scale = 1.0f + kPulseGrowth * std::sin(phase);
    marker.setLocalScale({scale, scale, 1.0f});
  };
  clip.posesOnlyItsObject = true;
  return clip;
}

// The sheet's measures on a screen: the portrait's, stretched to the area's width and grown with
// its height.
struct SheetScale {
  float across;
  float down;
  Vec2 of(Vec2 portraitMeasure) const {
    return {portraitMeasure.x * across, portraitMeasure.y * down};
  }
};

SheetScale sheetScale(const MatchRoom& room) {
  return {room.areaWidth() / kPortraitAreaWidth, room.growth};
}

SceneObject& buildRoundField(SceneObject& column, const SheetScale& scale, const char* name,
                             std::size_t round) {
  const float y = kFieldHeight * (static_cast<float>(round) + 0.5f);
  const Vec2 size = scale.of(kFieldSize);
  SceneObject& field = uiObject(column, name, fromTopLeft(scale.of({kColumnSize.x / 2, y}), size));
  addPanel(field, kFieldDark);
  const float middle = size.y / 2;
  const float font = kSheetFont * scale.down;
  auto part = [&](float x, float width) {
    return fromTopLeft({x * scale.across, middle}, {width * scale.across, size.y});
  };
  label(field, round_field::kScore, part(kScoreX, kScoreWidth), "", font);
  label(field, round_field::kRound, part(kRoundX, kRoundWidth), std::to_string(round + 1), font);
  label(field, round_field::kMarks, part(kMarksX, kMarksWidth), "", font);
  SceneObject& marker =
      uiObject(field, round_field::kMarker,
               fromTopLeft({kMarkerX * scale.across, middle}, kMarkerSize * scale.down));
  addImage(marker, art::roundMarker()).setEnabled(false);
  marker.add<engine::Animator>().states = {{"", markerPulseClip()}};
  return field;
}

struct Sheet {
  std::vector<SceneObject*> fields;
  engine::TextLabel* total = nullptr;
};

Sheet buildSheet(SceneObject& area, const MatchRoom& room, const char* columnName,
                 const char* fieldName, const char* totalName) {
  const SheetScale scale = sheetScale(room);
  // Laid out as far below its place as the match's scroll lifts it.
  const Vec2 columnAt = scale.of(kColumnAt) + Vec2{0.0f, round_field::kScrolledColumn.y};
  SceneObject& column = uiObject(area, columnName, fromTopLeft(columnAt, scale.of(kColumnSize)));
  column.setLocalPosition(round_field::kScrolledColumn);
  Sheet sheet;
  for (std::size_t r = 0; r < static_cast<std::size_t>(GameManager::kRoundCount); ++r) {
    sheet.fields.push_back(&buildRoundField(column, scale, fieldName, r));
  }
  const Vec2 labelSize = scale.of(kLabelSize);
  const float font = kValueFont * scale.down;
  label(area, "Caption", fromTopLeft(scale.of({kTotalCaptionX, kTotalY}), labelSize), "TOTAL",
        font);
  sheet.total =
      &label(area, totalName, fromTopLeft(scale.of({kTotalValueX, kTotalY}), labelSize), "0", font);
  return sheet;
}

void buildScoreSheets(GameManager& match, UI_Controller& hud, const MatchRoom& room) {
  Sheet one = buildSheet(*hud.player1_BoardAreaObj, room, "P1Column",
                         "P1_ShowRoundFieldTextDataArryObj", "P1_AllRoundTotalScoreDisplayText");
  Sheet two = buildSheet(*hud.Player2_BoardAreaObj, room, "P2Column",
                         "P2_ShowRoundFieldTextDataArryObj", "P2_AllRoundTotalScoreDisplayText");
  match.P1_ShowRoundFieldTextDataArryObj = one.fields;
  match.P1_AllRoundTotalScoreDisplayText = one.total;
  match.P2_ShowRoundFieldTextDataArryObj = two.fields;
  match.P2_AllRoundTotalScoreDisplayText = two.total;
}

// Space throws the cup, the digits tap the dice on the table from the left, Enter collects and
// A takes all.
void addKeyboardPlay(GameManager& match, FarkleDustBinController& cup, const Dice& dice,
                     SceneObject& takeAll) {
  auto& keys = match.object().add<engine::KeyboardPlay>();
  keys.playTarget = &cup.object();
  keys.pieces.assign(dice.dice.begin(), dice.dice.end());
  keys.confirmButton = match.CollectScoreBtn;
  keys.takeAllButton = &takeAll;
}

}  // namespace

void buildGameplay(engine::Runtime& runtime) {
  const MatchRoom room = matchRoom(runtime.screen());
  engine::Camera& camera = addTable(runtime, {kCameraSize, kCameraPivot, kFeltAt, kFeltSize});
  auto& match = runtime.createObject("GameManager").add<GameManager>();
  FarkleDustBinController& cup = buildCup(runtime);
  Dice dice = buildDice(runtime, room);
  match.BoardLevelObjArr = buildBoard(runtime, room);
  match.totalBonusScorelinePosArr = comboLineSpots();
  match.RollDicesArr = dice.dice;
  match.RollDiceOutPlacePosArr = dice.spots;
  match.RollDicesSpritesArr = art::rolledDieFaces();
  match.StraightDiceForBoard = art::boardDieFaces();
  match.farkleDustBinController = &cup;
  match.AIControllerScript = &buildComputerPlayer(runtime, match, cup);

  SceneObject& canvas = canvasFor(runtime, "canvas1");
  buildTopStrip(match, canvas, room);
  buildBanners(match, canvas, room);
  buildButtons(match, canvas);
  buildHint(runtime, canvas, room, dice);
  addKeyboardPlay(match, cup, dice, buildTakeAll(match, canvas));
  buildPointerHandPicture(*match.AIControllerScript->toturialHandController, canvas);
  // The heads-up display comes last on the canvas, so its alert and dialogs draw over the rest.
  UI_Controller& hud = buildGameplayHud(runtime, canvas, room);
  buildScoreSheets(match, hud, room);
  match.uI_ControllerScript = &hud;
  cup.uI_ControllerScript = &hud;
  bindSoundEffects(runtime, hud);
  buildScreenFitting(runtime, camera, canvas);
}

}  // namespace scenes
