#!/usr/bin/env bash
# Builds the whole project with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in the folder "build-asan" and runs every test
# there (the Qt tests offscreen). Any report fails the run, leaks included;
# tools/lsan.supp lists the only leaks let through, all from inside Qt and
# fontconfig. The program checks the drawing's rules after every command
# there. Arguments go to ctest (for example -R dialog).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/install-deps.sh

launcher=()
# ccache takes paths below the checkout relative to it, so that a second
# checkout (CI's) finds what the first one compiled.
command -v ccache >/dev/null &&
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;ccache")
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTEKRA_WERROR=ON -DTEKRA_BUILD_BENCH=OFF \
  -DTEKRA_CHECK_DOCUMENT=ON \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
  "${launcher[@]}" >/dev/null

# The same options for the test discovery at build time and for the run.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The construction sweeps draw a tenth of their cases here; the ordinary
# build runs them all.
export TEKRA_SWEEP_SHORT=1
cmake --build build-asan

cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j2 "$@"
