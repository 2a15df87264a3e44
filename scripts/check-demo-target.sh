#!/usr/bin/env bash
# Checks that the demo's target (suite_demo) builds what the demo runs and nothing of the
# tests: of the commands ninja would run to build it from nothing, none compiles a test
# source, a test's data, a benchmark or a fuzzing harness, and among them are the links of
# cadhost and of every module the install folder loads. And the demo's install holds all
# that the full build's install holds: each file the full build writes under
# install-as-built/, and each step of the install folder's own targets (under install/,
# the build folder of the repository's install/), is among what suite_demo builds.
# Usage: check-demo-target.sh BUILD_DIR
set -euo pipefail
commands=$(ninja -C "$1" -t commands suite_demo)
found=0
extra=$(grep -oE '[^ ]+\.(cpp|c)( |$)' <<<"$commands" |
  grep -E '_test\.cpp|/testdata/|/testmodule/|/bench/|/fuzz/|/legacy_fixtures/|test_environment\.cpp' | sort -u || true)
if [[ -n "$extra" ]]; then
  echo "suite_demo compiles what the demo does not run:"
  echo "$extra"
  found=1
fi
for output in bin/cadhost install-as-built/support/ZRV_Corelink27.arx install-as-built/support/annocore.arx \
  install-as-built/support/partlist.arx install-as-built/support/draftcmd24.arx install-as-built/support/cogsheet24.arx; do
  if ! grep -qE -- "-o [^ ]*/?$output( |$)" <<<"$commands"; then
    echo "suite_demo does not build $output"
    found=1
  fi
done
# What a target builds, as paths from the build folder: the nodes of its dependency graph.
built_by() { ninja -C "$1" -t graph "$2" | grep -oE 'label="install(-as-built)?/[^"]*"' | sed 's/^label="//; s/"$//' | sort -u; }
# Phony targets and CMake's own targets of the install folder (edit_cache ...) write nothing.
writes_nothing=$(ninja -C "$1" -t targets all | grep -E '^install/' |
  sed -nE 's/^(.*): phony$/\1/p; s/^(install\/CMakeFiles\/[^:]*\.util): .*/\1/p' | sort -u)
missing=$(comm -23 <(comm -23 <(built_by "$1" all) <(echo "$writes_nothing")) <(built_by "$1" suite_demo))
if [[ -n "$missing" ]]; then
  echo "suite_demo leaves out of the install folder what the full build puts there:"
  echo "$missing"
  found=1
fi
[[ $found -eq 0 ]] || exit 1
echo "suite_demo builds cadhost, the modules and all of the install folder, and no test"
