#!/bin/sh
# Runs every libFuzzer target of the file readers side by side, each for the given number of seconds
# (default 30), with AddressSanitizer and UndefinedBehaviorSanitizer; a second argument runs only the
# targets whose names contain it. A finding is kept under build/fuzz/findings/ and makes the script fail.
set -eu
SECONDS_PER_TARGET="${1:-30}"
ONLY="${2:-}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$ROOT/build/fuzz"
"$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQEX_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD"

mkdir -p "$BUILD/findings"
targets=""
for source in "$ROOT"/tests/fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  case "$name" in *"$ONLY"*) ;; *) continue ;; esac
  targets="$targets $name"
  corpus="$BUILD/corpus/$name"
  mkdir -p "$corpus"
  (
    cd "$BUILD"
    if "$BUILD/bin/$name" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$BUILD/findings/$name-" \
      "$corpus" "$ROOT/tests/fuzz/corpus/$name" >"$BUILD/$name.log" 2>&1; then
      echo 0 >"$BUILD/$name.rc"
    else
      echo 1 >"$BUILD/$name.rc"
    fi
  ) &
done
wait

failed=0
for name in $targets; do
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/$name.log" | grep -o '[0-9]*$' || echo '?')"
  if [ "$(cat "$BUILD/$name.rc")" = 0 ]; then
    echo "fuzz $name: ok, $runs runs in ${SECONDS_PER_TARGET}s"
  else
    echo "fuzz $name: FINDING (see $BUILD/$name.log)"
    tail -40 "$BUILD/$name.log"
    failed=1
  fi
done
exit "$failed"
