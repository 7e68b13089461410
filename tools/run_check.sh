#!/usr/bin/env bash
# Tries `tools/dev run` as a newcomer does on a machine without a display: it
# must say which virtual display it started and print a one-line command that
# takes a screenshot of it; that command, run as printed, must give a picture
# of the game's window; and quitting the game must end the virtual display too.
#   tools/run_check.sh
# Needs what `tools/dev run` installs (xvfb, xdotool, imagemagick among it).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'kill "${run:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "run_check: FAIL: $*" >&2
    sed 's/^/  | /' "$work/run.log" >&2
    exit 1
}

env -u DISPLAY -u WAYLAND_DISPLAY tools/dev run >"$work/run.log" 2>&1 &
run=$!
# The first run may set up and build for some minutes.
command=
for _ in $(seq 1800); do
    command=$(grep -E '^  import -display :[0-9]+ -window root tamvory\.png$' "$work/run.log" || true)
    [ -n "$command" ] && break
    kill -0 "$run" 2>/dev/null || fail "tools/dev run ended before it printed a screenshot command"
    sleep 0.5
done
[ -n "$command" ] || fail "no screenshot command printed"
display=$(grep -oE ':[0-9]+' <<<"$command")
grep -q "virtual X display $display " "$work/run.log" || fail "the display $display is not named"
echo "run_check: tools/dev run printed:$command"

# The window shows a moment after the display is up; the game's white fills
# more than a fifth of the screen.
white=0
for _ in $(seq 60); do
    (cd "$work" && eval "$command")
    white=$(convert "$work/tamvory.png" -fill black +opaque white -format '%[fx:mean]' info:)
    awk -v white="$white" 'BEGIN { exit !(white > 0.2) }' && break
    sleep 0.5
done
awk -v white="$white" 'BEGIN { exit !(white > 0.2) }' ||
    fail "the screenshot shows no game window (white part $white)"
echo "run_check: the screenshot shows the game (white part $white)"

# Quit: four Tabs from New Game, Space, and Enter for the farewell message.
DISPLAY=$display xdotool key --delay 200 Tab Tab Tab Tab space
sleep 1
# The display ends with the game, under the key's feet.
DISPLAY=$display xdotool key Return 2>/dev/null || true
for _ in $(seq 100); do
    kill -0 "$run" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$run" 2>/dev/null || fail "tools/dev run goes on after the game quit"
wait "$run" || fail "tools/dev run ended with status $?"
[ ! -e "/tmp/.X11-unix/X${display#:}" ] || fail "the virtual display $display goes on after the game"
echo "run_check: quitting the game ended tools/dev run and the display $display"
