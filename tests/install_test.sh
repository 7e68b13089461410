#!/usr/bin/env bash
# Checks that the build keeps a player's word file, then installs the built
# game into a temporary prefix, checks the desktop files,
# starts the installed program offscreen, and installs again over a word file
# the player has changed.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
app_id=example.quinbel.Tamvory
prefix=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$prefix"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The build puts the shipped words beside the program only when no word file is there.
printf '"MINE"\r\n' >"$prefix/word.SYS"
cmake -DSOURCE="$source/resources/word.SYS" -DDESTINATION="$prefix/word.SYS" \
    -P "$source/cmake/copy_if_missing.cmake"
[ "$(cat "$prefix/word.SYS")" = $'"MINE"\r' ] || fail "the build's copy overwrote a word file"
[ -s "$build/word.SYS" ] || fail "the build put no word file beside the program"

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/lib/tamvory/tamvory
[ -x "$program" ] || fail "no program in lib/tamvory"
cmp -s "$prefix/lib/tamvory/word.SYS" "$source/resources/word.SYS" || fail "word file not installed beside the program"
[ -x "$prefix/bin/tamvory" ] || fail "no launcher in bin"
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "AppStream metadata does not validate"
icon=$prefix/share/icons/hicolor/48x48/apps/$app_id.png
[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = 0000003000000030 ] || fail "icon is not 48 x 48"

# The launcher starts the program in its own folder; it keeps running until closed.
(cd / && QT_QPA_PLATFORM=offscreen exec "$prefix/bin/tamvory") &
pid=$!
for _ in $(seq 50); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] && break
    sleep 0.1
done
[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] || fail "the launcher did not start $program"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the installed program ended by itself"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# Words the player added survive an install over the old one.
printf '"MY OWN WORD"\r\n' >>"$prefix/lib/tamvory/word.SYS"
cp "$prefix/lib/tamvory/word.SYS" "$prefix/expected"
cmake --install "$build" --prefix "$prefix" >/dev/null
cmp -s "$prefix/lib/tamvory/word.SYS" "$prefix/expected" || fail "a second install overwrote the word file"
echo "1 passed, 0 failed"
