#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk with less address space than a file needs: a log or history too large
# for the memory is told as a read failure of that file (exit 1), never an
# abort; the other files are still read, and scan writes nothing.
source "$(dirname "$0")/lib/common.sh" "$1"
use_scratch_home
ini=$work/PELUMIRA.INI
z() { "$zvk" --ini "$ini" "$@"; }
limit_kib=400000  # about 390 MiB of address space
# z_limited ARGS...: zvk under the limit; exit 124 when it hangs.
z_limited() { (ulimit -v $limit_kib && exec timeout 20 "$zvk" --ini "$ini" "$@"); }

# A sanitizer build reserves far more address space than any limit leaves.
if ! (ulimit -v $limit_kib && "$zvk" --help >/dev/null 2>&1); then
  echo "ok   skipped: zvk does not start under ulimit -v $limit_kib (a sanitizer build)"
  exit 0
fi

mkdir -p "$work/logs" "$work/save"
big=$work/logs/big.LOG
truncate -s 1G "$big"  # sparse: no disk used
cp "$fixtures/worked_example.log" "$work/logs/small.LOG"
too_large='ファイルが大きすぎて、メモリに読み込めません。'

z_limited extract "$big" "$work/logs/small.LOG" >"$work/out" 2>"$work/err"; rc=$?
check "extract: exits 1" 1 "$rc"
check "extract: the big log named as not read" "$big: 注意: $too_large" "$(cat "$work/err")"
check "extract: the other log still read" 1 "$(wc -l < "$work/out")"

cp "$big" "$work/save/logdata.zvk"
for verb in history stats; do
  z_limited $verb "$work/save/logdata.zvk" >"$work/out" 2>"$work/err"; rc=$?
  check "$verb: exits 1" 1 "$rc"
  check "$verb: the history named as not read" "zvk: $work/save/logdata.zvk: $too_large" \
    "$(cat "$work/err")"
done
rm "$work/save/logdata.zvk"

printf 'needle\r\n' > "$work/logs/small.LOG"
# grep reads a log in pieces: the big log is searched within the limit.
z_limited grep needle "$work/logs/*.LOG" >"$work/out" 2>"$work/err"; rc=$?
check "grep: the big log searched too, exits 0" 0 "$rc"
check "grep: nothing told" "" "$(cat "$work/err")"
check "grep: the log that holds it listed" "$work/logs/small.LOG" "$(cat "$work/out")"

z_limited lzh a "$work/arc.lzh" "$work/logs/small.LOG" "$big" >"$work/out" 2>"$work/err"; rc=$?
check "lzh a: exits 1" 1 "$rc"
check "lzh a: the big log named" "zvk: lzh: 「$big」$too_large" "$(cat "$work/err")"
check "lzh a: no archive made" no "$([ -e "$work/arc.lzh" ] && echo yes || echo no)"

cp "$fixtures/realistic_two_downloads_in_a_row.log" "$work/logs/small.LOG"
touch -d "2 days ago" "$work/logs/small.LOG" "$big"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"
z_limited scan >"$work/out" 2>"$work/err"; rc=$?
check "scan: exits 1" 1 "$rc"
check "scan: the big log named" "zvk: $big: $too_large" "$(tail -n1 "$work/err")"
check "scan: nothing written" "" "$(ls -A "$work/save")"
rm "$big"
z_limited scan 2>"$work/err"; check "scan: without it, exits 0" 0 $?
check "scan: the other log's records" 2 "$(z history | wc -l)"

exit $fail
