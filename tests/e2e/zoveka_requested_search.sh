#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The search the monitor asks for: with [AutoStart] Search = GO, the real
# ZOVEKA searches its directory at start-up; after SIGTERM the history file,
# ReadFile.zvk, "NON" and the date of the search are on disk.
source "$(dirname "$0")/lib/common.sh" "$1"

use_program_copy
mkdir -p "$work/logs" "$work/save"

cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/0521.LOG"
cp "$fixtures/realistic_two_downloads_in_a_row.log" "$work/logs/0522.log"
touch -d "2 days ago" "$work/logs/0521.LOG" "$work/logs/0522.log"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"
z settings set File SaveStyle csv
z settings set AutoStart Search GO

start_xvfb
start_zoveka "$prog/ZOVEKA"; check "main window shows" 0 $?
stop_zoveka; check "SIGTERM ends ZOVEKA cleanly" 0 $?

check "request answered" "NON" "$(z settings get AutoStart Search)"
check "date of the search" "$(date +%m-%d-%Y)" "$(z settings get AutoStart LastTimeSearch)"
check "three records in the history" 3 "$(z history | wc -l)"
check "history written in CSV" 3 "$(grep -c '^"[^"]*","' "$work/save/logdata.zvk")"
check "ReadFile.zvk holds both logs" 2 "$(grep -c $'^".*"\r$' "$work/save/ReadFile.zvk")"
check "nothing in the program's directory" "ZOVEKA ZOVEKA.html" "$(ls "$prog" | tr '\n' ' ' | sed 's/ $//')"

# The next start finds nothing more to do.
start_zoveka "$prog/ZOVEKA"; check "main window shows again" 0 $?
stop_zoveka
check "no record added" 3 "$(z history | wc -l)"

# Stopped while a requested search waits on its message (no search directory
# set): the program still ends, "NON" is written and the stored sort setting,
# not yet restored when the signal came, is kept.
z settings set File SearchFile ""
z settings set File SortType "DOWN,Forum"
z settings set AutoStart Search GO
start_zoveka "$prog/ZOVEKA"; check "main window shows with the message up" 0 $?
stop_zoveka; check "SIGTERM during start-up ends ZOVEKA" 0 $?
check "sort setting kept" "DOWN,Forum" "$(z settings get File SortType)"
check "history kept" 3 "$(z history | wc -l)"

[ $fail -ne 0 ] && cat "$work/stderr"
exit $fail
