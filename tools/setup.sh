#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and configures and builds
# the project in the given build folder. Used by run.sh, test.sh and .ci/run.
# Usage: tools/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config git googletest libgtest-dev libgmock-dev
          libbenchmark-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
          openssl  # the tool: HTTPS tests make their certificates and TLS server with it
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core  # the window and the screenshots
          libsigc++-3.0-dev libtweeny-dev)  # the last two: peers that only the benchmarks link
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

build_dir="$1"; shift
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
