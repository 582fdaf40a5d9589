#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/ui/text_label.h"
#include "menus/how_to_play_pages.h"

class UI_Controller;

// The how-to-play screen, on the dialog it opens and closes: one page of the rules at a time, with
// its title and its place among the pages. The pages turn round at either end, so the keyboard's
// focus never lands on a button that has stopped working. It moves by no clock, so it reads the
// same over a paused match as over the main menu.
class HowToPlay : public engine::Component {
 public:
  std::string_view typeName() const override { return "HowToPlay"; }
  void describe(engine::Members& members) override;

  engine::TextLabel* PageTitleText = nullptr;
  engine::TextLabel* PageText = nullptr;
  engine::TextLabel* PageNumberText = nullptr;
  // Plays the click of every button of the screen.
  UI_Controller* uiController = nullptr;
  int CurrentPage = 0;

  // Opens on the first page.
  void OpenHowToPlay();
  void CloseHowToPlay();
  void NextRulesPage();
  void PreviousRulesPage();

 private:
  void showPage(int page);
  void click();

  std::vector<how_to_play::Page> pages_;
};
