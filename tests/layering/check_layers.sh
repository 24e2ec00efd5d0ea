#!/bin/sh
# Checks that every #include "folder/..." in the program's sources points down the layers:
#   platform <- modules <- tool_window <- each subsystem <- main
# A folder includes from its own layer and those below it; a subsystem includes no other
# subsystem; resources/ may be included from anywhere. An include from a folder with no
# layer, or a source in such a folder, fails too. Prints file:line for every offence.
# Usage: check_layers.sh [source root]   (build*/, tests/ and hidden folders are skipped)
set -eu
root=${1:-$(dirname "$0")/../..}
cd "$root"
files=$(find . \( -path ./tests -o -path './build*' -o -path './.*' \) -prune \
  -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | LC_ALL=C sort)
if [ -z "$files" ]; then
  echo "check_layers.sh: no sources under $root" >&2
  exit 2
fi
set -f
# shellcheck disable=SC2086
awk '
BEGIN {
  n = split("solids rolled expression figures blanks welding machining materials conversions plates", names, " ")
  for (i = 1; i <= n; i++) subsystem[names[i]] = 1
  bad = 0
}
function layer(folder) {
  if (folder == "platform") return 0
  if (folder == "modules") return 1
  if (folder == "tool_window") return 2
  if (folder in subsystem) return 3
  if (folder == "main") return 4
  return -1
}
FNR == 1 {
  from = FILENAME
  if (index(from, "/") == 0) from = "."
  sub(/\/.*$/, "", from)
  if (from != "resources" && layer(from) < 0) {
    printf "%s: folder %s/ has no layer\n", FILENAME, from
    bad = 1
  }
}
/^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\// {
  path = $0
  sub(/^[^"]*"/, "", path)
  sub(/".*$/, "", path)
  to = path
  sub(/\/.*$/, "", to)
  if (to == "resources" || to == from) next
  if (layer(to) < 0)
    reason = "unknown folder " to "/"
  else if (from == "resources" || layer(from) < 0)
    reason = from "/ includes nothing but resources/"
  else if (layer(to) > layer(from))
    reason = to "/ is above " from "/"
  else if (layer(to) == 3 && layer(from) == 3)
    reason = "one subsystem does not include another"
  else
    next
  printf "%s:%d: #include \"%s\": %s\n", FILENAME, FNR, path, reason
  bad = 1
}
END { exit bad }
' $files
