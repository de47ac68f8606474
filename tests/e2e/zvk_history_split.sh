#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk history on split files (.DLO) of both layouts, and CSV output.
source "$(dirname "$0")/lib/common.sh" "$1"
use_scratch_home

# Writes UTF-8 text with CR LF line ends as CP932.
cp932() { sed 's/$/\r/' | iconv -f UTF-8 -t CP932 > "$1"; }
T=$'\t'

# Written while the forum name stood in display column 6 and the remarks in 3.
cp932 "$work/moved.DLO" <<END
"original,DL年月日,データ名,備　考,Lib No,製作者 ID,フォーラム名,DL FileName,File Size,"
"98/05/21${T}履歴～${T}メモ${T}3${T}QZX01234${T}FORUM${T}A.LZH${T}41230"
"98/05/22${T}b${T} ${T}4${T}ID${T}F2${T}B.LZH${T}12"
END
check "TAB layout: fields under their captions" \
"98/05/21${T}履歴～${T}FORUM${T}3${T}QZX01234${T}メモ${T}A.LZH${T}41230
98/05/22${T}b${T}F2${T}4${T}ID${T} ${T}B.LZH${T}12" \
"$("$zvk" history "$work/moved.DLO")"

cp932 "$work/csv.dlo" <<END
"csv,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size,"
"98/05/21","a, with comma","F","1","QZX01234"," ","A.LZH","41230"
"","b","","","","","",""
END
check "CSV layout as JSON" \
'{"fields": ["98/05/21", "a, with comma", "F", "1", "QZX01234", " ", "A.LZH", "41230"]}
{"fields": ["", "b", "", "", "", "", "", ""]}' \
"$("$zvk" history --json "$work/csv.dlo")"

cp932 "$work/bare.DLO" <<END
"98/05/21${T}x"
END
check "no header: field order, empty fields get a blank" \
'{"fields": ["98/05/21", "x", " ", " ", " ", " ", " ", " "]}' \
"$("$zvk" history --json "$work/bare.DLO")"

check "CSV output: header row, RFC 4180 quoting, CR LF" \
"$(printf '%s\r\n' 'DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size' \
  '98/05/21,"a, with comma",F,1,QZX01234, ,A.LZH,41230' ',b,,,,,,')" \
"$("$zvk" history --csv "$work/csv.dlo")"

# The captions ZOVEKA shows now: data name first, date second.
"$zvk" settings set ColItem Col_1 "データ名, 1000"
"$zvk" settings set ColItem Col_2 "DL年月日, 1000"
for i in 3 4 5 6 7 8; do
  cap=$(printf 'x\nx\nフォーラム名\nLib No\n製作者 ID\n備　考\nDL FileName\nFile Size\n' | sed -n "${i}p")
  "$zvk" settings set ColItem "Col_$i" "$cap, 1000"
done
check "split file follows the current column order" \
"$(printf '%s\r\n' 'データ名,DL年月日,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size' \
  '履歴～,98/05/21,FORUM,3,QZX01234,メモ,A.LZH,41230' 'b,98/05/22,F2,4,ID, ,B.LZH,12')" \
"$("$zvk" history --csv "$work/moved.DLO")"

# The main history has no header: its lines are printed as stored.
printf '"a\tb"\r\n' > "$work/logdata.zvk"
check "main history in CSV" "$(printf '%s\r\n' 'データ名,DL年月日,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size' 'a,b,,,,,,')" \
"$("$zvk" history --csv "$work/logdata.zvk")"

"$zvk" history --json "$work/none.DLO" >/dev/null 2>&1; check "missing split file exits 1" 1 $?
exit $fail
