#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cd build
exec ctest --output-on-failure -j"$(nproc)" --timeout 600
