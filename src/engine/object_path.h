#pragma once

#include <string>
#include <string_view>

namespace engine {

class Runtime;
class SceneObject;

// Where an object stands in the tree, by names: each step is an object's name, with "#N" after
// it when N earlier siblings share the name, the roots first. A scene built again by the same
// code gives every object the same path, so a recorded input finds its object in a replay; an
// object the code no longer builds is simply not found.
std::string pathOf(const SceneObject& object);
SceneObject* objectAtPath(const Runtime& runtime, std::string_view path);

}  // namespace engine
