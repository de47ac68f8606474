#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing waits for the shut-down: ZOVEKA killed with SIGKILL right after a
# requested search, and again right after an edit, leaves every record on
# disk beside a searched-log list that agrees with it, so the next search
# adds none twice.
source "$(dirname "$0")/lib/common.sh" "$1"

use_program_copy
save=$work/save
mkdir -p "$work/logs" "$save"

cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/0521.LOG"
cp "$fixtures/realistic_two_downloads_in_a_row.log" "$work/logs/0522.log"
touch -d "2 days ago" "$work/logs/0521.LOG" "$work/logs/0522.log"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$save"
z settings set File SaveStyle csv
z settings set AutoStart Search GO

# Waits up to ten seconds for a shell condition.
wait_for() {
  for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
  return 1
}
kill_zoveka() {
  kill -KILL "$zpid"
  wait "$zpid" 2>/dev/null
  zpid=
}
searched() { grep -c $'^".*"\r$' "$save/ReadFile.zvk"; }

start_xvfb
start_zoveka "$prog/ZOVEKA"; check "main window shows" 0 $?
wait_for '[ -s "$save/logdata.zvk" ] && [ -s "$save/ReadFile.zvk" ]'
check "the search's records are written while ZOVEKA runs" 0 $?
kill_zoveka
check "three records on disk after SIGKILL" 3 "$(z history | wc -l)"
check "both logs marked searched" 2 "$(searched)"
z scan 2>"$work/err"; check "the next search runs" 0 $?
check "the next search adds none twice" 3 "$(z history | wc -l)"

# An edit in the window: Ctrl+X on the current cell (the first record's
# date) empties it.
z settings set AutoStart Search NON
start_zoveka "$prog/ZOVEKA"; check "main window shows again" 0 $?
wid=$(xdotool search --name 'ダウンロード履歴' | head -n1)
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --clearmodifiers ctrl+x
first_date_empty() { head -n1 "$save/logdata.zvk" | grep -q '^"",'; }
wait_for first_date_empty; check "the edit is written while ZOVEKA runs" 0 $?
kill_zoveka
check "still three records after SIGKILL" 3 "$(z history | wc -l)"
check "the edit is on disk" 0 "$(first_date_empty; echo $?)"
check "the searched-log list kept" 2 "$(searched)"
z scan 2>"$work/err"
check "no record added by the next search" 3 "$(z history | wc -l)"

[ $fail -ne 0 ] && cat "$work/stderr"
exit $fail
