#include "app/script/monkey.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "app/script/ads_hook.h"
#include "app/script/game_setup.h"
#include "app/script/monkey_invariants.h"
#include "engine/collider.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "menus/player_pre_manager.h"
#include "scenes/scene_catalog.h"

namespace script {

namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr double kLongestWait = 1.5;
constexpr const char* kSurrender = "SurrenderGame";
constexpr double kTapWeight = 6.0;
constexpr double kPressWeight = 3.0;
constexpr double kSlideWeight = 0.5;
constexpr double kTypeWeight = 0.5;
constexpr double kAdvertWeight = 0.5;
constexpr double kWaitWeight = 2.0;
constexpr double kLeaveWeight = 0.05;
// FNV-1a's numbers.
constexpr std::uint64_t kFingerprintBasis = 14695981039346656037ull;
constexpr std::uint64_t kFingerprintPrime = 1099511628211ull;
constexpr unsigned kCountBits = 16;

bool isWalletKey(std::string_view key) {
  return key == PlayerPreManager::ChipsValueKey_SignleMode ||
         key == PlayerPreManager::PowerChipsValueKey_SignleMode ||
         key.starts_with(PlayerPreManager::ChipsValueKey_MultiPlayer) ||
         key.starts_with(PlayerPreManager::PowerChipsValueKey_MultiPlayer);
}

// Settings in memory that note a balance written on its own: every movement of the wallet the
// game makes is one batch, so a single write of a balance is a movement split in parts.
class WalletWatch final : public engine::MemorySettingsStore {
 public:
  void setInt(std::string_view key, int value) override {
    if (isWalletKey(key) && broken_.empty()) {
      broken_ = fmt::format("{:?} was written outside a movement of the wallet", key);
    }
    MemorySettingsStore::setInt(key, value);
  }

  const std::string& broken() const { return broken_; }

 private:
  std::string broken_;
};

// What a finger could reach on the screen now, in scene order.
struct Reachable {
  std::vector<engine::Button*> buttons;
  std::vector<engine::SceneObject*> colliders;
  std::vector<engine::Slider*> sliders;
  std::vector<engine::TextInput*> inputs;
};

Reachable reachable(const engine::Runtime& runtime) {
  Reachable found;
  runtime.forEachObject([&found](engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.get<engine::Button>(); button && button->enabled()) {
      if (button->pressable()) found.buttons.push_back(button);
    }
    if (auto* collider = object.get<engine::Collider2D>(); collider && collider->enabled()) {
      found.colliders.push_back(&object);
    }
    if (auto* slider = object.get<engine::Slider>(); slider && slider->enabled()) {
      found.sliders.push_back(slider);
    }
    if (auto* input = object.get<engine::TextInput>(); input && input->enabled()) {
      found.inputs.push_back(input);
    }
  });
  return found;
}

// Names as players type them, markup and control characters included.
const std::vector<std::string> kTypedTexts = {"ANN",
                                              "",
                                              "<color=#00000000>HIDDEN</color>X",
                                              "a\tb\nc",
                                              "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
                                              std::string(300, 'W')};

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {
    runtime_.random().reseed(seed);
    runtime_.screen() = engine::Screen{kScreenWidth, kScreenHeight};
    auto watch = std::make_unique<WalletWatch>();
    watch_ = watch.get();
    prepareGame(runtime_, std::move(watch));
    ads_ = adsHook(runtime_);
    runtime_.loadSceneNow(scenes::kFirstScene);
    runtime_.frame();
  }

  // Every reachable thing is one candidate, weighted so that matches get played on: a tap on a
  // die or the cup counts most, leaving a match by surrender or the back key least.
  void act() {
    const Reachable now = reachable(runtime_);
    std::vector<std::function<void()>> actions;
    std::vector<double> weights;
    const auto offer = [&](double weight, std::function<void()> action) {
      actions.push_back(std::move(action));
      weights.push_back(weight);
    };
    for (engine::SceneObject* object : now.colliders) {
      offer(kTapWeight, [this, object] { runtime_.pointerRelease(*object); });
    }
    for (engine::Button* button : now.buttons) {
      const bool leaves = button->object().name() == kSurrender;
      offer(leaves ? kLeaveWeight : kPressWeight, [this, button] { runtime_.press(*button); });
    }
    for (engine::Slider* slider : now.sliders)
      offer(kSlideWeight, [this, slider] { slide(*slider); });
    for (engine::TextInput* input : now.inputs) offer(kTypeWeight, [this, input] { type(*input); });
    offer(kLeaveWeight, [this] { runtime_.input().pressBack(); });
    offer(kAdvertWeight, [this] { settleAdvert(); });
    offer(kWaitWeight, [] {});
    const std::size_t chosen =
        std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_);
    fingerprint_ = (fingerprint_ ^ (chosen << kCountBits | actions.size())) * kFingerprintPrime;
    actions[chosen]();
    wait();
  }

  std::uint64_t fingerprint() const { return fingerprint_; }

  std::optional<std::string> broken() const {
    if (!watch_->broken().empty()) return watch_->broken();
    return brokenMatchInvariant();
  }

 private:
  std::size_t pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  // At least one frame after every action, and now and then long enough for the match's timed
  // steps to run. The frames' clock measures the wait: the game's stands still while the match's
  // menu is open, and only a press closes that.
  void wait() {
    const double seconds = std::uniform_real_distribution<double>(0.0, kLongestWait)(random_);
    const double until = runtime_.frameClock().now() + seconds;
    do {
      runtime_.frame();
    } while (runtime_.frameClock().now() < until - engine::Clock::kEpsilon);
  }

  void settleAdvert() {
    constexpr AdsAction kActions[] = {AdsAction::Ready, AdsAction::Fail, AdsAction::Earn,
                                      AdsAction::Close};
    ads_(kActions[pick(std::size(kActions))]);  // nothing to settle is no fault of the game
  }

  void slide(engine::Slider& slider) {
    runtime_.slide(
        slider, std::uniform_real_distribution<float>(slider.minValue, slider.maxValue)(random_));
  }

  void type(engine::TextInput& input) {
    runtime_.type(input, kTypedTexts[pick(kTypedTexts.size())]);
  }

  engine::Runtime runtime_;
  std::mt19937_64 random_;
  WalletWatch* watch_ = nullptr;
  std::function<Status(AdsAction)> ads_;
  std::uint64_t fingerprint_ = kFingerprintBasis;
};

}  // namespace

MonkeyRun playMonkey(std::uint64_t seed, int actions) {
  Monkey monkey(seed);
  MonkeyRun run;
  for (int action = 0; action <= actions && !run.failure; ++action) {
    if (action > 0) monkey.act();
    if (auto broken = monkey.broken()) run.failure = MonkeyFailure{seed, action, *broken};
  }
  run.fingerprint = monkey.fingerprint();
  return run;
}

}  // namespace script
