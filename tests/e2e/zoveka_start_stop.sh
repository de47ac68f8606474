#!/usr/bin/env bash
# The real ZOVEKA under Xvfb: first start with nothing, SIGTERM, the settings
# it writes; a second start while one runs; a history kept across a restart.
set -u
bin=$1
work=$(mktemp -d)
cleanup() {
  [ -n "${zpid:-}" ] && kill -9 "$zpid" 2>/dev/null
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo "  expected: $2"; echo "  actual:   $3"; fail=1
  else
    echo "ok   $1"
  fi
}

# A program directory of its own, so "Original" is a scratch place.
prog=$work/prog
mkdir -p "$prog"
cp "$bin/ZOVEKA" "$bin/ZOVEKA.html" "$prog/"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/PELUMIRA.INI

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM

value() {  # value SECTION ENTRY: the entry's value in the settings file
  awk -v s="[$1]" -v e="$2" 'BEGIN{IGNORECASE=1} /^\[/{in_s=(tolower($0)==tolower(s"\r")||tolower($0)==tolower(s))} in_s{split($0,kv,"="); if(tolower(kv[1])==tolower(e)){sub(/^[^=]*=/,""); sub(/\r$/,""); sub(/^[ \t]+/,""); print; exit}}' "$ini" | iconv -f CP932 -t UTF-8
}

wait_for_window() {  # waits until a ZOVEKA main window is mapped
  for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"ZOVEKA" "ZOVEKA"'; then sleep 1.5; return 0; fi
    sleep 0.1
  done
  return 1
}

start() {
  "$prog/ZOVEKA" 2>"$work/stderr" &
  zpid=$!
  wait_for_window
}

stop() {
  kill -TERM "$zpid"
  for _ in $(seq 100); do kill -0 "$zpid" 2>/dev/null || break; sleep 0.1; done
  wait "$zpid"; local rc=$?
  zpid=
  return $rc
}

# First start with nothing at all.
start; check "main window shows" 0 $?

# A second start ends at once and touches nothing.
before=$(ls -la "$prog" "$XDG_CONFIG_HOME" 2>/dev/null)
timeout 10 "$prog/ZOVEKA"; check "second instance exits 0" 0 $?
check "second instance changes no file" "$before" "$(ls -la "$prog" "$XDG_CONFIG_HOME" 2>/dev/null)"

stop; check "SIGTERM ends ZOVEKA cleanly" 0 $?
check "ChangeWin32" "OK" "$(value File ChangeWin32)"
check "SaveDir" "Original" "$(value File SaveDir)"
check "SortType" "DOWN,Day" "$(value File SortType)"
check "Col_2" "データ名, 2500" "$(value ColItem Col_2)"
check "Col_8" "File Size, 1000" "$(value ColItem Col_8)"
check "Font Name" "ＭＳ Ｐゴシック" "$(value Font Name)"
# 1280 x 1024 pixels at 96 DPI: 19200 x 15360 twips; an eighth in, three quarters big.
check "Left" "2400" "$(value File Left)"
check "Width" "14400" "$(value File Width)"
check "Height" "11520" "$(value File Height)"
check "no history written" "no" "$([ -e "$prog/logdata.zvk" ] && echo yes || echo no)"

# A history in the TAB layout, written back in the CSV layout chosen before.
printf '"98/05/21\tA.LZH\tFORUM\t1\tQZX01234\t \tA.LZH\t100"\r\n' > "$prog/logdata.zvk"
"$bin/zvk" settings set File SaveStyle csv
start; check "main window shows again" 0 $?
stop; check "second SIGTERM" 0 $?
check "history rewritten in CSV" \
  '"98/05/21","A.LZH","FORUM","1","QZX01234"," ","A.LZH","100"' \
  "$(tr -d '\r' < "$prog/logdata.zvk")"

[ $fail -ne 0 ] && cat "$work/stderr"
exit $fail
