#!/usr/bin/env bash
# Builds the fuzzing harnesses of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $BUILD_DIR) and runs every harness for
# SECONDS (default 60), all at once, sharing the workers among them. Each harness keeps
# its growing corpus, its log and the inputs that crashed or hung under
# fuzz-out/<harness>/ (git ignores fuzz-out/); the seed corpora of the build are read but
# never changed. The summary gives each harness's executions, coverage and findings.
#
# Usage: scripts/run-fuzz.sh [SECONDS] [HARNESS...]
#   SECONDS 0 only builds the harnesses and the seed corpora.
#   FUZZ_WORKERS (default: the machine's cores) is the number of fuzzing processes in
#   all, shared among the harnesses; FUZZ_WORKERS_EACH, when set, gives every harness that
#   many instead. FUZZ_OPTIONS adds libFuzzer options to every harness's (they come last,
#   so they override the defaults below). FUZZ_RSS_LIMIT_MB (default 2048) is each
#   worker's memory limit. BUILD_JOBS (default 8) bounds the build.
#   A long campaign on a shared machine: nice -n 19 scripts/run-fuzz.sh 3600 ...
#   FUZZ_FAST_HARNESSES (default "module_lisp module_dxf script") are fuzzed by a build without
#   AddressSanitizer and without comparison tracing, build-fuzz-counters/ (or
#   $BUILD_DIR-counters), where they run several times as fast; afterwards the
#   AddressSanitizer build runs every input of the corpus they grew once (see checkCorpus
#   below). Set it empty to fuzz every harness under ASan.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] ||
  harnesses=(dxf drawing script lisp dcl settings_text workbook module_dxf module_drawing module_lisp module_script link_sequences)
build="${BUILD_DIR:-$root/build-fuzz}"
out="$root/fuzz-out"
workers="${FUZZ_WORKERS:-$(nproc)}"

"$root/scripts/setup.sh" --fuzz

# The harnesses a build without AddressSanitizer fuzzes, among those asked for.
fast=()
for h in "${harnesses[@]}"; do
  for f in ${FUZZ_FAST_HARNESSES-module_lisp module_dxf script}; do [ "$h" = "$f" ] && fast+=("$h"); done
done
isFast() { local f; for f in "${fast[@]}"; do [ "$1" = "$f" ] && return 0; done; return 1; }
fastBuild="$build-counters"

# float-cast-overflow by name: clang's "undefined" holds it, GCC's does not, and the
# flags are meant to be the same checks as scripts/run-sanitized-tests.sh's.
# -O2: the harnesses run the suite's own code, whose speed decides how deep an hour goes
# (-O1 ran the module harnesses 1.2 to 1.5 times as slow).
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
configure() {  # build folder, sanitizers, more flags
  local flags="-fsanitize=fuzzer-no-link,$2 -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer -O2 -g${3:+ $3}"
  CC=clang CXX=clang++ cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
    -DSUITE_LIBFUZZER=ON -DSUITE_WARNINGS_AS_ERRORS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$2" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=$2" >/dev/null
}
configure "$build" address,undefined,float-cast-overflow
# The fast build keeps UndefinedBehaviorSanitizer: it costs little beside ASan's allocator,
# shadow checks and allocation stacks (some 30 % of a module_lisp input in the ASan build).
# It traces no comparisons (a third of both harnesses' time without ASan), which teach
# libFuzzer nothing about their inputs: module_lisp's bytes only pick functions and values
# out of fixed lists, so the code never compares a byte of the input, and a script is read
# into wide characters, whose comparisons libFuzzer cannot find among the input's bytes.
# module_dxf's DXF text does hold the words the reader compares, but its dictionary gives
# them, and a minute from the seeds reached more without the tracing and ASan than with
# them (cov 16 349 to 16 422 at 916 to 970 a second, against 16 185 to 16 332 at 197 to 241).
[ ${#fast[@]} -eq 0 ] || configure "$fastBuild" undefined,float-cast-overflow -fno-sanitize-coverage=trace-cmp
# link_sequences is no libFuzzer harness: the random edit sequences of balloons and rows
# (LinkSequences.RandomSeedsForAWhile of the parts-list tests), run for the same time on
# one worker.
targets=(fuzz_seeds)
for h in "${harnesses[@]}"; do
  if [ "$h" = link_sequences ]; then targets+=(partlist_frame_tests); else targets+=("fuzz_$h"); fi
done
# Reports end the input that caused them; libFuzzer keeps it and, in fork mode, goes on.
# The options hold for the build too, which runs programs of its own (the module
# dialogs' pictures are drawn at build time).
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build "$build" -j "${BUILD_JOBS:-8}" --target "${targets[@]}"
fastTargets=()
for h in "${fast[@]}"; do fastTargets+=("fuzz_$h"); done
[ ${#fast[@]} -eq 0 ] || cmake --build "$fastBuild" -j "${BUILD_JOBS:-8}" --target "${fastTargets[@]}"
[ "$seconds" -gt 0 ] || exit 0

export SUITE_INSTALL_DIR="$build/install-as-built"
# The fuzzing itself checks for leaks too (each input that leaks is kept, as libFuzzer does
# on its own when LeakSanitizer is on), with the suppressions of the sanitizer suite. A
# quarantine of 32 MB for freed memory (ASan's default is 256 MB) and allocation stacks of
# 8 frames keep a worker near 200 MB and spare the stack bookkeeping; the harness run on
# one crashing input alone reports with the full defaults.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1:quarantine_size_mb=32:malloc_context_size=8"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer-suppressions/lsan.supp:print_suppressions=0"

count=${#harnesses[@]}
pids=()
for i in "${!harnesses[@]}"; do
  h="${harnesses[$i]}"
  # The workers shared out as evenly as they go, at least one each.
  jobs=${FUZZ_WORKERS_EACH:-$(( workers / count + (i < workers % count ? 1 : 0) ))}
  [ "$jobs" -ge 1 ] || jobs=1
  mkdir -p "$out/$h/corpus" "$out/$h/crashes" "$out/$h/work"
  if [ "$h" = link_sequences ]; then
    (
      cd "$out/$h/work"
      SUITE_LINK_SEQUENCE_SECONDS="$seconds" SUITE_INSTALL_DIR="$build/install-as-built" \
        "$build/partlist/partlist_frame_tests" --gtest_filter=LinkSequences.RandomSeedsForAWhile >"$out/$h/log" 2>&1 ||
        cp "$out/$h/log" "$out/$h/crashes/failed-sequence.log"
    ) &
    pids+=($!)
    echo "link_sequences: 1 worker for ${seconds}s, log in fuzz-out/$h/log"
    continue
  fi
  dict=()
  # module_dxf reads the same text as dxf; module_drawing and module_lisp read bytes.
  dictName=$h
  [ "$h" = module_dxf ] && dictName=dxf
  [ -f "$root/fuzz/dicts/$dictName.dict" ] && dict=(-dict="$root/fuzz/dicts/$dictName.dict")
  # libFuzzer stops at a corpus folder that is not there: a harness may have no regressions.
  corpora=("$out/$h/corpus" "$build/fuzz-seeds/$h")
  [ -d "$root/fuzz/regressions/$h" ] && corpora+=("$root/fuzz/regressions/$h")
  # The longest input: a script of 4 KB already runs dozens of commands (longer ones
  # mostly repeat them, at a cost per input that grows with its length).
  maxLen=65536
  [ "$h" = script ] && maxLen=4096
  # Leaks: libFuzzer runs an input again, and checks the heap, after every input that left
  # more allocations than it freed. An input of module_lisp's always does (the modules'
  # lasting state), and most of script's (the host's caches of styles and settings): the
  # runs again took a fifth of script's time and the checks of module_lisp's large heap
  # half of its. Their leaks are found when each fork job ends instead (LeakSanitizer at
  # exit; the summary counts those reports, and replaying the corpus with -detect_leaks=1
  # -runs=0 names the input).
  leaks=()
  case "$h" in module_lisp | script) leaks=(-detect_leaks=0) ;; esac
  # -entropic=0: libFuzzer's entropic scheduling spends more time on its bookkeeping of
  # these harnesses' many features than the inputs take (the same inputs run 1.3 to 3
  # times as fast without it).
  harnessBuild=$build
  isFast "$h" && harnessBuild=$fastBuild
  (
    cd "$out/$h/work"
    SUITE_INSTALL_DIR="$harnessBuild/install-as-built" "$harnessBuild/fuzz/fuzz_$h" "${corpora[@]}" \
      -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -entropic=0 \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb="${FUZZ_RSS_LIMIT_MB:-2048}" -max_len="$maxLen" \
      -artifact_prefix="$out/$h/crashes/" "${leaks[@]}" "${dict[@]}" ${FUZZ_OPTIONS:-} >"$out/$h/log" 2>&1 || true
  ) &
  pids+=($!)
  echo "fuzz_$h: $jobs worker(s) for ${seconds}s$(isFast "$h" && echo ' without ASan'), log in fuzz-out/$h/log"
done
for pid in "${pids[@]}"; do wait "$pid"; done

# Runs the ASan build's harness once on each of the files listed in $2, in turn, as
# libFuzzer runs the files it is given; an input that fails (a report, a hang, too much
# memory) is copied to crashes/ as asan-<name> and the run goes on after it. A leak report
# at the end of the process is counted in asan-leaks.
checkInputs() {
  local h=$1 log="$2.log" files from=0 last i
  mapfile -t files <"$2"
  while [ "$from" -lt "${#files[@]}" ]; do
    if (cd "$out/$h/work" && "$build/fuzz/fuzz_$h" -timeout=20 -rss_limit_mb="${FUZZ_RSS_LIMIT_MB:-2048}" \
          -artifact_prefix="$out/$h/asan-check/" "${files[@]:from}" >>"$log" 2>&1); then
      break
    fi
    if tail -5 "$log" | grep -q 'ERROR: LeakSanitizer'; then
      echo leak >>"$out/$h/asan-check/asan-leaks"
      break
    fi
    last=$(sed -n 's/^Running: //p' "$log" | tail -1)
    for ((i = from; i < ${#files[@]}; ++i)); do [ "${files[$i]}" = "$last" ] && break; done
    # The process failed before it ran an input of its own: no input to blame.
    [ -n "$last" ] && [ "$i" -lt "${#files[@]}" ] && [ "$i" -ge "$from" ] || { echo "failed to start" >>"$log"; break; }
    cp "$last" "$out/$h/crashes/asan-$(basename "$last")"
    from=$((i + 1))
  done
}
# What the fast build cannot see (memory errors, leaks) is looked for in what it reached:
# the ASan build runs every input of the corpus the harness grew once, the inputs shared
# among the harness's workers. Its time comes after the fuzzing's.
checkCorpus() {
  local h=$1 jobs=$2 dir="$out/$1/asan-check" part
  rm -rf "$dir" && mkdir -p "$dir"
  find "$out/$h/corpus" -type f | sort >"$dir/inputs"
  [ -s "$dir/inputs" ] || return 0
  split -n "r/$jobs" -d -a 3 "$dir/inputs" "$dir/part."
  for part in "$dir"/part.*; do
    [ -s "$part" ] && checkInputs "$h" "$part" &
  done
  wait
}
# The same quarantine as the fuzzing's: one process runs hundreds of inputs, and ASan's
# default quarantine of 256 MB alone took it past the memory limit, so that inputs were
# kept as findings for the memory of those before them.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1:quarantine_size_mb=32"
for i in "${!harnesses[@]}"; do
  h="${harnesses[$i]}"
  isFast "$h" || continue
  jobs=${FUZZ_WORKERS_EACH:-$(( workers / count + (i < workers % count ? 1 : 0) ))}
  [ "$jobs" -ge 1 ] || jobs=1
  echo "fuzz_$h: the ASan build runs the $(find "$out/$h/corpus" -type f | wc -l) inputs of its corpus on $jobs worker(s)"
  checkCorpus "$h" "$jobs" &
done
wait

echo
# exec/s is of all the harness's workers together, over the whole run (the start and the
# fork jobs' reading of the corpus included); the load average is the machine's at the end.
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-14s %7s %7s %12s %8s %8s %8s %8s %6s\n' harness workers minutes executions exec/s cov ft findings leaks
status=0
for i in "${!harnesses[@]}"; do
  h="${harnesses[$i]}"
  jobs=${FUZZ_WORKERS_EACH:-$(( workers / count + (i < workers % count ? 1 : 0) ))}
  minutes=$(( seconds / 60 ))
  if [ "$h" = link_sequences ]; then
    runs=$(sed -nE 's/^([0-9]+) sequences of.*/\1/p' "$out/$h/log" | tail -1)
    findings=$(find "$out/$h/crashes" -type f | wc -l)
    printf '%-14s %7s %7s %12s %8s %8s %8s %8s %6s\n' "$h" 1 "$minutes" "${runs:-?} seqs" - - - "$findings" -
    [ "$findings" -eq 0 ] || status=1
    continue
  fi
  last=$(grep -E '^#[0-9]+' "$out/$h/log" | tail -1 || true)
  execs=$(sed -nE 's/^#([0-9]+).*/\1/p' <<<"$last")
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  findings=$(find "$out/$h/crashes" -type f | wc -l)
  # Leak reports of whole fork jobs (no input kept: see the leak note above).
  jobLeaks=$(grep -c 'ERROR: LeakSanitizer' "$out/$h/log" || true)
  # and of the ASan build's run of a fast harness's corpus.
  isFast "$h" && [ -f "$out/$h/asan-check/asan-leaks" ] && jobLeaks=$((jobLeaks + $(wc -l <"$out/$h/asan-check/asan-leaks")))
  rate=?
  [ -n "$execs" ] && rate=$(( execs / seconds ))
  printf '%-14s %7s %7s %12s %8s %8s %8s %8s %6s\n' "$h" "$jobs" "$minutes" "${execs:-?}" "$rate" "${cov:-?}" "${ft:-?}" "$findings" "$jobLeaks"
  [ "$findings" -eq 0 ] && [ "$jobLeaks" -eq 0 ] || status=1
done
for h in "${fast[@]}"; do
  checked=$(cat "$out/$h/asan-check/inputs" 2>/dev/null | wc -l)
  failed=$(find "$out/$h/crashes" -name 'asan-*' -type f | wc -l)
  echo "$h: fuzzed without ASan; the ASan build ran the $checked inputs of its corpus, $failed failed"
done
[ "$status" -eq 0 ] || echo "Findings are in fuzz-out/<harness>/crashes/ (see docs/checks.md: turning a crash into a regression test)."
exit "$status"
