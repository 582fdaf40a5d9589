#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace web {

// What the page's address asks of the game, for tests and bug reports that need one game again:
// ?seed=N seeds the random source with N, and ?dice=F F F gives the next thrown dice those faces
// (0..5, one per die in throw order), as the scripts' `dice` line does.
struct PageOptions {
  std::optional<std::uint64_t> seed;
  std::vector<int> dice;
  // One line for each parameter that could not be used; the rest still apply.
  std::vector<std::string> complaints;
};

// From the address's parameters, each given as "name=value" (the page decodes them).
PageOptions parsePageOptions(const std::vector<std::string>& parameters);

}  // namespace web
