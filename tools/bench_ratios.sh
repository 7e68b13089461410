#!/usr/bin/env bash
# Measures the game's speed targets as ratios against plain tools, everything
# side by side in one run, so that a noisy machine affects both sides alike:
#   tools/bench_ratios.sh [BUILD_DIR]     (build-perf; built with TAMVORY_BENCHMARKS=ON)
# BENCH_ROUNDS (7) sets how many rounds are run; each figure is the median of
# its rounds. Prints every ratio with its target and PASS or FAIL, and exits
# non-zero when any target is missed.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
build=${1:-build-perf}
bench=$build/bench
rounds=${BENCH_ROUNDS:-7}
for program in tamvory_bench bench_makewords bench_startup_form1 bench_startup_bare bench_memory; do
    [ -x "$bench/$program" ] || {
        echo "$bench/$program is missing: build with -DTAMVORY_BENCHMARKS=ON" >&2
        exit 2
    }
done

work=$(mktemp -d)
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

echo "Generating word files of 10 and 100 MB"
"$bench/bench_makewords" 10 "$work/words10.SYS"
"$bench/bench_makewords" 100 "$work/words100.SYS"
: >"$work/empty"
size10=$(stat -c %s "$work/words10.SYS")
size100=$(stat -c %s "$work/words100.SYS")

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
first_frame() { TAMVORY_LAUNCHED_AT=$EPOCHREALTIME "$bench/$1" | sed -n 's/^first frame: \([0-9.]*\) ms after launch.*/\1/p'; }

# Warm the file cache and the font cache before the first round.
cat "$work/words100.SYS" "$work/words10.SYS" >/dev/null
first_frame bench_startup_bare >/dev/null
first_frame bench_startup_form1 >/dev/null

# The start-ups first, before the file measurements leave the disk busy
# writing: two of each a round, in the order A B B A, so neither always goes
# first.
for round in $(seq "$rounds"); do
    echo "Start-up round $round of $rounds"
    first_frame bench_startup_bare >>"$work/bare"
    first_frame bench_startup_form1 >>"$work/form1"
    first_frame bench_startup_form1 >>"$work/form1"
    first_frame bench_startup_bare >>"$work/bare"
done

for round in $(seq "$rounds"); do
    echo "Round $round of $rounds"
    timed cat100 cat "$work/words100.SYS" >/dev/null
    timed catempty cat "$work/empty" >/dev/null
    rm -f "$work/copy.SYS"
    timed cpsync sh -c 'cp "$1" "$2" && sync "$2"' sh "$work/words10.SYS" "$work/copy.SYS"

    "$bench/tamvory_bench" --word-file="$work/words10.SYS" --word-file="$work/words100.SYS" \
        --benchmark_format=csv >"$work/bench.csv" 2>"$work/bench.log"
    for what in NewGameScan/words10.SYS NewGameScan/words100.SYS AddWordSave/words10.SYS \
        AddWordSave/words100.SYS; do
        bench_ms "$what" "$work/bench.csv" >>"$work/${what//\//-}"
    done

    "$bench/bench_memory" "$work/words100.SYS" |
        sed -n 's/^peak memory: idle \([0-9]*\) KiB, after New Game \([0-9]*\) KiB.*/\1 \2/p' |
        awk '{ print ($2 - $1) * 1024 }' >>"$work/memory"
done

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

cat100=$(median cat100)
catempty=$(median catempty)
cat_net=$(awk -v a="$cat100" -v b="$catempty" 'BEGIN { print a - b }')
scan10=$(median NewGameScan-words10.SYS)
scan100=$(median NewGameScan-words100.SYS)
save10=$(median AddWordSave-words10.SYS)
save100=$(median AddWordSave-words100.SYS)
cpsync=$(median cpsync)
bare=$(median bare)
form1=$(median form1)
memory=$(median memory)

gbs() { awk -v b="$1" -v t="$2" 'BEGIN { printf "%.2f", b / t / 1e6 }'; }
echo
echo "Medians of $rounds rounds; word files of $size10 and $size100 bytes."
echo "cat, 100 MB: $(fmt "$cat100") ms, of which $(fmt "$catempty") ms start a cat;" \
    "reading $(fmt "$cat_net") ms = $(gbs "$size100" "$cat_net") GB/s"
echo "New Game's scan: 10 MB $(fmt "$scan10") ms, 100 MB $(fmt "$scan100") ms =" \
    "$(gbs "$size100" "$scan100") GB/s"
echo "Add Word's save: 10 MB $(fmt "$save10") ms, 100 MB $(fmt "$save100") ms;" \
    "cp and sync of 10 MB $(fmt "$cpsync") ms"
echo "First frame after launch: bare window $(fmt "$bare") ms, Form1 $(fmt "$form1") ms"
echo "Peak memory of New Game on 100 MB, above the idle game: $(fmt "$memory" 0) bytes"
echo
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print a / b }'; }
verdict "start-up: Form1 / bare window = $(fmt "$(ratio "$form1" "$bare")") (target <= 1.10)" \
    "$(ratio "$form1" "$bare")" "<=" 1.10
scan_share=$(awk -v s="$scan100" -v c="$cat_net" 'BEGIN { print 100 * c / s }')
verdict "scan of 100 MB: $(fmt "$scan_share" 1) % of cat's throughput (target >= 25 %)" \
    "$scan_share" ">=" 25
memory_share=$(ratio "$memory" "$size100")
verdict "scan's peak memory: $(fmt "$memory_share") x the file above idle (target <= 1.2)" \
    "$memory_share" "<=" 1.2
save_share=$(ratio "$save10" "$cpsync")
verdict "save of 10 MB: $(fmt "$save_share") x cp and sync (target <= 1.5)" \
    "$save_share" "<=" 1.5
size_growth=$(ratio "$size100" "$size10")
scan_growth=$(ratio "$scan100" "$scan10")
verdict "scan growth: $(fmt "$size_growth") x the file, $(fmt "$scan_growth") x the time (target 9 to 11)" \
    "$scan_growth" ">=" 9 "<=" 11
save_growth=$(ratio "$save100" "$save10")
verdict "save growth: $(fmt "$size_growth") x the file, $(fmt "$save_growth") x the time (target 9 to 11)" \
    "$save_growth" ">=" 9 "<=" 11
exit "$failed"
