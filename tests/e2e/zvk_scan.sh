#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk scan on a directory of logs: records appended and sorted, ReadFile.zvk
# written, a second run scans nothing, a log written again adds no record
# twice, today's new log waits, a touched log is scanned again, the forced run
# reads all, and no run while ZOVEKA runs.
source "$(dirname "$0")/lib/common.sh" "$1"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/logs" "$work/save"
ini=$work/PELUMIRA.INI
z() { "$zvk" --ini "$ini" "$@"; }

cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/a.LOG"
cp "$fixtures/realistic_two_downloads_in_a_row.log" "$work/logs/b.log"
cp "$fixtures/realistic_paging_inside_sequence.log" "$work/logs/today.LOG"
touch -d "2 days ago" "$work/logs/a.LOG" "$work/logs/b.log"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"
z settings set File SortType "UP,Data"

z scan 2>"$work/err"; check "first scan exits 0" 0 $?
names() { z history | cut -f2 | tr '\n' ' '; }
# Without ReadFile.zvk nothing says what was searched: every log is taken,
# today's too.
check "records appended, sorted by data name" \
  "FAQ9606.TXT GLVIEW.LZH LHSTOOL.LZH SAKURA.GIF " "$(names)"
check "ReadFile.zvk holds the three logs, CR LF" 3 "$(grep -c $'^".*"\r$' "$work/save/ReadFile.zvk")"
check "LastTimeSearch" "$(date +%m-%d-%Y)" "$(z settings get AutoStart LastTimeSearch)"

z scan 2>"$work/err"; check "second scan exits 0" 0 $?
check "second scan finds nothing" 1 "$(grep -c '検索するログファイルはありません。' "$work/err")"
check "no record added" 4 "$(z history | wc -l)"

# Written to again on its own day: read again, b.log adds none of the records
# the history holds, and says so.
touch -d "$(date -d '2 days ago' +%F) 12:34:56" "$work/logs/b.log"
z scan 2>"$work/err"; check "rescan exits 0" 0 $?
check "a log read again adds no double" 4 "$(z history | wc -l)"
check "the doubles left out are told" 1 "$(grep -c '^既にある 2 件は追加しませんでした$' "$work/err")"

cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/new.LOG"
z scan 2>"$work/err"
check "today's new log waits" 1 "$(grep -c '検索するログファイルはありません。' "$work/err")"

# Written to on a later day (or copied without its date): read again, its
# download is known whatever its date says now.
touch -d "1 day ago" "$work/logs/a.LOG"
z scan 2>"$work/err"; check "touched log scanned again, nothing new" 4 "$(z history | wc -l)"
check "touched log: its download left out" 1 "$(grep -c '^既にある 1 件は追加しませんでした$' "$work/err")"
# Appended to on a later day: only the new download comes.
cat "$fixtures/realistic_paging_inside_sequence.log" >>"$work/logs/a.LOG"
touch -d "1 day ago 10:00" "$work/logs/a.LOG"
z scan 2>"$work/err"; check "appended log: its new download alone" 5 "$(z history | wc -l)"
check "the record of what the logs gave is beside ReadFile.zvk" yes \
  "$([ -s "$work/save/LogDownloads.zvk" ] && echo yes)"

z scan --forced 2>"$work/err"; check "forced scan exits 0" 0 $?
check "forced scan reads all four, today's too" 11 "$(z history | wc -l)"

flock -n "$XDG_RUNTIME_DIR/ZOVEKA-$(id -u).lock" sleep 3 &
sleep 0.3
z scan 2>"$work/err"; check "refused while ZOVEKA runs" 1 $?
check "refusal says why" 1 "$(grep -c 'ZOVEKA' "$work/err")"
check "nothing written meanwhile" 11 "$(z history | wc -l)"
wait

z scan --bogus 2>/dev/null; check "unknown argument exits 2" 2 $?

# Logs converted to other encodings and line ends give the records of
# their Shift-JIS originals.
ini=$work/converted.INI
mkdir -p "$work/converted" "$work/save2"
original=$fixtures/realistic_forum_menu_download.log
cp "$original" "$work/converted/sjis.LOG"
iconv -f CP932 -t UTF-8 "$original" | sed 's/\r$//' >"$work/converted/utf8.LOG"
iconv -f CP932 -t EUC-JP-MS "$original" | tr -d '\n' >"$work/converted/euc.LOG"
printf '\xef\xbb\xbf' | cat - "$work/converted/utf8.LOG" >"$work/converted/bom.LOG"
touch -d "2 days ago" "$work/converted/"*.LOG
z settings set File SearchFile "$work/converted/*.LOG"
z settings set File SaveDir "$work/save2"
z scan 2>"$work/err"; check "converted logs: scan exits 0" 0 $?
# Converted copies of one log hold its one download.
check "converted logs: one download however many copies" 1 "$(z history | wc -l)"
z scan --forced 2>"$work/err"; check "converted logs: forced scan exits 0" 0 $?
z history | tail -n 4 >"$work/forced"
check "converted logs: a record from each" 4 "$(wc -l <"$work/forced")"
check "converted logs: each the Shift-JIS log's record" \
  "4 $(grep -m1 LHSTOOL "$work/forced" | cut -f2-)" "$(cut -f2- "$work/forced" | uniq -c | sed 's/^ *//')"
exit $fail
