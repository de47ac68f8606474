#!/usr/bin/env bash
# The licence header of our sources: a first line
#   // SPDX-License-Identifier: GPL-3.0-or-later   (.h, .cpp, .cpp.in)
#   # SPDX-License-Identifier: GPL-3.0-or-later    (.sh, .py, CMakeLists.txt, .cmake)
# (after a "#!" line where there is one).
#
#   scripts/spdx-headers.sh          adds it where it is missing; a file that
#                                    has one is left as it is, so it can run
#                                    again at any time
#   scripts/spdx-headers.sh --check  names the files without one and exits 1
set -euo pipefail
cd "$(dirname "$0")/.."

tag="SPDX-License-Identifier: GPL-3.0-or-later"
mode=${1:-add}

mapfile -t files < <(git ls-files -- '*.h' '*.cpp' '*.cpp.in' '*.sh' '*.py' '*.cmake' \
  'CMakeLists.txt' '*/CMakeLists.txt')

missing=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  # Any identifier in the first lines counts, whatever its licence.
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier:' && continue
  case $f in
    *.h | *.cpp | *.cpp.in) line="// $tag" ;;
    *) line="# $tag" ;;
  esac
  if [ "$mode" = --check ]; then
    echo "no licence header: $f"
    missing=1
    continue
  fi
  tmp=$(mktemp "$f.XXXXXX")
  if head -n 1 "$f" | grep -q '^#!'; then
    { head -n 1 "$f"; echo "$line"; tail -n +2 "$f"; } >"$tmp"
  else
    { echo "$line"; cat "$f"; } >"$tmp"
  fi
  chmod --reference="$f" "$tmp"
  mv "$tmp" "$f"
  echo "added: $f"
done
exit $missing
