# Sanitizer settings shared by tools/sanitize.sh and tools/fuzz.sh (sourced).
sanitize_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitize_root/tools/lsan.supp:print_suppressions=0"
# Mesa's driver, loaded up front so SDL's closing of the window never unloads it: once
# unloaded, its leaks lose their library's name and could not be told from ours.
mesa_driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)"
if [ -n "$mesa_driver" ]; then export LD_PRELOAD="$mesa_driver${LD_PRELOAD:+:$LD_PRELOAD}"; fi
