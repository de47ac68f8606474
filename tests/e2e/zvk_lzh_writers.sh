#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two zvk lzh a on one archive at once: both exit 0 and the archive holds
# every member of both, each time; the archive's lock goes with its writer.
set -u
bin=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/common.sh"
cd "$work" || exit 1
for i in $(seq 10); do
  printf 'a %s\r\n' "$i" > "A$i.LOG"
  printf 'b %s\r\n' "$i" > "B$i.LOG"
done
for round in 1 2 3 4 5; do
  rm -f SAME.LZH
  "$bin/zvk" lzh a SAME A*.LOG 2>a.err & a=$!
  "$bin/zvk" lzh a SAME B*.LOG 2>b.err & b=$!
  wait $a; ra=$?
  wait $b; rb=$?
  check "round $round: both writers exit 0" "0 0" "$ra $rb"
  check "round $round: every member of both in the archive" 20 \
    "$("$bin/zvk" lzh l SAME.LZH | wc -l)"
done
check "no lock file left" "" "$(ls -A | grep -F '.lock')"
exit $fail
