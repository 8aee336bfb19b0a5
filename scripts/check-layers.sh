#!/usr/bin/env bash
# The folders of src/gui include one another only downwards: any circle among
# them is reported with the includes that close it. (Between the libraries
# the link already enforces the order.)
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

edges=$(grep -rHo '#include "gui/[a-z]*/' gui | sed -E 's#^gui/([a-z]+)/[^:]*:\#include "gui/([a-z]+)/#\1 \2#' |
        awk '$1 != $2' | sort -u)
[ -z "$edges" ] && exit 0
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>/tmp/check-layers.$$; then
    echo "Include circle among the gui folders:"
    grep -o "tsort: [a-z]\+$" /tmp/check-layers.$$ | sed "s/tsort: /  /" | sort -u
    echo "Folder edges (from to):"
    printf '%s\n' "$edges" | sed 's/^/  /'
    rm -f /tmp/check-layers.$$
    exit 1
fi
rm -f /tmp/check-layers.$$
