#!/bin/sh
# Every screen of the game and the moments of a race (how-to-ride panel, fly-in, start,
# mid-race, stunt, finish, results, loading), headless at 1280x720, as PNGs in OUT_DIR.
#   tools/screenshots.sh OUT_DIR [PROGRAM]
# PROGRAM defaults to build/dirtline beside this folder; an older build works too (for
# before/after sets). Each run starts from a fresh store in a temporary folder; the scripts
# are tools/screenshots/*.script with OUT replaced. Exit status 1 when a script stopped early
# (its shots up to there are written).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: tools/screenshots.sh OUT_DIR [PROGRAM]}
program=${2:-$here/../build/dirtline}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# Older builds have no --window option (their frame is 1280x720 anyway) and no --no-ads
# (they had no ads); lines marked "#+ " in a script are for builds that have --no-ads, and
# stay comments for older ones.
size=""
help=$("$program" --help 2>&1 || true)
if echo "$help" | grep -q -- '--window'; then size="--window 1280x720"; fi
ads=""
newer="s/^#+ .*//"
if echo "$help" | grep -q -- '--no-ads'; then
  ads="--no-ads"
  newer="s/^#+ //"
fi
run() { # name, then the program's options
  name=$1
  shift
  sed -e "s#OUT/#$out/#g" -e "$newer" "$here/screenshots/$name.script" > "$work/$name.script"
  echo "$name: $*"
  if ! SDL_AUDIODRIVER=dummy "$program" --headless $ads $size \
      --prefs "$work/$name.sqlite" --script "$work/$name.script" "$@" > "$work/$name.log" 2>&1; then
    echo "$name: the run stopped early:" >&2
    grep -iE 'script|error' "$work/$name.log" | tail -3 >&2
    status=1
  fi
}
run screens
run race --scene InGame --racers 2 --level 1
run results --scene InGame --racers 2 --level 1 --autopilot
ls "$out"
exit $status
