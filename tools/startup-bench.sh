#!/usr/bin/env bash
# The start-up benchmark: starts the built game several times, a returning player's data
# folder fresh for every run, and prints the median of each figure the game tells
# (TARNWICK_STARTUP_TIMES): when its first picture showed, when the title's menu took
# clicks, and its resident and anonymous memory then. Each run is ended once the menu
# takes clicks (or after 30 s). Configurations, interleaved run by run:
#   headless (SDL's offscreen driver) and under Xvfb, each with the software renderer and
#   with OpenGL; under Xvfb also a player who clicks through (a click every 150 ms).
# Then, when the tests are built, the peak resident memory of two whole-game runs headless in
# one process each: a new quest's story, map and first table, left and resumed after a
# restart (QuestRun), and a free-play level from the title to its summary (FreePlayRun).
# Usage: tools/startup-bench.sh [runs]   (5 by default; BUILD_DIR=... for another build)
# PEER_CMD="some command" also times that program's start-ups under Xvfb, interleaved, to
# the moment its window maps, and prints the ratios of the first picture to it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
game="$build/game/tarnwick"
runs="${1:-5}"
[ -x "$game" ] || { echo "No game at $game: build it first (tools/build.sh)" >&2; exit 1; }

missing=()
for p in xvfb xdotool x11-utils time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# CPU time (user + system, in clock ticks) the process has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# One run: prints "first menu rss anon still" (milliseconds, MiB, and the share of a core
# the logo took while it stood still, from 1.3 s to 2.1 s; "-" for a figure not told).
# $1 video driver, $2 renderer, $3 clicks (0/1), $4 data folder.
run_game() {
  local video="$1" renderer="$2" clicks="$3" data="$4" log="$work/run.log" clicker=""
  rm -f "$log"
  (
    cd "$build/game"
    export HOME="$data" XDG_DATA_HOME="$data" TARNWICK_STARTUP_TIMES=1 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
    export SDL_RENDER_DRIVER="$renderer"
    if [ "$video" = offscreen ]; then export SDL_VIDEODRIVER=offscreen; else export DISPLAY="$display"; unset SDL_VIDEODRIVER; fi
    exec ./tarnwick
  ) 2>"$log" >/dev/null &
  local pid=$!
  local still="-"
  if [ "$clicks" = 1 ]; then
    (while kill -0 "$pid" 2>/dev/null; do DISPLAY="$display" xdotool mousemove 640 512 click 1 2>/dev/null || true; sleep 0.15; done) &
    clicker=$!
  else
    # The logo stands still from its fade-in (about 0.5 s) to its fade-out (about 2.2 s);
    # the content loads behind it until about 1 s.
    sleep 1.3
    local a b
    a=$(cpu_ticks "$pid")
    sleep 0.8
    b=$(cpu_ticks "$pid")
    still=$(awk -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.0f", 100 * (b - a) / hz / 0.8}')
  fi
  for _ in $(seq 300); do
    grep -q "menu clickable" "$log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$clicker" ] && { kill "$clicker" 2>/dev/null || true; wait "$clicker" 2>/dev/null || true; }
  local first menu rss anon
  first="$(sed -n 's/^start-up: first picture \([0-9]*\) ms.*/\1/p' "$log" | head -1)"
  menu="$(sed -n 's/^start-up: menu clickable \([0-9]*\) ms.*/\1/p' "$log" | head -1)"
  rss="$(sed -n 's/^start-up: menu clickable .*resident \([0-9]*\) MiB.*/\1/p' "$log" | head -1)"
  anon="$(sed -n 's/^start-up: menu clickable .*anonymous \([0-9]*\) MiB.*/\1/p' "$log" | head -1)"
  echo "${first:--} ${menu:--} ${rss:--} ${anon:--} ${still}"
}

# The peer's start-up: milliseconds until a window of its own maps.
run_peer() {
  local start end pid
  start=$(date +%s%N)
  DISPLAY="$display" HOME="$work/peer-home" bash -c "$PEER_CMD" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    if DISPLAY="$display" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then break; fi
    sleep 0.02
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '$1 != "-" {a[n++] = $1} END {if (n == 0) print "-"; else print (n % 2 ? a[(n - 1) / 2] : (a[n / 2 - 1] + a[n / 2]) / 2)}'; }

# A returning player: the first start makes the player; every run starts from a copy.
mkdir -p "$work/player"
run_game offscreen software 0 "$work/player" >/dev/null

configs=("offscreen software 0" "offscreen opengl 0" "x11 software 0" "x11 opengl 0" "x11 software 1" "x11 opengl 1")
for ((i = 1; i <= runs; i++)); do
  for c in "${configs[@]}"; do
    read -r video renderer clicks <<<"$c"
    rm -rf "$work/data"
    cp -a "$work/player" "$work/data"
    echo "$(run_game "$video" "$renderer" "$clicks" "$work/data")" >>"$work/${video}-${renderer}-${clicks}.txt"
  done
  if [ -n "${PEER_CMD:-}" ]; then run_peer >>"$work/peer.txt"; fi
done

echo "Start-up of $game, median of $runs runs (load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores)"
printf '%-34s %14s %16s %13s %14s %16s\n' "configuration" "first picture" "menu clickable" "resident MiB" "anonymous MiB" "still logo CPU %"
for c in "${configs[@]}"; do
  read -r video renderer clicks <<<"$c"
  f="$work/${video}-${renderer}-${clicks}.txt"
  name="$([ "$video" = offscreen ] && echo headless || echo Xvfb), $renderer$([ "$clicks" = 1 ] && echo ", clicking through" || true)"
  printf '%-34s %11s ms %13s ms %13s %14s %16s\n' "$name" "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)" \
    "$(cut -d' ' -f3 "$f" | median)" "$(cut -d' ' -f4 "$f" | median)" "$(cut -d' ' -f5 "$f" | median)"
done
# What the screens' own timers add up to at 60 frames a second, with loading that costs
# nothing: the logo (fade-in within its 2 s, fade-out 1/3 s), the loading screen's white
# flash (1/3 s), the title's flash fading while its zoom runs (200 frames) and the menu
# fading in to where it takes clicks (25 frames). Without clicks the menu should take
# clicks within half a second of this.
echo "designed timers without clicks: $(awk 'BEGIN {printf "%.0f", 2000 + 1000 / 3 + 1000 / 3 + 200 * 1000 / 60 + 25 * 1000 / 60}') ms"
if [ -f "$work/peer.txt" ]; then
  peer="$(median <"$work/peer.txt")"
  echo "peer ($PEER_CMD): window mapped after $peer ms"
  for r in software opengl; do
    ours="$(cut -d' ' -f1 "$work/x11-$r-0.txt" | median)"
    awk -v a="$ours" -v b="$peer" -v r="$r" 'BEGIN {if (a != "-" && b > 0) printf "first picture / peer, Xvfb %s: %.2f\n", r, a / b}'
  done
fi

tests="$build/tests/game_tests"
if [ -x "$tests" ]; then
  echo "Peak resident memory of whole-game runs, headless, one process each:"
  for run in QuestRun FreePlayRun; do
    for r in software opengl; do
      peak=$(SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER="$r" SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        /usr/bin/time -f "%M" "$tests" --gtest_filter="$run.*" 2>&1 >/dev/null | tail -1)
      printf '  %-12s %-9s %6s MiB\n' "$run" "$r" "$(awk -v k="$peak" 'BEGIN {printf "%.0f", k / 1024}')"
    done
  done
fi
