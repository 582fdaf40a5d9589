#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/log.h"

namespace engine {

enum class SleepTimeout { System, Never };

// The device's screen as the game sees it: its size in pixels and whether it may dim.
struct Screen {
  // Larger than any screen; a bigger number is a typing slip, and a frame that size would not
  // fit in memory.
  static constexpr int kLargestSide = 16384;
  int width = 1080;
  int height = 1920;
  SleepTimeout sleepTimeout = SleepTimeout::System;
};

// The application as a whole: quitting, handing an address to the system, playing a match
// record back, its identifier.
class Application {
 public:
  using Opener = std::function<void(const std::string& address)>;
  using RecordPlayer = std::function<void(std::int64_t record)>;

  explicit Application(Log& log) : log_(&log) {}

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Hands the address to the system's opener; without one, the log says it went nowhere.
  void openUrl(const std::string& address) {
    lastOpened_ = address;
    if (opener_) {
      opener_(address);
    } else {
      log_->write("no program to open " + address + " with");
    }
  }
  const std::string& lastOpened() const { return lastOpened_; }
  void setOpener(Opener opener) { opener_ = std::move(opener); }

  // Plays a match record back over the game, as the history's rows ask; without a player (a
  // script, the browser) the log says there is none.
  void playRecord(std::int64_t record) {
    if (recordPlayer_) {
      recordPlayer_(record);
    } else {
      log_->write("no player to replay record " + std::to_string(record) + " with");
    }
  }
  void setRecordPlayer(RecordPlayer player) { recordPlayer_ = std::move(player); }

  const std::string& packageId() const { return packageId_; }
  void setPackageId(std::string id) { packageId_ = std::move(id); }

 private:
  Log* log_;
  bool quitRequested_ = false;
  std::string lastOpened_;
  std::string packageId_;
  Opener opener_;
  RecordPlayer recordPlayer_;
};

// Keys the game polls. The back key goes down for exactly one frame.
class Input {
 public:
  void pressBack() { backPending_ = true; }
  // A back key pressed since the last frame, taken before any frame sees it: the player of a
  // replay leaves with it, and the match replayed never hears of it.
  bool takeBack() { return std::exchange(backPending_, false); }
  bool backKeyDown() const { return backDown_; }

  void beginFrame() {
    backDown_ = backPending_;
    backPending_ = false;
  }
  void endFrame() { backDown_ = false; }

 private:
  bool backPending_ = false;
  bool backDown_ = false;
};

}  // namespace engine
