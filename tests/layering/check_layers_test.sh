#!/bin/sh
# Runs check_layers.sh on one-file trees: each line below is the verdict, the file and the
# folder/file it includes. A refused include must be reported with its file and line.
set -eu
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0
while read -r verdict file include; do
  [ -n "$verdict" ] || continue
  rm -rf "$tree"/* "$tree"/.[!.]* 2>/dev/null || true
  mkdir -p "$tree/$(dirname "$file")" "$tree/build/test" "$tree/tests/support"
  printf '// line 1\n#include "%s"\n' "$include" > "$tree/$file"
  # Skipped folders: offences there do not count.
  printf '#include "main/menu.h"\n' > "$tree/build/test/moc_x.cpp"
  printf '#include "main/menu.h"\n' > "$tree/tests/support/x.cpp"
  if output=$(sh "$check" "$tree" 2>&1); then got=pass; else got=fail; fi
  if [ "$got" != "$verdict" ]; then
    echo "FAIL: $file including $include: expected $verdict, got $got: $output"
    failures=$((failures + 1))
  elif [ "$got" = fail ] && ! printf '%s\n' "$output" | grep -q "^$file:2: "; then
    echo "FAIL: $file including $include: no file:line in: $output"
    failures=$((failures + 1))
  fi
done <<'CASES'
pass platform/a.cpp           platform/number.h
fail platform/a.cpp           modules/module1.h
fail platform/a.cpp           main/menu.h
pass modules/a.h              platform/number.h
pass modules/a.cpp            modules/module1.h
fail modules/a.cpp            tool_window/kit.h
fail modules/a.cpp            solids/cone.h
pass tool_window/a.cpp        modules/on_top.h
pass tool_window/a.cpp        platform/number.h
fail tool_window/a.cpp        solids/cone.h
pass solids/a.cpp             tool_window/kit.h
pass solids/a.cpp             modules/module1.h
pass solids/a.cpp             solids/cone.h
fail solids/a.cpp             rolled/pipes.h
fail solids/a.cpp             main/menu.h
fail plates/a.cpp             expression/evaluator.h
pass main/a.cpp               solids/cone.h
pass main/a.cpp               tool_window/kit.h
pass main/a.cpp               resources/pictures.h
pass solids/a.cpp             resources/pictures.h
pass platform/a.cpp           resources/pictures.h
fail main/a.cpp               tests/support/support.h
fail solids/a.cpp             gadgets/thing.h
fail gadgets/a.cpp            platform/number.h
pass solids/a.cpp             cone.moc
CASES
if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "layering check: all cases passed"
