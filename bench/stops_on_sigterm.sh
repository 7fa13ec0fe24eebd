#!/bin/sh
# The benchmark program stops promptly when it is asked to (SIGTERM), mid-run.
bench="$1"
SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software "$bench" >/dev/null 2>&1 &
pid=$!
sleep 3
kill -TERM "$pid" 2>/dev/null || { echo "the benchmark ended before it was asked to stop"; exit 1; }
for _ in 1 2 3 4 5 6 7 8 9 10; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    code=$?
    [ "$code" -ne 0 ] || { echo "stopped but reported success"; exit 1; }
    exit 0
  fi
  sleep 0.5
done
kill -KILL "$pid" 2>/dev/null
echo "still running 5 s after SIGTERM"
exit 1
