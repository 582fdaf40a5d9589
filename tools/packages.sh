# Installs the Debian packages the game needs to build, test and play, printing what it installs.
# Sourced by ./play and ./test.

FARKLE_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libsqlite3-dev libfmt-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libcli11-dev)
FARKLE_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick
  nlohmann-json3-dev clang libclang-rt-14-dev)
# The web game: Emscripten builds it, Node.js serves it and drives the browser tests (its npm
# brings playwright-core), Debian's Chromium runs them.
FARKLE_WEB_PACKAGES=(emscripten nodejs chromium fonts-dejavu-core nlohmann-json3-dev)

farkle_missing_packages() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf '%s\n' "$package"
    fi
  done
}

farkle_install_packages() {
  local missing
  mapfile -t missing < <(farkle_missing_packages "$@")
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing from Debian's packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
  echo "Installed: ${missing[*]}"
}
