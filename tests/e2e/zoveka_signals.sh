#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM at the wrong moment: right after launch, while a start-up message
# is up, in the middle of a requested search of a log with a thousand
# downloads. The program always ends, the save directory and the search
# directory never drift, and the next search adds every record exactly once.
source "$(dirname "$0")/lib/common.sh" "$1"

use_program_copy
mkdir -p "$work/logs" "$work/save"

# Waits up to $1 tenths of a second for ZOVEKA to end; 0 when it did.
ended_within() {
  for _ in $(seq "$1"); do kill -0 "$zpid" 2>/dev/null || { wait "$zpid"; zpid=; return 0; }; sleep 0.1; done
  return 1
}

f=$fixtures/realistic_two_downloads_in_a_row.log
# Its 10,000 downloads are more than the table takes: the requested search
# below stops inside the log at the table's warning and waits there, so the
# signal comes in the middle of a log however fast the machine is.
for _ in $(seq 5000); do cat "$f"; done >"$work/logs/big.LOG"
touch -d "2 days ago" "$work/logs/big.LOG"
expected=$(z extract "$work/logs/big.LOG" | wc -l)
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"
start_xvfb

# Right after launch, before or while the windows come up.
for delay in 0.02 0.08 0.12 0.2 0.35 0.6; do
  "$prog/ZOVEKA" 2>>"$work/stderr" &
  zpid=$!
  sleep "$delay"
  kill -TERM "$zpid"
  ended_within 100; check "SIGTERM ${delay}s after launch ends ZOVEKA" 0 $?
  [ -n "$zpid" ] && kill -9 "$zpid" && zpid=
  check "save directory kept (${delay}s)" "$work/save" "$(z settings get File SaveDir)"
  check "search directory kept (${delay}s)" "$work/logs/*.LOG" "$(z settings get File SearchFile)"
done
check "no history in the program's directory" "" "$(ls "$prog" | grep -v '^ZOVEKA')"

# While the start-up tells that the search directory is gone.
z settings set File SearchFile "$work/gone/*.LOG"
start_zoveka "$prog/ZOVEKA"; check "main window shows with the message up" 0 $?
stop_zoveka; check "SIGTERM with the message up ends ZOVEKA" 0 $?
check "save directory kept (message)" "$work/save" "$(z settings get File SaveDir)"
z settings set File SearchFile "$work/logs/*.LOG"

# In the middle of the requested search.
z settings set AutoStart Search GO
"$prog/ZOVEKA" 2>>"$work/stderr" &
zpid=$!
# By now the search waits at the table's warning with part of the log in.
sleep 2
kill -TERM "$zpid"
ended_within 150; check "SIGTERM during the search ends ZOVEKA" 0 $?
[ -n "$zpid" ] && kill -9 "$zpid" && zpid=
saved=$(z history 2>/dev/null | wc -l)
check "a half-read log leaves no records" 0 "$saved"
check "request still open" "GO" "$(z settings get AutoStart Search)"
check "no date of a search" "" "$(z settings get AutoStart LastTimeSearch)"
z scan 2>>"$work/stderr"
check "the next scan adds every record once" "$expected" "$(z history | wc -l)"

[ $fail -ne 0 ] && cat "$work/stderr"
exit $fail
