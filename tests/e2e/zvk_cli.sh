#!/usr/bin/env bash
# zvk on real files: history in both layouts, settings get/set, exit codes.
set -u
bin=$1
zvk=$bin/zvk
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/common.sh"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"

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
