#!/usr/bin/env bash
# The game's window figures beside the floor of this machine, measured the same way: the real
# race scene and the real main menu in a 1280 x 720 window under Xvfb on two cores, and a bare
# SDL2 program (bench/bare_window) that opens the same window and draws one full-screen texture
# per frame. Prints each figure, the floor's and their ratio.
#
#   bench/window_bench.sh [BUILD_DIR] [SECONDS]      (default: build, 20)
#
# Needs xvfb-run (dev.sh installs it). Sound goes to SDL's dummy driver, so the game has a
# sound device (and makes its clips) without sound hardware; the clip cache starts empty.
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
game="$build/dirtline"
bare="$build/bench/bare_window"
for f in "$game" "$bare"; do
  [ -x "$f" ] || { echo "window_bench: $f is not built" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
  XDG_STATE_HOME="$work/state"

# run NAME PROGRAM ARGS...: one run on cores 0 and 1 in its own Xvfb; keeps the frame-stats
# line and "wall user system maxrss_kb" in $work/NAME.*
run() {
  local name=$1
  shift
  taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" \
    /usr/bin/time -f "%e %U %S %M" -o "$work/$name.time" "$@" >/dev/null 2>"$work/$name.err" || true
  grep -h 'frame stats:' "$work/$name.err" >"$work/$name.stats" || true
}
# field NAME fps|median|p99|first|overdraw
field() {
  local s
  s=$(cat "$work/$1.stats")
  case $2 in
    fps) sed -E 's/.*: ([0-9.]+) fps.*/\1/' <<<"$s" ;;
    median) sed -E 's/.*median ([0-9.]+) ms.*/\1/' <<<"$s" ;;
    p99) sed -E 's/.*p99 ([0-9.]+) ms.*/\1/' <<<"$s" ;;
    first) sed -E 's/.*first frame ([0-9.]+) ms.*/\1/' <<<"$s" ;;
    overdraw) sed -E 's/.*overdraw ([0-9.]+).*/\1/' <<<"$s" ;;
  esac
}
cpu() { awk '{ printf "%.0f", 100 * ($2 + $3) / $1 }' "$work/$1.time"; }
rss() { awk '{ printf "%.0f", $4 / 1024 }' "$work/$1.time"; }
row() {  # what game floor unit
  awk -v w="$1" -v g="$2" -v f="$3" -v u="$4" \
    'BEGIN { printf "| %-44s | %9s %-4s | %9s %-4s | %6.2f |\n", w, g, u, f, u, (f > 0 ? g / f : 0) }'
}

store="$work/menu.sqlite"
"$game" --prefs "$store" prefs set AvatarSelectionComplete int 1 >/dev/null
"$game" --prefs "$store" prefs set playername string Rider >/dev/null
"$game" --prefs "$store" prefs set playerimage int 2 >/dev/null
race=(--scene InGame --racers 6 --level 7 --bike 3 --autopilot --seed 1)

run bare_flat "$bare" --seconds "$seconds" --no-vsync
run bare_paced "$bare" --seconds "$seconds"
run race_flat "$game" "${race[@]}" --no-vsync --frame-cap 0 --frame-stats --seconds "$seconds" \
  --prefs "$work/race.sqlite"
cp "$store" "$work/menu_flat.sqlite"
run menu_flat "$game" --scene MainMenu --no-ads --no-vsync --frame-cap 0 --frame-stats \
  --seconds "$seconds" --prefs "$work/menu_flat.sqlite"
cp "$store" "$work/menu_idle.sqlite"
run menu_idle "$game" --scene MainMenu --no-ads --frame-stats --seconds "$seconds" \
  --prefs "$work/menu_idle.sqlite"
run race_paced "$game" "${race[@]}" --frame-stats --seconds "$seconds" \
  --prefs "$work/race_paced.sqlite"

echo "Xvfb 1280x720x24, taskset -c 0,1, $seconds s each, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| figure                                       |      game      |  bare SDL2     | ratio  |"
echo "|----------------------------------------------|----------------|----------------|--------|"
row "six-racer race, frames a second (no vsync)" "$(field race_flat fps)" "$(field bare_flat fps)" fps
row "six-racer race, p99 frame time (no vsync)" "$(field race_flat p99)" "$(field bare_flat p99)" ms
row "main menu, frames a second (no vsync)" "$(field menu_flat fps)" "$(field bare_flat fps)" fps
row "main menu, p99 frame time (no vsync)" "$(field menu_flat p99)" "$(field bare_flat p99)" ms
row "start to first frame, with a sound device" "$(field race_paced first)" \
  "$(field bare_paced first)" ms
row "peak RSS in a race, with a sound device" "$(rss race_paced)" "$(rss bare_paced)" MiB
row "CPU at the idle main menu (paced)" "$(cpu menu_idle)" "$(cpu bare_paced)" %
row "CPU in a race (paced)" "$(cpu race_paced)" "$(cpu bare_paced)" %
echo
echo "overdraw (pixels filled per frame / screen pixels): race $(field race_flat overdraw)," \
  "menu $(field menu_flat overdraw); the bare program fills each pixel once"
for n in race_flat menu_flat menu_idle race_paced bare_flat bare_paced; do
  echo "$n: $(cat "$work/$n.stats")"
done
