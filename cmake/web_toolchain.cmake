# What the browser build compiles with (Emscripten from Debian's package, through emcmake).
# Its libc++ has coroutines only as <experimental/coroutine>, which engine/coroutine.h falls back
# to and which it marks deprecated.
#
# Exceptions stay off (Emscripten's default): the game catches none, so a throw ends the game on
# the web as it does natively, and without them calls are plain WebAssembly calls; with
# -fexceptions every call that could throw goes through JavaScript, which made a frame several
# times slower.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# No threads in the page: the ad network runs its jobs inline (ads/sdk/sdk_thread.h).
add_compile_definitions(FARKLE_NO_THREADS=1)

# Debian's fmt is a native library, so the page uses it header-only, as it uses nlohmann-json.
# Only each library's own folder is put on the include path, through a link, so that no other
# native header can be picked up.
set(farkle_web_headers ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${farkle_web_headers})
foreach(folder fmt nlohmann)
  file(CREATE_LINK /usr/include/${folder} ${farkle_web_headers}/${folder} SYMBOLIC)
endforeach()
add_library(farkle_header_only_libraries INTERFACE)
target_include_directories(farkle_header_only_libraries SYSTEM INTERFACE ${farkle_web_headers})
target_compile_definitions(farkle_header_only_libraries INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS farkle_header_only_libraries)
add_library(nlohmann_json::nlohmann_json ALIAS farkle_header_only_libraries)
