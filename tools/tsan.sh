#!/usr/bin/env bash
# Builds the launcher's update thread and the network and zip code under it with
# ThreadSanitizer (clang) into build-tsan/, and runs their tests there: the update cycle,
# its failures and stopping the thread mid-download. Any race or thread misuse fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh" --sanitizer-tools
build="$root/build-tsan"
flags="-fsanitize=thread -fno-omit-frame-pointer -g"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
    -DTARNWICK_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" -j 2 --target thread_tests
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
"$build/tests/thread_tests" --gtest_filter='LauncherUpdate*:LauncherAnswer*:Http*'
