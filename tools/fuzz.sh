#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, in build-sanitize/) and runs each over a seed corpus
# made from the shipped content and the generated pictures, plus the inputs kept as
# regression cases in fuzz/regressions/<target>/.
#
#   tools/fuzz.sh                 every target for the fixed number of runs CI uses
#   tools/fuzz.sh 600             every target for 600 seconds
#   tools/fuzz.sh 600 gui_file    one target for 600 seconds
#
# Inputs that reach new code are kept in build-sanitize/fuzz-corpus/<target>/ between runs.
# A crash, hang or leak leaves its input in build-sanitize/fuzz-crashes/ and fails the run:
# mend it and add the input to fuzz/regressions/<target>/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-}"
shift || true
all=(record_file level_file gui_file theme_file text picture newsletter launcher_answer zip_entries
     settings profiles_list launcher_file editor_level newsletter_state profile)
targets=("$@")
if ((${#targets[@]} == 0)); then targets=("${all[@]}"); fi

# Runs per target in CI: each takes under a minute on the 2-core machine, even while it is
# busy with other work (about five minutes for all of them).
declare -A ci_runs=([record_file]=5000 [level_file]=2500 [gui_file]=1200 [theme_file]=6000
                    [text]=15000 [picture]=15000 [newsletter]=20000 [launcher_answer]=20000
                    [zip_entries]=2000 [settings]=1500 [profiles_list]=800 [launcher_file]=3000
                    [editor_level]=1000 [newsletter_state]=8000 [profile]=1500)

"$root/tools/sanitize-build.sh" fuzz_targets
source "$root/tools/sanitize-env.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
build="$root/build-sanitize"

# Seeds are made afresh each time: the generated pictures change with their generator.
seeds="$build/fuzz-seeds"
rm -rf "$seeds"
seed() {
  local target="$1"
  shift
  mkdir -p "$seeds/$target"
  for f in "$@"; do
    local rel="${f#"$root"/}"
    cp "$f" "$seeds/$target/${rel//\//_}"
  done
}
seed record_file "$root"/content/data/*.dat "$root"/content/data/backgrounds/*.dat \
  "$root"/content/data/levels/stage-01-level-0*.lvl "$root"/content/gfx/gui/window/temat1.txt
seed level_file "$root"/content/data/levels/*.lvl
seed gui_file "$root"/tests/gui/showcase/showcase.gui
seed theme_file "$root"/content/gfx/gui/window/temat1.txt
seed text "$root"/content/txt/lang.txt "$root"/content/txt/en/*.txt
seed newsletter "$root"/content/gfx/newsletter/newsletter.dat "$root"/fuzz/seeds/newsletter/*
seed launcher_answer "$root"/fuzz/seeds/launcher_answer/*
seed zip_entries "$root"/fuzz/seeds/zip_entries/*
seed settings "$root"/fuzz/seeds/settings/*
seed newsletter_state "$root"/fuzz/seeds/newsletter_state/*
seed launcher_file "$root"/fuzz/seeds/launcher_file/* "$root"/content/gfx/launcher/package/launcher.dat
seed editor_level "$root"/content/data/levels/stage-0[1-3]-level-0[1-3].lvl
seed profile "$root"/fuzz/seeds/profile/*
seed profiles_list "$root"/fuzz/seeds/profiles_list/*
# A player's folder: the profile, then the quest level it names.
for level in 01-level-03 05-level-07; do
  cat "$root"/fuzz/seeds/profile/ysolde.dat <(printf '\n#questlevel.lvl#\n') \
    "$root/content/data/levels/stage-$level.lvl" >"$seeds/profile/with-level-$level"
done
mapfile -t pictures < <(find "$build/game" -name '*.png' -o -name '*.jpg' | sort)
seed picture "${pictures[@]}"

mkdir -p "$build/fuzz-crashes"
failed=()
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  dirs=("$corpus" "$seeds/$target")
  if [ -d "$root/fuzz/regressions/$target" ]; then dirs+=("$root/fuzz/regressions/$target"); fi
  if [ -n "$seconds" ]; then
    limit=(-max_total_time="$seconds")
  else
    limit=(-runs="${ci_runs[$target]}" -seed=1)
  fi
  log="$build/fuzz-$target.log"
  start=$SECONDS
  # New inputs go to the first folder only; the seeds and the kept cases stay as they are.
  if "$build/fuzz/${target}_fuzz" "${limit[@]}" -timeout=20 -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz-crashes/$target-" -print_final_stats=1 "${dirs[@]}" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -a -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, ok ($((SECONDS - start)) s)"
  else
    echo "fuzz $target: FAILED ($((SECONDS - start)) s); the end of $log:"
    tail -n 60 "$log"
    failed+=("$target")
  fi
done
if ((${#failed[@]})); then
  echo "Fuzz targets that failed: ${failed[*]}"
  exit 1
fi
