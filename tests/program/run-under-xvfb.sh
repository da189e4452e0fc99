#!/bin/sh
# Starts the program as a user does, with a project on its command line, on a virtual display. Its
# window must appear with content on the screen, and a request to terminate must close it with exit
# status 0 and without a sanitizer report.
#   run-under-xvfb.sh <program> <screencheck> <project.ene>
set -u
if [ "${1:-}" != "--inside" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir $work" sh "$0" --inside "$work" "$@"
    exit $?
fi
work=$2
program=$3
screencheck=$4
project=$5

# The program draws through X itself, not through the offscreen platform of the other tests.
export QT_QPA_PLATFORM=xcb
export QT_XCB_GL_INTEGRATION=none
"$program" "$project" >"$work/log" 2>&1 &
pid=$!

shown=no
tries=0
while [ "$tries" -lt 120 ] && kill -0 "$pid" 2>/dev/null; do
    if "$screencheck" "$work/Xvfb_screen0" >"$work/screen" 2>&1; then
        shown=yes
        break
    fi
    sleep 1
    tries=$((tries + 1))
done
cat "$work/screen"

kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
cat "$work/log"

if [ "$shown" != yes ]; then
    echo "FAILED: the program's window did not appear with content"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "FAILED: the program ended with status $status"
    exit 1
fi
if grep -q -E "Sanitizer|runtime error" "$work/log"; then
    echo "FAILED: sanitizer report"
    exit 1
fi
echo "the program showed its window and closed cleanly"
