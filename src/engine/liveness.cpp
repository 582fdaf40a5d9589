#include "engine/liveness.h"

#include <unordered_set>

namespace engine::liveness {

namespace {
ObjectId lastId = 0;
std::unordered_set<ObjectId>& living() {
  static std::unordered_set<ObjectId> ids;
  return ids;
}
}  // namespace

ObjectId born() {
  living().insert(++lastId);
  return lastId;
}

void died(ObjectId id) { living().erase(id); }

bool alive(ObjectId id) { return living().count(id) != 0; }

}  // namespace engine::liveness
