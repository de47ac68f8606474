#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk extract on real log files: plain and JSON output, the DL date from the
# file's time, messages, the record limit per log, exit codes.
source "$(dirname "$0")/lib/common.sh" "$1"
export TZ=UTC
log() {  # log NAME: a copy of the fixture last written on 21 May 1998
  cp "$fixtures/$1.log" "$work/$1.log"
  touch -d '1998-05-21 23:10:05' "$work/$1.log"
  echo "$work/$1.log"
}

example=$(log worked_example)
check "worked example, fields TAB-joined in field order" \
  "$(printf '98/05/21\tSAMPLE TOOL V1.0\tＡＢＣＤフォーラム\t2 ゲーム\tXYZ01234\t \tTOOL10.LZH\t12345')" \
  "$("$zvk" extract "$example")"

cut=$(log text_ends_inside_transfer)
"$zvk" extract "$cut" >"$work/out" 2>"$work/err"; rc=$?
check "a message does not fail the run" 0 "$rc"
check "message on stderr, named by its log" "$cut: エラー: 予期されないエラーが発生しました。　　" "$(cat "$work/err")"
check "records before the cut are kept" "WHOLE.LZH" "$(cut -f2 "$work/out")"

check "JSON: the message when shown, then the record" \
"{\"log\": \"$cut\", \"title\": \"エラー\", \"message\": \"予期されないエラーが発生しました。　　\"}
{\"log\": \"$cut\", \"fields\": [\"98/05/21\", \"WHOLE.LZH\", \"FTEST\", \"1  テスト    総数  5  登録数  5\", \"ABC00007\", \" \", \"WHOLE.LZH\", \"700\"]}" \
"$("$zvk" extract --json "$cut" 2>/dev/null)"

# 1300 downloads in one log: each log counts from an empty table, so both
# logs give 1292 records and one warning each.
{
  printf '>GO FTEST\r\nLIB 1 X 総数 1 登録数 1\r\n'
  for i in $(seq 1300); do
    printf 'データ名：D%d\r\nID：A%d\r\nダウンロードファイルを格納する準備をしてください\r\n' "$i" "$i"
    printf ' %dバイトあります\r\nファイル名 (改行のみで終了)\r\n：D%d\r\n' "$i" "$i"
    printf 'ダウンロード開始\r\nダウンロード終了\r\n＞E\r\n'
  done
} | iconv -f UTF-8 -t CP932 > "$work/many.log"
cp "$work/many.log" "$work/many2.log"
"$zvk" extract --json "$work/many.log" "$work/many2.log" >"$work/out" 2>"$work/err"
check "record limit per log" "2584" "$(grep -c '"fields"' "$work/out")"
check "one warning per log" "2" "$(grep -c '"title": "注 意"' "$work/out")"
check "each warning follows its log's last record" 2 \
  "$(grep -B1 '"title": "注 意"' "$work/out" | grep -c '"D1292"')"

"$zvk" extract "$work/none.log" "$example" >"$work/out" 2>"$work/err"; rc=$?
check "an unreadable log exits 1" 1 "$rc"
check "its message names it" "$work/none.log: 注意: 指定されたファイルが見つかりません。" "$(cat "$work/err")"
check "the other logs are still read" 1 "$(wc -l < "$work/out")"
"$zvk" extract --json "$work/none.log" >"$work/out" 2>/dev/null
check "its message in JSON" \
  "{\"log\": \"$work/none.log\", \"title\": \"注意\", \"message\": \"指定されたファイルが見つかりません。\"}" \
  "$(cat "$work/out")"

# The fields as the log gave them, before the table's cell rule.
check "a quote in a data name is printed as found" 1 \
  "$("$zvk" extract --json "$(log data_name_with_quotes)" | grep -cF '"\"LHS\" TOOL"')"

# A log converted to another encoding or other line ends prints the records
# of its original; --encoding takes every log to be in the one named.
realistic=$(log realistic_two_downloads_in_a_row)
original=$("$zvk" extract "$realistic")
iconv -f CP932 -t UTF-8 "$realistic" | sed 's/\r$//' >"$work/utf8.log"
iconv -f CP932 -t EUC-JP-MS "$realistic" >"$work/euc.log"
touch -d '1998-05-21 23:10:05' "$work/utf8.log" "$work/euc.log"
check "a UTF-8 LF copy gives the original's records" "$original" "$("$zvk" extract "$work/utf8.log")"
check "--encoding UTF-8 the same" "$original" "$("$zvk" extract --encoding UTF-8 "$work/utf8.log")"
check "an EUC-JP copy gives the original's records" "$original" "$("$zvk" extract "$work/euc.log")"
check "--encoding=cp932 reads the EUC-JP bytes as Shift-JIS: no records" "" \
  "$("$zvk" extract --encoding=cp932 "$work/euc.log" 2>/dev/null)"
"$zvk" extract --encoding latin1 "$example" >/dev/null 2>"$work/err"; check "an unknown encoding exits 2" 2 $?
check "the encodings are named" 1 "$(grep -c 'CP932, UTF-8, EUC-JP, ISO-2022-JP' "$work/err")"
"$zvk" extract "$example" --encoding >/dev/null 2>&1; check "--encoding without a name exits 2" 2 $?
"$zvk" --help | grep -q "extract \[--json\] \[--encoding NAME\]"; check "help names --encoding" 0 $?

gateway=$(log realistic_direct_command_and_gateway)
check "the direct command's screen names the forum; the gateway's download is a record" \
'{"log": "'"$gateway"'", "fields": ["98/05/21", "DIRSORT.LZH", "サンプル技術フォーラム", "2 : ユーティリティ", "QZY05678", " ", "DIRSORT.LZH", "8811"]}
{"log": "'"$gateway"'", "fields": ["98/05/21", "LHX120.ZIP", "FTP", "FTP.EXAMPLE.AD.JP /PUB/DOS/UTIL", " ", " ", "LHX120.ZIP", "51200"]}' \
"$("$zvk" extract --json "$gateway")"

"$zvk" extract >/dev/null 2>&1; check "no log exits 2" 2 $?
"$zvk" extract --bogus "$example" >/dev/null 2>&1; check "unknown option exits 2" 2 $?
"$zvk" --help | grep -q "extract"; check "help names extract" 0 $?

exit $fail
