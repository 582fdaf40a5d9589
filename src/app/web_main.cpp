// The game in a web page: prepared as for the window, with the browser's settings store, then
// played by the page's frames. The page passes its address's parameters as the arguments.
#include <iostream>
#include <string>
#include <vector>

#include "app/script/game_setup.h"
#include "backend/web/browser_settings_store.h"
#include "backend/web/web_page.h"
#include "engine/runtime.h"

int main(int argc, char** argv) {
  // Lives on after main returns, as the page's frames do.
  static engine::Runtime runtime;
  runtime.log().echoTo(&std::clog);
  script::prepareGame(runtime, web::openBrowserSettings(runtime.log()));
  web::runPage(runtime, std::vector<std::string>(argv + 1, argv + argc));
  return 0;
}
