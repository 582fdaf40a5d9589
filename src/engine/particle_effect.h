#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A burst of particles: play() starts one burst that lasts `duration` seconds.
class ParticleEffect : public Component {
 public:
  std::string_view typeName() const override { return "ParticleEffect"; }

  Color color = colors::white;
  int count = 24;
  float duration = 1.0f;
  float speed = 3.0f;
  bool playOnEnable = false;

  void play();
  void stop();
  bool isPlaying() const;
  float elapsed() const { return elapsed_; }

  void onEnable() override;
  void update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace engine
