#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zvk lzh against three other readers: archives zvk writes are extracted by
# lhasa (lha x), 7-Zip (7zz x, 7zz t) and libarchive (bsdtar -xOf) and
# compared byte for byte, for every shape of file; then zvk's own listing,
# extraction (onto files already there too), member replacement, a hostile
# archive, members of one name and the exit codes.
source "$(dirname "$0")/lib/common.sh" "$1"
export TZ=UTC LC_ALL=C.UTF-8
for tool in lha 7zz bsdtar iconv; do
  command -v $tool >/dev/null || { echo "FAIL $tool is not installed (scripts/setup.sh)"; exit 1; }
done

# The shapes, under names as the logs have them.
in=$work/in
mkdir -p "$in"
printf '%s\r\n' '＞GO FSAMPLE' 'ダウンロードファイルを格納する準備をしてください(BPLUS)' \
  'こんばんは。今日の会議の議事録をアップロードしました。' '－ダウンロード終了－' \
  | iconv -f UTF-8 -t CP932 > "$work/lines"
log_text() {  # log_text BYTES SEED: CP932 log lines with CR LF
  awk -v seed="$2" 'BEGIN { srand(seed) } { line[NR] = $0 }
    END { for (;;) { r = int(rand() * (NR + 1)); if (r == NR) printf " %5dバイトあります\r\n", int(rand() * 99999); else print line[r + 1] } }' \
    "$work/lines" | head -c "$1"
}
: > "$in/EMPTY.LOG"
printf 'x' > "$in/ONE.LOG"
log_text 30000 1 > "$in/960521.LOG"
log_text 400000 2 > "$in/BIG.LOG"                     # over 64 KiB
head -c 100000 /dev/urandom > "$in/RANDOM.BIN"
head -c 1048576 /dev/zero > "$in/ZERO.BIN"            # one long run
{ for n in 3 70 9000 257 40000; do head -c $n /dev/zero | tr '\0' 'r'; printf 'q'; done; } > "$in/RUNS.LOG"
log_text 5000 3 > "$in/表示ソフト 会議.LOG"            # 表 and ソ end in 0x5C
long=$(printf 'N%.0s' $(seq 211)).LOG                  # a 215-byte name: header size 256
log_text 700 4 > "$in/$long"
mkdir -p "$work/many"
for i in $(seq 1000 1199); do log_text $(( (i - 1000) * 29 )) $i > "$work/many/L$i.LOG"; done

sum_files() {  # the sorted checksums of the regular files under a directory
  find "$1" -type f -print0 | xargs -0 -r sha256sum | cut -d' ' -f1 | tr -d '\\' | sort
}

cross_check() {  # cross_check ARCHIVE SOURCE_DIR: the three readers against the sources
  local arc=$1 src=$2 name label
  label=$(basename "$arc")
  check "$label: 7zz t passes" 0 "$(7zz t "$arc" >/dev/null 2>&1; echo $?)"
  rm -rf "$work/x"
  7zz x -y -o"$work/x/7z" "$arc" >/dev/null 2>&1
  check "$label: 7zz x gives the same bytes" "$(sum_files "$src")" "$(sum_files "$work/x/7z")"
  mkdir -p "$work/x/lha"
  (cd "$work/x/lha" && lha xqf "$arc" >/dev/null 2>&1)
  check "$label: lha x gives the same bytes" "$(sum_files "$src")" "$(sum_files "$work/x/lha")"
  check "$label: lha t passes" 0 "$(lha tq "$arc" >/dev/null 2>&1; echo $?)"
  local bad=0
  for f in "$src"/*; do
    name=$(basename "$f")
    bsdtar -xOf "$arc" "$name" 2>/dev/null | cmp -s - "$f" || { bad=1; echo "  bsdtar: $name differs"; }
  done
  check "$label: bsdtar -xOf gives every member, by name, byte for byte" 0 $bad
  check "$label: bsdtar reads the whole archive" 0 "$(bsdtar -xOf "$arc" >/dev/null 2>&1; echo $?)"
}

"$zvk" lzh a "$work/SHAPES" "$in"/*; rc=$?
check "zvk lzh a exits 0" 0 $rc
check "the archive name gets .LZH" yes "$([ -f "$work/SHAPES.LZH" ] && echo yes)"
cross_check "$work/SHAPES.LZH" "$in"
"$zvk" lzh a "$work/MANY.LZH" "$work/many"/* 
cross_check "$work/MANY.LZH" "$work/many"
check "200 members" 200 "$("$zvk" lzh l "$work/MANY.LZH" | wc -l)"

# zvk's own listing and extraction.
check "list: name, size, packed size, method, time, CRC" \
  "$(printf 'ONE.LOG\t1\t1\t-lh0-\t%s\t2200' "$(date -d @"$(stat -c %Y "$in/ONE.LOG")" '+%Y-%m-%d %H:%M:%S')")" \
  "$("$zvk" lzh l "$work/SHAPES.LZH" | grep '^ONE.LOG')"
check "text is packed with -lh5-" -lh5- "$("$zvk" lzh l "$work/SHAPES.LZH" | grep '^BIG.LOG' | cut -f4)"
check "random bytes are stored" -lh0- "$("$zvk" lzh l "$work/SHAPES.LZH" | grep '^RANDOM.BIN' | cut -f4)"
check "the Shift-JIS name listed as written" 1 "$("$zvk" lzh l "$work/SHAPES.LZH" | grep -c '^表示ソフト 会議.LOG	')"
"$zvk" lzh e "$work/SHAPES.LZH" "$work/out"; rc=$?
check "zvk lzh e exits 0" 0 $rc
bad=0
for f in "$in"/*; do cmp -s "$f" "$work/out/$(basename "$f")" || { bad=1; echo "  $(basename "$f") differs"; }; done
check "zvk lzh e gives every file under its name" 0 $bad
check "and nothing else" "$(ls "$in" | sort)" "$(ls "$work/out" | sort)"

# Files already there are kept and named, exit 1; --overwrite replaces
# them. A link there is never followed.
printf 'a newer ONE\r\n' > "$work/out/ONE.LOG"
printf 'precious' > "$work/victim"
rm "$work/out/EMPTY.LOG"; ln -s "$work/victim" "$work/out/EMPTY.LOG"
"$zvk" lzh e "$work/SHAPES.LZH" "$work/out" 2>"$work/err"; rc=$?
check "extracting onto existing files exits 1" 1 $rc
check "each kept file is named" "$(ls "$in" | sort)" \
  "$(sed -n 's/^zvk: lzh: kept, already there (--overwrite replaces it): //p' "$work/err" | sort)"
check "the newer file stays" "$(printf 'a newer ONE\r\n' | od -c)" "$(od -c < "$work/out/ONE.LOG")"
check "the link stays a link" yes "$([ -L "$work/out/EMPTY.LOG" ] && echo yes)"
check "its target untouched" precious "$(cat "$work/victim")"
"$zvk" lzh e --overwrite "$work/SHAPES.LZH" "$work/out" 2>"$work/err"; rc=$?
check "--overwrite exits 0" 0 $rc
check "and names nothing" "" "$(cat "$work/err")"
check "the archived ONE.LOG is back" 0 "$(cmp -s "$in/ONE.LOG" "$work/out/ONE.LOG"; echo $?)"
check "the link is replaced by the file" yes "$([ -f "$work/out/EMPTY.LOG" ] && [ ! -L "$work/out/EMPTY.LOG" ] && echo yes)"
check "its target still untouched" precious "$(cat "$work/victim")"
"$zvk" lzh e --bogus "$work/SHAPES.LZH" "$work/out" >/dev/null 2>&1; check "an unknown option exits 2" 2 $?

# A member of the same name is replaced, the others stay.
mkdir -p "$work/new"
printf 'a new ONE\r\n' > "$work/new/ONE.LOG"
"$zvk" lzh a "$work/SHAPES.LZH" "$work/new/ONE.LOG"
check "replacing keeps the member count" "$(ls "$in" | wc -l)" "$("$zvk" lzh l "$work/SHAPES.LZH" | wc -l)"
check "the new ONE.LOG is in" "$(cat "$work/new/ONE.LOG")" "$(bsdtar -xOf "$work/SHAPES.LZH" ONE.LOG)"
check "7zz t still passes" 0 "$(7zz t "$work/SHAPES.LZH" >/dev/null 2>&1; echo $?)"

# A hostile archive by hand: a level-0 header naming ..\evil.txt.
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
level0() {  # level0 NAME DATA_FILE CRC_HEX: one stored member with a level-0 header
  local name=$1 size crc n sum
  size=$(stat -c %s "$2"); crc=$((16#$3)); n=${#name}
  {
    printf -- '-lh0-'; printf "$(le32 "$size")$(le32 "$size")$(le32 0)"
    printf '\x20\x00'; printf "\\x$(printf %02x "$n")"; printf '%s' "$name"
    printf "\\x$(printf %02x $((crc & 255)))\\x$(printf %02x $((crc >> 8)))"
  } > "$work/body"
  sum=$(od -An -tu1 -v "$work/body" | tr -s ' ' '\n' | awk '{s += $1} END {print s % 256}')
  printf "\\x$(printf %02x $((22 + n)))\\x$(printf %02x "$sum")"; cat "$work/body" "$2"
}
printf 'evil\n' > "$work/evil"
"$zvk" lzh a "$work/tmp.LZH" "$work/evil"
crc=$("$zvk" lzh l "$work/tmp.LZH" | cut -f6)
{ level0 '..\evil.txt' "$work/evil" "$crc"; level0 '/tmp/evil2.txt' "$work/evil" "$crc"; printf '\x00'; } > "$work/hostile.lzh"
mkdir -p "$work/top/dest"
"$zvk" lzh e "$work/hostile.lzh" "$work/top/dest"; rc=$?
check "traversal names are extracted inside the destination" "evil.txt evil2.txt" \
  "$(cd "$work/top/dest" && echo *)"
check "with their data" evil "$(cat "$work/top/dest/evil.txt")"
check "nothing beside it" dest "$(ls "$work/top")"
check "the hand-made archive reads the same with lhasa" "$(lha pq "$work/hostile.lzh" | head -c 5)" \
  "$(cat "$work/top/dest/evil.txt")"
# Two members of one name: the second finds the first's file.
{ level0 'dup.txt' "$work/evil" "$crc"; level0 'dup.txt' "$work/evil" "$crc"; printf '\x00'; } > "$work/dup.lzh"
"$zvk" lzh e "$work/dup.lzh" "$work/dup" 2>"$work/err"; rc=$?
check "a second member of one name exits 1" 1 $rc
check "and is named as kept" 1 "$(grep -c 'kept.*dup.txt' "$work/err")"
"$zvk" lzh e --overwrite "$work/dup.lzh" "$work/dup"; rc=$?
check "with --overwrite it replaces the first" 0 $rc

# Failures: exit 1 with the reason, the archive untouched; usage errors exit 2.
cp "$work/SHAPES.LZH" "$work/before.LZH"
"$zvk" lzh a "$work/SHAPES.LZH" "$work/none.LOG" 2>"$work/err"; rc=$?
check "a missing file exits 1" 1 $rc
check "its reason on stderr" 1 "$(grep -c 'none.LOG' "$work/err")"
check "the archive is unchanged" 0 "$(cmp -s "$work/SHAPES.LZH" "$work/before.LZH"; echo $?)"
head -c 5000 "$work/SHAPES.LZH" > "$work/cut.LZH"
"$zvk" lzh e "$work/cut.LZH" "$work/cut" 2>"$work/err"; rc=$?
check "a damaged archive exits 1" 1 $rc
check "and says so" 0 "$(grep -q '壊れています' "$work/err"; echo $?)"
"$zvk" lzh l "$work/in/960521.LOG" >/dev/null 2>&1; check "a log is no archive: exit 1" 1 $?
"$zvk" lzh >/dev/null 2>&1; check "no command exits 2" 2 $?
"$zvk" lzh e "$work/SHAPES.LZH" >/dev/null 2>&1; check "e without DESTDIR exits 2" 2 $?
"$zvk" lzh a "$work/X.LZH" >/dev/null 2>&1; check "a without files exits 2" 2 $?
"$zvk" --help | grep -q "lzh a ARCHIVE"; check "help names lzh" 0 $?

exit $fail
