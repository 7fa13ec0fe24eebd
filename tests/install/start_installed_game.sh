#!/usr/bin/env bash
# Starts an installed game headless from an empty working folder with a private data
# folder: it must find its content from its executable's ../share/tarnwick without a
# notice of anything missing, reach its title screen, and shut down cleanly with its
# settings saved when the window is asked to close. Used by the installed_game test and by
# tools/package-deb.sh on the unpacked package.
#   start_installed_game.sh EXECUTABLE
set -euo pipefail

game="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -x "$game" ] || fail "no executable $game"
home="$work/home"
elsewhere="$work/elsewhere"
mkdir -p "$home" "$elsewhere"
cd "$elsewhere"
env -i SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
  XDG_DATA_HOME="$home" HOME="$home" PATH=/usr/bin:/bin TARNWICK_STARTUP_TIMES=1 \
  "$game" >"$work/out" 2>"$work/err" &
pid=$!
# Loading ends with the start-up figures; the title screen follows at once.
for _ in $(seq 600); do
  if grep -q "^start-up:" "$work/err"; then break; fi
  kill -0 "$pid" 2>/dev/null || fail "the game ended while starting: $(cat "$work/err")"
  sleep 0.1
done
grep -q "^start-up:" "$work/err" || fail "the game did not finish loading in 60 s: $(cat "$work/err")"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "the game ended on its title screen: $(cat "$work/err")"
settings="$home/Orvanta/Tarnwick/Data/settings.dat"
[ -f "$settings" ] || fail "no settings file in the data folder"
rm "$settings"
kill -TERM "$pid"  # arrives as the window's close request
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the game exited with $status: $(cat "$work/err")"
[ -f "$settings" ] || fail "the settings were not saved at shut-down"
# Content the game could not find or read is noticed on stderr (as from any wrong folder).
notices="$(grep -i -E "missing|couldn't|could not|cannot|can't|not found|failed" "$work/err" || true)"
[ -z "$notices" ] || fail "notices while running installed:
$notices"
[ ! -e "$elsewhere/Data" ] && [ -z "$(ls -A "$elsewhere")" ] || fail "the game wrote into its working folder"
echo "installed game: started from elsewhere, reached the title, quit cleanly with its settings saved"
