# The game as a web page: the same layers as the native builds, without the SQLite store and the
# ad network's thread, a canvas backend of our own, and the page's files beside the program.
# Configure with `emcmake cmake -S . -B build/web`; the page is in build/web/site.

set(farkle_web_site ${CMAKE_BINARY_DIR}/site)

farkle_layer(farkle_engine DIRS engine DEPS fmt::fmt EXCLUDE ${farkle_sqlite_store_source})
farkle_layer(farkle_art DIRS art DEPS farkle_engine)
farkle_layer(farkle_game
  DIRS game menus ads presentation
  DEPS farkle_rules farkle_engine
  EXCLUDE ${farkle_rules_sources} ${CMAKE_SOURCE_DIR}/src/ads/sdk/sdk_thread.cpp)
farkle_layer(farkle_scenes DIRS scenes DEPS farkle_game farkle_art)
# Only the game's set-up: running scripts needs the native stores.
farkle_layer(farkle_script DIRS app/script DEPS farkle_scenes
  EXCLUDE ${CMAKE_SOURCE_DIR}/src/app/script/game_script.cpp)
farkle_layer(farkle_web_backend DIRS backend/web DEPS farkle_game farkle_art nlohmann_json::nlohmann_json)

# The browser side of the backend: JavaScript that the C++ calls by name.
file(GLOB farkle_web_libraries CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backend/web/library/*.js)
add_executable(farkle_web src/app/web_main.cpp)
target_link_libraries(farkle_web PRIVATE farkle_script farkle_web_backend)
farkle_warnings(farkle_web)
set_target_properties(farkle_web PROPERTIES OUTPUT_NAME farkle SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${farkle_web_site})
foreach(library IN LISTS farkle_web_libraries)
  target_link_options(farkle_web PRIVATE "SHELL:--js-library ${library}")
endforeach()
set_property(TARGET farkle_web APPEND PROPERTY LINK_DEPENDS ${farkle_web_libraries})
target_link_options(farkle_web PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # The page starts the game once its fonts are in, so that the first layout measures with them.
  -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=callMain,UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAPF32
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sMINIFY_HTML=0)

# The page's own files, copied as they are, and the fonts the game's layout is measured with.
set(farkle_web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(GLOB farkle_web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/backend/web/page/*)
add_custom_target(farkle_web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${farkle_web_site}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${farkle_web_page} ${farkle_web_site}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${farkle_web_fonts} ${farkle_web_site}/fonts
  DEPENDS ${farkle_web_page} ${farkle_web_fonts}
  COMMENT "Copying the page's files")

# The icons are drawn by a native tool of the same source tree, built with the machine's own
# compiler in a folder of its own.
include(ExternalProject)
set(farkle_native_tools ${CMAKE_BINARY_DIR}/native-tools)
ExternalProject_Add(farkle_native_icons
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${farkle_native_tools}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DFARKLE_SDL=OFF -DFARKLE_TESTS=OFF
    -DFARKLE_BENCHMARKS=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${farkle_native_tools} --target farkle_web_icons
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${farkle_native_tools}/farkle_web_icons
  INSTALL_COMMAND "")
set(farkle_web_icons ${farkle_web_site}/icon-192.png ${farkle_web_site}/icon-512.png)
add_custom_command(OUTPUT ${farkle_web_icons}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${farkle_web_site}
  COMMAND ${farkle_native_tools}/farkle_web_icons ${farkle_web_site}
  DEPENDS ${farkle_native_tools}/farkle_web_icons
  COMMENT "Drawing the web app's icons")
add_custom_target(farkle_web_icons ALL DEPENDS ${farkle_web_icons})
add_dependencies(farkle_web_icons farkle_native_icons)
