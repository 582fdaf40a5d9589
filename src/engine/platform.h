#pragma once

#include <functional>
#include <string>

namespace engine {

enum class SleepTimeout { System, Never };

// The device's screen as the game sees it: its size in pixels and whether it may dim.
struct Screen {
  int width = 1080;
  int height = 1920;
  SleepTimeout sleepTimeout = SleepTimeout::System;
};

// The application as a whole: quitting, handing an address to the system, its identifier.
class Application {
 public:
  using Opener = std::function<void(const std::string& address)>;

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  void openUrl(const std::string& address) {
    lastOpened_ = address;
    if (opener_) opener_(address);
  }
  const std::string& lastOpened() const { return lastOpened_; }
  void setOpener(Opener opener) { opener_ = std::move(opener); }

  const std::string& packageId() const { return packageId_; }
  void setPackageId(std::string id) { packageId_ = std::move(id); }

 private:
  bool quitRequested_ = false;
  std::string lastOpened_;
  std::string packageId_;
  Opener opener_;
};

// Keys the game polls. The back key goes down for exactly one frame.
class Input {
 public:
  void pressBack() { backPending_ = true; }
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
