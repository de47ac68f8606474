#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk scan when files fail it: an empty history, an unreadable history or
# searched-log list, a full disk under the history, a settings file that
# cannot be written. Every failure exits 1 with the reason; nothing is lost:
# the logs whose records could not be saved are searched again next time.
source "$(dirname "$0")/lib/common.sh" "$1"
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/logs" "$work/save"
ini=$work/PELUMIRA.INI
z() { "$zvk" --ini "$ini" "$@"; }

# A directory on a small file system of its own. Needs the right to mount
# (root in a container): without it the full-disk cases are skipped.
small_disk() {  # small_disk DIR
  mkdir -p "$1"
  mount -t tmpfs -o size=256k tmpfs "$1" 2>/dev/null || return 1
  mounts+=("$1")
}
# Fills it up but for less than a block.
fill_up() {  # fill_up DIR
  head -c "$(($(stat -f -c '%a*%S' "$1") - 1024))" /dev/zero >"$1/filler" 2>/dev/null
}

# Each log of its own day (DAYS ago, 2 unless told), so that its records are
# its own: a search adds no record the history holds already.
log_with_downloads() {  # log_with_downloads PATH [DAYS]
  # A session of its own: a copy of another log would give no new download.
  { printf 'session %s\r\n' "$1"; cat "$fixtures/realistic_two_downloads_in_a_row.log"; } >"$1"
  touch -d "${2:-2} days ago" "$1"
}
log_with_downloads "$work/logs/0521.LOG"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"

# An emptied history is an empty history: its logs are searched.
: >"$work/save/logdata.zvk"
z scan 2>"$work/err"; check "empty history: scan exits 0" 0 $?
check "empty history: the log's records are in" 2 "$(z history | wc -l)"

# An unreadable history or list is not "nothing to search".
mv "$work/save/logdata.zvk" "$work/history.bak"
mkdir "$work/save/logdata.zvk"
z scan 2>"$work/err"; check "history not readable: exit 1" 1 $?
check "history not readable: says which file" 1 "$(grep -c "履歴ファイルを読み込めませんでした。.*logdata.zvk" "$work/err")"
rmdir "$work/save/logdata.zvk"
mv "$work/history.bak" "$work/save/logdata.zvk"
mv "$work/save/ReadFile.zvk" "$work/list.bak"
mkdir "$work/save/ReadFile.zvk"
z scan 2>"$work/err"; check "searched-log list not readable: exit 1" 1 $?
check "searched-log list not readable: says which file" 1 "$(grep -c "ReadFile.zvk" "$work/err")"
rmdir "$work/save/ReadFile.zvk"
mv "$work/list.bak" "$work/save/ReadFile.zvk"
check "nothing written meanwhile" 2 "$(z history | wc -l)"

# Unreadable settings would read as none at all.
mv "$ini" "$work/ini.bak"
mkfifo "$ini"
timeout 10 "$zvk" --ini "$ini" scan 2>"$work/err"; check "settings a FIFO: exit 1" 1 $?
check "settings a FIFO: says so" 1 "$(grep -c "設定ファイルを読み込めませんでした。" "$work/err")"
rm "$ini"
mv "$work/ini.bak" "$ini"

if small_disk "$work/small"; then
  # The history cannot be written: the logs stay unsearched.
  cp "$work/save/logdata.zvk" "$work/save/ReadFile.zvk" "$work/small/"
  fill_up "$work/small"
  z settings set File SaveDir "$work/small"
  list_before=$(cat "$work/small/ReadFile.zvk")
  z settings set AutoStart LastTimeSearch 01-02-2003
  for i in $(seq 40); do log_with_downloads "$work/logs/$((1000 + i)).LOG" $((2 + i)); done
  z scan 2>"$work/err"; check "full disk: exit 1" 1 $?
  check "full disk: the history's failure is told" 1 "$(grep -c "履歴ファイルを保存できませんでした。" "$work/err")"
  check "full disk: searched-log list as it was" "$list_before" "$(cat "$work/small/ReadFile.zvk")"
  # Nothing was saved: the monitor's reminder must still come.
  check "full disk: LastTimeSearch as it was" 01-02-2003 "$(z settings get AutoStart LastTimeSearch)"
  rm "$work/small/filler"
  z scan 2>"$work/err"; check "space again: exit 0" 0 $?
  check "space again: every record once" 82 "$(z history | wc -l)"
  check "space again: LastTimeSearch today" "$(date +%m-%d-%Y)" "$(z settings get AutoStart LastTimeSearch)"

  # The settings file cannot be written: the date of the search is not stored.
  small_disk "$work/small-ini"
  cp "$ini" "$work/small-ini/PELUMIRA.INI"
  fill_up "$work/small-ini"
  ini=$work/small-ini/PELUMIRA.INI
  log_with_downloads "$work/logs/2000.LOG" 50
  z scan 2>"$work/err"; check "settings not writable: exit 1" 1 $?
  check "settings not writable: told" yes "$(grep -q "設定ファイルに書き込めませんでした。" "$work/err" && echo yes)"
  check "settings not writable: the records are saved" 84 "$(z history | wc -l)"
else
  echo "skip full-disk cases: cannot mount a small file system here"
fi

exit $fail
