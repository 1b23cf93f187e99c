#!/usr/bin/env bash
# Times "Project1 analyse" over a watch-list of 1,000 price files of 5,000
# daily bars each against reading the same bytes with cat, warm cache, and
# prints the median of three runs of each and their ratio.
#
# Usage: bench/bench_watchlist.sh path/to/Project1 [files] [rows]
set -euo pipefail

program=$(realpath "$1")
files=${2:-1000}
rows=${3:-5000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A random walk of two-decimal prices on consecutive days, one file copied.
awk -v rows="$rows" 'BEGIN {
    srand(1); print "Date,Open,High,Low,Close,Volume"; price = 2000
    for (i = 0; i < rows; ++i) {
        t = 631152000 + i * 86400
        price += int(rand() * 41) - 20; if (price < 100) price = 100
        printf "%s,%.2f,%.2f,%.2f,%.2f,%d\n", strftime("%Y-%m-%d", t, 1), price / 100, (price + 30) / 100,
               (price - 30) / 100, (price + 10) / 100, 1000000 + int(rand() * 9000000)
    }
}' > "$work/template.csv"
mkdir "$work/list"
for i in $(seq -w 1 "$files"); do cp "$work/template.csv" "$work/list/SH6$(printf '%05d' "$((10#$i))").csv"; done
echo "$files files of $rows rows, $(du -sh "$work/list" | cut -f1)"

# Milliseconds of one run of the command.
elapsed() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

cat "$work"/list/*.csv >/dev/null # warm the cache
cat_runs=() analyse_runs=()
for _ in 1 2 3; do
    cat_runs+=("$(elapsed cat "$work"/list/*.csv)")
    analyse_runs+=("$(elapsed "$program" analyse "$work/list")")
done
cat_ms=$(median "${cat_runs[@]}")
analyse_ms=$(median "${analyse_runs[@]}")
echo "cat:     ${cat_runs[*]} ms, median $cat_ms ms"
echo "analyse: ${analyse_runs[*]} ms, median $analyse_ms ms"
awk -v a="$analyse_ms" -v c="$cat_ms" 'BEGIN { printf "ratio analyse / cat: %.1fx\n", a / (c > 0 ? c : 1) }'
