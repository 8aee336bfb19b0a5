#!/usr/bin/env bash
# Holds the includes of src to the floors of scripts/layers.txt. Fails, with
# the file and line of each, on an include that
#   - points up (into a room on a higher floor) or sideways (into another
#     room of the same floor),
#   - comes from or goes to a room the table puts on no floor,
#   - names a project file by a path relative to the including file, or by a
#     path that does not exist under src;
# and on a file under src that is neither a C++ source or header (any of the
# suffixes below) nor one of the few other files known to include nothing,
# so that no file escapes the check by its name.
# A project include is a quoted one, or an angled one that starts with a
# folder of src. Between the libraries the link enforces the order as well;
# this check also covers the folders inside core and gui, which the link
# cannot tell apart.
#   check-layers.sh [src folder] [floors table]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="${1:-$here/../src}"
table="${2:-$here/layers.txt}"
[ -d "$src" ] || { echo "check-layers: no folder $src" >&2; exit 2; }
[ -f "$table" ] || { echo "check-layers: no floors table $table" >&2; exit 2; }
table="$(cd "$(dirname "$table")" && pwd)/$(basename "$table")"
cd "$src"

# Every suffix a C++ source or header goes by, headers and inline or template
# parts included: each such file is read for its includes.
cxx='\.(h|hh|hpp|hxx|h\+\+|H|inl|ipp|tpp|tcc|txx|ixx|cppm|cpp|cc|cxx|c\+\+|C|c)$'
# The files under src that are no C++ and include nothing.
others='^(.*/)?CMakeLists\.txt$'

all=$(find . -type f | sed 's#^\./##' | LC_ALL=C sort)
files=$(printf '%s\n' "$all" | grep -E "$cxx" || true)
[ -n "$files" ] || { echo "check-layers: no sources under $src" >&2; exit 2; }
unknown=$(printf '%s\n' "$all" | grep -vE "$cxx" | grep -vE "$others" || true)
# Every folder that the table divides, with its entries, so that a new
# folder that nobody placed is reported even before it includes anything.
entries=$(awk -F: '/^[[:space:]]*(#|$)/ { next } { sub(/^src\/?/, "", $1); print $1 }' "$table" |
          while read -r area; do
              [ -d "./$area" ] || { echo "missing $area"; continue; }
              shopt -s dotglob nullglob
              for e in "./$area"/*; do
                  if [ -f "$e" ]; then
                      [[ "$e" =~ $cxx ]] || continue
                  elif [ ! -d "$e" ]; then
                      continue
                  fi
                  echo "entry ${area:+$area/}${e##*/}"
              done
          done)

{
    printf '%s\n' "$entries"
    printf '%s\n' "$files" | sed 's/^/file /'
    [ -z "$unknown" ] || printf '%s\n' "$unknown" | sed 's/^/unknown /'
    printf '%s\n' "$files" | xargs grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' || true
} | LC_ALL=C awk -v table="$table" '
function trim(s) { gsub(/^[[:space:]]+|[[:space:]]+$/, "", s); return s }
# The floors: floor[area SUBSEP entry] is the entry'"'"'s floor in its area ("" is src).
BEGIN {
    while ((getline line < table) > 0) {
        if (line ~ /^[[:space:]]*(#|$)/)
            continue
        colon = index(line, ":")
        area = trim(substr(line, 1, colon - 1))
        sub(/^src\/?/, "", area)
        divided[area] = 1
        n = split(substr(line, colon + 1), floors, "|")
        for (f = 1; f <= n; ++f) {
            m = split(trim(floors[f]), names, /[[:space:]]+/)
            for (k = 1; k <= m; ++k)
                floor[area SUBSEP names[k]] = f
        }
    }
    bad = 0
}
function fail(msg) { print msg; bad = 1 }
# Removes "." and "name/.." steps; a path that climbs out of src gets "../".
function normal(path,    parts, n, i, out, k) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; ++i) {
        if (parts[i] == "." || parts[i] == "")
            continue
        if (parts[i] == ".." && k > 0 && out[k] != "..") {
            --k
            continue
        }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; ++i)
        path = path (i > 1 ? "/" : "") out[i]
    return path
}
function dir(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "" }
# Where `to` lies from `from`: "" when it is down or in the same room, else
# why not. Walks the divided areas from src inwards while both paths share them.
function direction(from, to,    area, where, fp, tp, nf, nt, i, fe, te, ff, tf) {
    nf = split(from, fp, "/")
    nt = split(to, tp, "/")
    area = ""
    for (i = 1; i <= nf && i <= nt; ++i) {
        if (!(area in divided))
            return ""
        fe = fp[i]
        te = tp[i]
        where = area == "" ? "src" : "src/" area
        if (!((area SUBSEP fe) in floor))
            return "comes from " (area == "" ? "" : area "/") fe ", which is on no floor of " where
        if (!((area SUBSEP te) in floor))
            return "goes to " (area == "" ? "" : area "/") te ", which is on no floor of " where
        if (fe != te) {
            ff = floor[area SUBSEP fe]
            tf = floor[area SUBSEP te]
            if (tf < ff)
                return ""
            return (tf > ff ? "points up" : "points sideways") ": in " where ", " te " is on floor " tf \
                   " and " fe " on floor " ff
        }
        area = area == "" ? fe : area "/" fe
    }
    return ""
}
$1 == "missing" { fail("scripts/layers.txt: the table divides src/" $2 ", which does not exist"); next }
$1 == "entry" {
    e = $2
    a = dir(e)
    seen[a SUBSEP substr(e, length(a) + (a == "" ? 1 : 2))] = 1
    if (!((a SUBSEP substr(e, length(a) + (a == "" ? 1 : 2))) in floor))
        fail("src/" e ": on no floor of " (a == "" ? "src" : "src/" a) " in scripts/layers.txt")
    next
}
$1 == "file" { exists[$2] = 1; next }
$1 == "unknown" {
    fail("src/" substr($0, 9) ": not a C++ source or header, nor a file known to include nothing;" \
         " give it a C++ suffix, or add its kind to the files check-layers.sh passes over")
    next
}
{
    # file:line:#include "target"
    first = index($0, ":")
    file = substr($0, 1, first - 1)
    rest = substr($0, first + 1)
    second = index(rest, ":")
    lineno = substr(rest, 1, second - 1)
    text = substr(rest, second + 1)
    quoted = text ~ /#[[:space:]]*include[[:space:]]*"/
    target = text
    sub(/^[^<"]*[<"]/, "", target)
    sub(/[>"].*$/, "", target)
    top = target
    sub(/\/.*/, "", top)
    if (!quoted && !(target ~ /\// && ("" SUBSEP top) in floor))
        next # a system or library header
    at = "src/" file ":" lineno ": " target
    if (!(target in exists)) {
        local = normal(dir(file) "/" target)
        if (local in exists && local != target)
            fail(at " is named from the including file; name it from src: " local)
        else
            fail(at " is no file under src")
        next
    }
    why = direction(file, target)
    if (why != "")
        fail(at " " why)
}
END {
    for (key in floor) {
        if (!(key in seen)) {
            split(key, part, SUBSEP)
            fail("scripts/layers.txt: places " (part[1] == "" ? "" : part[1] "/") part[2] \
                 ", which is not in " (part[1] == "" ? "src" : "src/" part[1]))
        }
    }
    exit bad
}
'
