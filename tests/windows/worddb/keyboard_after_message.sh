#!/usr/bin/env bash
# Where the keyboard goes after Add Word's messages, on a real X server under a
# real window manager: openbox in a private Xvfb, then the same on the bare
# server. A game runs in the main window; in the dialog the player types a word
# too short, Enter, Enter to answer the refusal, types on, Enter, answers the
# success, types on and saves again. The letters typed after each message must
# reach the word box, so that the word file gains both words, and none may
# play a tile: the main window, the dialog's place left out, must look as it
# did before. The keys go where the keyboard is; no window is focused by hand.
# Each step waits for what the keys before it bring about (a window shown or
# closed, the keyboard handed over, the screen drawn), not for a set time.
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

# shot_until_same PICTURE X Y W H: the screen without the rectangle, taken
# again until it is the same as PICTURE, as the windows draw themselves again
# where others were; the pixels that differ printed.
shot_until_same() {
    local changed
    for _ in $(seq 50); do
        shot_without "$folder/now.png" "${@:2}"
        changed=$(compare -metric AE "$1" "$folder/now.png" null: 2>&1 || true)
        [ "$changed" != 0 ] || break
        sleep 0.1
    done
    echo "$changed"
}

# shot_settled FILE: the screen, once it no longer changes, as the windows
# have drawn themselves again where others were.
shot_settled() {
    import -window root "$1"
    for _ in $(seq 50); do
        import -window root "$folder/now.png"
        [ "$(compare -metric AE "$1" "$folder/now.png" null: 2>&1 || true)" != 0 ] || return 0
        mv "$folder/now.png" "$1"
    done
    return 1
}

# keyboard_in WINDOW: waits until that window has the keyboard, as the window
# manager or the game hands it over; the keys typed after go there. Given to
# no window (to the root, or to whichever is under the pointer, as the bare
# server starts), the keyboard goes to the window under the pointer.
keyboard_in() {
    local focus root
    root=$(xdotool search --maxdepth 0 '' 2>/dev/null)
    for _ in $(seq 100); do
        focus=$(xdotool getwindowfocus 2>/dev/null || echo pointer)
        [ "$focus" = "$1" ] && return 0
        if [ "$focus" = pointer ] || [ "$focus" = "$root" ]; then
            [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$1" ] && return 0
        fi
        sleep 0.05
    done
    return 1
}

# keys KEY...: typed one after another where the keyboard is. The game takes
# the events of one window in the order they come.
keys() {
    xdotool key --delay 20 "$@"
}

# answer TITLE WINDOW: Enter, once the message box of that title shows and has
# the keyboard; its end waited for, and the keyboard back in WINDOW.
answer() {
    local box
    box=$(window_named "^$1\$") || fail "$manager_name" "no message \"$1\" showed"
    keyboard_in "$box" || fail "$manager_name" "the message \"$1\" did not get the keyboard"
    keys Return
    for _ in $(seq 100); do
        if ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
            keyboard_in "$2" || fail "$manager_name" "the keyboard did not come back after \"$1\""
            return 0
        fi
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
    local main
    main=$(window_named 'Tamvory !') ||
        fail "$manager_name" "the main window did not show: $(tail -n 20 "$folder/game.log")"
    keyboard_in "$main" || fail "$manager_name" "the main window did not get the keyboard"

    # The focus starts on New Game: Space starts the game of PLANT.
    keys space
    # Tab and Space open Add Word, with the focus in its word box; Tab twice
    # reaches the category list, Down picks its first entry, Shift+Tab twice
    # goes back to the word box.
    keys Tab space
    local dialog
    dialog=$(window_named 'Add a new word') || fail "$manager_name" "Add Word did not open"
    keyboard_in "$dialog" || fail "$manager_name" "Add Word did not get the keyboard"
    keys Tab Tab Down shift+Tab shift+Tab
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    shot_without "$folder/before.png" "$X" "$Y" "$WIDTH" "$HEIGHT"

    # Too short: the refusal, answered by Enter; then the letters that make the word.
    keys t i Return
    answer 'Error !' "$dialog"
    keys g e r Return
    answer 'Tamvory !' "$dialog"
    keys s Return
    answer 'Tamvory !' "$dialog"
    local changed
    changed=$(shot_until_same "$folder/before.png" "$X" "$Y" "$WIDTH" "$HEIGHT")

    local words
    words=$(tr -d '\r' <"$folder/word.SYS")
    local listed=${words//$'\n'/ }
    grep -qx '"TIGER"' <<<"$words" ||
        fail "$manager_name" "the letters typed after the refusal did not reach the word box: $listed"
    grep -qx '"TIGERS"' <<<"$words" ||
        fail "$manager_name" "the letter typed after the success did not reach the word box: $listed"
    [ "$changed" = 0 ] ||
        fail "$manager_name" "$changed pixels of the main window changed: a key played a tile"
    echo "$manager_name: the word box had the keys after both messages; the game is as it was"

    # Cancel, three Tabs on from the word box, closes Add Word. Back in the
    # main window, Tab and Space open Settings with the focus on its Cancel;
    # Tab goes to the list, Enter confirms, and Enter answers the success,
    # which closes the dialog. The keyboard is in the main window again, where
    # P plays its tile.
    keys Tab Tab Tab space
    keyboard_in "$main" || fail "$manager_name" "the main window did not get the keyboard after Add Word"
    keys Tab space
    local settings
    settings=$(window_named 'Change Settings of the game.') || fail "$manager_name" "Settings did not open"
    keyboard_in "$settings" || fail "$manager_name" "Settings did not get the keyboard"
    keys Tab Return
    answer 'Tamvory !' "$main"
    ! xdotool search --onlyvisible --name 'Change Settings of the game.' >/dev/null 2>&1 ||
        fail "$manager_name" "Settings is still open after its success"
    shot_settled "$folder/settings-closed.png" || fail "$manager_name" "the screen kept changing"
    keys p
    for _ in $(seq 50); do
        import -window root "$folder/p-played.png"
        changed=$(compare -metric AE "$folder/settings-closed.png" "$folder/p-played.png" null: 2>&1 || true)
        [ "$changed" = 0 ] || break
        sleep 0.1
    done
    [ "$changed" != 0 ] || fail "$manager_name" "P typed after Settings closed did not reach the main window"
    echo "$manager_name: after Settings closed, the main window had the keyboard"
    stop
}

for manager_name in "${@:2}"; do run "$manager_name"; done
[ $# -gt 1 ] || { run openbox && run bare; }
