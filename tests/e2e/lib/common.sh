# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts: their start, checks, a scratch HOME, and
# ZOVEKA under its own Xvfb display. A script begins with
#
#   source "$(dirname "$0")/lib/common.sh" "$1"
#
# ($1: the program's directory), which sets `bin` to it, `zvk` to its zvk,
# `fixtures` to the extraction fixtures, and `work` to a fresh directory that
# cleanup_e2e removes at exit (a script that needs more at exit sets its own
# trap and calls cleanup_e2e or removes $work there). A script that made
# `work` itself keeps it and its own trap.
set -u
# The programs speak Japanese here, whatever the locale of the run (the
# English one is tested with an explicit --language or locale).
export LC_ALL=C.UTF-8
bin=$1
zvk=$(realpath "$bin")/zvk
fixtures=${ZVK_FIXTURES_DIR:-$(dirname "${BASH_SOURCE[0]}")/../../fixtures}/extract
if [ -z "${work:-}" ]; then
  work=$(mktemp -d)
  trap cleanup_e2e EXIT
fi
fail=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"; echo "  expected: $2"; echo "  actual:   $3"; fail=1
  else
    echo "ok   $1"
  fi
}

# A home, config and runtime directory of the test's own.
use_scratch_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

# A program directory of the test's own, $work/prog, holding ZOVEKA and its
# help (and the other programs named: use_program_copy VESKORA), a scratch
# home, and z() running the build's zvk on that home's settings file.
use_program_copy() {
  prog=$work/prog
  mkdir -p "$prog"
  local p
  for p in ZOVEKA ZOVEKA.html "$@"; do cp "$bin/$p" "$prog/"; done
  use_scratch_home
  z() { "$bin/zvk" "$@"; }
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$work/display")
  unset QT_QPA_PLATFORM
}

# Starts the ZOVEKA at $1 and waits until its window is mapped.
start_zoveka() {
  "$1" 2>"$work/stderr" &
  zpid=$!
  for _ in $(seq 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"ZOVEKA" "ZOVEKA"'; then sleep 1.5; return 0; fi
    sleep 0.1
  done
  return 1
}

# SIGTERM, then the exit status.
stop_zoveka() {
  kill -TERM "$zpid"
  for _ in $(seq 100); do kill -0 "$zpid" 2>/dev/null || break; sleep 0.1; done
  wait "$zpid"; local rc=$?
  zpid=
  return $rc
}

cleanup_e2e() {
  [ -n "${zpid:-}" ] && kill -9 "$zpid" 2>/dev/null
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
