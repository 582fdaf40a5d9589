# Builds the web game into build/web/site. Sourced by ./play and ./test, after packages.sh.

# Debian's Emscripten finds its JavaScript modules here when it cannot download any.
export NODE_PATH=/usr/share/nodejs

FARKLE_WEB_BUILD=build/web
FARKLE_WEB_SITE=$FARKLE_WEB_BUILD/site

farkle_build_web() {
  emcmake cmake -S . -B "$FARKLE_WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$FARKLE_WEB_BUILD"
}
