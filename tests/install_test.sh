#!/usr/bin/env bash
# Checks that the build keeps a player's word file, then installs the built
# game as a packager does (DESTDIR and the prefix /usr) and as a player does
# (into a prefix of their own): every file lands once, in its place, the
# desktop files validate, the installed command starts the program, and an
# install over an earlier one keeps each word list the player has changed.
#   install_test.sh BUILD_DIR SOURCE_DIR COMMAND_DIR PROGRAM_DIR
# COMMAND_DIR and PROGRAM_DIR are the build's folders below the prefix (bin and
# lib/tamvory, or games and lib/games/tamvory in the Debian package).
set -euo pipefail
build=$1 source=$2 bin=$3 lib=$4
app_id=com.example.quinbel.tamvory
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The build puts the shipped words beside the program only when no word file is there.
printf '"MINE"\r\n' >"$work/word.SYS"
cmake -DSOURCE="$source/resources/word.SYS" -DDESTINATION="$work/word.SYS" \
    -P "$source/cmake/copy_if_missing.cmake"
[ "$(cat "$work/word.SYS")" = $'"MINE"\r' ] || fail "the build's copy overwrote a word file"
lists=(word.SYS word.fr.SYS word.de.SYS word.es.SYS)
for list in "${lists[@]}"; do
    [ -s "$build/$list" ] || fail "the build put no $list beside the program"
done

prefix=$work/prefix
# As a packager installs (into DESTDIR, for the prefix /usr), or as a player does.
install_as() {
    case $1 in
    packager) DESTDIR=$work/dest cmake --install "$build" --prefix /usr >/dev/null ;;
    player) cmake --install "$build" --prefix "$prefix" >/dev/null ;;
    esac
}

# Every file in DESTDIR exactly once, and nothing else.
programs=(tamvory tamvory-words)
expected=(
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/48x48/apps/$app_id.png"
    "usr/share/icons/hicolor/96x96/apps/$app_id.png"
)
for program in "${programs[@]}"; do
    expected+=("usr/$bin/$program" "usr/$lib/$program" "usr/share/man/man6/$program.6")
done
for list in "${lists[@]}"; do
    expected+=("usr/$lib/$list")
done
install_as packager
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$work/dest" && find . ! -type d | cut -c3- | sort) ||
    fail "DESTDIR holds other files than those expected"
for list in "${lists[@]}"; do
    cmp -s "$work/dest/usr/$lib/$list" "$source/resources/$list" ||
        fail "$list not installed beside the program"
done
for program in "${programs[@]}"; do
    link=$work/dest/usr/$bin/$program
    [[ "$(readlink "$link")" != /* && "$(readlink -f "$link")" = "$work/dest/usr/$lib/$program" ]] ||
        fail "usr/$bin/$program is not a relative link to the program"
done
desktop=$work/dest/usr/share/applications/$app_id.desktop
metainfo=$work/dest/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "AppStream metadata does not validate"
# The English entry as it has always been, and each language the game speaks
# in the entry and in every translatable text of the metadata.
for line in 'Name=Tamvory' 'GenericName=Word Game' 'Comment=Uncover a hidden word letter by letter' \
    'Keywords=word;letters;guess;puzzle;'; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done
texts=$(grep -cE '<(summary|p|caption)>' "$metainfo")
for lang in fr de es it pt nl; do
    for key in Comment Keywords; do
        grep -qE "^$key\[$lang\]=.+" "$desktop" || fail "desktop entry has no $key[$lang]"
    done
    [ "$(grep -cE "<(summary|p|caption) xml:lang=\"$lang\">" "$metainfo")" = "$texts" ] ||
        fail "AppStream metadata is not all translated into $lang"
done
icon=$work/dest/usr/share/icons/hicolor/48x48/apps/$app_id.png
[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = 0000003000000030 ] || fail "icon is not 48 x 48"

install_as player
program=$prefix/$lib/tamvory
[ -x "$program" ] || fail "no program in $lib"

# The command starts the program in its own folder; it keeps running until closed.
(cd / && QT_QPA_PLATFORM=offscreen exec "$prefix/$bin/tamvory") &
pid=$!
for _ in $(seq 50); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] && break
    sleep 0.1
done
[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] || fail "the command did not start $program"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the installed program ended by itself"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

# The installed tamvory-words works on the list of the language: the French
# one under LANGUAGE=fr, the English one under C, the German one with --words.
# The words under the first header as the installed tool lists them, run with
# no language variable but the VARIABLE=VALUE arguments, then the options.
listed_first() {
    (cd / && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u TAMVORY_WORDS "$@" list) |
        head -n 1 | cut -f 1
}
# The words under the first header of the shipped list.
shipped_first() { awk 'NR > 1 && /^"####/ { exit } NR > 1 { n++ } END { print n }' "$source/resources/$1"; }
words=$prefix/$bin/tamvory-words
[ "$(listed_first LANGUAGE=fr "$words")" = "$(shipped_first word.fr.SYS)" ] ||
    fail "the installed tamvory-words does not list the French list under LANGUAGE=fr"
[ "$(listed_first LC_ALL=C "$words")" = "$(shipped_first word.SYS)" ] ||
    fail "the installed tamvory-words does not list the English list under C"
[ "$(listed_first LANGUAGE=fr "$words" --words de)" = "$(shipped_first word.de.SYS)" ] ||
    fail "the installed tamvory-words does not list the German list with --words de"

# Words the player added survive an install over the old one, in DESTDIR too,
# in every list.
for installer in packager player; do
    for list in "${lists[@]}"; do
        word_file=$work/dest/usr/$lib/$list
        [ "$installer" = player ] && word_file=$prefix/$lib/$list
        printf '"MY OWN WORD"\r\n' >>"$word_file"
        cp "$word_file" "$work/expected-$list"
    done
    install_as "$installer"
    for list in "${lists[@]}"; do
        word_file=$work/dest/usr/$lib/$list
        [ "$installer" = player ] && word_file=$prefix/$lib/$list
        cmp -s "$word_file" "$work/expected-$list" ||
            fail "a second install by the $installer overwrote $word_file"
    done
done
echo "1 passed, 0 failed"
