#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk stats on a history written by hand: the counts as text and JSON, the
# fields found through [ColItem], odd cells counted apart.
source "$(dirname "$0")/lib/common.sh" "$1"
use_scratch_home

# Date, data name, forum, lib no, ID, remarks, file name, size; in CP932
# 画像 = 89 E6 91 9C, 音楽 = 89 B9 8A 79.
{
  printf '"99/12/30\tA\t\x89\xe6\x91\x9c\t1\tQZ\t \tA\t1000"\r\n'
  printf '"00/02/01\tB\t\x89\xe6\x91\x9c\t1\tQZ\t \tB\t2000"\r\n'
  printf '"00/02/09\tC\t\x89\xb9\x8a\x79\t1\tQZ\t \tC\t12K"\r\n'
  printf '"\tD\t \t1\tQZ\t \tD\t "\r\n'
} > "$work/logdata.zvk"

check "counts as JSON" \
'{"records": 4, "distinct_forums": 2, "total_size": 3000, "dates_empty": 1, "dates_unreadable": 0, "forums_empty": 1, "sizes_empty": 1, "sizes_unreadable": 1,
 "per_month": [{"month": "1999-12", "downloads": 1}, {"month": "2000-01", "downloads": 0}, {"month": "2000-02", "downloads": 2}],
 "top_forums": [{"forum": "画像", "downloads": 2}, {"forum": "音楽", "downloads": 1}]}' \
"$("$zvk" stats --json "$work/logdata.zvk")"
check "months as text" "month	1999-12	1|month	2000-01	0|month	2000-02	2" \
"$("$zvk" stats "$work/logdata.zvk" | grep '^month' | paste -sd'|')"

# The default file is the main history of the save directory; with the
# columns moved ([ColItem]: size first, forum second), the fields follow.
"$zvk" settings set File SaveDir "$work"
i=1
for caption in "File Size" "フォーラム名" "DL年月日" "データ名" "Lib No" "製作者 ID" "備　考" "DL FileName"; do
  "$zvk" settings set ColItem "Col_$i" "$caption,1000"; i=$((i + 1))
done
printf '"512\t\x89\xe6\x91\x9c\t96/05/21\tA\t1\tQZ\t \tA"\r\n' > "$work/logdata.zvk"
check "fields through the column layout" "records	1|total size	512|month	1996-05	1|forum	画像	1" \
"$("$zvk" stats | grep -E '^(records|total size|month|forum)\s' | paste -sd'|')"

# A split file carries its own column order in its header; its fields are
# counted wherever it put them (here the default order above is not theirs).
{
  printf '"original,DL\x94\x4e\x8c\x8e\x93\xfa,File Size,\x83\x74\x83\x48\x81\x5b\x83\x89\x83\x80\x96\xbc,\x83\x66\x81\x5b\x83\x5e\x96\xbc,Lib No,\x90\xbb\x8d\xec\x8e\xd2 ID,\x94\xf5\x81\x40\x8d\x6c,DL FileName,"\r\n'
  printf '"97/03/03\t4096\t\x89\xb9\x8a\x79\tA\t1\tQZ\t \tA"\r\n'
} > "$work/PART.DLO"
check "split file: fields by its header" "records	1|total size	4096|month	1997-03	1|forum	音楽	1" \
"$("$zvk" stats "$work/PART.DLO" | grep -E '^(records|total size|month|forum)\s' | paste -sd'|')"

# A scanned log with a gateway download: it counts under the forum FTP.
mkdir -p "$work/logs" "$work/scanned"
cp "${ZVK_FIXTURES_DIR:-$(dirname "$0")/../fixtures}/extract/realistic_direct_command_and_gateway.log" \
  "$work/logs/9604B.LOG"
touch -d "2 days ago" "$work/logs/9604B.LOG"
"$zvk" settings set File SearchFile "$work/logs/*.LOG"
"$zvk" settings set File SaveDir "$work/scanned"
"$zvk" scan >/dev/null 2>&1; check "the gateway's log scans" 0 $?
check "the gateway counts as the forum FTP" "records	2|forum	FTP	1|forum	サンプル技術フォーラム	1" \
"$("$zvk" stats | grep -E '^(records|forum)\s' | paste -sd'|')"

"$zvk" stats "$work/none.zvk" >/dev/null 2>"$work/err"; check "missing file exits 1" 1 $?
"$zvk" stats --bogus >/dev/null 2>&1; check "unknown option exits 2" 2 $?
exit $fail
