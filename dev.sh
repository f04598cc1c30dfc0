#!/usr/bin/env bash
# Dirtline's two everyday commands (see README):
#   ./dev.sh run [game options]   install what is missing, build, start the game
#   ./dev.sh test                 install what is missing, build, run every test
#   ./dev.sh test --sanitize      the same under AddressSanitizer and UBSan (build-sanitize/),
#                                 then a sample of headless races
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config clang-format
  libbox2d-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsqlite3-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core zlib1g-dev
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

# The sanitizer build: its own folder, so the everyday build stays as it is.
build_sanitize() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIRTLINE_SANITIZE=ON \
    -DDIRTLINE_BENCH=OFF >/dev/null
  cmake --build build-sanitize -j"$(nproc)"
}

# Every test, the scripts under tests/scripts and a sample of headless races, each stopped by
# the first memory error or undefined behaviour it meets.
test_sanitize() {
  install_missing
  build_sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export SDL_AUDIODRIVER=dummy
  (cd build-sanitize && ctest --output-on-failure -j"$(nproc)" --timeout 2400 "$@")
  local dir
  dir=$(mktemp -d)
  for race in "2 1" "2 15" "4 7" "6 1" "6 12"; do
    set -- $race
    echo "sanitized race: $1 racers, level $2"
    ./build-sanitize/dirtline --headless --seed 7 --prefs "$dir/p$1-$2.sqlite" --scene InGame \
      --racers "$1" --level "$2" --autopilot --seconds 90 --report json >/dev/null
  done
  rm -rf "$dir"
  echo "sanitized: clean"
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
    if [ "${1:-}" = "--sanitize" ]; then
      shift
      test_sanitize "$@"
      exit 0
    fi
    install_missing
    build
    cd build
    # Headless: no display and no sound device are needed.
    SDL_AUDIODRIVER=dummy ctest --output-on-failure -j"$(nproc)" --timeout 1200 "$@"
    ;;
  *)
    echo "usage: ./dev.sh run [game options] | ./dev.sh test [--sanitize]" >&2
    exit 2
    ;;
esac
