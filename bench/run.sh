#!/usr/bin/env bash
# Runs every benchmark against its baseline and prints one table.
set -euo pipefail
build_dir=${1:-build-release}
bench=$build_dir/bench

echo "| measure | Zelvar | baseline | ratio | goal | |"
echo "|---|---|---|---|---|---|"
"$bench/startup_compare" "$bench/startup_zelvar" "$bench/startup_bare" "${STARTUP_RUNS:-15}" 1.6
# A stand's walk-up flow, as `zelvar --stand` builds it, against the same bare window; its memory
# beside the desktop's, without a goal of its own.
"$bench/startup_compare" "$bench/startup_stand" "$bench/startup_bare" "${STARTUP_RUNS:-15}" 1.8 \
    "stand: start-up to first frame" "stand: resident memory at first frame" 0
# The whole process, from exec to a window on a real display server.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$bench/startup_compare" "$bench/startup_zelvar" "$bench/startup_bare" "${STARTUP_RUNS:-15}" 1.25 \
    "exec to a visible window, Xvfb"
# What a user waits for: the real executable from exec until its window is visible, watched from
# outside, against the bare window, interleaved; three rounds of five.
xvfb-run -a -s "-screen 0 1920x1080x24" python3 "$(dirname "$0")/startup_visible.py" \
    "$build_dir/src/app/zelvar" "$bench/startup_bare" "${VISIBLE_RUNS:-5}" 3 1.25
"$bench/keystroke_bench" 2>/dev/null
"$bench/speech_latency" 2>/dev/null
"$bench/flood_bench" 2>/dev/null
# The median of seven repetitions, which a busy neighbour disturbs least.
"$bench/core_bench" --benchmark_format=json --benchmark_min_time=0.2 --benchmark_repetitions=7 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -F'"' '/"name":/ { name = $4 } /"real_time":/ && name ~ /_median$/ { split($0, a, ": "); sub(",", "", a[2]);
        sub("_median$", "", name);
        goal = name == "zelvarStrict" ? "< 100 ns" : "–";
        verdict = name == "zelvarStrict" ? (a[2] + 0 < 100 ? "met" : "not met") : "";
        printf "| %s per call (median) | %.1f ns | – | – | %s | %s |\n", name, a[2], goal, verdict }'
"$bench/remote_bench" 2>/dev/null
"$(dirname "$0")/server_throughput.sh" "$bench" "$build_dir/src/server/zelvar-server"
"$bench/stats_bench" 2>/dev/null
"$bench/server_abuse_bench" "$build_dir/src/server/zelvar-server" "${ABUSE_SECONDS:-15}"
echo
echo "Measured $(date +%Y-%m-%d) on $(nproc) cores."
