#pragma once

#include "engine/scene_object.h"

// A dialog as the menu scenes build it: a backdrop over the whole screen, and on it the content
// (the panel, its title and whatever the dialog shows) that slides and folds in and out.
namespace dialog_content {

inline constexpr const char* kContent = "Content";

// The dialog's content; null for an object built without one.
engine::SceneObject* of(const engine::SceneObject& dialog);

}  // namespace dialog_content
