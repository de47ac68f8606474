#!/usr/bin/env bash
# Takes a picture of the main window as it starts: runs build/bin/ZOVEKA on
# a virtual X display with an empty home directory and saves the screen to
# docs/main-window.png, cropped to the window with its frame (under openbox
# when it is installed). Builds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

PROGRAM=${PROGRAM:-build/bin/ZOVEKA}
OUTPUT=${OUTPUT:-docs/main-window.png}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-99}
SCREEN=${SCREEN:-1024x768x24}

[ -x "$PROGRAM" ] || { echo "$PROGRAM not found: build first" >&2; exit 1; }
for tool in Xvfb xwininfo xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$DISPLAY_NUMBER" -screen 0 "$SCREEN" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$DISPLAY_NUMBER"
for _ in $(seq 50); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done
if command -v openbox >/dev/null; then
  openbox >"$work/wm.log" 2>&1 &
  wm_pid=$!
  sleep 1
fi

# A program directory of its own holding a small history, so the picture
# shows records; the home and runtime directories are empty.
mkdir -p "$work/home" "$work/run" "$work/prog"
chmod 700 "$work/run"
cp "$PROGRAM" "$(dirname "$PROGRAM")/ZOVEKA.html" "$work/prog/"
printf '%s\r\n' \
  '"96/05/21	LHSTOOL.LZH	ツール・フォーラム	2 ユーティリティ	QZX01234	 	LHSTOOL.LZH	41230"' \
  '"96/06/02	SAKURA.GIF	画像フォーラム	3 風景	QZV02468	 	SAKURA1.GIF	254310"' \
  '"96/06/02	GLVIEW.LZH	画像フォーラム	3 風景	QZU13579	 	GLVIEW.LZH	63488"' \
  '"96/06/15	FAQ9606.TXT	初心者フォーラム	4 ドキュメント	QZV02468	 	FAQ9606.TXT	18432"' \
  | iconv -f UTF-8 -t CP932 > "$work/prog/logdata.zvk"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" \
  QT_QPA_PLATFORM=xcb "$work/prog/ZOVEKA" >"$work/program.log" 2>&1 &
program_pid=$!

# Wait for the main window's title to appear in the window tree.
for _ in $(seq 100); do
  xwininfo -root -tree 2>/dev/null | grep -q "ダウンロード履歴" && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; exit 1; }
  sleep 0.1
done
sleep 1  # let it paint

mkdir -p "$(dirname "$OUTPUT")"
window=$(xdotool search --name "ダウンロード履歴" | head -n1)
import -frame -window "$window" "$OUTPUT"
echo "wrote $OUTPUT"
