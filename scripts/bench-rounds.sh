#!/usr/bin/env bash
# The README's benchmark figures: runs one set of rounds of the battle benches
# and prints, from one or more sets, the ranges the README's tables give.
#   scripts/bench-rounds.sh run BUILD DIR [CORES]   # one set into DIR (about 4 minutes)
#   scripts/bench-rounds.sh summary DIR...          # the tables, from every set named
# A set: WINDOW_RUNS (default 3) window benches under a virtual display alone on
# the four cores (skipped without xvfb-run), then four pairs of `contact` rounds
# with the spikes side by side on the first two cores, beside the first pair a
# `meeting` round and a 16000-unit `contact` round on the other two, then 24
# single clear rows four at a time. CORES names four cores (default 1,2,3,4);
# the figures mean most on a machine where nothing else runs.
set -euo pipefail

# Waits for the benches started in the background; a set with a failed bench is no set.
wait_all() {
    local dir=$1 pid failed=0
    shift
    for pid in "$@"; do wait "$pid" || failed=1; done
    [[ $failed == 0 ]] || { echo "bench-rounds: a bench failed; see the files in $dir" >&2; exit 1; }
}

run_set() {
    local build=$1 dir=$2 cores=${3:-1,2,3,4}
    local bench="$build/bench/battle_bench" window="$build/bench/window_bench"
    [[ -x $bench ]] || { echo "bench-rounds: no $bench; build Release first (bash scripts/build.sh $build -DCMAKE_BUILD_TYPE=Release)" >&2; exit 2; }
    local c
    IFS=, read -r -a c <<<"$cores"
    [[ ${#c[@]} == 4 ]] || { echo "bench-rounds: CORES must name four cores, not '$cores'" >&2; exit 2; }
    mkdir -p "$dir"
    git -C "$(dirname "$0")" rev-parse --short HEAD > "$dir/commit.txt" 2>/dev/null || true
    date -u +%FT%TZ > "$dir/started.txt"
    if command -v xvfb-run > /dev/null && [[ -x $window ]]; then
        for k in $(seq 1 "${WINDOW_RUNS:-3}"); do
            taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x720x24" "$window" > "$dir/window-$k.txt" 2>&1
        done
    fi
    local contact='^(contact/(250|500|1000|2000|4000|8000)/|wave|unpause|clear)'
    local pids
    for k in 1 2 3 4; do
        pids=()
        taskset -c "${c[0]}" "$bench" --benchmark_filter="$contact" > "$dir/contact-$k-a.txt" 2>&1 & pids+=($!)
        taskset -c "${c[1]}" "$bench" --benchmark_filter="$contact" > "$dir/contact-$k-b.txt" 2>&1 & pids+=($!)
        if [[ $k == 1 ]]; then
            taskset -c "${c[2]}" "$bench" --benchmark_filter='^meeting/' > "$dir/meeting.txt" 2>&1 & pids+=($!)
            taskset -c "${c[3]}" "$bench" --benchmark_filter='^contact/16000/' > "$dir/contact-16000.txt" 2>&1 & pids+=($!)
        fi
        wait_all "$dir" "${pids[@]}"
    done
    for k in 1 2 3 4 5 6; do
        pids=()
        for n in 0 1 2 3; do
            taskset -c "${c[n]}" "$bench" --benchmark_filter='^clear' > "$dir/clear-$k-$n.txt" 2>&1 & pids+=($!)
        done
        wait_all "$dir" "${pids[@]}"
    done
    date -u +%FT%TZ > "$dir/ended.txt"
    echo "bench-rounds: set in $dir; scripts/bench-rounds.sh summary $dir"
}

# Every file's summary rows, tagged by kind, then one awk pass that keeps the
# lowest and highest of each figure.
summary() {
    local d f
    for d in "$@"; do [[ -d $d ]] || { echo "bench-rounds: no set at $d" >&2; exit 2; }; done
    for d in "$@"; do
        for f in "$d"/contact-[0-9]-[ab].txt; do [[ -e $f ]] && sed 's/^/round /' "$f"; done
        for f in "$d"/contact-16000.txt "$d"/meeting.txt "$d"/clear-*.txt; do [[ -e $f ]] && sed 's/^/single /' "$f"; done
        for f in "$d"/window-*.txt; do [[ -e $f ]] && sed 's/^/window /' "$f"; done
    done | awk -f "$(dirname "$0")/bench-rounds.awk"
}

case ${1:-} in
run) [[ $# -ge 3 ]] || { echo "usage: $0 run BUILD DIR [CORES]" >&2; exit 2; }; run_set "$2" "$3" "${4:-}" ;;
summary) [[ $# -ge 2 ]] || { echo "usage: $0 summary DIR..." >&2; exit 2; }; shift; summary "$@" ;;
*) echo "usage: $0 run BUILD DIR [CORES] | summary DIR..." >&2; exit 2 ;;
esac
