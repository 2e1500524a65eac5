#!/usr/bin/env bash
# Installs what is missing, builds and starts TEKRA1. Arguments go to tekra1.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/configure.sh
cmake --build build --target tekra1
exec build/src/tekra1 "$@"
