#!/bin/sh
# Installs, builds everything (Debug, AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="$ROOT/build/debug"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQEX_SANITIZE=ON
cmake --build "$BUILD"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$BUILD"
ctest --output-on-failure
cd "$ROOT"

# A short run of every fuzz target keeps the file readers honest; scripts/fuzz.sh 600 runs longer.
"$ROOT/scripts/fuzz.sh" 30
