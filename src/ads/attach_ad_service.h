#pragma once

namespace engine {
class Runtime;
class SceneObject;
struct OverlayLook;
}  // namespace engine

class AdServiceScript;

namespace ads {

// The start-up scene's builder calls this for the object that is to carry the ad service: it
// gets the ad network's driver and the service, set up from the stored settings, and survives
// every later scene load. The adverts are drawn over the game in the look given. Where the stored
// settings switch the network off nothing is attached, and the answer is none.
AdServiceScript* attachAdService(engine::Runtime& runtime, engine::SceneObject& object,
                                 const engine::OverlayLook& look);

}  // namespace ads
