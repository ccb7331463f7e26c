#!/usr/bin/env bash
# Installs what is missing, builds a development build and runs the game.
# Arguments go to the game; without any it runs for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build -DDORLOBUS_DEVELOPMENT=ON -DDORLOBUS_TESTS=OFF -DDORLOBUS_BENCH=OFF
if [ $# -eq 0 ]; then set -- --seconds 8; fi
exec build/game/dorlobus "$@"
