#!/bin/sh
# Sets up, builds the program (an optimised build without sanitizers) and starts it; a project file
# given on the command line is opened at start-up.
#   scripts/run.sh [project.ene]
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
BUILD="$ROOT/build/release"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEX_SANITIZE=OFF >/dev/null
cmake --build "$BUILD" --target qexenergy
exec "$BUILD/bin/qexenergy" "$@"
