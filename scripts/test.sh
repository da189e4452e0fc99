#!/bin/sh
# Installs, builds everything (Debug, AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test;
# then builds everything optimised and runs each benchmark once.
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

# The optimised build of every target, shared with scripts/run.sh, so that a warning only the
# optimiser gives stops the run too; each benchmark runs once, briefly, to show that it still runs.
RELEASE="$ROOT/build/release"
cmake -S "$ROOT" -B "$RELEASE" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEX_SANITIZE=OFF
cmake --build "$RELEASE"
for source in "$ROOT"/bench/*.cpp; do
    bench="$(basename "$source" .cpp)"
    if ! "$RELEASE/bin/$bench" --benchmark_min_time=0.01 >"$RELEASE/$bench.log" 2>&1; then
        cat "$RELEASE/$bench.log"
        echo "FAILED: the benchmark $bench did not run through"
        exit 1
    fi
    echo "the benchmark $bench ran through"
done

# A short run of every fuzz target keeps the file readers honest; scripts/fuzz.sh 600 runs longer.
"$ROOT/scripts/fuzz.sh" 30
