#pragma once

#include "engine/math.h"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace scenes {

// What a scene's camera shows of the green table every scene stands on: its size and the point
// of the view it hangs from, and the felt laid under everything, drawn first.
struct TableView {
  float cameraSize;
  engine::Vec2 pivot;
  engine::Vec3 feltAt;
  engine::Vec2 feltSize;
};

// The camera ("gmPlayCamera", whose background is the table's green beyond the felt) and the
// felt ("Table").
engine::Camera& addTable(engine::Runtime& runtime, const TableView& view);

}  // namespace scenes
