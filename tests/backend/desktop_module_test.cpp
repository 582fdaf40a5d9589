// The desktop backend lives in a module beside the game's binary: a binary copied without it
// still runs every headless command, and says plainly what is missing where it needs a window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "helpers/shell_run.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMissing = "the desktop backend could not be loaded";

// A fresh folder for each test, holding nothing but a copy of the game's binary, so no module lies
// beside it.
class LoneBinary : public ::testing::Test {
 protected:
  LoneBinary() {
    // mkdtemp writes the real name over the X's, so the pattern itself becomes the folder's path.
    std::string pattern = (fs::temp_directory_path() / "farkle-lone-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    fs::copy_file(FARKLE_BINARY, dir_ / "farkle");
    fs::permissions(dir_ / "farkle", fs::perms::owner_exec, fs::perm_options::add);
  }
  ~LoneBinary() override {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code error;
    fs::remove_all(dir_, error);
  }

  shell_run::Finished run(const std::string& arguments) {
    return shell_run::run((dir_ / "farkle").string() + " " + arguments);
  }

  fs::path dir_;
};

TEST_F(LoneBinary, RunsHeadlessAndNamesTheMissingModuleForAWindowOrAScreenshot) {
  const shell_run::Finished version = run("--version");
  EXPECT_EQ(version.status, 0) << version.output;

  const fs::path script = dir_ / "shot.scenario";
  // The temporary stream closes at the end of this statement, so the script is wholly on disk
  // before the binary reads it.
  std::ofstream(script) << "screen 540 960\nload GAMEPLAY\nscreenshot match.png\n";
  const shell_run::Finished shot = run("script " + script.string());
  // A script that fails at its screenshot ends with 2, a window that cannot open with 1.
  EXPECT_EQ(shot.status, 2) << shot.output;
  EXPECT_NE(shot.output.find(kMissing), std::string::npos) << shot.output;
  EXPECT_NE(shot.output.find("farkle_desktop"), std::string::npos) << shot.output;
  EXPECT_FALSE(fs::exists(dir_ / "match.png"));

  // The data folder lies inside the temporary one and goes away with it.
  const shell_run::Finished window = run("--data-dir " + (dir_ / "data").string());
  EXPECT_EQ(window.status, 1) << window.output;
  EXPECT_NE(window.output.find(kMissing), std::string::npos) << window.output;
}

}  // namespace
