#!/bin/sh
# The window at work under xvfb (llvmpipe): the game island at the base, from a fresh data folder,
# and the engine's stress scene (2,000 flowers, 200 bees, 500 honey balls). Each runs in its own
# process, so each peak memory is its own. Prints one `frame stats` line per scene (meadowhive
# --stats: median draw calls and triangles a frame, median and p95 frame time, peak memory).
#
# Usage: bench/window.sh [build dir (build/release)] [frames (300)] [extra meadowhive options...]
#   bench/window.sh build/release 3600 --autoplay --seed 5    the game after 3,600 frames of the bot
#   bench/window.sh build/release 300 --width 720 --height 1280   a phone held upright
set -eu
cd "$(dirname "$0")/.."
build="${1:-build/release}"
frames="${2:-300}"
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
program="$build/app/meadowhive"
[ -x "$program" ] || { echo "no $program: build it first (Release)" >&2; exit 1; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
run() {
    xvfb-run -a -s "-screen 0 1920x1920x24" "$program" --frames "$frames" --stats "$@" 2>/dev/null |
        grep '^frame stats:'
}
printf 'game island: '
run --data-dir "$data/game" "$@"
printf 'stress scene: '
MEADOWHIVE_DEMO=stress run --data-dir "$data/stress" "$@"
