#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, checks the sources' form
# (scripts/lint.sh: clang-format over the tree, clang-tidy over the changed
# sources) and runs every test through ctest; then the second stage: the
# Qt-free code, zvk and the fuzz targets under ASan and UBSan
# (scripts/sanitize-and-fuzz.sh, in ./build-sanitize).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/lint.sh
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600)
exec ./scripts/sanitize-and-fuzz.sh
