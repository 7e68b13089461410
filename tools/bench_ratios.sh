#!/usr/bin/env bash
# Measures the game's speed and memory targets against plain tools, side by
# side in one run, so that a noisy machine affects both sides alike:
#   tools/bench_ratios.sh [BUILD_DIR]     (build-perf; built with TAMVORY_BENCHMARKS=ON)
# BENCH_ROUNDS (5) sets how many rounds are run; each figure is the median of
# its rounds. Prints every figure with its target and PASS or FAIL, writes the
# times into BUILD_DIR/speed.csv and draws docs/speed.png from them
# (tools/plot_speed.py), and exits non-zero when any target is missed.
set -euo pipefail
export LC_ALL=C
# The game's texts in English, whatever language the caller plays in: Qt takes
# the language from LANGUAGE before LC_ALL.
unset LANGUAGE
cd "$(dirname "$0")/.."
build=${1:-build-perf}
bench=$build/bench
rounds=${BENCH_ROUNDS:-5}
for program in tamvory_bench bench_makewords bench_startup_mainwindow bench_startup_bare bench_memory; do
    [ -x "$bench/$program" ] || {
        echo "$bench/$program is missing: build with -DTAMVORY_BENCHMARKS=ON" >&2
        exit 2
    }
done
words_tool=$build/tamvory-words

# The files live on the disk (not in a tmpfs), as a player's word file does.
work=$(mktemp -d --tmpdir="$PWD/$build")
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private X server: it tells its display number on a pipe once it is ready.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r display <"$work/display"
export DISPLAY=:$display QT_QPA_PLATFORM=xcb

# Two layouts: the eleven categories, and every word under the one New Game
# draws from by default, so every item is a candidate (the worst case).
sizes=(1 10 100)
layouts=(eleven one)
echo "Generating word files of ${sizes[*]} MB in both layouts"
files=()
for size in "${sizes[@]}"; do
    "$bench/bench_makewords" "$size" "$work/eleven$size.SYS"
    "$bench/bench_makewords" "$size" "$work/one$size.SYS" one-category
    files+=("$work/eleven$size.SYS" "$work/one$size.SYS")
done
: >"$work/empty"

# Milliseconds between two EPOCHREALTIME readings.
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b - a) * 1000 }'; }
# Runs the command and appends its wall time, in ms, to the file.
timed() {
    local into=$1 start end
    shift
    start=$EPOCHREALTIME
    "$@"
    end=$EPOCHREALTIME
    ms "$start" "$end" >>"$work/$into"
    echo >>"$work/$into"
}
median() { sort -g "$work/$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The real time per iteration, in ms, of one benchmark in Google Benchmark's CSV.
bench_ms() { awk -F, -v name="\"$1/real_time\"" '$1 == name { print $3 }' "$2"; }
# tamvory-words check, which exits with 1 when it finds something, as it does
# on a generated file.
check_file() { "$words_tool" --word-file "$1" check >/dev/null 2>&1 || [ $? = 1 ]; }
first_frame() { TAMVORY_LAUNCHED_AT=$EPOCHREALTIME "$bench/$1" | sed -n 's/^first frame: \([0-9.]*\) ms after launch.*/\1/p'; }

# Warm the file cache and the font cache before the first round.
cat "${files[@]}" >/dev/null
first_frame bench_startup_bare >/dev/null
first_frame bench_startup_mainwindow >/dev/null
LANGUAGE=fr first_frame bench_startup_mainwindow >/dev/null

# The start-ups first, before the file measurements leave the disk busy
# writing: two of each a round, the game in English and in French (its
# catalogue and Qt's loaded) nested in the order A B C C B A, so none always
# goes first.
for round in $(seq "$rounds"); do
    echo "Start-up round $round of $rounds"
    first_frame bench_startup_bare >>"$work/bare"
    first_frame bench_startup_mainwindow >>"$work/mainwindow"
    LANGUAGE=fr first_frame bench_startup_mainwindow >>"$work/mainwindow-fr"
    LANGUAGE=fr first_frame bench_startup_mainwindow >>"$work/mainwindow-fr"
    first_frame bench_startup_mainwindow >>"$work/mainwindow"
    first_frame bench_startup_bare >>"$work/bare"
done

word_file_arguments=()
for file in "${files[@]}"; do word_file_arguments+=("--word-file=$file"); done
for round in $(seq "$rounds"); do
    echo "Round $round of $rounds"
    timed catempty cat "$work/empty" >/dev/null
    for size in "${sizes[@]}"; do
        for layout in "${layouts[@]}"; do
            timed "cat-$layout$size" cat "$work/$layout$size.SYS" >/dev/null
        done
        # Copy and fsync: the least any save of the file must do.
        rm -f "$work/copy.SYS"
        timed "copysync-$size" sh -c 'cp "$1" "$2" && sync "$2"' sh "$work/eleven$size.SYS" \
            "$work/copy.SYS"
    done
    timed check-eleven100 check_file "$work/eleven100.SYS"
    "$bench/tamvory_bench" "${word_file_arguments[@]}" --benchmark_format=csv \
        >"$work/bench.csv" 2>"$work/bench.log"
    for what in NewGame ReadOnly NewGameTwoPasses AddWordSave; do
        for size in "${sizes[@]}"; do
            for layout in "${layouts[@]}"; do
                bench_ms "$what/$layout$size.SYS" "$work/bench.csv" >>"$work/$what-$layout$size"
            done
        done
    done
done

# Peak memory above the idle game, New Game's and Add Word's, through the
# window's buttons: on 100 MB in both layouts, and on 1.5 GB with every word
# in one category.
memory() {
    "$bench/bench_memory" "$1" |
        sed -n 's/^peak memory: idle \([0-9]*\) KiB, New Game \([0-9]*\) KiB, before Add Word \([0-9]*\) KiB, Add Word \([0-9]*\) KiB.*/\1 \2 \3 \4/p'
}
echo "Peak memory on 100 MB, and on a generated 1.5 GB file"
read -r idle_e newgame_e before_e save_e < <(memory "$work/eleven100.SYS")
read -r idle_o newgame_o before_o save_o < <(memory "$work/one100.SYS")
"$bench/bench_makewords" 1500 "$work/one1500.SYS" one-category
size1500=$(stat -c %s "$work/one1500.SYS")
read -r idle_l newgame_l before_l save_l < <(memory "$work/one1500.SYS")
rm -f "$work/one1500.SYS"

# tamvory-words: import of a 100,000-word list (UTF-8, one word a line, made
# from a generated file's words) into a copy of the shipped word file, against
# LC_ALL=C sort -u of the same list into a file. Peak memory (GNU time's
# maximum resident set) of the import above that of an import of an empty list.
"$bench/bench_makewords" 2 "$work/listsource.SYS"
# awk reads to the end, so no step of the pipe is cut short (pipefail).
awk 'count < 100000 && /^"[^#"][^"]*"\r$/ { print substr($0, 2, length($0) - 3); count++ }' \
    "$work/listsource.SYS" | iconv -f WINDOWS-1252 -t UTF-8 >"$work/list.txt"
: >"$work/emptylist.txt"
list_words=$(wc -l <"$work/list.txt")
distinct_bytes=$(sort -u "$work/list.txt" | tr -d '\n' | wc -c)
echo "tamvory-words: import of $list_words words"
import_into_copy() {
    cp resources/word.SYS "$work/import.SYS"
    timed "$1" "$words_tool" --word-file "$work/import.SYS" import "$2" \
        --category "Simple Nouns and Verbs" >/dev/null 2>&1
}
for round in $(seq "$rounds"); do
    import_into_copy import "$work/list.txt"
    timed sortu sh -c 'sort -u "$1" >"$2"' sh "$work/list.txt" "$work/sorted.txt"
    import_into_copy import "$work/list.txt"
    timed sortu sh -c 'sort -u "$1" >"$2"' sh "$work/list.txt" "$work/sorted.txt"
done
peak_kib() {
    cp resources/word.SYS "$work/import.SYS"
    /usr/bin/time -f %M "$words_tool" --word-file "$work/import.SYS" import "$1" \
        --category "Simple Nouns and Verbs" 2>&1 >/dev/null | tail -n 1
}
import_idle=$(peak_kib "$work/emptylist.txt")
import_peak=$(peak_kib "$work/list.txt")

failed=0
# verdict TEXT VALUE OP LIMIT [OP LIMIT]: prints the line with PASS or FAIL.
verdict() {
    local text=$1 value=$2
    shift 2
    if awk -v v="$value" -v o1="$1" -v l1="$2" -v o2="${3:-}" -v l2="${4:-}" '
        function ok(o, l) { return o == "" || (o == "<=" && v <= l) || (o == ">=" && v >= l) }
        BEGIN { exit !(ok(o1, l1) && ok(o2, l2)) }'; then
        echo "PASS  $text"
    else
        echo "FAIL  $text"
        failed=1
    fi
}
fmt() { awk -v v="$1" -v d="${2:-2}" 'BEGIN { printf "%.*f", d, v }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { print a - b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

catempty=$(median catempty)
csv=$build/speed.csv
echo "megabytes,bytes,layout,cat_ms,copy_fsync_ms,new_game_ms,new_game_two_passes_ms,save_ms,read_only_ms" >"$csv"
for size in "${sizes[@]}"; do
    for layout in "${layouts[@]}"; do
        echo "$size,$(stat -c %s "$work/$layout$size.SYS"),$layout,$(minus "$(median "cat-$layout$size")" "$catempty"),$(median "copysync-$size"),$(median "NewGame-$layout$size"),$(median "NewGameTwoPasses-$layout$size"),$(median "AddWordSave-$layout$size"),$(median "ReadOnly-$layout$size")" >>"$csv"
    done
done
# field LAYOUT SIZE COLUMN: one figure of the table.
field() { awk -F, -v l="$1" -v s="$2" -v c="$3" '$1 == s && $3 == l { print $c }' "$csv"; }

echo
echo "Medians of $rounds rounds (ms; cat less the start of a cat of nothing):"
column -t -s, "$csv"
echo "First frame after launch: bare window $(fmt "$(median bare)") ms, MainWindow $(fmt "$(median mainwindow)") ms, in French $(fmt "$(median mainwindow-fr)") ms"
echo "Peak memory above idle, New Game / Add Word: 100 MB eleven categories" \
    "$(mib "$((newgame_e - idle_e))") / $(mib "$((save_e - before_e))") MiB, one category" \
    "$(mib "$((newgame_o - idle_o))") / $(mib "$((save_o - before_o))") MiB;" \
    "$size1500 bytes in one category $(mib "$((newgame_l - idle_l))") / $(mib "$((save_l - before_l))") MiB"
echo
verdict "start-up: MainWindow / bare window = $(fmt "$(ratio "$(median mainwindow)" "$(median bare)")") (target <= 1.05)" \
    "$(ratio "$(median mainwindow)" "$(median bare)")" "<=" 1.05
verdict "start-up in French / in English = $(fmt "$(ratio "$(median mainwindow-fr)" "$(median mainwindow)")") (target <= 1.10)" \
    "$(ratio "$(median mainwindow-fr)" "$(median mainwindow)")" "<=" 1.10
for layout in one eleven; do
    target=$([ "$layout" = one ] && echo 0.5 || echo 1.0)
    share=$(ratio "$(field "$layout" 100 4)" "$(field "$layout" 100 6)")
    verdict "New Game, 100 MB, $layout category layout: $(fmt "$share") x cat's throughput (target >= $target)" \
        "$share" ">=" "$target"
    twopass=$(ratio "$(field "$layout" 100 7)" "$(field "$layout" 100 6)")
    echo "      (two passes would take $(fmt "$twopass") x the time of the one New Game makes)"
    reading=$(ratio "$(field "$layout" 100 9)" "$(field "$layout" 100 6)")
    echo "      (reading the file alone takes $(fmt "$reading") of New Game's time)"
    growth=$(ratio "$(field "$layout" 100 6)" "$(field "$layout" 10 6)")
    verdict "New Game growth, 10 -> 100 MB, $layout: $(fmt "$growth") x the time (target 9 to 11)" \
        "$growth" ">=" 9 "<=" 11
done
save_share=$(ratio "$(field eleven 100 8)" "$(field eleven 100 5)")
verdict "save of 100 MB: $(fmt "$save_share") x copy and fsync (target <= 1.10)" "$save_share" "<=" 1.10
check_share=$(ratio "$(median check-eleven100)" "$(field eleven 100 4)")
verdict "tamvory-words check of 100 MB: $(median check-eleven100) ms, $(fmt "$check_share") x cat (target <= 3)" \
    "$check_share" "<=" 3
save_growth=$(ratio "$(field eleven 100 8)" "$(field eleven 10 8)")
verdict "save growth, 10 -> 100 MB: $(fmt "$save_growth") x the time (target 9 to 11)" \
    "$save_growth" ">=" 9 "<=" 11
for action in "New Game:$((newgame_l - idle_l))" "Add Word:$((save_l - before_l))"; do
    verdict "${action%%:*} on 1.5 GB in one category: $(mib "${action##*:}") MiB above idle (target <= 64)" \
        "${action##*:}" "<=" 65536
done
import_share=$(ratio "$(median import)" "$(median sortu)")
verdict "import of $list_words words: $(fmt "$(median import)") ms, sort -u $(fmt "$(median sortu)") ms: $(fmt "$import_share") x (target <= 2)" \
    "$import_share" "<=" 2
import_memory=$((import_peak - import_idle))
memory_limit=$((16 * 1024 + distinct_bytes / 1024))
verdict "import's memory: $(mib "$import_memory") MiB above an empty import; the distinct words take $(mib "$((distinct_bytes / 1024))") MiB (target <= $(mib "$memory_limit"))" \
    "$import_memory" "<=" "$memory_limit"
/usr/bin/python3 tools/plot_speed.py "$csv" docs/speed.png
echo "Plot: docs/speed.png"
exit "$failed"
