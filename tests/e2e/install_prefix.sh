#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix: the program directory under
# lib/zoveka with the help file and the sound, links in bin, menu entries and
# icons; the installed programs, started through the links, find their
# program directory there. Whoever runs them, root too, they keep the
# history in that user's data directory and write nothing under the prefix;
# no record root left anywhere reaches another user.
source "$(dirname "$0")/lib/common.sh" "$1"
build=${ZVK_BUILD_DIR:-$bin/..}

prefix="$work/my prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
check "cmake --install" 0 $?
programs=$prefix/lib/zoveka
check "the program directory" "Pin2.wav VESKORA ZOVEKA ZOVEKA.html pictures zoveka-installed zvk" \
  "$(cd "$programs" && LC_ALL=C ls | tr '\n' ' ' | sed 's/ $//')"
check "the help's pictures beside it" yes \
  "$([ -s "$programs/pictures/history.png" ] && echo yes || echo no)"
for p in ZOVEKA VESKORA zvk; do
  check "bin/$p links to the program directory" "../lib/zoveka/$p" "$(readlink "$prefix/bin/$p")"
done
check "ZOVEKA's menu entry runs the installed program" "Exec=\"$prefix/bin/ZOVEKA\" %F" \
  "$(grep '^Exec=' "$prefix/share/applications/org.zoveka.Zoveka.desktop")"
check "and tries it first" "TryExec=$prefix/bin/ZOVEKA" \
  "$(grep '^TryExec=' "$prefix/share/applications/org.zoveka.Zoveka.desktop")"
check "VESKORA's menu entry" "Exec=\"$prefix/bin/VESKORA\"" \
  "$(grep '^Exec=' "$prefix/share/applications/org.zoveka.Veskora.desktop")"
check "icons at eight sizes and as SVG" 18 \
  "$(find "$prefix/share/icons/hicolor" -name 'zoveka.*' -o -name 'veskora.*' | wc -l | tr -d ' ')"
check "a 48-pixel PNG" "PNG image data, 48 x 48" \
  "$(file -b "$prefix/share/icons/hicolor/48x48/apps/veskora.png" | cut -d, -f1-2)"

use_scratch_home
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
z() { "$prefix/bin/zvk" "$@"; }
z --help >/dev/null; check "the installed zvk runs" 0 $?

# ZOVEKA through its link, run by root: "Original" is root's data
# directory, although root may write lib/zoveka.
root_data=$HOME/.local/share/zoveka
z settings set File SaveDir Original
z settings set File SaveStyle csv
check "Original is root's data directory" "$root_data" "$(z settings get File SaveDir --resolved)"
# (An empty cell, which the first start's conversion fills: a changed table
# is written back.)
mkdir -p "$root_data"
printf '"98/05/21\tROOT.LZH\tFORUM\t1\tQZX01234\t\tROOT.LZH\t100"\r\n' > "$root_data/logdata.zvk"
prefix_before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)
start_xvfb
start_zoveka "$prefix/bin/ZOVEKA"; check "the installed ZOVEKA shows its window" 0 $?
check "it runs from the program directory" "$programs/ZOVEKA" "$(readlink "/proc/$zpid/exe")"
stop_zoveka; check "and ends on SIGTERM" 0 $?
check "its history is root's data directory's" \
  '"98/05/21","ROOT.LZH","FORUM","1","QZX01234"," ","ROOT.LZH","100"' \
  "$(tr -d '\r' < "$root_data/logdata.zvk")"
check "nothing under the prefix changed" "$prefix_before" \
  "$(cd "$prefix" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)"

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

# An ordinary user of the installed programs: "Original" is the user's data
# directory. A history root's run of an earlier version left in lib/zoveka
# is root's, not the user's: no start takes it. Without XDG_RUNTIME_DIR the
# lock goes to the user's private directory in /tmp.
printf '"98/05/21\tROOT.LZH\tFORUM\t1\tQZX01234\t \tROOT.LZH\t100"\r\n' > "$programs/logdata.zvk"
printf '"/root/logs/0521.LOG"\r\n' > "$programs/ReadFile.zvk"
chmod 644 "$programs/logdata.zvk" "$programs/ReadFile.zvk"
fixtures=${ZVK_FIXTURES_DIR:-$(dirname "$0")/../fixtures}/extract
chmod 755 "$work"
uhome=$work/user-home
ulogs=$work/user-logs
mkdir -p "$uhome" "$ulogs"
chown nobody:nogroup "$uhome"
cp "$fixtures/realistic_forum_menu_download.log" "$ulogs/0521.LOG"
touch -d "2 days ago" "$ulogs/0521.LOG"
chmod -R a+rX "$ulogs"
as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$uhome")
uz() { "${as_user[@]}" "$prefix/bin/zvk" "$@"; }
data=$uhome/.local/share/zoveka
old_history=$(cat "$programs/logdata.zvk")
programs_before=$(cd "$programs" && ls -la --time-style=full-iso)

uz settings set File SearchFile "$ulogs/*.LOG"
check "the user's own settings file" yes \
  "$([ -f "$uhome/.config/PELUMIRA.INI" ] && echo yes || echo no)"
check "Original is the user's data directory there" "$data" \
  "$(uz settings get File SaveDir --resolved)"
check "the stored setting stays as it was" "" "$(uz settings get File SaveDir)"
out=$(uz history 2>"$work/user-history.err"); st=$?
check "zvk history as the user before any history: an empty history, exit 0" "0:" "$st:$out"
check "and nothing copied by reading" no "$([ -e "$data/logdata.zvk" ] && echo yes || echo no)"
uz scan 2>"$work/user-scan.err"; check "zvk scan as the user exits 0" 0 $?
check "it copies nothing of root's" 0 "$(grep -c "「$data」" "$work/user-scan.err")"
check "the data directory is the user's alone" "700 nobody" "$(stat -c '%a %U' "$data")"
check "no record of root's" 0 "$(grep -c "ROOT.LZH" "$data/logdata.zvk")"
after_scan=$(uz history | wc -l)
check "the log's records added" yes "$([ "$after_scan" -gt 0 ] && echo yes || echo no)"
check "ReadFile.zvk the user's own" "1 0" \
  "$(grep -c 0521.LOG "$data/ReadFile.zvk") $(grep -c /root/ "$data/ReadFile.zvk")"
check "the old history is left where it was" "$old_history" "$(cat "$programs/logdata.zvk")"
check "the user's lock in a private directory" "700 nobody" \
  "$(stat -c '%a %U' "/tmp/zoveka-$(id -u nobody)")"

# ZOVEKA as that user, offscreen, with a requested search.
cp "$fixtures/realistic_two_downloads_in_a_row.log" "$ulogs/0522.LOG"
touch -d "2 days ago" "$ulogs/0522.LOG"
chmod a+r "$ulogs/0522.LOG"
uz settings set AutoStart Search GO
QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$prefix/bin/ZOVEKA" 2>"$work/user-zoveka.err" &
upid=$!
for _ in $(seq 300); do
  [ "$(uz settings get AutoStart Search)" = NON ] && break
  sleep 0.1
done
check "the installed ZOVEKA as the user answers the request" NON "$(uz settings get AutoStart Search)"
kill -TERM "$upid"
wait "$upid"; check "and ends on SIGTERM" 0 $?
check "its records are in the user's data directory" yes \
  "$([ "$(uz history | wc -l)" -gt "$after_scan" ] && echo yes || echo no)"
check "and none of root's" 0 "$(uz history | grep -c ROOT.LZH)"
check "the user wrote nothing in the program directory" "$programs_before" \
  "$(cd "$programs" && ls -la --time-style=full-iso)"

[ $fail -ne 0 ] && cat "$work/install.log" "$work/stderr" "$work/veskora.err" \
  "$work/user-scan.err" "$work/user-zoveka.err"
exit $fail
