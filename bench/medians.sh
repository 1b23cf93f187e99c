# Sourced by the scripts that set two benchmark programs side by side: runs
# each in turn, so that both meet the same load, and reads back medians.
#
#   time_in_turn RUNS LABEL PROGRAM [LABEL PROGRAM]...   fills $results
#   median LABEL BENCHMARK                               ns per item
#   ratio A B                                            A / B, 2 decimals

results=$(mktemp)
trap 'rm -f "$results"' EXIT

time_in_turn() {
    local runs=$1 run i
    shift
    local programs=("$@")
    for ((run = 1; run <= runs; run++)); do
        for ((i = 0; i < ${#programs[@]}; i += 2)); do
            # csv: name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,...
            "${programs[i + 1]}" --benchmark_format=csv 2>/dev/null |
                awk -F, -v label="${programs[i]}" \
                    'NR > 1 && $1 !~ /^name/ { gsub(/"/, "", $1); print label, $1, 1e9 / $7 }' >>"$results"
        done
    done
}

median() {
    awk -v label="$1" -v name="$2" '$1 == label && $2 == name { print $3 }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# The benchmarks' names, as the results hold them.
benchmark_names() {
    awk '{ print $2 }' "$results" | sort -u
}
