/*
 * Finds the content by its child name, not by its position among the children.
 */
#include "presentation/dialog_content.h"

namespace dialog_content {

engine::SceneObject* of(const engine::SceneObject& dialog) { return dialog.findChild(kContent); }

}  // namespace dialog_content
