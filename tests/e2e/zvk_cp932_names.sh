#!/usr/bin/env bash
# Logs whose names are Shift-JIS bytes (copied from an old disk) are read
# like any other: zvk scan takes their downloads and stores their names in
# ReadFile.zvk as Shift-JIS, zvk grep names them decoded; a name that
# decodes neither way is shown escaped and still read; a name ReadFile.zvk
# cannot hold is named, never passed over in silence.
set -u
bin=$1
fixtures=${ZVK_FIXTURES_DIR:-$(dirname "$0")/../fixtures}/extract
zvk=$bin/zvk
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/common.sh"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/logs" "$work/save"
ini=$work/PELUMIRA.INI
z() { "$zvk" --ini "$ini" "$@"; }

sjis=$(printf '\x92\xca\x90\x4d\x82\x50.LOG')  # 通信１.LOG in CP932
odd=$(printf '\xff\xfe.LOG')
cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/$sjis"
{ printf 'another session\r\n'; cat "$fixtures/realistic_two_downloads_in_a_row.log"; } >"$work/logs/$odd"
{ printf 'a third session\r\n'; cat "$fixtures/realistic_paging_inside_sequence.log"; } >"$work/logs/q\"uote.LOG"
touch -d "2 days ago" "$work/logs/"*
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"

z scan 2>"$work/err"; check "scan exits 0" 0 $?
check "the downloads of both logs are in" 3 "$(z history | wc -l)"
check "the Shift-JIS name stored as Shift-JIS" 1 \
  "$(grep -c "$(printf '"%s' "$work/logs/")$sjis" "$work/save/ReadFile.zvk")"
check "the odd name stored escaped" 1 "$(grep -c '\\xFF\\xFE.LOG' "$work/save/ReadFile.zvk")"
check "the name ReadFile.zvk cannot hold is told" 1 "$(grep -c 'q"uote.LOG' "$work/err")"
z scan 2>"$work/err"; check "second scan finds nothing" 1 "$(grep -c '検索するログファイルはありません。' "$work/err")"
check "no record added" 3 "$(z history | wc -l)"

z grep LHSTOOL "$work/logs/*.LOG" >"$work/out" 2>"$work/err"
check "grep names the Shift-JIS log decoded" "$work/logs/通信１.LOG" "$(cat "$work/out")"
z grep SAKURA "$work/logs/*.LOG" >"$work/out" 2>"$work/err"
check "grep names the odd log escaped" "$work/logs/\\\\xFF\\\\xFE.LOG" "$(cat "$work/out")"
exit $fail
