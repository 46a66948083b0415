#!/usr/bin/env bash
# Keep-alive throughput of zelvar-server (rate limit off) against the constant-reply server
# on the same HTTP transport, measured with wrk in alternating rounds; prints table rows.
set -euo pipefail
bench=$1
server=$2
seconds=${SERVER_BENCH_SECONDS:-3}
rounds=${SERVER_BENCH_ROUNDS:-3}
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

"$server" --port 0 --rate-limit 0 >/dev/null 2>"$work/zelvar.log" &
pids+=($!)
"$bench/constant_reply_server" >/dev/null 2>"$work/baseline.log" &
pids+=($!)
port_of() {
    for _ in $(seq 100); do
        grep -oE '127\.0\.0\.1:[0-9]+' "$work/$1.log" | head -1 | cut -d: -f2 && return
        sleep 0.05
    done
    echo "$1 did not start" >&2
    exit 1
}
zelvar_port=$(port_of zelvar)
baseline_port=$(port_of baseline)

rate() {
    wrk -t "$2" -c "$3" -d "${seconds}s" -s "$(dirname "$0")/post.lua" "http://127.0.0.1:$1/api/zelvar" |
        awk '/Requests\/sec/ { print $2 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for concurrency in 1 16; do
    threads=1 # wrk is event-driven: one thread drives 16 connections and leaves a core to the server
    zelvar=()
    baseline=()
    for _ in $(seq "$rounds"); do
        zelvar+=("$(rate "$zelvar_port" "$threads" "$concurrency")")
        baseline+=("$(rate "$baseline_port" "$threads" "$concurrency")")
    done
    z=$(printf '%s\n' "${zelvar[@]}" | median)
    b=$(printf '%s\n' "${baseline[@]}" | median)
    awk -v c="$concurrency" -v z="$z" -v b="$b" 'BEGIN {
        r = z / b;
        printf "| service keep-alive throughput, %d connection%s | %.0f req/s | %.0f req/s | %.3f × | ≥ 0.9 × | %s |\n",
            c, (c == 1 ? "" : "s"), z, b, r, (r >= 0.9 ? "met" : "not met") }'
done
