#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
build_dir="${DORLOBUS_BUILD_DIR:-build}"
tools/setup.sh "$build_dir" -DDORLOBUS_DEVELOPMENT=ON -DDORLOBUS_TESTS=ON "$@"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
