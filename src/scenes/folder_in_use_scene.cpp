/*
 * Registers a scene under a fixed name and lays it out when the runtime runs the builder: a camera
 * and a canvas, the notice component, then a centred panel with a title, five lines of text and a
 * close button. The folder's path travels from the registration through the builder to the middle
 * line, and the button's press goes to the notice.
 */
#include "scenes/folder_in_use_scene.h"

#include <array>
#include <utility>

#include "art/menu_pictures.h"
#include "engine/runtime.h"
#include "presentation/closing_notice.h"
#include "scenes/menu_frame.h"
#include "scenes/ui_widgets.h"

namespace scenes {

namespace {

using namespace menu;

constexpr Vec2 kPanelSize{940.0f, 780.0f};
constexpr float kFirstLine = -150.0f;  // from the panel's top
constexpr float kLineHeight = 76.0f;
constexpr Vec2 kLineSize{860.0f, 70.0f};
constexpr Vec2 kCloseSize{420.0f, 130.0f};

// What the terminal's line says, in the screen's words; the folder goes between the two halves.
constexpr std::array kBeforeFolder{"ANOTHER COPY OF THE GAME", "IS USING THE DATA FOLDER"};
constexpr std::array kAfterFolder{"CLOSE THAT ONE FIRST, OR GIVE",
                                  "THIS ONE ITS OWN WITH --data-dir"};

void buildFolderInUse(engine::Runtime& runtime, const std::string& dataDir) {
  engine::Camera& camera = addCamera(runtime);
  SceneObject& canvas = canvasFor(runtime, "canvas1");
  auto& notice = canvas.addChild("ClosingNotice").add<ClosingNotice>();
  SceneObject& panel = uiObject(addColumn(canvas), "Panel", centred(0.0f, 0.0f, kPanelSize));
  addImage(panel, art::menuPictures().dialogPanel);
  label(panel, "Title", at(kTop, {0.0f, -kEdgeInset}, kLineSize), "ALREADY PLAYING", kLargeFont);
  float y = kFirstLine;
  auto line = [&](std::string text, float fontSize) -> engine::TextLabel& {
    engine::TextLabel& shown =
        label(panel, "Line", at(kTop, {0.0f, y}, kLineSize), std::move(text), fontSize);
    // Lines stack in call order: the opening pair takes -150 and -226, the folder -302 and the
    // closing pair -378 and -454.
    y -= kLineHeight;
    return shown;
  };
  for (const char* text : kBeforeFolder) line(text, kBodyFont);
  // A folder's name is shown as it is, however long, and never read as markup.
  engine::TextLabel& folder = line(dataDir, kSmallFont);
  folder.shrinkToFit = true;
  folder.richText = false;
  for (const char* text : kAfterFolder) line(text, kBodyFont);
  // The press handler holds the notice by reference, so the notice has to live as long as the
  // button.
  button(panel, "CloseNotice", {kBottom, kBottom, {0.0f, kEdgeInset}, kCloseSize},
         art::menuPictures().startButton, "CLOSE", [&notice] { notice.CloseNotice(); });
  addScreenFitting(runtime, camera, canvas);
}

}  // namespace

void registerFolderInUseScene(engine::Runtime& runtime, std::string dataDir) {
  // The closure owns the path, since the scene can be built after this call has returned.
  runtime.registerScene(kFolderInUseScene, [dataDir = std::move(dataDir)](engine::Runtime& in) {
    buildFolderInUse(in, dataDir);
  });
}

}  // namespace scenes
