#pragma once

#include <string>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/ui/text_label.h"

class UI_Controller;

// The match's own menu and the question before a surrender. Both dialogs hold the match still
// while they are open (the scene gives them PausesGame): resume, the rules, the volumes, or a
// surrender, which is asked about first, naming the chips it costs. Only YES surrenders; it is
// bound to UI_Controller's SurrenderGame, which charges the stake and leaves.
class MatchMenu : public engine::Component {
 public:
  std::string_view typeName() const override { return "MatchMenu"; }
  void describe(engine::Members& members) override;

  engine::SceneObject* MatchMenuDialog = nullptr;
  engine::SceneObject* SurrenderDialog = nullptr;
  // "You lose your stake of N chips.", written each time the question opens.
  engine::TextLabel* SurrenderStakeText = nullptr;
  UI_Controller* uiController = nullptr;

  void OpenMatchMenu();
  void ResumeMatch();
  // From the menu or the match's own surrender button: the menu gives way to the question.
  void AskToSurrender();
  // NO: back to the match as it stood.
  void KeepPlaying();

  // What a surrender now would cost: the stake that SurrenderGame charges, in every mode.
  static std::string stakeSentence();
};
