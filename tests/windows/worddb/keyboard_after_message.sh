#!/usr/bin/env bash
# Where the keyboard goes after Add Word's messages, on a real X server under a
# real window manager: openbox in a private Xvfb, then the same on the bare
# server. A game runs in the main window; in the dialog the player types a word
# too short, Enter, Enter to answer the refusal, types on, Enter, answers the
# success, types on and saves again. The letters typed after each message must
# reach the word box, so that the word file gains both words, and none may
# play a tile: the main window, the dialog's place left out, must look as it
# did before. The keys go where the keyboard is; no window is focused by hand.
#   keyboard_after_message.sh PROGRAM [openbox|bare...]
# Needs Debian's xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'stop; rm -rf "$work"' EXIT
# Under AddressSanitizer's strict string checks, libxkbcommon's strndup of
# names that end at their length, as strndup allows, reads as an overflow; the
# game on xcb cannot start without this.
game_asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:strict_string_checks=0}

stop() {
    local pid
    for pid in "${game:-}" "${manager:-}" "${xvfb:-}"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    game='' manager='' xvfb=''
    return 0
}

fail() {
    echo "FAIL ($1): $2" >&2
    exit 1
}

# The first visible window whose name is NAME, waited for.
window_named() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] &&
            { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# The screen, with the rectangle X Y W H painted black.
shot_without() {
    import -window root png:- |
        convert - -fill black -draw "rectangle $2,$3 $(($2 + $4 - 1)),$(($3 + $5 - 1))" "$1"
}

# keys KEY...: typed one after another where the keyboard is, and let run.
keys() {
    xdotool key --delay 200 "$@"
    sleep 1
}

# answer TITLE: Enter, once the message box of that title shows, and its end waited for.
answer() {
    window_named "^$1\$" >/dev/null || fail "$manager_name" "no message \"$1\" showed"
    keys Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$manager_name" "the message \"$1\" stayed open"
}

run() {
    local manager_name=$1
    mkdir -p "$work/$manager_name"
    local folder=$work/$manager_name
    cp "$program" "$folder/tamvory"
    printf '"####Simple Nouns and Verbs"\r\n"PLANT"\r\n' >"$folder/word.SYS"

    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$folder/display")
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    if [ "$manager_name" = openbox ]; then
        # Its start-up command runs once it manages the screen.
        openbox --sm-disable --startup "touch $folder/managing" >"$folder/openbox.log" 2>&1 &
        manager=$!
        for _ in $(seq 100); do [ -e "$folder/managing" ] && break; sleep 0.1; done
        [ -e "$folder/managing" ] || fail openbox "openbox did not start"
    fi
    HOME=$folder ASAN_OPTIONS=$game_asan_options "$folder/tamvory" >"$folder/game.log" 2>&1 &
    game=$!
    window_named 'Tamvory !' >/dev/null ||
        fail "$manager_name" "the main window did not show: $(tail -n 20 "$folder/game.log")"
    sleep 1

    # The focus starts on New Game: Space starts the game of PLANT.
    keys space
    # Tab and Space open Add Word, with the focus in its word box; Tab twice
    # reaches the category list, Down picks its first entry, Shift+Tab twice
    # goes back to the word box.
    keys Tab space
    local dialog
    dialog=$(window_named 'Add a new word') || fail "$manager_name" "Add Word did not open"
    keys Tab Tab Down shift+Tab shift+Tab
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    shot_without "$folder/before.png" "$X" "$Y" "$WIDTH" "$HEIGHT"

    # Too short: the refusal, answered by Enter; then the letters that make the word.
    keys t i Return
    answer 'Error !'
    keys g e r Return
    answer 'Tamvory !'
    keys s Return
    answer 'Tamvory !'
    shot_without "$folder/after.png" "$X" "$Y" "$WIDTH" "$HEIGHT"

    local words
    words=$(tr -d '\r' <"$folder/word.SYS")
    local listed=${words//$'\n'/ }
    grep -qx '"TIGER"' <<<"$words" ||
        fail "$manager_name" "the letters typed after the refusal did not reach the word box: $listed"
    grep -qx '"TIGERS"' <<<"$words" ||
        fail "$manager_name" "the letter typed after the success did not reach the word box: $listed"
    local changed
    changed=$(compare -metric AE "$folder/before.png" "$folder/after.png" null: 2>&1 || true)
    [ "$changed" = 0 ] ||
        fail "$manager_name" "$changed pixels of the main window changed: a key played a tile"
    echo "$manager_name: the word box had the keys after both messages; the game is as it was"

    # Cancel, three Tabs on from the word box, closes Add Word. Back in the
    # main window, Tab and Space open Settings with the focus on its Cancel;
    # Tab goes to the list, Enter confirms, and Enter answers the success,
    # which closes the dialog. The keyboard is in the main window again, where
    # P plays its tile.
    keys Tab Tab Tab space
    keys Tab space
    window_named 'Change Settings of the game.' >/dev/null || fail "$manager_name" "Settings did not open"
    keys Tab Return
    answer 'Tamvory !'
    ! xdotool search --onlyvisible --name 'Change Settings of the game.' >/dev/null 2>&1 ||
        fail "$manager_name" "Settings is still open after its success"
    import -window root "$folder/settings-closed.png"
    keys p
    import -window root "$folder/p-played.png"
    changed=$(compare -metric AE "$folder/settings-closed.png" "$folder/p-played.png" null: 2>&1 || true)
    [ "$changed" != 0 ] || fail "$manager_name" "P typed after Settings closed did not reach the main window"
    echo "$manager_name: after Settings closed, the main window had the keyboard"
    stop
}

for manager_name in "${@:2}"; do run "$manager_name"; done
[ $# -gt 1 ] || { run openbox && run bare; }
