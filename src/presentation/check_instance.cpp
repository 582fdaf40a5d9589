/*
 * Registers the first copy on waking; a copy that finds another registered destroys its own object
 * and leaves the registration alone.
 */
#include "presentation/check_instance.h"

#include "engine/runtime.h"

void CheckInstance::describe(engine::Members& members) { members.field(MEMBER(Instance)); }

void CheckInstance::awake() {
  if (Instance) {
    runtime().destroy(object());
    return;
  }
  Instance = this;
}
