#pragma once

#include <string>
#include <variant>

#include "app/simulate.h"
#include "app/simulation_options.h"

namespace engine {
class Runtime;
}

namespace app {

// The terms of the options' matches as the mode's bet screen offers them: the screen is opened
// on the runtime, set as a player would set it (the power-dice option, the stake, the goal) and
// read. A goal or a stake that the single-player screen cannot offer gives the line that says
// why. The two-player screen takes any bet and goal, which a balance run may try out; its prize
// stays its own rule of the bet. The screen stays loaded, with the wallets it wrote in the store.
std::variant<SimulatedMatch, std::string> termsOffered(engine::Runtime& runtime,
                                                       const SimulationOptions& options);

}  // namespace app
