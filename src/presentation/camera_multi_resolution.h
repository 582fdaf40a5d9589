#pragma once

#include <optional>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/platform.h"
#include "engine/ui/canvas.h"

// Fits a scene laid out for portrait phones to the screen's aspect ratio once, as the scene
// starts: whether the UI scales with the width or the height, for some ratios the 2D camera's
// view, and whether the screen may sleep (the menus may, the match may not).
class CameraMultiResolution : public engine::Component {
 public:
  std::string_view typeName() const override { return "CameraMultiResolution"; }
  void describe(engine::Members& members) override;
  void start() override;

  engine::CanvasScaler* canvas1 = nullptr;
  engine::Camera* gmPlayCamera = nullptr;
  bool IsMainScreen = false;
  bool IsGamePlayScreen = false;

  // Width over height in hundredths, exact halves to the even neighbour (0.625 gives 0.62).
  static float screenRatio(const engine::Screen& screen);

  // What the match or the menu fitting sets on a screen: the canvas weight, and the camera size
  // where its row sets one; nothing where no row lists the screen's ratio. The scenes lay
  // themselves out for it before the fitting runs.
  struct Fitting {
    float canvasWeight;
    std::optional<float> cameraSize;
  };
  static std::optional<Fitting> matchFittingFor(const engine::Screen& screen);
  static std::optional<Fitting> menuFittingFor(const engine::Screen& screen);
};
