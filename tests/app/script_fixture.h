/*
 * Gives each test a freshly reset run state, a runtime with the test scenes registered, and run(),
 * which plays script text and leaves both output streams for the test to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "app/script/script_runner.h"
#include "engine/runtime.h"
#include "game/state/run_state.h"
#include "script_test_scene.h"

namespace script_test {

// A runtime with the test scenes, and a runner whose output the test reads.
class ScriptFixture : public ::testing::Test {
 protected:
  static constexpr std::string_view kFileName = "t.scenario";

  ScriptFixture() {
    resetRunState();
    registerTestScenes(runtime);
  }
  ~ScriptFixture() override { resetRunState(); }

  int run(std::string_view text, const std::filesystem::path& directory = {}) {
    // Clearing both streams keeps a second run() in one test free of the first one's text; the
    // runtime itself carries over.
    out.str("");
    err.str("");
    script::ScriptRunner runner(runtime, out, err);
    runner.hooks = hooks;
    return runner.runText(text, kFileName, directory);
  }

  engine::Runtime runtime;
  script::ScriptHooks hooks;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace script_test
