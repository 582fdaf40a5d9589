/*
 * Evaluates tween curves as pure functions of progress, with one switch choosing the formula and
 * the longer elastic one kept in a helper. Progress is not clamped here except by the elastic
 * curve.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 4.5f;  // the wobble's period, as a fraction of the curve: 1/4.5

float inOutElastic(float t) {
  // The formula only comes near 0 and 1 at the ends, so they are returned outright.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float c = 2.0f * std::numbers::pi_v<float> / kElasticPeriod;
  float s = std::sin((20.0f * t - 11.125f) * c);
  // The halves meet at t = 0.5: the sine's argument is -1.125 * 2π / 4.5 = -π/2, so both give 0.5.
  if (t < 0.5f) return -0.5f * std::pow(2.0f, 20.0f * t - 10.0f) * s;
  return 0.5f * std::pow(2.0f, -20.0f * t + 10.0f) * s + 1.0f;
}
}  // namespace

float ease(Ease curve, float t) {
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutElastic:
      return inOutElastic(t);
  }
  return t;
}

}  // namespace engine
