/*
 * Builds a scene that puts one question and two answer buttons on a canvas. It keeps no state and
 * does not act on the answer: what follows a press, leaving the scene included, is up to the
 * handlers passed in.
 */
#include "scenes/resume_offer_scene.h"

#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "scenes/menu_frame.h"
#include "scenes/menu_scenes.h"

namespace scenes {

namespace {

using namespace menu;

constexpr Place kQuestion{kCentre, kCentre, {0.0f, 160.0f}, {900.0f, 120.0f}};
constexpr engine::Vec2 kAnswerSize{360.0f, 150.0f};
constexpr float kAnswerRow = -80.0f;
// Distance of each answer's centre from the middle: with buttons 360 wide, YES spans -400 to -40
// and NO 40 to 400, leaving 80 between them.
constexpr float kAnswerApart = 220.0f;

}  // namespace

void buildResumeOffer(engine::Runtime& runtime, const std::function<void()>& onYes,
                      const std::function<void()>& onNo) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = canvasFor(runtime, "canvas1");
  label(canvas, "ResumeQuestion", kQuestion, kResumeQuestion, kTitleFont);
  const engine::Picture& picture = art::menuPictures().modeButton;
  withCaptionSize(button(canvas, "ResumeYes", centred(-kAnswerApart, kAnswerRow, kAnswerSize),
                         picture, "YES", onYes),
                  kTitleFont);
  withCaptionSize(button(canvas, "ResumeNo", centred(kAnswerApart, kAnswerRow, kAnswerSize),
                         picture, "NO", onNo),
                  kTitleFont);
  addScreenFitting(runtime, camera, canvas);
  addAdvertising(runtime);
}

}  // namespace scenes
