#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real ZOVEKA under Xvfb: first start with nothing, SIGTERM, the settings
# it writes; a second start while one runs, with files and without; a
# history kept across a restart.
source "$(dirname "$0")/lib/common.sh" "$1"

# A program directory of its own, so "Original" is a scratch place.
use_program_copy
ini=$XDG_CONFIG_HOME/PELUMIRA.INI

start_xvfb

value() { "$bin/zvk" --ini "$ini" settings get "$1" "$2"; }

start() { start_zoveka "$prog/ZOVEKA"; }
stop() { stop_zoveka; }

# First start with nothing at all.
start; check "main window shows" 0 $?

# A second start ends at once and touches nothing.
before=$(ls -la "$prog" "$XDG_CONFIG_HOME" 2>/dev/null)
timeout 10 "$prog/ZOVEKA"; check "second instance exits 0" 0 $?
check "second instance changes no file" "$before" "$(ls -la "$prog" "$XDG_CONFIG_HOME" 2>/dev/null)"

# ZOVEKA FILE... while one runs: the files open in the running one, each in
# a viewer as a drop opens a log, names with a line end or CP932 bytes as
# they are; a relative name is the second start's; a missing one is named
# on the second start's stderr.
mkdir -p "$work/logs"
odd=$work/logs/$'odd\nname.LOG'
cp932=$work/logs/$'\x92\xca\x90\x4d.LOG'
printf 'log\r\n' > "$odd"; printf 'log\r\n' > "$cp932"; printf 'log\r\n' > "$work/logs/rel.LOG"
viewers() { xdotool search --onlyvisible --name 'LOG' 2>/dev/null | wc -l; }
(cd "$work/logs" && timeout 10 "$prog/ZOVEKA" "$odd" "$cp932" gone.LOG rel.LOG 2>"$work/second.err")
check "a second start with files exits 0" 0 $?
check "the missing file is named there" "ZOVEKA: 開けないファイルです: gone.LOG" "$(cat "$work/second.err")"
for _ in $(seq 50); do [ "$(viewers)" = 3 ] && break; sleep 0.1; done
check "three viewers open in the running ZOVEKA" 3 "$(viewers)"
check "one ZOVEKA" 1 "$(pgrep -c -f "^$prog/ZOVEKA" || true)"

stop; check "SIGTERM ends ZOVEKA cleanly" 0 $?
check "ChangeWin32" "OK" "$(value File ChangeWin32)"
check "SaveDir" "Original" "$(value File SaveDir)"
check "SortType" "DOWN,Day" "$(value File SortType)"
check "Col_2" "データ名, 2500" "$(value ColItem Col_2)"
check "Col_8" "File Size, 1000" "$(value ColItem Col_8)"
check "Font Name" "ＭＳ Ｐゴシック" "$(value Font Name)"
# 1280 x 1024 pixels at 96 DPI: 19200 x 15360 twips; an eighth in, three quarters big.
check "Left" "2400" "$(value File Left)"
check "Width" "14400" "$(value File Width)"
check "Height" "11520" "$(value File Height)"
check "no history written" "no" "$([ -e "$prog/logdata.zvk" ] && echo yes || echo no)"

# A history in the TAB layout, only looked at: left as it is, whatever
# layout is chosen (a rewrite could only lose what the table cannot hold).
printf '"98/05/21\tA.LZH\tFORUM\t1\tQZX01234\t \tA.LZH\t100"\r\n' > "$prog/logdata.zvk"
"$bin/zvk" settings set File SaveStyle csv
start; check "main window shows again" 0 $?
stop; check "second SIGTERM" 0 $?
check "unchanged history not rewritten" \
  "$(printf '"98/05/21\tA.LZH\tFORUM\t1\tQZX01234\t \tA.LZH\t100"')" \
  "$(tr -d '\r' < "$prog/logdata.zvk")"

# Changed by the one-time conversion (an empty cell becomes a blank): written
# back in the CSV layout chosen before.
printf '"98/05/21\tA.LZH\tFORUM\t1\tQZX01234\t\tA.LZH\t100"\r\n' > "$prog/logdata.zvk"
"$bin/zvk" settings set File ChangeWin32 ""
start; check "main window shows a third time" 0 $?
stop; check "third SIGTERM" 0 $?
check "history rewritten in CSV" \
  '"98/05/21","A.LZH","FORUM","1","QZX01234"," ","A.LZH","100"' \
  "$(tr -d '\r' < "$prog/logdata.zvk")"

[ $fail -ne 0 ] && cat "$work/stderr"
exit $fail
