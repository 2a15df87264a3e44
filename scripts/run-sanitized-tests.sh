#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer into
# build-asan/ (or $BUILD_DIR) and runs all tests there. Not part of CI: it takes much longer
# than the plain build.
#
# The modules (*.arx) are built with the same flags and link the shared sanitizer runtimes
# (GCC's default), so the host and the test programs that dlopen them share one runtime.
#
# Usage: scripts/run-sanitized-tests.sh [ctest arguments...]
#   BUILD_JOBS (default 8) and TEST_JOBS (default 12) bound the parallel work.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-asan}"
build_jobs="${BUILD_JOBS:-8}"
test_jobs="${TEST_JOBS:-12}"

# GCC's "undefined" leaves out float-cast-overflow (a real converted to an integer type
# that cannot hold it): asked for by name, and kept fatal like the rest.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer"
sanitize+=" -fno-sanitize-recover=undefined,float-cast-overflow"
# Warnings are the plain build's job: at -O1 with sanitizers GCC warns about its own headers
# (maybe-uninitialized inside std::regex), so they do not stop this build.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=Debug -DSUITE_WARNINGS_AS_ERRORS=OFF \
  -DCMAKE_C_FLAGS="$sanitize -O1" \
  -DCMAKE_CXX_FLAGS="$sanitize -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" >/dev/null
# The options hold for the build too, which runs programs of its own (the module dialogs'
# pictures are drawn at build time). Reports go to stderr, which ctest shows for failing
# tests. Any report fails the test: ASan and UBSan halt on the first error, LSan exits
# non-zero at the end of the process.
# fast_unwind_on_malloc=0 keeps leak stacks complete through the dlopen'ed modules, and
# the modules stay mapped at exit, so their frames are symbolized too.
supp="$root/scripts/sanitizer-suppressions"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_odr_violation=1:fast_unwind_on_malloc=0:malloc_context_size=30${ASAN_EXTRA_OPTIONS:+:$ASAN_EXTRA_OPTIONS}"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"

cmake --build "$build" -j "$build_jobs"

status=0
ctest --test-dir "$build" --output-on-failure -j "$test_jobs" --timeout 900 "$@" || status=$?

# cadhost opens a drawing with annotations of every module and saves it: the modules are
# unloaded before it exits, and what they kept for the process must not be reported as
# leaked then (LeakSanitizer's exit status would be the program's).
check="$build/sanitized-cadhost-check"
rm -rf "$check" && mkdir -p "$check"
drawing="$build/fuzz-seeds/module_drawing/annotations.dwg"
if "$build/bin/cadhost" --install "$build/install" --open "$drawing" --save "$check/saved.dxf" >"$check/log" 2>&1; then
  echo "cadhost with the modules, a drawing with annotations opened and saved: exit 0"
else
  echo "cadhost with the modules, a drawing with annotations opened and saved: failed (log in $check/log)"
  tail -40 "$check/log"
  status=1
fi
exit "$status"
