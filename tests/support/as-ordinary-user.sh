#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test executable as an ordinary user: as root through setpriv as
# nobody, from a copy in a temporary directory of its own (the build tree may
# be out of nobody's reach), so that the tests that skip as root, where any
# file is readable, are run; as anyone else, as that user.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
cp "$1" "$tmp/test"
shift
mkdir "$tmp/home"
chown 65534:65534 "$tmp/home"
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME="$tmp/home" TMPDIR="$tmp/home" "$tmp/test" "$@"
