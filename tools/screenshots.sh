#!/usr/bin/env bash
# Takes the README's screenshots with the headless harness from the real game: the title,
# the quest's map and the first level in play, 1024 x 768, written to docs/screenshots/.
#   tools/screenshots.sh                       set-up and build into build/ first (tools/build.sh)
#   BUILD_DIR=/path/to/build tools/screenshots.sh   an existing build folder, as it is configured
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${BUILD_DIR:-}" ]; then
  bash "$root/tools/build.sh"
  build="$root/build"
else
  build="$BUILD_DIR"
fi
cmake --build "$build" --target readme_screenshots game_content
"$build/readme_screenshots" "$root/docs/screenshots"
