#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One writer per history, whatever the session: with ZOVEKA open, zvk scan
# and a second ZOVEKA started without XDG_RUNTIME_DIR (as from cron, su or
# ssh) are refused and write nothing; a stopped ZOVEKA is not taken for an
# answer; once ZOVEKA has ended, the scan runs and every record is kept.
set -u
bin=$1
fixtures=${ZVK_FIXTURES_DIR:-$(dirname "$0")/../fixtures}/extract
work=$(mktemp -d)
source "$(dirname "$0")/lib/common.sh"
trap 'kill -CONT "${zpid:-0}" 2>/dev/null; cleanup_e2e' EXIT

use_program_copy
mkdir -p "$work/logs" "$work/save"
cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/0521.LOG"
cp "$fixtures/realistic_two_downloads_in_a_row.log" "$work/logs/0522.LOG"
touch -d "2 days ago" "$work/logs/0521.LOG" "$work/logs/0522.LOG"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"

start_xvfb
start_zoveka "$prog/ZOVEKA"; check "main window shows" 0 $?
check "the history's lock is in the save directory" yes \
  "$([ -f "$work/save/logdata.zvk.lock" ] && echo yes || echo no)"

# Another session: no runtime directory, so another instance lock.
env -u XDG_RUNTIME_DIR "$bin/zvk" scan 2>"$work/err"
check "scan from another session refused" 1 $?
check "the refusal says who holds the history" 1 "$(grep -c 'ほかの ZOVEKA' "$work/err")"
check "scan wrote no history" no "$([ -e "$work/save/logdata.zvk" ] && echo yes || echo no)"
check "scan wrote no searched-log list" no "$([ -e "$work/save/ReadFile.zvk" ] && echo yes || echo no)"
check "scan wrote no search date" "" "$(z settings get AutoStart LastTimeSearch)"

# A second ZOVEKA from there says so in a box and ends with status 1.
env -u XDG_RUNTIME_DIR "$prog/ZOVEKA" 2>"$work/err2" &
second=$!
box=
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name '^エラー$' 2>/dev/null | head -n1)
  [ -n "$box" ] && break
  sleep 0.1
done
check "second ZOVEKA tells why" yes "$([ -n "$box" ] && echo yes || echo no)"
if [ -n "$box" ]; then
  sleep 0.3
  xdotool windowfocus "$box" 2>/dev/null
  xdotool key Return
fi
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill "$second" 2>/dev/null
wait "$second"; check "second ZOVEKA ends with status 1" 1 $?
check "the first keeps its lock" yes \
  "$([ -f "$work/save/logdata.zvk.lock" ] && echo yes || echo no)"

# A knock on a stopped ZOVEKA is not answered: the second start says so.
kill -STOP "$zpid"
timeout 10 "$prog/ZOVEKA" 2>"$work/err3"; check "knock on a stopped ZOVEKA: status 1" 1 $?
check "it says nobody answered" 1 "$(grep -c '応答がありません' "$work/err3")"
kill -CONT "$zpid"
timeout 10 "$prog/ZOVEKA"; check "knock on the running ZOVEKA: status 0" 0 $?

stop_zoveka; check "SIGTERM ends ZOVEKA cleanly" 0 $?
check "its lock goes with it" no "$([ -e "$work/save/logdata.zvk.lock" ] && echo yes || echo no)"

env -u XDG_RUNTIME_DIR "$bin/zvk" scan 2>"$work/err"; check "scan after ZOVEKA ended" 0 $?
check "every record of the scan kept" 3 "$(z history | wc -l)"
check "both logs marked searched" 2 "$(grep -c $'^".*"\r$' "$work/save/ReadFile.zvk")"
# No other user's directory was needed for the instance lock.
check "instance lock in the user's cache" yes \
  "$([ -d "$HOME/.cache/zoveka-$(id -u)" ] && echo yes || echo no)"

[ $fail -ne 0 ] && cat "$work/stderr" "$work/err" "$work/err2" "$work/err3" 2>/dev/null
exit $fail
