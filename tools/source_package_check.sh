#!/usr/bin/env bash
# The source package carries the project's files and nothing else of the
# checkout it is made from. In a copy of the checkout (a clone with its
# changes, one new file staged besides) holding what a teacher leaves lying
# about (try.SYS, week12.txt and week12.pdf at the top, notes in docs/),
# `tools/dev source-package` must make a package of exactly the files git
# tracks there; then the same from that package's files unpacked, where there
# is no git, with the same stray files put among them.
#   tools/source_package_check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stray=(try.SYS week12.txt week12.pdf docs/notes.txt)
# Written into every copy, and so into the package, for the copies without git.
file_list=.source-files

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# check FOLDER EXPECTED: the stray files made in FOLDER, its source package
# built there holds the files named in EXPECTED (sorted, one a line) alone.
check() {
    local file
    for file in "${stray[@]}"; do echo "not the project's" >"$1/$file"; done
    (cd "$1" && tools/dev source-package >/dev/null)
    tar -tJf "$1"/build-package/tamvory_*.tar.xz | grep -v '/$' | sed 's|^tamvory/||' |
        sort >"$work/packaged"
    for file in "${stray[@]}"; do
        ! grep -qxF "$file" "$work/packaged" || fail "$1: the source package carries $file"
    done
    diff -u "$2" "$work/packaged" >&2 || fail "$1: the source package's files are not the project's"
    echo "$1: the source package holds the project's $(wc -l <"$2") files and none of the stray ones"
}

git clone --quiet "$PWD" "$work/checkout"
# What is not yet committed, staged or not, as the checkout has it.
git diff --binary HEAD >"$work/changes"
[ ! -s "$work/changes" ] || git -C "$work/checkout" apply --index "$work/changes"
echo "staged, not yet committed" >"$work/checkout/docs/staged.txt"
git -C "$work/checkout" add docs/staged.txt
# dpkg-source leaves out git's own .gitignore, as it does by default.
{ git -C "$work/checkout" ls-files | grep -vx .gitignore; echo "$file_list"; } | sort >"$work/expected"
check "$work/checkout" "$work/expected"

mkdir "$work/unpacked"
tar -xJf "$work"/checkout/build-package/tamvory_*.tar.xz -C "$work/unpacked"
check "$work/unpacked/tamvory" "$work/expected"
