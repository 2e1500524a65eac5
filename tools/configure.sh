#!/usr/bin/env bash
# Configures the build folder "build" with Ninja (and ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
# ccache takes paths below the checkout relative to it, so that a second
# checkout (CI's) finds what the first one compiled.
command -v ccache >/dev/null &&
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;ccache")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
