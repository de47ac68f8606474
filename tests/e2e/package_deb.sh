#!/usr/bin/env bash
# The Debian package: its runtime dependencies, its files, and programs that
# run from it unpacked into a scratch root (no system-wide install here).
set -u
bin=$1
build=${ZVK_BUILD_DIR:-$bin/..}
work=$(mktemp -d)
source "$(dirname "$0")/lib/common.sh"
trap cleanup_e2e EXIT

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1
check "cpack -G DEB" 0 $?
deb=$(ls "$work"/out/zoveka_*.deb 2>/dev/null | head -n1)
check "a package" yes "$([ -f "$deb" ] && echo yes || echo no)"

# The names of the packages depended on, one a line.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 \
               libqt6dbus6 libqt6svg6 libstdc++6 libc6; do
  check "depends on $package" yes "$(echo "$depends" | grep -qxF "$package" && echo yes || echo no)"
done
check "recommends Japanese fonts" "fonts-ipafont-gothic, fonts-ipafont-mincho" \
  "$(dpkg-deb -f "$deb" Recommends)"

contents=$(dpkg-deb -c "$deb" | awk '{print $6 $7 $8}')
for f in ./usr/lib/zoveka/ZOVEKA ./usr/lib/zoveka/VESKORA ./usr/lib/zoveka/zvk \
         ./usr/lib/zoveka/ZOVEKA.html ./usr/lib/zoveka/Pin2.wav \
         ./usr/lib/zoveka/pictures/history.png ./usr/lib/zoveka/zoveka-installed \
         "./usr/bin/ZOVEKA->../lib/zoveka/ZOVEKA" "./usr/bin/VESKORA->../lib/zoveka/VESKORA" \
         "./usr/bin/zvk->../lib/zoveka/zvk" \
         ./usr/share/applications/zoveka.desktop ./usr/share/applications/veskora.desktop \
         ./usr/share/icons/hicolor/scalable/apps/zoveka.svg \
         ./usr/share/icons/hicolor/48x48/apps/veskora.png; do
  check "holds $f" yes "$(echo "$contents" | grep -qxF "$f" && echo yes || echo no)"
done
check "menu entry runs /usr/bin/ZOVEKA" "Exec=/usr/bin/ZOVEKA" \
  "$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/applications/zoveka.desktop | grep '^Exec=')"
check "stripped" no "$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/zoveka/zvk > "$work/zvk" &&
  file -b "$work/zvk" | grep -q 'not stripped' && echo yes || echo no)"

# Unpacked into a scratch root, the programs run through their links.
dpkg-deb -x "$deb" "$work/root"
use_scratch_home
"$work/root/usr/bin/zvk" settings set AutoStart NextSpace 3
check "zvk from the package runs" " 3" " $("$work/root/usr/bin/zvk" settings get AutoStart NextSpace)"
start_xvfb
start_zoveka "$work/root/usr/bin/ZOVEKA"; check "ZOVEKA from the package shows its window" 0 $?
stop_zoveka; check "and ends on SIGTERM" 0 $?

[ $fail -ne 0 ] && cat "$work/cpack.log"
exit $fail
