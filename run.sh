#!/usr/bin/env bash
# Installs what is missing, builds a development build and runs the game.
# Arguments go to the game. Where a display is present (DISPLAY or WAYLAND_DISPLAY set) the game
# opens its window (--window), unless the arguments ask for --fast (or give --window already);
# without arguments it then runs until the window is closed. Headless, without arguments, it runs
# for a few seconds.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build -DDORLOBUS_DEVELOPMENT=ON -DDORLOBUS_TESTS=OFF -DDORLOBUS_BENCH=OFF
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  window=true
  for argument in "$@"; do
    case "$argument" in --fast|--window) window=false ;; esac
  done
  if [ "$window" = true ]; then set -- --window "$@"; fi
elif [ $# -eq 0 ]; then
  set -- --seconds 8
fi
exec build/game/dorlobus "$@"
