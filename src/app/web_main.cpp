// The game in a web page: prepared as for the window, with the browser's settings store, then
// played by the page's frames. The page passes its address's parameters as the arguments; the
// browser tests' hook finds objects by the addresses scripts use.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/address_resolver.h"
#include "app/script/game_setup.h"
#include "backend/web/browser_settings_store.h"
#include "backend/web/web_page.h"
#include "engine/members.h"
#include "engine/runtime.h"
#include "game/state/app_controller.h"

int main(int argc, char** argv) {
  // Live on after main returns, as the page's frames do.
  static engine::Runtime runtime;
  static engine::Members appState;
  runtime.log().echoTo(&std::clog);
  AppController::describe(appState);
  script::prepareGame(runtime, web::openBrowserSettings(runtime.log()));
  web::runPage(runtime, std::vector<std::string>(argv + 1, argv + argc),
               [](std::string_view address) -> engine::SceneObject* {
                 auto found = script::resolveObject({runtime, appState}, address);
                 return found.ok() ? found.value() : nullptr;
               });
  return 0;
}
