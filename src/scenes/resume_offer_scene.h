#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace scenes {

// The name of the scene a run starts in when its last match was left unfinished.
inline constexpr const char* kResumeOfferScene = "ResumeOffer";
inline constexpr const char* kResumeQuestion = "Continue your match?";

// Asks whether the match left unfinished goes on: YES and NO run the handlers. The run's
// advertising starts here, as it does on the splash screen this scene stands in for.
void buildResumeOffer(engine::Runtime& runtime, const std::function<void()>& onYes,
                      const std::function<void()>& onNo);

}  // namespace scenes
