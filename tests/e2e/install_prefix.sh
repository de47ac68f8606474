#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: the program directory under
# lib/zoveka with the help file and the sound, links in bin, menu entries and
# icons; the installed programs, started through the links, find their
# program directory there.
set -u
bin=$1
build=${ZVK_BUILD_DIR:-$bin/..}
work=$(mktemp -d)
source "$(dirname "$0")/lib/common.sh"
trap cleanup_e2e EXIT

prefix="$work/my prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
check "cmake --install" 0 $?
programs=$prefix/lib/zoveka
check "the program directory" "Pin2.wav VESKORA ZOVEKA ZOVEKA.html pictures zvk" \
  "$(cd "$programs" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//')"
check "the help's pictures beside it" yes \
  "$([ -s "$programs/pictures/history.png" ] && echo yes || echo no)"
for p in ZOVEKA VESKORA zvk; do
  check "bin/$p links to the program directory" "../lib/zoveka/$p" "$(readlink "$prefix/bin/$p")"
done
check "ZOVEKA's menu entry runs the installed program" "Exec=\"$prefix/bin/ZOVEKA\"" \
  "$(grep '^Exec=' "$prefix/share/applications/zoveka.desktop")"
check "VESKORA's menu entry" "Exec=\"$prefix/bin/VESKORA\"" \
  "$(grep '^Exec=' "$prefix/share/applications/veskora.desktop")"
check "icons at eight sizes and as SVG" 18 \
  "$(find "$prefix/share/icons/hicolor" -name 'zoveka.*' -o -name 'veskora.*' | wc -l | tr -d ' ')"
check "a 48-pixel PNG" "PNG image data, 48 x 48" \
  "$(file -b "$prefix/share/icons/hicolor/48x48/apps/veskora.png" | cut -d, -f1-2)"

use_scratch_home
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
z() { "$prefix/bin/zvk" "$@"; }
z --help >/dev/null; check "the installed zvk runs" 0 $?

# ZOVEKA through its link: "Original" is lib/zoveka, where it reads and
# writes the history.
z settings set File SaveDir Original
z settings set File SaveStyle csv
# (An empty cell, which the first start's conversion fills: a changed table
# is written back.)
printf '"98/05/21\tA.LZH\tFORUM\t1\tQZX01234\t\tA.LZH\t100"\r\n' > "$programs/logdata.zvk"
start_xvfb
start_zoveka "$prefix/bin/ZOVEKA"; check "the installed ZOVEKA shows its window" 0 $?
check "it runs from the program directory" "$programs/ZOVEKA" "$(readlink "/proc/$zpid/exe")"
stop_zoveka; check "and ends on SIGTERM" 0 $?
check "its history is the program directory's" \
  '"98/05/21","A.LZH","FORUM","1","QZX01234"," ","A.LZH","100"' \
  "$(tr -d '\r' < "$programs/logdata.zvk")"

# VESKORA through its link starts the ZOVEKA beside it (no notification
# area here: it says so, checks, starts ZOVEKA and ends).
z settings set AutoStart NextSpace 0
z settings set AutoStart LastTimeSearch "$(date +%m-%d-%Y)"
timeout 60 "$prefix/bin/VESKORA" 2>"$work/veskora.err"
check "the installed VESKORA ends without a notification area" 1 $?
zpid=
for _ in $(seq 100); do
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$programs/ZOVEKA" ] && zpid=${p#/proc/}
  done
  [ -n "$zpid" ] && break
  sleep 0.1
done
check "and started the ZOVEKA of the program directory" yes "$([ -n "$zpid" ] && echo yes || echo no)"
[ -n "$zpid" ] && kill -TERM "$zpid"
for _ in $(seq 100); do kill -0 "$zpid" 2>/dev/null || break; sleep 0.1; done
zpid=

[ $fail -ne 0 ] && cat "$work/install.log" "$work/stderr" "$work/veskora.err"
exit $fail
