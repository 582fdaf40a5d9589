/*
 * Builds the shell shared by screens that lie over a layer: a backdrop filling the layer and, as
 * its child, the titled panel. Callers hang their parts and foot buttons on the returned panel and
 * open or close the whole through the returned screen.
 */
#include "scenes/records_screen_frame.h"

#include <utility>

#include "art/menu_pictures.h"
#include "engine/ui/button.h"

namespace scenes::records_frame {

namespace {

constexpr float kBannerGap = 12.0f;
constexpr Vec2 kTitleSize{900.0f, 80.0f};
constexpr Vec2 kFootButtonSize{270.0f, 110.0f};

}  // namespace

// Offsets count upwards, so the drop is negated: a drop of 40 becomes a y of -40.
Place fromTop(float x, float drop, Vec2 size) { return at(kTop, {x, -drop}, size); }

Frame buildFrame(SceneObject& layer, std::string name, std::string title) {
  const art::MenuPictures& pictures = art::menuPictures();
  SceneObject& screen = filling(layer, std::move(name));
  addImage(screen, pictures.backdrop);
  // Gets no handler: it is there only to take presses that land outside the panel's own controls.
  screen.add<engine::Button>();
  SceneObject& panel =
      uiObject(screen, "Panel", {kAboveBanner, kBottom, {0.0f, kBannerGap}, kPanelSize});
  addImage(panel, pictures.dialogPanel);
  label(panel, "Title", fromTop(0.0f, kInset, kTitleSize), std::move(title), kLargeFont).bold =
      true;
  screen.setActive(false);
  return {&screen, &panel};
}

SceneObject& footButton(SceneObject& panel, std::string name, float x, std::string caption,
                        std::function<void()> onClick) {
  return button(panel, std::move(name), {kBottom, kBottom, {x, kInset}, kFootButtonSize},
                art::menuPictures().smallButton, std::move(caption), std::move(onClick));
}

SceneObject& closeButton(SceneObject& panel, std::string name, std::function<void()> onClick) {
  return button(panel, std::move(name), {kBottom, kBottom, {0.0f, kInset}, kFootButtonSize},
                art::menuPictures().startButton, "CLOSE", std::move(onClick));
}

}  // namespace scenes::records_frame
