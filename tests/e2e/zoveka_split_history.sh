#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real ZOVEKA, driven by keys: a row saved in a split file and read back
# comes back byte for byte; the search asks before adding to a split file;
# a split file current at shut-down is written with its header; a split
# save onto a full or read-only disk says so and loses nothing.
source "$(dirname "$0")/lib/common.sh" "$1"
mnt=
cleanup() {
  [ -n "$mnt" ] && umount "$mnt" 2>/dev/null
  [ -n "${wmpid:-}" ] && kill "$wmpid" 2>/dev/null
  cleanup_e2e
}
trap cleanup EXIT

use_program_copy
mkdir -p "$work/save" "$work/logs"

# Five records in the TAB layout, CP932 (履歴 = 97 9A 97 F0).
history() {
  for i in 1 2 3 4 5; do
    printf '"98/05/2%s\t\x97\x9a\x97\xf0 %s\tFORUM\t%s\tQZX0123%s\t \tF%s.LZH\t4123%s"\r\n' \
      "$i" "$i" "$i" "$i" "$i" "$i"
  done
}
history > "$work/save/logdata.zvk"
z settings set File SaveDir "$work/save"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File ChangeWin32 OK

start_xvfb
openbox >/dev/null 2>&1 & wmpid=$!
sleep 0.5

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
wait_shown() {  # wait_shown TITLE: true once a window of that title shows
  for _ in $(seq 50); do shown "$1" && return 0; sleep 0.1; done
  return 1
}
wait_gone() {
  for _ in $(seq 50); do shown "$1" || return 0; sleep 0.1; done
  return 1
}
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
# 履歴の分割保存 on the selected row 1, the name typed before ".DLO".
split_save_row() {
  keys alt+f h
  wait_shown '履歴の分割保存' || return 1
  keys Home; xdotool type --delay 40 "$1"; keys Return space
}

# --- split save, read back, and back again -------------------------------
start_zoveka "$prog/ZOVEKA"; check "main window shows" 0 $?
split_save_row part
wait_gone '履歴の分割保存'; check "split-save dialog closes" 0 $?
check "split file: header and record 1 as it was stored" \
  "$(printf '"original,DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size,"\r\n' | iconv -f UTF-8 -t CP932; history | head -n 1)" \
  "$(cat "$work/save/part.DLO")"
cp "$work/save/part.DLO" "$work/part.saved"

# 履歴の読込み: the main history (now four records) is written back first.
keys alt+f r
wait_shown '指定ファイルの読込み'; check "read dialog shows" 0 $?
keys Down Return
wait_gone '指定ファイルの読込み'; check "read dialog closes" 0 $?
check "main history written back without the saved row" "$(history | tail -n 4)" \
  "$(cat "$work/save/logdata.zvk")"
check "title names the split file" 0 "$(shown 'ダウンロード履歴  /part.DLO'; echo $?)"

# A search now asks before adding records to the split file; Cancel.
keys alt+r s
wait_shown '注意'; check "search asks about the split history" 0 $?
keys Escape
wait_gone '注意'

stop_zoveka; check "SIGTERM ends ZOVEKA" 0 $?
check "split file written at shut-down with its header, byte for byte" \
  "$(od -c "$work/part.saved")" "$(od -c "$work/save/part.DLO")"
check "main history untouched at shut-down" 4 "$(z history | wc -l)"

# --- a split save that cannot be written --------------------------------
failing_save() {  # failing_save WHAT: the split save fails, nothing is lost
  start_zoveka "$prog/ZOVEKA"; check "$1: main window shows" 0 $?
  split_save_row lost
  wait_shown '確認'; check "$1: the failure is shown" 0 $?
  keys Return
  wait_gone '履歴の分割保存'; check "$1: dialog closes" 0 $?
  check "$1: no split file" "" "$(ls "$mnt" | grep -i dlo)"
}
if mkdir -p "$work/tiny" && mount -t tmpfs -o size=64k tmpfs "$work/tiny" 2>/dev/null; then
  mnt=$work/tiny
  history > "$mnt/logdata.zvk"
  z settings set File SaveDir "$mnt"
  head -c 1M /dev/zero > "$mnt/filler" 2>/dev/null
  failing_save "full disk"
  rm -f "$mnt/filler"
  stop_zoveka; check "full disk: ends" 0 $?
  check "full disk: every record kept" "$(history)" "$(cat "$mnt/logdata.zvk")"

  mount -o remount,ro "$mnt"
  failing_save "read-only disk"
  mount -o remount,rw "$mnt"
  stop_zoveka; check "read-only disk: ends" 0 $?
  check "read-only disk: every record kept" "$(history)" "$(cat "$mnt/logdata.zvk")"
  check "no temporary files left" "filler-gone logdata.zvk" \
    "filler-gone $(ls -A "$mnt" | tr '\n' ' ' | sed 's/ $//')"
else
  echo "skip: no tmpfs mount (needs root)"
fi

[ $fail -ne 0 ] && cat "$work/stderr"
exit $fail
