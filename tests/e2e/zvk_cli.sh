#!/usr/bin/env bash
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

exit $fail
