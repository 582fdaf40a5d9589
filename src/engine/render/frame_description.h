#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/input/ui_focus.h"
#include "engine/math.h"
#include "engine/render/screen_space.h"

namespace engine {

class Runtime;

// Everything the drawing reads to make a frame, written down in drawing order, so that two
// frames that would look different never compare equal. Pictures are written by address; the
// description holds them, so none it names can be freed and its address given to another.
class FrameDescription {
 public:
  void add(bool value);
  void add(int value);
  void add(std::uint64_t value);
  void add(float value);
  void add(std::string_view text);
  void add(const Picture& picture);
  void add(Vec2 value);
  void add(Vec3 value);
  void add(Color value);
  void add(const ScreenRect& rect);
  // A literal would be written as a bool.
  void add(const char* text) = delete;

  friend bool operator==(const FrameDescription& a, const FrameDescription& b) {
    return a.bytes_ == b.bytes_;
  }

 private:
  void addBytes(const void* data, std::size_t size);

  std::string bytes_;
  std::vector<Picture> pictures_;
};

// What the drawing of the runtime's frame would read, the screen overlay's included, with the
// input's focus where given.
FrameDescription describeFrame(const Runtime& runtime, const UiFocus* focus);

}  // namespace engine
