# shellcheck shell=bash
# Drives the game's real windows on a private Xvfb, as a player would, for
# the screenshots and the package test. Source it, then:
#   start_xvfb FOLDER      start an Xvfb (its number and pid kept in FOLDER), set DISPLAY
#   wait_for_game          wait for the main window; sets window, X, Y, WIDTH, HEIGHT
#   click_twips L T W H    click the main window's control at its centre (twips, 15 a pixel)
#   shot_game FILE         screenshot of the main window and whatever is above it
# Needs Debian's xvfb, xdotool and imagemagick.

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" >/dev/null 2>&1 &
    echo $! >"$1/xvfb.pid"
    for _ in $(seq 50); do [ -s "$1/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

wait_for_game() {
    window=
    for _ in $(seq 100); do
        # The title begins so in every language (French puts a no-break space before "!").
        window=$(xdotool search --onlyvisible --name '^  Tamvory' 2>/dev/null | head -n 1) &&
            [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the game's window did not show" >&2; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowfocus --sync "$window"
}

click_twips() {
    xdotool mousemove --window "$window" $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)) click 1
    sleep 0.5
}

# The events of the last keys and clicks are let run first.
shot_game() {
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1"
}
