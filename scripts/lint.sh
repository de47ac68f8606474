#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sources as the project holds them: clang-format over the whole tree
# (any file it would change fails), and clang-tidy (the checks of
# .clang-tidy) over the program's C++ files changed against the merge base, so a
# finding fails the change that brought it. Needs a configured build
# directory for its compile commands.
#
# The licence headers are checked too (scripts/spdx-headers.sh --check): a
# source without one fails.
#
#   BUILD_DIR=build        where compile_commands.json is
#   ZVK_TIDY_BASE=REF      what the change is measured against; by default
#                          the merge base with origin/main, or the last
#                          commit's first parent when HEAD is origin/main
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}

echo "== clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== licence headers"
if missing=$(scripts/spdx-headers.sh --check); then
  echo "every source has its SPDX-License-Identifier"
else
  echo "$missing"; echo "licence headers missing: run scripts/spdx-headers.sh"; exit 1
fi

echo "== clang-tidy"
base=${ZVK_TIDY_BASE:-}
if [ -z "$base" ]; then
  if git rev-parse -q --verify origin/main >/dev/null &&
      [ "$(git rev-parse origin/main)" != "$(git rev-parse HEAD)" ]; then
    base=$(git merge-base HEAD origin/main)
  elif git rev-parse -q --verify HEAD~1 >/dev/null; then
    base=HEAD~1
  else
    echo "no earlier commit: nothing to compare"; exit 0
  fi
fi
# Only sources the build compiles have compile commands; headers are
# checked through them. The tests are left out: clang-tidy 14 cannot parse
# the std::source_location of GCC 12's library they use.
mapfile -t changed < <(git diff --name-only --diff-filter=AMR "$base" -- 'src/*.cpp' |
  while read -r f; do grep -q "\"file\": \"$PWD/$f\"" "$BUILD_DIR/compile_commands.json" && echo "$f"; done)
if [ ${#changed[@]} -eq 0 ]; then
  echo "no compiled C++ file changed against $base"; exit 0
fi
echo "${#changed[@]} files changed against $base"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\n' "${changed[@]}" |
  xargs -P"$(nproc)" -n4 clang-tidy -p "$BUILD_DIR" --quiet --warnings-as-errors='*' >"$log" 2>/dev/null ||
  { grep -E 'warning:|error:' -A3 "$log"; echo "clang-tidy: findings above"; exit 1; }
echo "clang-tidy: no findings"
