#!/usr/bin/env bash
# Checks that the demo's target (suite_demo) builds what the demo runs and nothing of the
# tests: of the commands ninja would run to build it from nothing, none compiles a test
# source, a test's data, a benchmark or a fuzzing harness, and among them are the links of
# cadhost and of every module the install folder loads.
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
for output in bin/cadhost install/support/ZRV_Corelink27.arx install/support/annocore.arx \
  install/support/partlist.arx install/support/draftcmd24.arx install/support/cogsheet24.arx; do
  if ! grep -qE -- "-o [^ ]*/?$output( |$)" <<<"$commands"; then
    echo "suite_demo does not build $output"
    found=1
  fi
done
[[ $found -eq 0 ]] || exit 1
echo "suite_demo builds cadhost and the modules, and no test"
