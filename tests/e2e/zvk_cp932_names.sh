#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Logs whose names are Shift-JIS bytes (copied from an old disk) are read
# like any other: zvk scan takes their downloads and stores their names in
# ReadFile.zvk as Shift-JIS, zvk grep names them decoded; a name that
# decodes neither way is shown escaped and still read; a name ReadFile.zvk
# cannot hold is named, never passed over in silence. Packed, the
# Shift-JIS name goes into the archive as its bytes (the archive's own
# encoding), the name of no encoding is left out and named; extracted, the
# member comes back under the UTF-8 form of its decoded name, which the
# search takes for the log it was; zvk grep names it inside the archive.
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
# Packing: the Shift-JIS name as its bytes; the odd name left out, named, exit 1.
mkdir -p "$work/pack" "$work/arcs"
cp -p "$work/logs/$sjis" "$work/logs/$odd" "$work/pack/"
printf 'plain\r\n' >"$work/pack/plain.LOG"
z lzh a "$work/arcs/ARC.LZH" "$work/pack/$sjis" "$work/pack/$odd" "$work/pack/plain.LOG" 2>"$work/err"
check "lzh a exits 1 for the name it cannot hold" 1 $?
check "lzh a names it escaped" 1 "$(grep -c -F 'not packed, its name has no Shift-JIS form: '"$work"'/pack/\\xFF\\xFE.LOG' "$work/err")"
check "the header holds the name's Shift-JIS bytes" 1 "$(grep -c -a -F "$sjis" "$work/arcs/ARC.LZH")"
z lzh l "$work/arcs/ARC.LZH" >"$work/out"; check "lzh l exits 0" 0 $?
check "lzh l lists the name decoded" "通信１.LOG plain.LOG" "$(cut -f1 "$work/out" | tr '\n' ' ' | sed 's/ $//')"
z grep LHSTOOL "$work/arcs/*.LOG" >"$work/out" 2>"$work/err"
check "grep names the member decoded" "$work/arcs/ARC.LZH:通信１.LOG" "$(cat "$work/out")"
z lzh e "$work/arcs/ARC.LZH" "$work/unpacked" 2>"$work/err"; check "lzh e exits 0" 0 $?
check "extracted under the UTF-8 form of its name" 0 "$(cmp -s "$work/pack/$sjis" "$work/unpacked/通信１.LOG"; echo $?)"

# Packed and extracted back where it was, the log is the one already read.
z lzh a "$work/logs/OLD.LZH" "$work/logs/$sjis"; check "lzh a of the Shift-JIS log alone exits 0" 0 $?
rm "$work/logs/$sjis"
z lzh e "$work/logs/OLD.LZH" "$work/logs"; check "lzh e back into the logs exits 0" 0 $?
z scan 2>"$work/err"; check "the extracted log is not read again" 1 "$(grep -c '検索するログファイルはありません。' "$work/err")"
check "still no record added" 3 "$(z history | wc -l)"
exit $fail
