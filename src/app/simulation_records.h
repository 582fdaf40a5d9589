#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "app/records/match_recorder.h"

namespace engine {
class Runtime;
}

namespace app {

// Records every match a simulation plays into the match records of a data folder, as the window
// records its matches, so that `farkle replay ID --headless --data-dir DIR` can show that each
// one replays to the end it had (tools/replay_proof.sh). The wallets stay in memory. Null, with
// the line that says why on `err`, when the folder cannot keep records.
std::unique_ptr<records::MatchRecorder> recordSimulation(engine::Runtime& runtime,
                                                         const std::filesystem::path& folder,
                                                         std::ostream& err);

}  // namespace app
