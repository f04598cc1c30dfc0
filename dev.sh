#!/usr/bin/env bash
# Dirtline's two everyday commands (see README):
#   ./dev.sh run [game options]   install what is missing, build, start the game
#   ./dev.sh test                 install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config clang-format
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdg-utils
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$(nproc)"
}

cmd="${1:-run}"
shift || true
case "$cmd" in
  run)
    install_missing
    build
    exec ./build/dirtline "$@"
    ;;
  test)
    install_missing
    build
    cd build
    # Headless: no display and no sound device are needed.
    SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)" --timeout 1200 "$@"
    ;;
  *)
    echo "usage: ./dev.sh run [game options] | ./dev.sh test" >&2
    exit 2
    ;;
esac
