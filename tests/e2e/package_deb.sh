#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: its runtime dependencies, its files (licence,
# changelog, manual pages, completion, metainfo), the hardening of its
# programs, lintian's verdict, and programs that run from it unpacked into
# a scratch root (no system-wide install here). Then the RPM of the same
# build, installed into a scratch root with rpm --root. A tool that is
# missing (lintian, rpm, appstreamcli) is named as skipped.
source "$(dirname "$0")/lib/common.sh" "$1"
build=${ZVK_BUILD_DIR:-$bin/..}

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1
check "cpack -G DEB" 0 $?
deb=$(ls "$work"/out/zoveka_*.deb 2>/dev/null | head -n1)
check "a package" yes "$([ -f "$deb" ] && echo yes || echo no)"

# The names of the packages depended on, one a line.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for package in qt6-qpa-plugins qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho \
               libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 \
               libqt6dbus6 libqt6svg6 libstdc++6 libc6; do
  check "depends on $package" yes "$(echo "$depends" | grep -qxF "$package" && echo yes || echo no)"
done
check "a maintainer not on localhost" no \
  "$(dpkg-deb -f "$deb" Maintainer | grep -q '@localhost' && echo yes || echo no)"

contents=$(dpkg-deb -c "$deb" | awk '{print $6 $7 $8}')
for f in ./usr/lib/zoveka/ZOVEKA ./usr/lib/zoveka/VESKORA ./usr/lib/zoveka/zvk \
         ./usr/lib/zoveka/ZOVEKA.html ./usr/lib/zoveka/Pin2.wav \
         ./usr/lib/zoveka/pictures/history.png ./usr/lib/zoveka/zoveka-installed \
         "./usr/bin/ZOVEKA->../lib/zoveka/ZOVEKA" "./usr/bin/VESKORA->../lib/zoveka/VESKORA" \
         "./usr/bin/zvk->../lib/zoveka/zvk" \
         ./usr/share/applications/org.zoveka.Zoveka.desktop \
         ./usr/share/applications/org.zoveka.Veskora.desktop \
         ./usr/share/metainfo/org.zoveka.Zoveka.metainfo.xml \
         ./usr/share/doc/zoveka/copyright ./usr/share/doc/zoveka/changelog.gz \
         ./usr/share/man/man1/ZOVEKA.1.gz ./usr/share/man/man1/VESKORA.1.gz \
         ./usr/share/man/man1/zvk.1.gz ./usr/share/bash-completion/completions/zvk \
         ./usr/share/zsh/vendor-completions/_zvk \
         ./usr/share/icons/hicolor/scalable/apps/zoveka.svg \
         ./usr/share/icons/hicolor/48x48/apps/veskora.png; do
  check "holds $f" yes "$(echo "$contents" | grep -qxF "$f" && echo yes || echo no)"
done
check "stripped" no "$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/zoveka/zvk > "$work/zvk" &&
  file -b "$work/zvk" | grep -q 'not stripped' && echo yes || echo no)"

# Unpacked into a scratch root, the programs run through their links.
dpkg-deb -x "$deb" "$work/root"
root=$work/root
apps=$root/usr/share/applications
check "menu entry opens files with /usr/bin/ZOVEKA" "Exec=/usr/bin/ZOVEKA %F" \
  "$(grep '^Exec=' "$apps/org.zoveka.Zoveka.desktop")"
for entry in "$apps"/*.desktop; do
  check "one main category in $(basename "$entry")" 1 \
    "$(grep '^Categories=' "$entry" | tr ';=' '\n\n' |
       grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')"
  check "keywords in $(basename "$entry")" yes "$(grep -q '^Keywords=' "$entry" && echo yes || echo no)"
  if command -v desktop-file-validate >/dev/null; then
    check "$(basename "$entry") valid" "" "$(desktop-file-validate "$entry" 2>&1)"
  else
    echo "SKIP desktop-file-validate (desktop-file-utils not installed)"
  fi
done

doc=$root/usr/share/doc/zoveka
check "copyright in the machine-readable form" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$(head -n1 "$doc/copyright")"
check "copyright: GPL-3.0-or-later" "License: GPL-3+" "$(grep -m1 '^License:' "$doc/copyright")"
for part in liblhasa uchardet "Qt 6"; do
  check "copyright names $part" yes "$(grep -q "$part" "$doc/copyright" && echo yes || echo no)"
done
# Debian's policy: the best compression and no time stamp in the header.
check "changelog compressed with gzip -9n" "max compression" \
  "$(file -b "$doc/changelog.gz" | grep -o 'max compression')"
check "changelog has no time stamp" no \
  "$(file -b "$doc/changelog.gz" | grep -q 'last modified' && echo yes || echo no)"
version=$(dpkg-deb -f "$deb" Version)
check "changelog's newest entry is the package's version" "$version" \
  "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version 2>/dev/null)"
check "changelog from CHANGELOG.md" yes \
  "$(zcat "$doc/changelog.gz" | grep -q 'GNU General Public License' && echo yes || echo no)"
for program in ZOVEKA VESKORA zvk; do
  check "man page of $program names it" ".SH NAME" \
    "$(zcat "$root/usr/share/man/man1/$program.1.gz" | grep -m1 -x '.SH NAME')"
  elf=$root/usr/lib/zoveka/$program
  check "$program bound now (relro, -z now)" yes \
    "$(readelf -d "$elf" | grep -q 'BIND_NOW' && readelf -lW "$elf" | grep -q GNU_RELRO && echo yes || echo no)"
  check "$program has the stack protector" yes \
    "$(readelf --dyn-syms -W "$elf" | grep -q '__stack_chk_fail' && echo yes || echo no)"
  check "$program has fortified calls" yes \
    "$(readelf --dyn-syms -W "$elf" | grep -qE '__[a-z0-9_]+_chk@' && echo yes || echo no)"
done
check "the completion knows zvk's verbs" yes \
  "$(grep -q 'history stats extract scan grep settings lzh' "$root/usr/share/bash-completion/completions/zvk" && echo yes || echo no)"
if command -v bash >/dev/null && [ -f /usr/share/bash-completion/bash_completion ]; then
  words=$(bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"
    COMP_WORDS=(zvk l); COMP_CWORD=1; COMP_LINE="zvk l"; COMP_POINT=5; _zvk zvk l zvk
    echo "${COMPREPLY[*]}"' _ "$root/usr/share/bash-completion/completions/zvk")
  check "zvk l<TAB> completes lzh" lzh "$words"
else
  echo "SKIP completing a word (bash-completion not installed)"
fi
metainfo=$root/usr/share/metainfo/org.zoveka.Zoveka.metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1
  check "metainfo validated" 0 $?
else
  echo "SKIP appstreamcli validate (appstream not installed)"
fi
check "metainfo's release is the package's version" yes \
  "$(grep -q "<release version=\"$version\"" "$metainfo" && echo yes || echo no)"
if command -v lintian >/dev/null; then
  # Errors and warnings fail; the informational tags are named in
  # docs/platform.md ("Installed programs").
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
  check "lintian: no errors, no warnings" 0 $?
  grep -E '^[EW]:' "$work/lintian.log"
else
  echo "SKIP lintian (not installed)"
fi
use_scratch_home
check "zvk --version" "zvk $version" "$("$work/root/usr/bin/zvk" --version | head -n1)"
check "ZOVEKA --version without a display" "ZOVEKA $version" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/ZOVEKA" --version | head -n1)"
check "VESKORA --help without a display" "Usage: VESKORA [options]" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/VESKORA" --help | head -n1)"
"$work/root/usr/bin/zvk" settings set AutoStart NextSpace 3
check "zvk from the package runs" " 3" " $("$work/root/usr/bin/zvk" settings get AutoStart NextSpace)"
start_xvfb
start_zoveka "$work/root/usr/bin/ZOVEKA"; check "ZOVEKA from the package shows its window" 0 $?
stop_zoveka; check "and ends on SIGTERM" 0 $?

# The RPM of the same build, for Fedora and openSUSE, installed into a
# scratch root (its libraries are named by rpm's own scan, which only a
# system of that kind satisfies: --nodeps).
if command -v rpmbuild >/dev/null && command -v rpm >/dev/null; then
  (cd "$build" && cpack -G RPM -B "$work/rpm") >"$work/cpack-rpm.log" 2>&1
  check "cpack -G RPM" 0 $?
  rpmfile=$(ls "$work"/rpm/zoveka-*.rpm 2>/dev/null | head -n1)
  check "rpm licence" "GPL-3.0-or-later" "$(rpm -qp --qf '%{LICENSE}' "$rpmfile" 2>/dev/null)"
  mkdir -p "$work/rpmroot"
  rpm --root "$work/rpmroot" --initdb 2>/dev/null
  rpm --root "$work/rpmroot" -i --nodeps --noscripts "$rpmfile" >"$work/rpm.log" 2>&1
  check "rpm --root installs it" 0 $?
  check "rpm: installed" "zoveka-$version" \
    "$(rpm --root "$work/rpmroot" -q --qf '%{NAME}-%{VERSION}' zoveka 2>/dev/null)"
  check "rpm: zvk runs from its link" "zvk $version" \
    "$("$work/rpmroot/usr/bin/zvk" --version | head -n1)"
  check "rpm: owns no directory of the system" "" \
    "$(rpm -qp --qf '[%{FILENAMES}\n]' "$rpmfile" | grep -xE '/usr/share/(applications|icons|man|metainfo)(/.*)?/?' |
       while read -r f; do [ -d "$work/rpmroot$f" ] && [ ! -L "$work/rpmroot$f" ] && echo "$f"; done)"
else
  echo "SKIP the RPM (rpm not installed)"
fi

[ $fail -ne 0 ] && cat "$work/cpack.log"
exit $fail
