#!/usr/bin/env bash
# Configures build-sanitize/ once (clang, ASan + UBSan, coverage for libFuzzer) and builds it,
# its content drawn by the generators of build/.
# Extra arguments are build targets (default: everything the normal build makes).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/build.sh" --sanitizer-tools
build="$root/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -fsanitize=fuzzer-no-link"
# The pictures and sounds are drawn by the normal build's generators: under the sanitizers
# they take several times as long and draw the same files.
if [ ! -f "$root/build/CMakeCache.txt" ]; then cmake -S "$root" -B "$root/build" -G Ninja >/dev/null; fi
cmake --build "$root/build" -j 2 --target gfxgen sndgen
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DTARNWICK_BENCHMARKS=OFF -DTARNWICK_FUZZ=ON >/dev/null
fi
cmake "$build" -DTARNWICK_GENERATORS="$root/build/tools" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j 2 "${targets[@]}"
