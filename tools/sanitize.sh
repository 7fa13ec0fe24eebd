#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and UndefinedBehaviorSanitizer (clang)
# into build-sanitize/, and runs the whole suite there headless. Any error a sanitizer finds
# fails the run; only Mesa's own leaks are suppressed (tools/lsan.supp). The same folder
# holds the fuzz targets (tools/fuzz.sh), so one configure serves both.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/sanitize-build.sh"
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
source "$root/tools/sanitize-env.sh"
# The damaged-content sweeps start the game hundreds of times, several times slower under
# the sanitizers; the normal pass (test.sh) runs them whole, this one a sample of each.
export TARNWICK_DAMAGED_SAMPLE="${TARNWICK_DAMAGED_SAMPLE:-4}"
ctest --test-dir "$root/build-sanitize" --output-on-failure -j 2 --timeout 900 "$@"
