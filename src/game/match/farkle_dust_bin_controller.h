#pragma once

#include "engine/component.h"

class UI_Controller;

// The dice cup. A tap asks for a throw; when the guards allow it, the cup plays its throwing
// animation, whose last moment has the match controller throw the free dice.
class FarkleDustBinController : public engine::Component {
 public:
  // The animator flag that plays the throwing animation.
  static constexpr const char* kCupPlay = "CupPlay";

  std::string_view typeName() const override { return "FarkleDustBinController"; }
  void describe(engine::Members& members) override;
  void start() override;
  void onPointerUp() override;

  bool FirstTimeDiceRoll_FromDestbin = false;
  UI_Controller* uI_ControllerScript = nullptr;
  bool IsFreeRollSeriveAtive = false;

  void RollDicesFun();
  void GetAnimatiorOff_AndThroudDices();
  void DiceRollEffectSound();
  void ShootDiceSoundEffectFun();

 private:
  void setCupPlay(bool playing);
};
