#!/usr/bin/env python3
"""Start-up as a user waits for it: from exec until the window is mapped and visible on the X
display, watched from outside the process (an `xdotool search --onlyvisible` every 5 ms), for
the application and a bare Qt Widgets window, interleaved in one run. Prints the median of each
round, the ratio, and the resident memory at that moment.

usage: startup_visible.py ZELVAR BARE [RUNS] [ROUNDS] [GOAL]   (needs DISPLAY, e.g. xvfb-run)
"""
import os
import statistics
import subprocess
import sys
import time

POLL = 0.005
TIMEOUT = 20.0


def resident_kb(pid):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return -1


def time_to_visible(command):
    start = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                   capture_output=True, check=False)
            elapsed = time.monotonic() - start
            if found.stdout.strip():
                return elapsed * 1000.0, resident_kb(process.pid)
            if process.poll() is not None:
                raise RuntimeError(f"{command[0]} ended with {process.returncode} before its window showed: "
                                   + process.stderr.read().decode(errors="replace")[-400:])
            if elapsed > TIMEOUT:
                raise RuntimeError(f"{command[0]} showed no window in {TIMEOUT} s")
            time.sleep(POLL)
    finally:
        process.kill()
        process.wait()


def measured(command, tries=3):
    """A start that the display refused (Xvfb turns a connection away now and then under a
    burst of them) is tried again rather than counted."""
    for attempt in range(tries):
        try:
            return time_to_visible(command)
        except RuntimeError:
            if attempt == tries - 1:
                raise
            time.sleep(0.2)
    raise AssertionError("unreachable")


def main():
    zelvar, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    goal = float(sys.argv[5]) if len(sys.argv) > 5 else 1.25
    env_note = os.environ.get("DISPLAY", "?")
    commands = {"zelvar": [zelvar], "bare": [bare, "--stay"]}
    measured(commands["bare"])  # warm the caches for both alike
    measured(commands["zelvar"])
    ratios = []
    memory = {"zelvar": [], "bare": []}
    for number in range(1, rounds + 1):
        times = {"zelvar": [], "bare": []}
        for _ in range(runs):
            for name in ("bare", "zelvar"):
                elapsed, rss = measured(commands[name])
                times[name].append(elapsed)
                memory[name].append(rss)
        medians = {name: statistics.median(values) for name, values in times.items()}
        ratio = medians["zelvar"] / medians["bare"]
        ratios.append(ratio)
        print(f"| exec to a visible window, round {number} (median of {runs}, display {env_note}) "
              f"| {medians['zelvar']:.0f} ms | {medians['bare']:.0f} ms | {ratio:.2f} × | – | |")
    ratio = statistics.median(ratios)
    verdict = "met" if ratio <= goal else "not met"
    print(f"| exec to a visible window, median of the rounds | – | – | {ratio:.2f} × | ≤ {goal} × | {verdict} |")
    rss = {name: statistics.median(values) / 1024.0 for name, values in memory.items()}
    memory_ratio = rss["zelvar"] / rss["bare"]
    verdict = "met" if memory_ratio <= goal else "not met"
    print(f"| resident memory at a visible window | {rss['zelvar']:.1f} MB | {rss['bare']:.1f} MB "
          f"| {memory_ratio:.2f} × | ≤ {goal} × | {verdict} |")


if __name__ == "__main__":
    main()
