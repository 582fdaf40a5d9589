#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"

namespace engine::test_support {

// Moments and calls, in the order they happened, as "tag.moment".
using Journal = std::vector<std::string>;

// A component that writes every moment it receives into a journal shared by the objects of a
// test, so a test can assert on the order of moments across objects. `react` runs after each
// entry, which lets a test act inside a moment the way game code would.
class Probe : public Component {
 public:
  Probe(std::string tag, Journal& journal) : tag_(std::move(tag)), journal_(&journal) {}

  std::string_view typeName() const override { return "Probe"; }
  void describe(Members& members) override {
    members.operation("Ping", [this] { note("Ping"); });
    members.operation("Pong", [this] { note("Pong"); });
  }

  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onPointerUp() override { note("onPointerUp"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }

  std::function<void(std::string_view moment)> react;

 private:
  void note(std::string_view moment) {
    journal_->push_back(tag_ + "." + std::string(moment));
    if (react) react(moment);
  }

  std::string tag_;
  Journal* journal_;
};

// The entries of a journal without the every-frame ones, for tests about the other moments.
inline Journal withoutUpdates(const Journal& journal) {
  Journal kept;
  for (const std::string& entry : journal) {
    if (entry.size() < 7 || entry.compare(entry.size() - 7, 7, ".update") != 0) {
      kept.push_back(entry);
    }
  }
  return kept;
}

}  // namespace engine::test_support
