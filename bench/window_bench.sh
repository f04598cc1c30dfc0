#!/usr/bin/env bash
# The game's window figures beside the floor of this machine, measured the same way: the real
# race scene and the real main menu in a 1280 x 720 window under Xvfb on two cores, and a bare
# SDL2 program (bench/bare_window) that opens the same window and draws one full-screen texture
# per frame. Prints each figure, the floor's with the renderer the game drew with, their ratio,
# and the floor of the other renderer (a GPU window and a software window differ several times
# over on a machine without a GPU, so a ratio against the wrong one would mislead).
#
#   bench/window_bench.sh [BUILD_DIR] [SECONDS] [RENDERER]   (default: build, 20, auto)
#
# RENDERER is the game's --renderer (auto, gpu or software); the game's frame-stats line says
# which one auto chose.
#
# Needs xvfb-run (dev.sh installs it). Sound goes to SDL's dummy driver, so the game has a
# sound device (and makes its clips) without sound hardware; the clip cache starts empty.
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
renderer=${3:-auto}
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

store="$work/menu.sqlite"
"$game" --prefs "$store" prefs set AvatarSelectionComplete int 1 >/dev/null
"$game" --prefs "$store" prefs set playername string Rider >/dev/null
"$game" --prefs "$store" prefs set playerimage int 2 >/dev/null
race=(--scene InGame --racers 6 --level 7 --bike 3 --autopilot --seed 1)

for r in gpu software; do
  run "bare_flat_$r" "$bare" --seconds "$seconds" --no-vsync --renderer "$r"
  run "bare_paced_$r" "$bare" --seconds "$seconds" --renderer "$r"
done
run race_flat "$game" "${race[@]}" --no-vsync --frame-cap 0 --frame-stats --seconds "$seconds" \
  --prefs "$work/race.sqlite" --renderer "$renderer"
cp "$store" "$work/menu_flat.sqlite"
run menu_flat "$game" --scene MainMenu --no-ads --no-vsync --frame-cap 0 --frame-stats \
  --seconds "$seconds" --prefs "$work/menu_flat.sqlite" --renderer "$renderer"
cp "$store" "$work/menu_idle.sqlite"
run menu_idle "$game" --scene MainMenu --no-ads --frame-stats --seconds "$seconds" \
  --prefs "$work/menu_idle.sqlite" --renderer "$renderer"
# A first start (an empty clip cache: the clips are made on the workers during the race) and
# the second start of the same cache (the clips read back).
for n in race_paced race_second; do
  XDG_CACHE_HOME="$work/cache_first" run "$n" "$game" "${race[@]}" --frame-stats \
    --seconds "$seconds" --prefs "$work/$n.sqlite" --renderer "$renderer"
done

# The floor drawn the way the game drew ("window software" in its line: the software window;
# anything else: SDL's accelerated renderer), and the other one beside it.
if grep -q 'window software' "$work/race_flat.stats"; then
  same=software other=gpu
else
  same=gpu other=software
fi
row() {  # what game floor other unit
  awk -v w="$1" -v g="$2" -v f="$3" -v o="$4" -v u="$5" \
    'BEGIN { printf "| %-42s | %8s %-4s | %8s %-4s | %6.2f | %8s %-4s |\n", w, g, u, f, u,
             (f > 0 ? g / f : 0), o, u }'
}
# rows FIGURE GAME_RUN GAME_FIELD BARE_RUN BARE_FIELD UNIT (BARE_RUN without its renderer)
rows() {
  local g f o
  case $3 in rss) g=$(rss "$2") ;; cpu) g=$(cpu "$2") ;; *) g=$(field "$2" "$3") ;; esac
  case $5 in
    rss) f=$(rss "$4_$same") o=$(rss "$4_$other") ;;
    cpu) f=$(cpu "$4_$same") o=$(cpu "$4_$other") ;;
    *) f=$(field "$4_$same" "$5") o=$(field "$4_$other" "$5") ;;
  esac
  row "$1" "$g" "$f" "$o" "$6"
}

echo "Xvfb 1280x720x24, taskset -c 0,1, $seconds s each, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "game: --renderer $renderer ($(sed -E 's/.*; window ([a-z0-9]+).*/\1/' "$work/race_flat.stats"))"
echo
printf '| %-42s | %-13s | %-13s | %-6s | %-13s |\n' figure game "floor, $same" ratio \
  "floor, $other"
echo "|--------------------------------------------|---------------|---------------|--------|---------------|"
rows "six-racer race, frames a second (no vsync)" race_flat fps bare_flat fps fps
rows "six-racer race, p99 frame time (no vsync)" race_flat p99 bare_flat p99 ms
rows "main menu, frames a second (no vsync)" menu_flat fps bare_flat fps fps
rows "main menu, p99 frame time (no vsync)" menu_flat p99 bare_flat p99 ms
rows "start to first frame, sound, first start" race_paced first bare_paced first ms
rows "start to first frame, sound, clips kept" race_second first bare_paced first ms
rows "peak RSS in a race, sound, first start" race_paced rss bare_paced rss MiB
rows "peak RSS in a race, sound, clips kept" race_second rss bare_paced rss MiB
rows "CPU at the idle main menu (paced)" menu_idle cpu bare_paced cpu %
rows "CPU in a race (paced)" race_paced cpu bare_paced cpu %
echo
echo "overdraw (pixels filled per frame / screen pixels): race $(field race_flat overdraw)," \
  "menu $(field menu_flat overdraw); the bare program fills each pixel once"
for n in race_flat menu_flat menu_idle race_paced race_second bare_flat_gpu bare_paced_gpu bare_flat_software \
  bare_paced_software; do
  echo "$n: $(cat "$work/$n.stats")"
done
