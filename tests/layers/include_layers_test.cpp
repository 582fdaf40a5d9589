// The layers of the code, checked rather than only described: every #include under src/ points
// down the order the README gives (app, backend, scenes, the game folders, art, engine), the pure
// rules include nothing but each other, and the platform's own headers stay in the layers that
// talk to the platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(FARKLE_SOURCE_DIR) / "src";

// A layer: the folders (or single files) under src/ it holds, and its height in the order. A
// layer includes its own headers and those of lower layers; two layers at one height, such as
// the two backends, never include each other.
struct Layer {
  std::string name;
  std::vector<std::string> parts;
  int height;
};

// The pure rules are functions over faces, below even the engine.
const std::vector<std::string> kPureRules{
    "game/rules/face_tally",          "game/rules/match_rules",
    "game/rules/roll_analysis",       "game/rules/row_scoring",
    "game/rules/throw_table",         "game/rules/turn_odds",
    "game/rules/single_player_odds",  "game/rules/computer_turn",
    "game/rules/odds_position",       "game/rules/odds_advice",
    "game/rules/up_to_six",           "game/rules/turn_lanes",
    "game/rules/exact_match_odds",    "game/rules/exact_odds_table",
    "game/rules/shipped_odds_tables",
};

std::vector<Layer> layers() {
  std::vector<std::string> pure;
  for (const std::string& stem : kPureRules) {
    pure.push_back(stem + ".h");
    pure.push_back(stem + ".cpp");
  }
  return {
      {"app", {"app/"}, 6},
      {"desktop backend", {"backend/sdl/"}, 5},
      {"web backend", {"backend/web/"}, 5},
      {"scenes", {"scenes/"}, 4},
      {"game folders", {"game/", "menus/", "ads/", "presentation/"}, 3},
      {"art", {"art/"}, 2},
      {"engine", {"engine/"}, 1},
      {"pure rules", pure, 0},
  };
}

// The most specific layer holding the path (relative to src/, with '/' separators).
std::optional<Layer> layerOf(const std::string& path) {
  std::optional<Layer> found;
  std::size_t longest = 0;
  for (const Layer& layer : layers()) {
    for (const std::string& part : layer.parts) {
      if (path.starts_with(part) && part.size() > longest) {
        found = layer;
        longest = part.size();
      }
    }
  }
  return found;
}

// System headers that only some layers may use: the platform's, the store's and threads.
struct GuardedHeader {
  std::string prefix;
  std::vector<std::string> allowedIn;
};

const std::vector<GuardedHeader> kGuardedHeaders{
    {"SDL", {"backend/sdl/"}},
    {"emscripten", {"backend/web/", "app/"}},
    {"sqlite3.h", {"engine/"}},
    {"thread", {"ads/sdk/", "backend/", "app/"}},
};

struct Include {
  std::string header;
  bool system = false;
  int line = 0;
};

std::vector<Include> includesOf(const fs::path& file) {
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (!text.starts_with("#include ")) continue;
    const std::string rest = text.substr(std::string("#include ").size());
    if (rest.size() < 2) continue;
    const char close = rest.front() == '<' ? '>' : '"';
    const std::size_t end = rest.find(close, 1);
    if (end == std::string::npos) continue;
    found.push_back({rest.substr(1, end - 1), rest.front() == '<', line});
  }
  return found;
}

bool startsWithAny(const std::string& path, const std::vector<std::string>& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& prefix) { return path.starts_with(prefix); });
}

// What is wrong with one include of a file, or nothing.
std::optional<std::string> fault(const std::string& file, const Include& include) {
  if (include.system) {
    for (const GuardedHeader& guarded : kGuardedHeaders) {
      if (include.header.starts_with(guarded.prefix) && !startsWithAny(file, guarded.allowedIn)) {
        return "<" + include.header + "> is not for this layer";
      }
    }
    return std::nullopt;
  }
  std::optional<Layer> from = layerOf(file);
  std::optional<Layer> to = layerOf(include.header);
  if (!from || !to) return std::nullopt;
  if (from->name == to->name || to->height < from->height) return std::nullopt;
  return "\"" + include.header + "\" is in the " + to->name + ", above the " + from->name;
}

std::vector<std::string> faultsUnder(const fs::path& root) {
  std::vector<std::string> faults;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string file = entry.path().lexically_relative(root).generic_string();
    for (const Include& include : includesOf(entry.path())) {
      if (std::optional<std::string> why = fault(file, include)) {
        faults.push_back(file + ":" + std::to_string(include.line) + ": " + *why);
      }
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

TEST(IncludeLayersTest, EveryIncludePointsDown) {
  ASSERT_TRUE(fs::is_directory(kSources)) << kSources;
  std::vector<std::string> faults = faultsUnder(kSources);
  std::string report;
  for (const std::string& line : faults) report += line + "\n";
  EXPECT_TRUE(faults.empty()) << report;
}

TEST(IncludeLayersTest, CatchesAnIncludeThatPointsUp) {
  struct Case {
    std::string file;
    Include include;
    bool faulty;
  };
  const std::vector<Case> cases{
      {"engine/runtime.cpp", {"game/match/game_manager.h"}, true},
      {"engine/runtime.cpp", {"engine/log.h"}, false},
      {"game/match/game_manager.cpp", {"menus/ui_controller.h"}, false},
      {"game/match/game_manager.cpp", {"scenes/gameplay_scene.h"}, true},
      {"game/rules/row_scoring.cpp", {"engine/log.h"}, true},
      {"game/rules/game_manager_scoring.cpp", {"engine/log.h"}, false},
      {"backend/web/canvas.cpp", {"backend/sdl/fonts.h"}, true},
      {"app/main.cpp", {"backend/sdl/desktop.h"}, false},
      {"menus/ui_controller.cpp", {"SDL.h", true}, true},
      {"ads/sdk/sdk_thread.h", {"thread", true}, false},
      {"game/match/game_manager.cpp", {"thread", true}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fault(c.file, c.include).has_value(), c.faulty) << c.file << " " << c.include.header;
  }
}

}  // namespace
