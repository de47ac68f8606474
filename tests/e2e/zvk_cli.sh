#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk on real files: history in both layouts, settings get/set, exit codes.
source "$(dirname "$0")/lib/common.sh" "$1"
use_scratch_home

# CP932: 履歴 = 97 9A 97 F0, ～ = 81 60
printf '"98/05/21\t\x97\x9a\x97\xf0\tF\t1\tQZX01234\t \tA.LZH\t41230"\r\n"98/05/22\t\x81\x60"\r\n' > "$work/tab.zvk"
printf '"98/05/21","\x97\x9a\x97\xf0","F","1","QZX01234"," ","A.LZH","41230"\r\n"","b","","","","","",""\r\n' > "$work/csv.zvk"

check "tab layout as JSON" \
'{"fields": ["98/05/21", "履歴", "F", "1", "QZX01234", " ", "A.LZH", "41230"]}
{"fields": ["98/05/22", "～", "", "", "", "", "", ""]}' \
"$("$zvk" history --json "$work/tab.zvk")"

check "csv layout as JSON, empty first field" \
'{"fields": ["98/05/21", "履歴", "F", "1", "QZX01234", " ", "A.LZH", "41230"]}
{"fields": ["", "b", "", "", "", "", "", ""]}' \
"$("$zvk" history --json "$work/csv.zvk")"

check "plain output is TAB-joined" "$(printf '98/05/22\t～\t\t\t\t\t\t')" \
"$("$zvk" history "$work/tab.zvk" | tail -n 1)"

: > "$work/empty.zvk"
check "empty file prints nothing" "" "$("$zvk" history --json "$work/empty.zvk")"

"$zvk" history "$work/none.zvk" >/dev/null 2>"$work/err"; rc=$?
check "missing file exits 1" 1 "$rc"
check "missing file message" "1" "$(grep -c '指定されたファイルが見つかりません。' "$work/err")"

"$zvk" history --bogus >/dev/null 2>&1; check "unknown option exits 2" 2 $?
"$zvk" >/dev/null 2>&1; check "no verb exits 2" 2 $?
"$zvk" --help | grep -q "history" ; check "help" 0 $?

# Settings: the default file lives in the XDG config directory.
"$zvk" settings set AutoStart NextSpace 7; check "settings set exits 0" 0 $?
check "settings file created" "$(printf '[AutoStart]\r\nNextSpace=7\r')" "$(cat "$XDG_CONFIG_HOME/PELUMIRA.INI")"
check "settings get" "7" "$("$zvk" settings get autostart nextspace)"
check "settings get missing" "" "$("$zvk" settings get AutoStart Search)"
check "settings --ini" "" "$("$zvk" --ini "$work/other.ini" settings get AutoStart NextSpace)"

# Default history file: the save directory named in the settings.
mkdir -p "$work/save"
cp "$work/csv.zvk" "$work/save/logdata.zvk"
"$zvk" settings set File SaveDir "$work/save"
check "default history file from SaveDir" "2" "$("$zvk" history | wc -l)"

# history --where: of two logs of one date, the one that downloaded the file
# (B), not the one that only lists it (A); the line of its data-name line,
# then the same once B is packed into an archive of the search directory.
mkdir -p "$work/logs"
dl() {  # データ名：$1, ID：QZY05678, the download of 8811 bytes saved as $1
  printf '\x83\x66\x81\x5b\x83\x5e\x96\xbc\x81\x46%s\r\nID\x81\x46QZY05678\r\n' "$1"
  printf '\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x8a\x69\x94\x5b\x82\xb7\x82\xe9\x8f\x80\x94\xf5\x82\xf0\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2(XMODEM)\r\n'
  printf '  8811\x83\x6f\x83\x43\x83\x67\x82\xa0\x82\xe8\x82\xdc\x82\xb7\r\n\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc\r\n\x81\x46%s\r\n' "$1"
  printf '\x81\x7c\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x8a\x4a\x8e\x6e\x81\x7c\r\n\x81\x7c\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x8f\x49\x97\xb9\x81\x7c\r\n'
}
printf ' 12  96/05/30      8811  DIRSORT.LZH     QZY05678\r\n' > "$work/logs/0612A.LOG"
{ printf 'DL DIRSORT.LZH\r\n\r\n'; dl DIRSORT.LZH; } > "$work/logs/0612B.LOG"
touch -d "1996-06-12 21:00" "$work/logs/0612A.LOG" "$work/logs/0612B.LOG"
"$zvk" extract "$work/logs/0612B.LOG" | sed 's/^[^\t]*/96\/06\/12/' > "$work/save/logdata.zvk.txt"
awk -F'\t' '{ printf "\"%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\"\r\n", $1,$2,$3,$4,$5,"note",$7,$8 }' \
  "$work/save/logdata.zvk.txt" > "$work/save/logdata.zvk"
"$zvk" settings set File SearchFile "$work/logs/*.LOG"
check "history --where: the downloading log, its data-name line" "$work/logs/0612B.LOG:3" \
  "$("$zvk" history --where | cut -f9)"
check "history --where --json" "{\"log\": \"$work/logs/0612B.LOG\", \"line\": 3}}" \
  "$("$zvk" history --where --json | sed 's/.*"where": //')"
"$zvk" lzh a "$work/logs/ARC96" "$work/logs/0612B.LOG" >/dev/null && rm "$work/logs/0612B.LOG"
check "history --where: from the archive beside a plain log of the date" \
  "$work/logs/ARC96.LZH:0612B.LOG:3" "$("$zvk" history --where | cut -f9)"
rm "$work/logs/ARC96.LZH" "$work/logs/0612A.LOG"
check "history --where: no log, an empty ninth field" "$(printf 'note\t')" \
  "$("$zvk" history --where | cut -f6,9)"
"$zvk" history --where --csv >/dev/null 2>&1; check "history --where --csv exits 2" 2 $?

# The real binary on a pipe and on what a shell expands: "-" reads standard
# input, several logs are searched one by one, a verb's help is its own.
example="$(dirname "$0")/../fixtures/extract/worked_example.log"
check "cat LOG | zvk extract -" "$("$zvk" extract "$example" | cut -f2-)" \
  "$(cat "$example" | "$zvk" extract - | cut -f2-)"
check "zvk extract - < LOG: the file's date" "$("$zvk" extract "$example")" "$("$zvk" extract - < "$example")"
mkdir -p "$work/many"
printf 'hello\r\n' > "$work/many/1.LOG"; printf 'bye\r\n' > "$work/many/2.LOG"; printf 'hello\r\n' > "$work/many/3.LOG"
check "grep TEXT DIR/*.LOG expanded by the shell" "$(printf '%s\n' "$work/many/1.LOG" "$work/many/3.LOG")" \
  "$("$zvk" grep hello "$work"/many/*.LOG)"
"$zvk" history --csv --json >/dev/null 2>&1; check "history --csv --json exits 2" 2 $?
check "zvk grep --help is grep's" "Usage: zvk grep [--pattern-mode] [--encoding NAME] [--no-archives] TEXT" \
  "$("$zvk" grep --help | head -n 1)"

# Standard output that cannot take what a verb prints fails the verb: a
# message on stderr, exit 1. A reader that stops early (head) ends zvk by
# SIGPIPE, without a word.
for i in $(seq 1 3000); do cat "$work/tab.zvk"; done > "$work/big.zvk"
printf '\r\n' > "$work/a.log"
"$zvk" lzh a "$work/arc" "$work/a.log" >/dev/null 2>&1
while IFS='|' read -r what args; do
  eval "set -- $args"
  "$zvk" "$@" >/dev/full 2>"$work/err"; rc=$?
  check "$what to a full disk exits 1" 1 "$rc"
  check "$what to a full disk says so" 1 "$(grep -c '(standard output): ディスクを確認して下さい。' "$work/err")"
done <<EOF2
history, a few records|history "$work/tab.zvk"
history, many records|history "$work/big.zvk"
history --csv|history --csv "$work/big.zvk"
history --json|history --json "$work/big.zvk"
extract --json|extract --json "$(dirname "$0")/../fixtures/extract/worked_example.log"
grep|grep 98 "$work/big.zvk"
lzh l|lzh l "$work/arc.LZH"
settings get|settings get File SaveDir
--help|--help
EOF2
"$zvk" history "$work/big.zvk" 2>"$work/err" | head -n 1 >/dev/null
check "a reader that stops early: SIGPIPE" 141 "${PIPESTATUS[0]}"
check "a reader that stops early: no message" "" "$(cat "$work/err")"

exit $fail
