#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk grep: the logs whose decoded text holds a string, in name order, from
# the search directory of the settings or a directory given; exact on the
# decoded text where a byte search is not (a trail byte that looks like a
# letter, the two codes of one character); exit 0 / 1 / 2.
source "$(dirname "$0")/lib/common.sh" "$1"
use_scratch_home
ini=$work/PELUMIRA.INI
z() { "$zvk" --ini "$ini" "$@"; }
logs=$work/log.d   # a "." in the directory's name must not matter
mkdir -p "$logs" "$work/other"

# 検索 is 8C 9F 8D F5; ア is 83 41 (its second byte is "A"); ∵ is 81 E6 and,
# as its NEC code, 87 9A.
printf 'ab\r\n\x8c\x9f\x8d\xf5 ok\r\n' >"$logs/b.LOG"
printf 'CAPS ABC\r\n' >"$logs/A.log"
printf '\x83\x41\x83\x41\r\n' >"$logs/katakana.LOG"
printf 'x\x87\x9ay\r\n' >"$logs/nec.LOG"
printf 'abc\r\n\x8c\x9f\x8d\xf5\r\n' >"$logs/notes.TXT"
: >"$logs/empty.LOG"
mkdir "$logs/dir.LOG"

z settings set File SearchFile "$logs/*.LOG"

out=$(z grep 検索); check "a Japanese word: found in the search directory's logs" "$logs/b.LOG" "$out"
z grep 検索 >/dev/null; check "hits: exit 0" 0 $?
out=$(z grep 'ok' "$logs"); check "a directory given: every file of it" "$logs/b.LOG" "$out"
out=$(z grep $'\r\n\u691c' "$logs"); check "a line end in the text" "$(printf '%s\n' "$logs/b.LOG" "$logs/notes.TXT")" "$out"
out=$(z grep 'ab' "$logs/*.log"); check "the pattern's letters match either case; name order" \
  "$(printf '%s\n' "$logs/b.LOG")" "$out"
out=$(z grep 'C' "$logs/*.LOG"); check "name order ignores letter case" "$logs/A.log" "$out"
out=$(z grep 'A' "$logs/*.LOG"); check "a trail byte is no letter" "$logs/A.log" "$out"
check "(a byte search takes the trail byte for one)" 1 \
  "$(cd "$logs" && LC_ALL=C grep -F -l A katakana.LOG | wc -l)"
out=$(z grep 'x∵y'); check "the NEC code of a character decodes as the other" "$logs/nec.LOG" "$out"

out=$(z grep abc "$logs/*.LOG"); check "letter case counts" "" "$out"
z grep abc "$logs/*.LOG"; check "no hits: exit 1" 1 $?
out=$(z grep --pattern-mode abc "$logs/*.LOG"); check "pattern mode: the text upper-cased" "$logs/A.log" "$out"
out=$(z grep --pattern-mode caps "$logs/*.LOG"); check "pattern mode: the log never" "$logs/A.log" "$out"
out=$(z grep --pattern-mode ab "$logs/*.LOG"); check "pattern mode: the log's small letters missed" "$logs/A.log" "$out"
# ＬＺＨ is 82 6B 82 79 82 67: full-width letters follow the ASCII rule.
printf 'x\x82\x6b\x82\x79\x82\x67\r\n' >"$logs/wide.LOG"
out=$(z grep --pattern-mode ｌｚｈ "$logs/*.LOG"); check "pattern mode: full-width letters upper-cased" "$logs/wide.LOG" "$out"
out=$(z grep ｌｚｈ "$logs/*.LOG"); check "full-width letters: case counts without it" "" "$out"
rm "$logs/wide.LOG"
printf 'opt -h --ini x\r\n' >"$logs/options.LOG"
out=$(z grep -- -h "$logs/*.LOG"); check "after --, a text that looks like an option" "$logs/options.LOG" "$out"
out=$(z grep -- '--ini x' "$logs/*.LOG"); check "after --, even --ini is the text" "$logs/options.LOG" "$out"
rm "$logs/options.LOG"
z grep '' >/dev/null 2>&1; check "an empty text: exit 2" 2 $?
z grep >/dev/null 2>&1; check "no text: exit 2" 2 $?
z grep x "$work/missing/*.LOG" 2>"$work/err"; check "a missing directory: exit 2" 2 $?
check "a missing directory: said on stderr" 1 "$(grep -c 'missing' "$work/err")"

# Converted logs are searched as their Shift-JIS originals; --encoding
# takes every log to be in the one named.
enc=$work/enc.d
mkdir -p "$enc"
printf 'ab\n\xe6\xa4\x9c\xe7\xb4\xa2 ok\n' >"$enc/utf8.LOG"             # 検索 in UTF-8, LF
printf '\x1b$B8!:w\x1b(B\r' >"$enc/jis.LOG"                               # 検索 in ISO-2022-JP, CR
# Two characters are too few to tell EUC-JP from Shift-JIS; a line is enough.
printf 'ログの中の文字列を検索します。\r\n' | iconv -t EUC-JP >"$enc/euc.LOG"
printf '\xb8\xa1\xba\xf7\r\n' >"$enc/short-euc.LOG"                        # 検索 alone: Shift-JIS
out=$(z grep 検索 "$enc"); check "every encoding found" \
  "$(printf '%s\n' "$enc/euc.LOG" "$enc/jis.LOG" "$enc/utf8.LOG")" "$out"
out=$(z grep $'\r\n\u691c' "$enc"); check "an LF is a CR LF" "$enc/utf8.LOG" "$out"
out=$(z grep --encoding EUC-JP 検索 "$enc"); check "--encoding EUC-JP: only those" \
  "$(printf '%s\n' "$enc/euc.LOG" "$enc/short-euc.LOG")" "$out"
z grep --encoding nonesuch 検索 "$enc" >/dev/null 2>&1; check "an unknown encoding: exit 2" 2 $?

# The search directory's LZH archives: members matching the pattern are read
# in memory and listed as ARC.LZH:MEMBER.LOG; a damaged archive is reported
# as an unreadable log; --no-archives leaves the archives out.
arc=$work/arc.d
mkdir -p "$arc" "$work/packed"
printf 'x\r\n\x8c\x9f\x8d\xf5 packed\r\n' >"$work/packed/IN.LOG"
printf 'nothing here\r\n' >"$work/packed/OUT.LOG"
printf '\x8c\x9f\x8d\xf5\r\n' >"$work/packed/NOTE.TXT"
z lzh a "$arc/ARC.LZH" "$work/packed/IN.LOG" "$work/packed/OUT.LOG" "$work/packed/NOTE.TXT" >/dev/null
z lzh a "$arc/low.lzh" "$work/packed/IN.LOG" >/dev/null
printf '\x8c\x9f\x8d\xf5 plain\r\n' >"$arc/PLAIN.LOG"
out=$(z grep 検索 "$arc/*.LOG"); st=$?
check "archives: the logs, then the members matching the pattern" \
  "$(printf '%s\n' "$arc/PLAIN.LOG" "$arc/ARC.LZH:IN.LOG" "$arc/low.lzh:IN.LOG")" "$out"
check "archives: hits, exit 0" 0 $st
out=$(z grep packed "$arc/*.LOG"); check "archives: found only inside one" \
  "$(printf '%s\n' "$arc/ARC.LZH:IN.LOG" "$arc/low.lzh:IN.LOG")" "$out"
out=$(z grep --no-archives packed "$arc/*.LOG"); st=$?
check "--no-archives: not looked into" "" "$out"
check "--no-archives: no hits, exit 1" 1 $st
# One byte of IN.LOG's stored data (it follows the header, at the end of the
# member's first line of text) changed: the CRC no longer matches.
python3 - "$arc/low.lzh" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
at = data.index(b" packed")
data[at + 1] ^= 0x20
open(path, "wb").write(bytes(data))
PY
out=$(z grep packed "$arc/*.LOG" 2>"$work/err"); st=$?
check "a damaged archive: the good one still listed" "$arc/ARC.LZH:IN.LOG" "$out"
check "a damaged archive: exit 2" 2 $st
check "a damaged archive: named on stderr" 1 "$(grep -c 'low.lzh:IN.LOG' "$work/err")"

# No search directory: the current directory's files.
z settings set File SearchFile ""
out=$(cd "$logs" && z grep CAPS); check "no search directory: the current directory" \
  "$(realpath "$logs")/A.log" "$out"

# A log that cannot be read is passed over and reported. Root reads every
# file, so then zvk runs as nobody.
printf '\x8c\x9f\x8d\xf5\r\n' >"$logs/locked.LOG"
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 711 "$work"
  chmod -R a+rX "$logs"
fi
chmod 000 "$logs/locked.LOG"
out=$("${as_user[@]}" "$zvk" grep 検索 "$logs/*.LOG" 2>"$work/err"); st=$?
check "an unreadable log: the others still listed" "$logs/b.LOG" "$out"
check "an unreadable log: exit 2" 2 $st
check "an unreadable log: named on stderr" 1 "$(grep -c 'locked.LOG' "$work/err")"

exit $fail
