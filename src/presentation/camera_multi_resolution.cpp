#include "presentation/camera_multi_resolution.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/runtime.h"

namespace {

constexpr float kHundredths = 100.0f;
constexpr float kScaleWithWidth = 0.0f;
constexpr float kScaleWithHeight = 1.0f;

// One row of a fitting table: the ratios it serves, the canvas weight, and the camera size where
// the row sets one. Ratios compare exactly: a computed ratio is always the float nearest its
// two-decimal value, as the literals are.
struct FittingRow {
  std::vector<float> ratios;
  float canvasWeight;
  std::optional<float> cameraSize;
};

const std::vector<FittingRow>& menuFitting() {
  static const std::vector<FittingRow> rows{
      {{0.75f, 0.6f, 0.63f}, kScaleWithHeight, std::nullopt},
      {{0.62f}, kScaleWithHeight, 7.1f},
      {{0.48f, 0.46f, 0.47f}, kScaleWithWidth, 7.1f},
      {{0.5f}, kScaleWithWidth, std::nullopt},
  };
  return rows;
}

// The match shows more of the table on tall screens than the menus do.
const std::vector<FittingRow>& matchFitting() {
  static const std::vector<FittingRow> rows{
      {{0.49f, 0.48f, 0.45f, 0.47f, 0.46f}, kScaleWithWidth, 7.6f},
      {{0.5f}, kScaleWithWidth, 7.2f},
      {{0.62f}, kScaleWithHeight, 7.1f},
      {{0.63f, 0.6f, 0.75f}, kScaleWithHeight, std::nullopt},
  };
  return rows;
}

const FittingRow* rowFor(const std::vector<FittingRow>& table, float ratio) {
  for (const FittingRow& row : table) {
    for (float listed : row.ratios) {
      if (listed == ratio) return &row;
    }
  }
  return nullptr;
}

// A ratio no row lists keeps the values the scene set up.
void applyRow(const FittingRow* row, engine::CanvasScaler* canvas, engine::Camera* camera) {
  if (row == nullptr) return;
  if (canvas != nullptr) canvas->matchWidthOrHeight = row->canvasWeight;
  if (camera != nullptr && row->cameraSize) camera->orthographicSize = *row->cameraSize;
}

}  // namespace

void CameraMultiResolution::describe(engine::Members& members) {
  members.field(MEMBER(canvas1))
      .field(MEMBER(gmPlayCamera))
      .field(MEMBER(IsMainScreen))
      .field(MEMBER(IsGamePlayScreen));
}

float CameraMultiResolution::screenRatio(const engine::Screen& screen) {
  float hundredths =
      static_cast<float>(screen.width) / static_cast<float>(screen.height) * kHundredths;
  return std::nearbyint(hundredths) / kHundredths;
}

namespace {

std::optional<CameraMultiResolution::Fitting> fittingFor(const std::vector<FittingRow>& table,
                                                         const engine::Screen& screen) {
  const FittingRow* row = rowFor(table, CameraMultiResolution::screenRatio(screen));
  if (row == nullptr) return std::nullopt;
  return CameraMultiResolution::Fitting{row->canvasWeight, row->cameraSize};
}

}  // namespace

std::optional<CameraMultiResolution::Fitting> CameraMultiResolution::matchFittingFor(
    const engine::Screen& screen) {
  return fittingFor(matchFitting(), screen);
}

std::optional<CameraMultiResolution::Fitting> CameraMultiResolution::menuFittingFor(
    const engine::Screen& screen) {
  return fittingFor(menuFitting(), screen);
}

void CameraMultiResolution::start() {
  engine::Screen& screen = runtime().screen();
  float ratio = screenRatio(screen);
  runtime().log().write(fmt::format("{}", ratio));
  if (IsMainScreen) {
    screen.sleepTimeout = engine::SleepTimeout::System;
    applyRow(rowFor(menuFitting(), ratio), canvas1, gmPlayCamera);
  }
  if (IsGamePlayScreen) {
    screen.sleepTimeout = engine::SleepTimeout::Never;
    applyRow(rowFor(matchFitting(), ratio), canvas1, gmPlayCamera);
  }
}
