#pragma once

namespace engine {

// Easing curves by the names tweens ask for. Each maps progress 0..1 to an eased 0..1 (the
// elastic curve overshoots on both ends).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InOutElastic };

float ease(Ease curve, float t);

}  // namespace engine
