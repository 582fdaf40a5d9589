// `farkle simulate`: the balance tool. Every match is a new player's first, from the wallets the
// bet screen left, so the figures of one match never depend on those before it.
#include <chrono>
#include <memory>
#include <ostream>
#include <variant>

#include "app/script/game_setup.h"
#include "app/simulate.h"
#include "app/simulation_figures.h"
#include "app/simulation_records.h"
#include "app/simulation_terms.h"
#include "engine/headless.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "game/state/app_controller.h"
#include "menus/player_pre_manager.h"
#include "menus/player_tag.h"

namespace app {

namespace {

// Exit codes. 2 means that no match was played, because the terms or the recorder failed; 1 means
// that the run went to its end and printed its figures, but some match got stuck.
constexpr int kNoSuchOffer = 2;
constexpr int kCannotRecord = 2;
constexpr int kStuck = 1;

using Wallets = std::array<SimulationFigures::WalletChange, 2>;
using Turn = AppController::PlayerTurn;
using Mode = AppController::GamePlayMode;

SimulationFigures::WalletChange twoPlayerWallet(Turn player, Mode mode) {
  const std::string tag = playerTag(player, mode);
  return {PlayerPreManager::GetChipsValue_MultiPlayerMode(tag),
          PlayerPreManager::GetPowerChipsUSeValue_MPMode(tag)};
}

// Each player's wallet: the single-player one is the human's alone and against the computer.
Wallets walletsNow(SimulatedMode mode) {
  const SimulationFigures::WalletChange single{PlayerPreManager::GetChipsValue_SignleMode(),
                                               PlayerPreManager::GetPowerChipsUSeValue_SPMode()};
  switch (mode) {
    case SimulatedMode::SinglePlayer:
      // The empty second wallet is the same before and after a match, so it adds no change to the
      // figures.
      return {single, {}};
    case SimulatedMode::MultiPlayer:
      return {twoPlayerWallet(Turn::PLAYER_1, Mode::MULTI_PLAYER),
              twoPlayerWallet(Turn::PLAYER_2, Mode::MULTI_PLAYER)};
    // Leaves the switch for the return below, so the function has a value to return whichever way
    // the switch goes.
    case SimulatedMode::VsComputer:
      break;
  }
  return {single, twoPlayerWallet(Turn::PLAYER_2, Mode::VsCOMPUTER)};
}

Wallets changeOf(const Wallets& before, const Wallets& after) {
  Wallets change;
  for (std::size_t p = 0; p < change.size(); ++p) {
    // After minus before, so a loss is negative: 500 chips before and 300 after give -200.
    change[p] = {after[p].chips - before[p].chips, after[p].powerChips - before[p].powerChips};
  }
  return change;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int runSimulation(const SimulationOptions& options, std::ostream& out, std::ostream& err) {
  // Taken before the game is prepared, so the reported seconds include the setup and the bet
  // screen, not the matches alone.
  const auto start = std::chrono::steady_clock::now();
  engine::Runtime runtime;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  // Nothing listens to a simulation, and hours of it must not fill the memory.
  runtime.useAudio(
      std::make_unique<engine::HeadlessAudio>(engine::HeadlessAudio::Record::Forgotten));
  const auto offer = termsOffered(runtime, options);
  if (const auto* problem = std::get_if<std::string>(&offer)) {
    err << "farkle: " << *problem << '\n';
    return kNoSuchOffer;
  }
  SimulatedMatch terms = std::get<SimulatedMatch>(offer);
  terms.level = options.level;
  terms.perfectPlayer1 = options.perfectPlayer1;
  // This is a copy, not a reference: the store itself is replaced before each match. The cast
  // holds because prepareGame was given a MemorySettingsStore above; with another kind of store it
  // would throw std::bad_cast.
  const auto walletsOffered = dynamic_cast<const engine::MemorySettingsStore&>(runtime.settings());
  // Declared after the runtime, so it is destroyed before it, and it stays alive through all the
  // matches.
  std::unique_ptr<records::MatchRecorder> recorder;
  if (!options.recordInto.empty()) {
    recorder = recordSimulation(runtime, options.recordInto, err);
    if (!recorder) return kCannotRecord;
  }
  SimulationFigures figures(options, terms);
  for (int i = 0; i < options.matches; ++i) {
    // Seeds count up from the first: a first seed of 100 and three matches give 100, 101 and 102.
    terms.seed = options.firstSeed + static_cast<std::uint64_t>(i);
    // The fresh copy must be in place before the wallets are read, or the last match's winnings
    // would count as this one's start.
    runtime.useSettings(std::make_unique<engine::MemorySettingsStore>(walletsOffered));
    const Wallets before = walletsNow(options.mode);
    const MatchOutcome outcome = playMatch(runtime, terms);
    // A stuck match is reported and still added to the figures, and the run goes on with the next
    // seed.
    if (!outcome.finished) {
      err << "farkle: the match of seed " << terms.seed << " got stuck: " << outcome.stuck << '\n';
    }
    figures.add(outcome, changeOf(before, walletsNow(options.mode)));
  }
  const double seconds = secondsSince(start);
  out << (options.json ? figures.json(seconds) : figures.text(seconds));
  return figures.stuck() == 0 ? 0 : kStuck;
}

}  // namespace app
