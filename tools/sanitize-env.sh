# Sanitizer settings shared by tools/sanitize.sh and tools/fuzz.sh (sourced).
sanitize_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitize_root/tools/lsan.supp:print_suppressions=0"
# Mesa's driver and the EGL libraries SDL opens for its offscreen window, loaded up front so
# closing the window never unloads them: once unloaded, their leaks lose their library's
# name and could not be told from ours.
for mesa_lib in /usr/lib/*/dri/swrast_dri.so /usr/lib/*/libEGL.so.1 /usr/lib/*/libEGL_mesa.so.0 \
                /usr/lib/*/libglapi.so.0 /usr/lib/*/libgbm.so.1; do
  if [ -e "$mesa_lib" ]; then export LD_PRELOAD="$mesa_lib${LD_PRELOAD:+:$LD_PRELOAD}"; fi
done
