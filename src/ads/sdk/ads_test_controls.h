#pragma once

namespace ads::sdk {

// What a test or a scenario script does in place of the network and the player's finger. Each
// acts at once on the network's thread and returns when it is done there; what the network
// reports reaches the game through the dispatcher in the next frame. Each answers false when the
// network's thread did not answer in time.
class AdsTestControls {
 public:
  // Every advert request still pending loads now / fails now.
  [[nodiscard]] virtual bool loadAllPending() = 0;
  [[nodiscard]] virtual bool failAllPending() = 0;
  // The full-screen advert on screen earns its reward (once; it stays on screen) / is closed.
  [[nodiscard]] virtual bool earn() = 0;
  [[nodiscard]] virtual bool close() = 0;
  // A tap on the banner that is showing opens its page full-screen, until close().
  [[nodiscard]] virtual bool tapBanner() = 0;

 protected:
  ~AdsTestControls() = default;
};

}  // namespace ads::sdk
