#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real VESKORA under Xvfb, with trayer as the notification area: the
# icon, its menu and double click, the interval dialog, the automatic start
# of the real ZOVEKA with the search it asks for, a second VESKORA, bringing
# a running ZOVEKA forward, 「終了」, a search due while ZOVEKA runs (served
# by it) or while it is stopped; then a missing ZOVEKA, and a desktop
# without a notification area.
source "$(dirname "$0")/lib/common.sh" "$1"

cleanup_veskora() {
  for p in ${vpid:-} ${tpid:-}; do kill "$p" 2>/dev/null; done
  for p in $(pids_of "$prog/ZOVEKA"); do kill -9 "$p" 2>/dev/null; done
  cleanup_e2e
}
trap cleanup_veskora EXIT

if ! command -v trayer >/dev/null; then
  echo "FAIL trayer is not installed (scripts/setup.sh installs it)"
  exit 1
fi

use_program_copy VESKORA
mkdir -p "$work/logs" "$work/save"
# No session bus: Qt then docks the icon by XEmbed, which trayer hosts.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus

# The processes running the program file $1 (by their executable, not a name).
pids_of() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"
  done
}

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_for() {
  for _ in $(seq "$2"); do eval "$1" && return 0; sleep 0.1; done
  return 1
}

start_trayer() {
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType false \
    --transparent false >/dev/null 2>&1 &
  tpid=$!
  wait_for 'xwininfo -root -tree 2>/dev/null | grep -q "\"panel\": (\"panel\" \"trayer\")"' 100
}

# Ends the ZOVEKA at $zpid (VESKORA's child, not ours) with SIGTERM.
stop_started_zoveka() {
  kill -TERM "$zpid" 2>/dev/null
  wait_for '[ -z "$(pids_of "$prog/ZOVEKA")" ]' 100
}

# Visible top-level windows of VESKORA as "id WIDTHxHEIGHT+X+Y" (absolute).
veskora_windows() {
  local id
  for id in $(xdotool search --onlyvisible --class VESKORA 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id ${WIDTH}x${HEIGHT}+${X}+${Y}"
  done
}
# The docked icons: 22 x 22 in a 24-pixel panel.
icons() { veskora_windows | grep ' 22x22+' ; }
# The popup menu: a visible VESKORA window that the window manager leaves
# alone (override-redirect), other than the icon.
menu_open() {
  local id
  for id in $(veskora_windows | grep -v ' 22x22+' | cut -d' ' -f1); do
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
dialog_open() { xdotool search --onlyvisible --name '履歴の監視' >/dev/null 2>&1; }

click_icon() {  # click_icon [COUNT [BUTTON]]
  local geometry x y
  geometry=$(icons | head -n1 | cut -d' ' -f2)
  x=$(echo "$geometry" | cut -d+ -f2); y=$(echo "$geometry" | cut -d+ -f3)
  xdotool mousemove $((x + 11)) $((y + 11)) click --repeat "${1:-1}" --delay 80 "${2:-1}"
}

# Opens the menu with a click and chooses an entry with the keys given.
choose() {
  click_icon
  wait_for menu_open 30 || { echo "  (the menu did not open)"; return 1; }
  xdotool key "$@"
}

focused_class() { xprop -id "$(xdotool getwindowfocus)" WM_CLASS 2>/dev/null | cut -d'"' -f2; }

cp "$fixtures/realistic_forum_menu_download.log" "$work/logs/0521.LOG"
cp "$fixtures/realistic_two_downloads_in_a_row.log" "$work/logs/0522.log"
touch -d "2 days ago" "$work/logs/0521.LOG" "$work/logs/0522.log"
z settings set File SearchFile "$work/logs/*.LOG"
z settings set File SaveDir "$work/save"
z settings set File SaveStyle csv
z settings set AutoStart Search NON
z settings set AutoStart NextSpace 1
z settings set AutoStart LastTimeSearch "$(date -d '3 days ago' +%m-%d-%Y)"
today=$(date +%m-%d-%Y)

start_xvfb
start_trayer; check "trayer is the notification area" 0 $?

# --- The start: the icon, and ZOVEKA asked for a search and started. ---
"$prog/VESKORA" >"$work/veskora.out" 2>"$work/veskora.err" &
vpid=$!
wait_for '[ "$(icons | wc -l)" = 1 ]' 100; check "the icon is in the notification area" 0 $?
wait_for '[ -n "$(pids_of "$prog/ZOVEKA")" ]' 100; check "ZOVEKA started" 0 $?
zpid=$(pids_of "$prog/ZOVEKA")
check "ZOVEKA started from VESKORA's directory, no shell between" "$prog/ZOVEKA (child)" \
  "$(readlink "/proc/$zpid/exe") $(ps -o ppid= -p "$zpid" | tr -d ' ' | grep -qx "$vpid" && echo "(child)")" 
check "ZOVEKA leads a session of its own" "$zpid" "$(cut -d' ' -f6 "/proc/$zpid/stat")"
wait_for '[ "$(z settings get AutoStart Search)" = NON ] && [ "$(z settings get AutoStart LastTimeSearch)" = "$today" ]' 300
check "ZOVEKA served the request: Search=NON" "NON" "$(z settings get AutoStart Search)"
check "ZOVEKA searched today" "$today" "$(z settings get AutoStart LastTimeSearch)"
stop_started_zoveka; check "ZOVEKA ends on SIGTERM" 0 $?
check "the search found the three records" 3 "$(z history | wc -l)"

# --- The icon: a click opens the menu, whose second entry opens frmview. ---
choose Down Down Return; check "a click opens the menu" 0 $?
wait_for dialog_open 30; check "「監視間隔の設定」 opens frmview" 0 $?
xdotool key ctrl+a type 5
xdotool key Return
wait_for '! dialog_open' 30; check "Enter in Text1 closes frmview" 0 $?
check "O K wrote NextSpace" "5" "$(z settings get AutoStart NextSpace)"
check "O K kept the date of the search" "$today" "$(z settings get AutoStart LastTimeSearch)"

click_icon 2
wait_for dialog_open 30; check "a double click opens frmview" 0 $?
sleep 0.6
menu_open; check "a double click opens no menu" 1 $?
xdotool key ctrl+a type 9
xdotool key Escape
wait_for '! dialog_open' 30; check "Escape closes frmview" 0 $?
check "Cancel wrote nothing" "5" "$(z settings get AutoStart NextSpace)"

click_icon 1 3
wait_for menu_open 30; check "a right click opens the menu" 0 $?
xdotool key Escape
wait_for '! menu_open' 30; check "Escape closes it" 0 $?

# --- A second VESKORA ends at once, silently; one icon stays. ---
timeout 10 "$prog/VESKORA" >"$work/second.out" 2>&1; check "a second VESKORA exits 0" 0 $?
check "a second VESKORA says nothing" "" "$(cat "$work/second.out")"
sleep 0.5
check "one icon" 1 "$(icons | wc -l)"

# --- 「履歴」の呼出し starts ZOVEKA without a search; called again while it
# runs, it brings ZOVEKA's window to the front. ---
choose Down Return
wait_for 'xwininfo -root -tree 2>/dev/null | grep -q "\"ZOVEKA\" \"ZOVEKA\""' 150
check "「履歴」の呼出し starts ZOVEKA" 0 $?
zpid=$(pids_of "$prog/ZOVEKA")
sleep 1.5
check "no search asked for" "NON" "$(z settings get AutoStart Search)"
click_icon 2
wait_for dialog_open 30 && wait_for '[ "$(focused_class)" = VESKORA ]' 30
check "frmview has the focus" 0 $?
choose Down Return
wait_for '[ "$(focused_class)" = ZOVEKA ]' 50; check "the running ZOVEKA comes to the front" 0 $?
check "still one ZOVEKA" "$zpid" "$(pids_of "$prog/ZOVEKA")"

# --- 「終了」 takes the icon away and ends VESKORA. ---
choose Up Return
# Its end is waited for only once it has ended: a wait must not hang the test.
if wait_for '[ "$(ps -o stat= -p "$vpid")" = Z ] || ! kill -0 "$vpid" 2>/dev/null' 50; then
  check "「終了」 ends VESKORA" 0 0
  wait "$vpid"; check "VESKORA's exit status" 0 $?
  vpid=
else
  check "「終了」 ends VESKORA" 0 1
fi
check "no icon left" 0 "$(icons | wc -l)"
check "nothing on VESKORA's stderr" "" "$(grep -v '^qt\.' "$work/veskora.err")"

# --- A search falls due while ZOVEKA runs: VESKORA tells the running one,
# which searches at once (a new log is there), writes NON and the date,
# and comes to the front; no other ZOVEKA is started. ---
cp "$fixtures/realistic_direct_command_and_gateway.log" "$work/logs/0523.LOG"
touch -d "2 days ago" "$work/logs/0523.LOG"
z settings set AutoStart NextSpace 1
z settings set AutoStart LastTimeSearch "$(date -d '3 days ago' +%m-%d-%Y)"
# The focus elsewhere (on the root window), so that coming to the front is seen.
xdotool windowfocus "$(xwininfo -root | awk '/Window id/ {print $4}')"
wait_for '[ "$(focused_class)" != ZOVEKA ]' 30; check "ZOVEKA out of focus" 0 $?
"$prog/VESKORA" >"$work/veskora.out" 2>"$work/veskora.err" &
vpid=$!
wait_for '[ "$(icons | wc -l)" = 1 ]' 100; check "VESKORA started again" 0 $?
wait_for '[ "$(z settings get AutoStart Search)" = NON ] && [ "$(z settings get AutoStart LastTimeSearch)" = "$today" ]' 300
check "the running ZOVEKA served the request: Search=NON" "NON" "$(z settings get AutoStart Search)"
check "it searched today" "$today" "$(z settings get AutoStart LastTimeSearch)"
check "the same ZOVEKA, no other started" "$zpid" "$(pids_of "$prog/ZOVEKA")"
check "VESKORA has no child" "" "$(ps -o pid= --ppid "$vpid")"
wait_for '[ "$(z history | wc -l)" = 5 ]' 100; check "the new log's two records are written back" 5 "$(z history | wc -l)"
wait_for '[ "$(focused_class)" = ZOVEKA ]' 50; check "ZOVEKA comes back to the front" 0 $?
kill "$vpid"; wait "$vpid" 2>/dev/null; vpid=

# --- A running ZOVEKA that does not answer (stopped): VESKORA starts one as
# ever; that start only knocks, and the request waits for the next start. ---
z settings set AutoStart LastTimeSearch "$(date -d '3 days ago' +%m-%d-%Y)"
kill -STOP "$zpid"
"$prog/VESKORA" >"$work/veskora.out" 2>"$work/veskora.err" &
vpid=$!
wait_for '[ "$(icons | wc -l)" = 1 ]' 100; check "VESKORA starts beside a stopped ZOVEKA" 0 $?
check "the request stays for the next start" "GO" "$(z settings get AutoStart Search)"
kill -CONT "$zpid"
check "still the one ZOVEKA" "$zpid" "$(pids_of "$prog/ZOVEKA")"
kill "$vpid"; wait "$vpid" 2>/dev/null; vpid=
z settings set AutoStart Search NON
stop_started_zoveka

# --- ZOVEKA missing beside VESKORA: told once, the request withdrawn (no
# later start by hand may find it). ---
lone=$work/lone
mkdir -p "$lone"
cp "$bin/VESKORA" "$lone/"
z settings set AutoStart NextSpace 0
"$lone/VESKORA" 2>/dev/null &
vpid=$!
wait_for 'xdotool search --onlyvisible --name "確 認" >/dev/null 2>&1' 100
check "「ZOVEKA.EXE を確認できません。」 is shown" 0 $?
check "the request was withdrawn" "NON" "$(z settings get AutoStart Search)"
xdotool key Return
wait_for '[ "$(icons | wc -l)" = 1 ]' 50; check "VESKORA goes on, its icon shown" 0 $?
kill "$vpid"; wait "$vpid" 2>/dev/null; vpid=

# --- No notification area: the check still runs; told once; VESKORA ends. ---
kill "$tpid"; wait "$tpid" 2>/dev/null; tpid=
fake=$work/fake
mkdir -p "$fake"
cp "$bin/VESKORA" "$fake/"
printf '#!/bin/sh\ntouch "%s/started"\n' "$work" > "$fake/ZOVEKA"
chmod +x "$fake/ZOVEKA"
z settings set AutoStart Search NON
start=$(date +%s)
timeout 60 "$fake/VESKORA" >"$work/notray.out" 2>"$work/notray.err"
check "without a notification area VESKORA ends with status 1" 1 $?
check "it ends within ten seconds" yes "$([ $(($(date +%s) - start)) -le 10 ] && echo yes || echo no)"
check "the check still started ZOVEKA" yes "$(wait_for '[ -e "$work/started" ]' 30 && echo yes || echo no)"
check "and asked for the search" "GO" "$(z settings get AutoStart Search)"
check "told once on stderr" 1 "$(grep -c '^VESKORA: 通知領域' "$work/notray.err")"

if [ $fail -ne 0 ]; then
  echo "--- VESKORA's stderr"; cat "$work/veskora.err" "$work/notray.err"
  echo "--- ZOVEKA's stderr"; cat "$work/stderr" 2>/dev/null
fi
exit $fail
