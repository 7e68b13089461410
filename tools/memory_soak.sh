#!/usr/bin/env bash
# How much a long session holds on to: plays GAMES games (3000 unless given)
# of the real game on a private Xvfb, by keys as a player would (Space on New
# Game, the letters of the word, Enter on the message that ends the game), on a
# word list of one word, and prints the game's resident memory (VmRSS) after
# game 100 and after the last, and the growth between them.
#   tools/memory_soak.sh [PROGRAM [GAMES]]
# Needs Debian's xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/tamvory}")
games=${2:-3000}
first=100
work=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; kill "$(cat "$work/xvfb.pid")" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
# shellcheck source=tools/xdrive.sh
. tools/xdrive.sh

# The game beside its word list of PLANT alone, so that every game is the same.
cp "$program" "$work/tamvory"
cp tests/windows/game/plant.SYS "$work/word.SYS"
start_xvfb "$work"
HOME=$work "$work/tamvory" >"$work/game.log" 2>&1 &
game=$!
wait_for_game

resident() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"
}

# One game won: Space on New Game, which has the keyboard, and the letters;
# the message that ends it, waited for and answered by Enter, and its closing
# waited for, which gives the keyboard back to New Game.
play() {
    xdotool key space p l a n t
    local box=
    for _ in $(seq 200); do
        box=$(xdotool search --onlyvisible --name '^Tamvory !$' 2>/dev/null | grep -vx "$window" | head -n 1) &&
            [ -n "$box" ] && break
        sleep 0.05
    done
    [ -n "$box" ] || { echo "memory_soak: no message ended game $1" >&2; exit 1; }
    xdotool key Return
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^Tamvory !$' 2>/dev/null | grep -qvx "$window" || return 0
        sleep 0.05
    done
    echo "memory_soak: the message of game $1 stayed open" >&2
    exit 1
}

for ((played = 1; played <= games; played++)); do
    play "$played"
    [ "$played" != "$first" ] || at_first=$(resident)
done
at_end=$(resident)
echo "VmRSS after game $first: $at_first kB"
echo "VmRSS after game $games: $at_end kB"
echo "growth over $((games - first)) games: $((at_end - at_first)) kB"
