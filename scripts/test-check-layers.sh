#!/usr/bin/env bash
# The layer check against planted includes: each case plants one file in a
# copy of src, expects the check to pass or to fail naming the planted file
# and the kind of fault, and takes the file away again. The clean copy must
# pass first, or the cases prove nothing.
#   test-check-layers.sh [src folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "${1:-$here/../src}" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
run() {
    set +e
    out=$("$here/check-layers.sh" "$work/src" 2>&1)
    rc=$?
    set -e
}

# Linked where the file system allows: a case only adds a file or removes a
# folder, and never writes into one that is there.
cp -al "$src" "$work/src" 2>/dev/null || { rm -rf "$work/src" && cp -r "$src" "$work/src"; }
run
if [ "$rc" -ne 0 ]; then
    echo "FAIL the clean tree does not pass:"
    printf '%s\n' "$out"
    exit 1
fi

# name | planted file (from src) | its include line | expected: "pass" or a piece of the message
cases=(
    'down, into a lower library, the same room and a system header|gui/lineup/Planted.h|#include "core/base/Status.h"\n#include "gui/lineup/frmLineup.h"\n#include "gui/windows/Forms.h"\n#include <QString>\n#include <QtCore/QDate>|pass'
    'core up|core/store/Planted.h|#include "core/stats/StatsGrid.h"|points up'
    'core up by an angled include|core/store/Planted.h|#include <core/app/StartUp.h>|points up'
    'core sideways|core/schedule/Planted.h|#include "core/team/TeamRecords.h"|points sideways'
    'core up to the floor above|core/base/Planted.h|#include "core/store/AtomicFile.h"|points up'
    'core into a higher library|core/common/Planted.h|#include "render/Twips.h"|points up'
    'render into gui|render/Planted.h|#include "gui/windows/Forms.h"|points up'
    'gui up|gui/windows/Planted.h|#include "gui/app/MDIForm1.h"|points up'
    'gui sideways|gui/lineup/Planted.h|#include "gui/team/frmTeam.h"|points sideways'
    'relative, same folder|core/stats/Planted.cpp|#include "StatsGrid.h"|name it from src'
    'relative, parent folder|core/reports/Planted.cpp|#include "../stats/StatsGrid.h"|name it from src'
    'no such project file|core/stats/Planted.cpp|#include "core/stats/NoSuchFile.h"|is no file under src'
    'no such project file, angled|core/stats/Planted.cpp|#include <core/stats/NoSuchFile.h>|is no file under src'
    'a core folder on no floor|core/planted/Planted.h|#include "core/base/Status.h"|on no floor'
    'a gui folder on no floor|gui/planted/Planted.h|#include "gui/windows/Forms.h"|on no floor'
    'a file beside the core folders|core/Planted.h|#include "core/base/Status.h"|on no floor'
    'a header beside the core folders by another suffix|core/Planted.hpp|#include "core/base/Status.h"|on no floor'
    'core up from a .hpp|core/store/Planted.hpp|#include "core/stats/StatsGrid.h"|points up'
    'core up from a .inl|core/store/Planted.inl|#include "core/stats/StatsGrid.h"|points up'
    'gui up from a .cc|gui/windows/Planted.cc|#include "gui/app/MDIForm1.h"|points up'
    'a file the check does not know|core/store/Planted.hpp.orig|#include "core/stats/StatsGrid.h"|not a C++ source or header'
    'pages into a subsystem|core/pages/Planted.h|#include "core/schedule/SchedulePage.h"|points up'
    'session into pages|core/session/Planted.h|#include "core/pages/HtmlPageWriter.h"|points up'
)
for c in "${cases[@]}"; do
    IFS='|' read -r name file include expected <<<"$c"
    [ ! -e "$work/src/$file" ] || { echo "FAIL $name: src/$file is already there"; exit 1; }
    mkdir -p "$(dirname "$work/src/$file")"
    printf '#pragma once\n\n%b\n' "$include" >"$work/src/$file"
    run
    if [ "$expected" = pass ]; then
        if [ "$rc" -ne 0 ]; then
            echo "FAIL $name: the check refused it:"
            printf '%s\n' "$out"
            failures=$((failures + 1))
        fi
    elif [ "$rc" -eq 0 ]; then
        echo "FAIL $name: the check passed it"
        failures=$((failures + 1))
    elif ! grep -F "src/$file" <<<"$out" | grep -qF "$expected"; then
        echo "FAIL $name: no line names src/$file with \"$expected\":"
        printf '%s\n' "$out"
        failures=$((failures + 1))
    fi
    rm "$work/src/$file"
    rmdir --ignore-fail-on-non-empty "$(dirname "$work/src/$file")"
done

# A folder the table places that is gone: the table no longer says the truth.
rm -rf "$work/src/core/backup" "$work/src/gui/backup"
run
if [ "$rc" -eq 0 ] || ! grep -qF "places core/backup, which is not in src/core" <<<"$out"; then
    echo "FAIL a folder gone from the tree: the check did not name it:"
    printf '%s\n' "$out"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "All ${#cases[@]} planted cases and the gone folder behave."
exit $((failures > 0))
