#!/usr/bin/env bash
# Checks that the source folders include only the layers below them:
#   host/             nothing of the suite (no shared library, no module);
#   shared/<library>/ no module;
#   annocore/         nothing of partlist/ (the parts-list module calls the annotation
#                     module, never the other way round) nor of draftcmd/;
#   partlist/         nothing of draftcmd/;
#   draftcmd/         nothing of another module (it meets them at run time only);
#   cogsheet/         nothing of another module, and no other module anything of it.
# Prints each offending include as file:line: text and fails when there is one.
# Usage: check-includes.sh [repository root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

shared_libraries=$(find shared -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | paste -sd'|')
modules="annocore|partlist|draftcmd|cogsheet"

found=0
# Lists the includes under a folder whose path starts with one of the given prefixes.
forbid() {
    local folder="$1" prefixes="$2" hits
    hits=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($prefixes)/" "$folder" || true)
    if [[ -n "$hits" ]]; then
        echo "$folder/ must not include ($prefixes)/:"
        echo "$hits"
        found=1
    fi
}

forbid host "shared|${shared_libraries}|${modules}"
forbid shared "${modules}"
forbid annocore "partlist|draftcmd|cogsheet"
forbid partlist "draftcmd|cogsheet"
forbid draftcmd "annocore|partlist|cogsheet"
forbid cogsheet "annocore|partlist|draftcmd"

if [[ $found -ne 0 ]]; then
    exit 1
fi
echo "includes look down only"
