#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long ZOVEKA's window takes for a requested search of one log with
# 1,200 downloads (start to [AutoStart] Search=NON, under Xvfb and openbox),
# beside `zvk scan` on the same log. Not a test.
#
#   bench/run-window-search-bench.sh [BIN_DIR] [RUNS]
set -u
bin=${1:-build/bin}
runs=${2:-3}
bin=$(cd "$bin" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fixture=${ZVK_BENCH_FIXTURE:-$here/../tests/fixtures/extract/realistic_two_downloads_in_a_row.log}
work=$(mktemp -d)
trap 'kill $wm $xpid 2>/dev/null; rm -rf "$work"' EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/logs" "$work/prog"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$bin/ZOVEKA" "$bin/ZOVEKA.html" "$work/prog/"
for _ in $(seq 600); do cat "$fixture"; done >"$work/logs/DENSE.LOG"
touch -d "2 days ago" "$work/logs/DENSE.LOG"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

z() { "$bin/zvk" "$@"; }
prepare() {
  rm -rf "$work/save" "$XDG_CONFIG_HOME"
  mkdir -p "$work/save"
  z settings set File SearchFile "$work/logs/*.LOG"
  z settings set File SaveDir "$work/save"
  z settings set File SaveStyle csv
}

for run in $(seq "$runs"); do
  prepare
  z settings set AutoStart Search GO
  start=$(date +%s.%N)
  "$work/prog/ZOVEKA" 2>/dev/null &
  zpid=$!
  while [ "$(z settings get AutoStart Search)" != "NON" ]; do sleep 0.05; done
  window=$(echo "$(date +%s.%N) - $start" | bc)
  kill -TERM $zpid; wait $zpid
  records=$(z history | wc -l)

  prepare
  start=$(date +%s.%N)
  z scan >/dev/null 2>&1
  scan=$(echo "$(date +%s.%N) - $start" | bc)
  printf 'run %d: window %.2f s (%d records), zvk scan %.2f s\n' "$run" "$window" "$records" "$scan"
done
