#!/usr/bin/env bash
# Installs the Debian packages the build, the host and the tests need, when missing.
# With --fuzz, also what scripts/run-fuzz.sh needs (clang and its libFuzzer runtime, and
# ccache, which it and scripts/run-sanitized-tests.sh use for their own builds);
# with --manual-checks, the program used only to look at the output by hand (another CAD
# program's headless DXF-to-PDF printer); with --bench, what the
# scripts under bench/ run besides the build (the peak-memory timer, and callgrind for the
# annotation bench's instruction counts). The normal build and CI need none of them.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev fonts-wqy-microhei
  unixodbc-dev libsqliteodbc odbc-mdbtools mdbtools sqlite3 libtinyxml2-dev libtiff-dev libjpeg-dev
  libxlsxwriter-dev libfreexl-dev libzip-dev
  python3-ezdxf python3-openpyxl python3-xlrd
  poppler-utils
)
for option in "$@"; do
  case "$option" in
    --fuzz) packages+=(clang libclang-rt-14-dev ccache) ;;
    --manual-checks) packages+=(librecad) ;;
    --bench) packages+=(time valgrind) ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
