#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk on files whose names and texts hold terminal control sequences: every
# verb prints them escaped (\x1b, \\, \t ...), JSON escapes them as JSON
# does, and a CSV cell a spreadsheet would run as a formula gets a ' in
# front unless --raw. Nothing zvk prints holds a raw control character.
source "$(dirname "$0")/lib/common.sh" "$1"
use_scratch_home
export TZ=UTC LC_ALL=C.UTF-8
ini=$work/PELUMIRA.INI
z() { "$zvk" --ini "$ini" "$@"; }
esc=$(printf '\033')
title=$(printf '\033]2;pwned\007')        # sets the terminal's title
shown='\x1b]2;pwned\x07'                  # how zvk shows it

# raw_controls FILE: how many bytes of FILE are C0 controls other than TAB
# and LF, DEL, or a C1 control in UTF-8 (C2 80-9F).
raw_controls() {
  LC_ALL=C grep -c -P '[\x00-\x08\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' "$1"
}

# History: records in the CSV layout, whose cells hold a title sequence, a
# backslash, DEL and formula starters (reading makes a TAB a blank, and a CR
# or LF ends a record; CP932 gives no C1 control, a file name can: see
# extract below).
printf '"=cmd()","a\033]2;pwned\007b","back\\slash","+1","@x","-2","plain","=1+1"\r\n' \
  > "$work/h.zvk"
printf '"\x7fdel","@SUM(A1)","x","y","z","w","v","u"\r\n' >> "$work/h.zvk"
printf '"98/05/21","d","f\033[2Jx","1","","","",""\r\n' >> "$work/h.zvk"
z history "$work/h.zvk" > "$work/out"
check "history: cells escaped, TABs only between cells" \
  "=cmd()	a${shown}b	back\\\\slash	+1	@x	-2	plain	=1+1" "$(head -n1 "$work/out")"
check "history: 7 TABs a line" "7 7 7" "$(awk -F'\t' '{ printf "%s%d", (NR > 1 ? " " : ""), NF - 1 }' "$work/out")"
check "history: no raw control" 0 "$(raw_controls "$work/out")"

z history --csv "$work/h.zvk" > "$work/out"
check "csv: formula cells get a ', the others are escaped" \
  "'=cmd(),a${shown}b,back\\\\slash,'+1,'@x,'-2,plain,'=1+1" \
  "$(sed -n 2p "$work/out" | tr -d '\r')"
check "csv: DEL escaped, @ guarded" "\\x7fdel,'@SUM(A1),x,y,z,w,v,u" \
  "$(sed -n 3p "$work/out" | tr -d '\r')"
check "csv: no raw control but the CR LF line ends" 0 "$(tr -d '\r' < "$work/out" > "$work/lf"; raw_controls "$work/lf")"
z history --csv --raw "$work/h.zvk" > "$work/out"
check "csv --raw: no ', still escaped" \
  "=cmd(),a${shown}b,back\\\\slash,+1,@x,-2,plain,=1+1" "$(sed -n 2p "$work/out" | tr -d '\r')"
z history --raw "$work/h.zvk" >/dev/null 2>&1; check "--raw without --csv is a usage error" 2 $?
z extract "-x${title}" >/dev/null 2>"$work/err"
check "a usage error quotes an argument escaped" 1 "$(grep -cF "'-x${shown}'" "$work/err")"

z history --json "$work/h.zvk" > "$work/out"
check "json: escaped as JSON does" \
  '{"fields": ["=cmd()", "a\u001b]2;pwned\u0007b", "back\\slash", "+1", "@x", "-2", "plain", "=1+1"]}' \
  "$(head -n1 "$work/out")"
check "json: DEL as \\u007f" '"\u007fdel"' "$(sed -n 2p "$work/out" | grep -o '"\\u007fdel"')"
check "json: no raw control" 0 "$(raw_controls "$work/out")"
if command -v python3 >/dev/null; then
  check "json: every line is valid JSON" 0 \
    "$(python3 -c 'import json,sys; [json.loads(l) for l in sys.stdin]' < "$work/out"; echo $?)"
fi

# stats: the forum name is a cell too.
z stats "$work/h.zvk" > "$work/out"
check "stats: the forum escaped" 1 "$(grep -cF 'f\x1b[2Jx' "$work/out")"
check "stats: no raw control" 0 "$(raw_controls "$work/out")"

# A history file named with a title sequence, missing: the message names it escaped.
z history "$work/gone${title}.zvk" >/dev/null 2>"$work/err"; rc=$?
check "history: a missing file exits 1" 1 "$rc"
check "history: its name escaped in the message" \
  "zvk: $work/gone${shown}.zvk: 指定されたファイルが見つかりません。" "$(cat "$work/err")"

# extract: a log whose data name and file name hold control sequences, in
# a log whose own name holds one.
log="$work/log${title}.LOG"
printf '%s\r\n' '＞GO FTEST' 'LIB 1 X 総数 1 登録数 1' "データ名：T${title}OOL" 'ID：A1' \
  'ダウンロードファイルを格納する準備をしてください' ' 100バイトあります' \
  'ファイル名 (改行のみで終了)' "：F${esc}[2J.LZH" 'ダウンロード開始' 'ダウンロード終了' '＞E' \
  | iconv -f UTF-8 -t CP932 > "$log"
z extract "$log" > "$work/out" 2>"$work/err"
check "extract: the data name escaped" 1 "$(grep -cF 'T\x1b]2;PWNED\x07OOL' "$work/out")"
check "extract: the file name escaped" 1 "$(grep -cF 'F\x1b[2J.LZH' "$work/out")"
check "extract: no raw control" 0 "$(raw_controls "$work/out")"
z extract --json "$log" > "$work/out"
check "extract --json: the log's name and fields escaped" 3 \
  "$(grep -o '\\u001b[]\[]' "$work/out" | wc -l)"
check "extract --json: no raw control" 0 "$(raw_controls "$work/out")"
# A name given on the command line may hold anything: a line end, a C1 CSI.
z extract "$work/none${title}
$(printf '\xc2\x9b')2J.LOG" >/dev/null 2>"$work/err"
check "extract: an unreadable log's name escaped" \
  "$work/none${shown}\\n\\x9b2J.LOG: 注意: 指定されたファイルが見つかりません。" "$(cat "$work/err")"

# grep: a log named with a title sequence (a name with a line end is no
# log to search).
mkdir "$work/logs"
printf 'needle\r\n' > "$work/logs/a${title}.LOG"
z grep needle "$work/logs" > "$work/out"
check "grep: the name escaped" "$work/logs/a${shown}.LOG" "$(cat "$work/out")"

# lzh: a member named with a title sequence, listed and extracted.
mkdir "$work/in" "$work/x"
printf 'log\r\n' > "$work/in/m${title}.LOG"
z lzh a "$work/arc.lzh" "$work/in/m${title}.LOG"; check "lzh a: a name with ESC packs" 0 $?
z lzh l "$work/arc.lzh" > "$work/out"
check "lzh l: the member name escaped" "m${shown}.LOG" "$(cut -f1 "$work/out")"
check "lzh l: no raw control" 0 "$(raw_controls "$work/out")"
z lzh l "$work/none${title}.lzh" >/dev/null 2>"$work/err"
check "lzh: an archive's name escaped in the message" 1 "$(grep -cF "none${shown}.lzh" "$work/err")"
check "lzh: no raw control in the message" 0 "$(raw_controls "$work/err")"

z lzh e "$work/arc.lzh" "$work/x" 2>"$work/err"; check "lzh e: such a name is refused" 1 $?
check "lzh e: the name escaped in the message" 1 "$(grep -cF "m${shown}.LOG" "$work/err")"
check "lzh e: no raw control in the message" 0 "$(raw_controls "$work/err")"

# settings: a value read from the file.
printf '[File]\r\nSearchFile=/x%s\r\n' "$title" > "$ini"
check "settings get: the value escaped" "/x${shown}" "$(z settings get File SearchFile)"

exit $fail
