#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes every picture of the README and the help from the logs in
# tests/fixtures/screenshots: runs the built programs (build/bin) on a
# virtual X display under openbox with an empty home directory, drives them
# with xdotool the way a user would, and saves each window with its frame to
# docs/pictures/*.png. Builds nothing. Exits non-zero naming every picture
# that could not be taken.
set -uo pipefail
cd "$(dirname "$0")/.."

BIN=${BIN:-build/bin}
OUTDIR=${OUTDIR:-docs/pictures}
SCREEN=${SCREEN:-1024x768x24}
# A fixed scratch directory, so the paths in the pictures stay the same.
work=${WORK:-/var/tmp/zoveka-pictures}

for file in ZOVEKA VESKORA zvk ZOVEKA.html; do
  [ -e "$BIN/$file" ] || { echo "$BIN/$file not found: build first" >&2; exit 1; }
done
for tool in Xvfb openbox trayer xwininfo xprop xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
if [ -e "$work" ] && [ ! -e "$work/.zoveka-pictures" ]; then
  echo "$work is in the way: not a scratch directory of this script" >&2
  exit 1
fi
trap cleanup EXIT
rm -rf "$work"
mkdir -p "$work"
touch "$work/.zoveka-pictures"
mkdir -p "$work/prog" "$work/home/.config" "$work/run" "$work/home/logs" "$work/home/save"
chmod 700 "$work/run"
mkdir -p "$OUTDIR"
OUTDIR=$(cd "$OUTDIR" && pwd)

failed=()
# fail NAME WHY: reports a picture not taken, with the screen as it was then.
fail() {
  local screen=${TMPDIR:-/tmp}/zoveka-picture-failed-$1.png
  import -window root "$screen" 2>/dev/null || screen="(none)"
  echo "FAILED $1: $2; the screen at that moment: $screen" >&2
  failed+=("$1")
}

wait_for() {  # wait_for CONDITION TENTHS
  for _ in $(seq "$2"); do eval "$1" && return 0; sleep 0.1; done
  return 1
}
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# shot NAME TITLE: saves the visible window titled TITLE (a regular
# expression) with its frame as NAME.png.
shot() {
  local id
  if ! wait_for "[ -n \"\$(window_named '$2')\" ]" 100; then
    fail "$1" "no window titled '$2'"
    return 1
  fi
  sleep 0.8  # let it paint
  id=$(window_named "$2")
  if import -frame -window "$id" "$OUTDIR/$1.png" 2>"$work/import.log"; then
    echo "wrote $OUTDIR/$1.png"
  else
    fail "$1" "$(cat "$work/import.log")"
  fi
}

# screen_shot NAME ID: saves the screen where the window ID and its frame
# are, so the dialogs above it are in the picture too.
screen_shot() {
  local info x y w h
  info=$(xwininfo -frame -id "$(frame_of "$2")")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  if import -window root "$work/screen.png" &&
    convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$OUTDIR/$1.png"; then
    echo "wrote $OUTDIR/$1.png"
  else
    fail "$1" "could not save the screen"
  fi
}
# frame_of ID: the window manager's frame around the window ID.
frame_of() {
  local id=$1 parent
  while parent=$(xwininfo -children -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
    [ -n "$parent" ] && [ "$(xwininfo -children -id "$parent" | grep -c 'Parent window id: .*(the root window)')" = 0 ]; do
    id=$parent
  done
  [ -n "$parent" ] && echo "$parent" || echo "$1"
}

# close TITLE: closes the window titled TITLE as a user would (Alt+F4).
close() {
  local id
  id=$(window_named "$1")
  [ -n "$id" ] || return 0
  xdotool windowactivate --sync "$id" 2>/dev/null
  xdotool key --clearmodifiers alt+F4
  wait_for "[ -z \"\$(window_named '$1')\" ]" 50
}

# menu KEY ITEM: opens a menu of the main window by its access key, then an item.
menu() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  sleep 0.3
  xdotool key --clearmodifiers "alt+$1"
  sleep 0.5
  xdotool key "$2"
}

# The programs, as an installed program directory of their own.
cp "$BIN/ZOVEKA" "$BIN/VESKORA" "$BIN/zvk" "$BIN/ZOVEKA.html" "$work/prog/"
[ -e "$BIN/Pin2.wav" ] && cp "$BIN/Pin2.wav" "$work/prog/"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
zvk() { "$work/prog/zvk" "$@"; }

# The logs: Shift-JIS with CR LF, dated over half a year as they were
# written.
logs=$HOME/logs
while read -r name date; do
  cp "tests/fixtures/screenshots/$name" "$logs/$name"
  touch -d "$date" "$logs/$name"
done <tests/fixtures/screenshots/dates.txt

zvk settings set File SearchFile "$logs/*.LOG"
zvk settings set File SaveDir "$HOME/save"
# VESKORA is not to start ZOVEKA by itself while the pictures are taken.
zvk settings set AutoStart Search NON
zvk settings set AutoStart NextSpace 30
zvk settings set AutoStart LastTimeSearch "$(date +%m-%d-%Y)"

# A display of its own, on the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for '[ -s "$work/display" ]' 50 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
wait_for 'xwininfo -root >/dev/null 2>&1' 50 || { echo "Xvfb did not start" >&2; exit 1; }
openbox >"$work/wm.log" 2>&1 &
pids+=($!)
sleep 1

QT_QPA_PLATFORM=xcb "$work/prog/ZOVEKA" >"$work/zoveka.log" 2>&1 &
zpid=$!
pids+=($zpid)
if ! wait_for '[ -n "$(window_named "^ダウンロード履歴$")" ]' 150; then
  cat "$work/zoveka.log" >&2
  echo "ZOVEKA's main window did not appear" >&2
  exit 1
fi
sleep 1
main=$(window_named "^ダウンロード履歴$")
xdotool windowmove --sync "$main" 40 30 2>/dev/null
xdotool windowsize --sync "$main" 900 560 2>/dev/null
sleep 0.5

# 1. ファイル → 検索ファィルのディレクトリィー指定
menu f k
shot search-directory "^検索ディレクトリィーの指定$"
close "^検索ディレクトリィーの指定$"

# 2. 実行 → ダウンロードファイルの検索
menu r s

# 3. The filled history, once the search has ended.
wait_for '[ -s "$HOME/save/logdata.zvk" ] || ls "$HOME/save"/*.zvk >/dev/null 2>&1' 300
sleep 3
shot history "^ダウンロード履歴$"

# 4. A record's log in the viewer: a double-click on a record.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 150)) $((Y + 105)) click --repeat 2 --delay 80 1
shot viewer "\\.LOG$"
close "\\.LOG$"

# 5. 実行 → ログファイル中の文字列検索: the text asked for first, then the
# window listing the logs that hold it.
menu r m
if wait_for '[ -n "$(window_named "^検索文字$")" ]' 50; then
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 40 "LHSTOOL"
  xdotool key Return
  # 検索文字 → 検索開始 starts the search.
  if wait_for '[ -n "$(window_named "^全ログファイル中の文字検索$")" ]' 50; then
    sleep 0.5
    xdotool windowactivate --sync "$(window_named "^全ログファイル中の文字検索$")" 2>/dev/null
    xdotool key --clearmodifiers alt+m
    sleep 0.5
    xdotool key g
    sleep 2
  fi
else
  fail text-search "no window titled '検索文字' asking for the text"
fi
shot text-search "^全ログファイル中の文字検索$"
close "^全ログファイル中の文字検索$"

# 6. ファイル → 履歴の分割保存 and ファイル → ファイルの圧縮.
menu f h
if wait_for '[ -n "$(window_named "^履歴の分割保存$")" ]' 50; then
  sleep 0.3
  xdotool key Home
  xdotool type --delay 40 "RIREKI96"
fi
shot split-history "^履歴の分割保存$"
close "^履歴の分割保存$"
menu f l
shot compress "^ファイルの圧縮$"
close "^ファイルの圧縮$"

# 7. 表示 → 統計
menu d t
shot statistics "^ダウンロードの統計$"
close "^ダウンロードの統計$"

kill "$zpid" 2>/dev/null
wait "$zpid" 2>/dev/null

# 2 again: a search caught while it runs. A session log with more downloads
# than the table takes stops the search at the warning, progress shown.
mkdir -p "$HOME/more" "$HOME/save-more"
for _ in $(seq 700); do cat tests/fixtures/screenshots/9602A.LOG; done >"$HOME/more/9607A.LOG"
touch -d "1996-07-06 21:15" "$HOME/more/9607A.LOG"
zvk settings set File SearchFile "$HOME/more/*.LOG"
zvk settings set File SaveDir "$HOME/save-more"
QT_QPA_PLATFORM=xcb "$work/prog/ZOVEKA" >>"$work/zoveka.log" 2>&1 &
zpid=$!
pids+=($zpid)
if wait_for '[ -n "$(window_named "^ダウンロード履歴$")" ]' 150; then
  sleep 1
  main=$(window_named "^ダウンロード履歴$")
  xdotool windowmove --sync "$main" 40 30 2>/dev/null
  xdotool windowsize --sync "$main" 900 560 2>/dev/null
  sleep 0.5
  menu r s
  if wait_for '[ -n "$(window_named "^注 意$")" ]' 300; then
    sleep 1
    screen_shot search-running "$main"
    xdotool key Return
  else
    fail search-running "the search did not stop at the warning about the table"
  fi
  kill "$zpid" 2>/dev/null
  wait "$zpid" 2>/dev/null
else
  fail search-running "ZOVEKA's main window did not appear again"
fi

# 8. VESKORA's icon and its menu in a notification area.
trayer --edge bottom --align right --widthtype request --height 24 --SetDockType false \
  --transparent false >/dev/null 2>&1 &
pids+=($!)
wait_for 'xwininfo -root -tree 2>/dev/null | grep -q "\"panel\": (\"panel\" \"trayer\")"' 100
"$work/prog/VESKORA" >"$work/veskora.log" 2>&1 &
pids+=($!)
icon_geometry() {
  local id
  for id in $(xdotool search --onlyvisible --class VESKORA 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "${WIDTH}x${HEIGHT}" = 22x22 ] && echo "$X $Y" && return 0
  done
  return 1
}
if wait_for 'icon_geometry >/dev/null' 100; then
  read -r ix iy < <(icon_geometry)
  xdotool mousemove $((ix + 11)) $((iy + 11)) click 1
  sleep 1.5
  width=$(xwininfo -root | sed -n 's/.*Width: *//p')
  height=$(xwininfo -root | sed -n 's/.*Height: *//p')
  # The lower right corner of the screen: the menu above the icon.
  if import -window root "$work/screen.png" &&
    convert "$work/screen.png" -crop "240x110+$((width - 240))+$((height - 110))" +repage \
      "$OUTDIR/veskora.png"; then
    echo "wrote $OUTDIR/veskora.png"
  else
    fail veskora "could not save the screen"
  fi
  xdotool key Escape
else
  fail veskora "VESKORA's icon did not appear in the notification area"
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "pictures not taken: ${failed[*]}" >&2
  exit 1
fi
