#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A screen or reference extent below one pixel would take the logarithm to minus infinity.
constexpr float kMinExtent = 1.0f;

float fitExponent(float screen, float reference) {
  return std::log2(std::max(screen, kMinExtent) / std::max(reference, kMinExtent));
}
}  // namespace

float CanvasScaler::scaleFor(int screenWidth, int screenHeight) const {
  return canvasScale(referenceResolution, matchWidthOrHeight, screenWidth, screenHeight);
}

float canvasScale(Vec2 referenceResolution, float matchWidthOrHeight, int screenWidth,
                  int screenHeight) {
  // Blending in log space makes a weight of 0.5 the geometric mean of the two fits, so a screen
  // twice as wide and half as tall as the reference keeps the reference scale.
  float widthFit = fitExponent(static_cast<float>(screenWidth), referenceResolution.x);
  float heightFit = fitExponent(static_cast<float>(screenHeight), referenceResolution.y);
  float weight = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(widthFit + (heightFit - widthFit) * weight);
}

}  // namespace engine
