#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time and memory of Kalvadur against the least Qt Widgets program
with the same controls (least_window), in one run.

Each program is started RUNS times, the two taking turns, under an X server
(Xvfb, started here when there is no DISPLAY). The time to a shown window is
from starting the process to the X server mapping its window, as `xev`
watching the root window reports it; the memory is the process's peak
resident set size (from wait4) after it has been up for half a second. The
report gives the medians, and the goals: within 10% of the time (the median
of the ratios of the two starts in each round, which cancels the drift of a
shared machine's load) and within 3 MiB of the memory of the least program.

    bench/startup/measure_startup.py [--build BUILD-DIR] [--runs N]

Needs xvfb-run and xev (Debian: xvfb, x11-utils); build first with
`cmake --build BUILD-DIR` (targets kalvadur and least_window; make test builds
both in build/).
"""
import argparse
import os
import queue
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time

SETTLE_SECONDS = 0.5


def watch_maps(display_events, maps):
    for line in display_events:
        if line.startswith("MapNotify"):
            maps.put(time.monotonic())


def run_once(path, maps):
    while not maps.empty():
        maps.get_nowait()
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    environment.pop("QT_QPA_PLATFORM", None)
    started = time.monotonic()
    process = subprocess.Popen([path], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = maps.get(timeout=30)
    except queue.Empty:
        process.kill()
        raise SystemExit(f"{path}: no window within 30 s")
    time.sleep(SETTLE_SECONDS)
    process.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = 0  # reaped above
    return mapped - started, usage.ru_maxrss / 1024  # ru_maxrss is in KiB


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build directory (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="starts of each program (default: 15)")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            raise SystemExit("no DISPLAY and no xvfb-run (Debian package xvfb)")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24 -noreset", sys.executable, *sys.argv])
    if not shutil.which("xev"):
        raise SystemExit("xev is missing (Debian package x11-utils)")

    programs = {
        "Kalvadur": os.path.join(args.build, "Kalvadur"),
        "least Qt Widgets program": os.path.join(args.build, "least_window"),
    }
    for path in programs.values():
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} is not built")

    display_events = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    maps = queue.Queue()
    threading.Thread(target=watch_maps, args=(display_events.stdout, maps), daemon=True).start()
    time.sleep(0.5)

    for path in programs.values():  # a first start of each warms the file and font caches
        run_once(path, maps)
    results = {name: ([], []) for name in programs}
    for round_number in range(args.runs):
        order = list(programs.items())
        if round_number % 2:
            order.reverse()
        for name, path in order:
            seconds, mebibytes = run_once(path, maps)
            results[name][0].append(seconds)
            results[name][1].append(mebibytes)
    display_events.terminate()

    print(f"{args.runs} starts of each, medians (min-max):")
    for name, (times, memories) in results.items():
        print(f"  {name:26} {statistics.median(times) * 1000:7.1f} ms ({min(times) * 1000:.1f}-{max(times) * 1000:.1f})"
              f"   peak RSS {statistics.median(memories):6.1f} MiB ({min(memories):.1f}-{max(memories):.1f})")
    ratios = [ours / least for ours, least in zip(results["Kalvadur"][0], results["least Qt Widgets program"][0])]
    ours_memory = statistics.median(results["Kalvadur"][1])
    least_memory = statistics.median(results["least Qt Widgets program"][1])
    time_ratio = statistics.median(ratios)
    memory_difference = ours_memory - least_memory
    print(f"time to a shown window: {time_ratio * 100:.1f}% of the least program's, median of the rounds' ratios "
          f"(goal: at most 110%) {'met' if time_ratio <= 1.10 else 'NOT met'}")
    print(f"peak memory: {memory_difference:+.1f} MiB against the least program's "
          f"(goal: at most +3 MiB) {'met' if memory_difference <= 3.0 else 'NOT met'}")


if __name__ == "__main__":
    main()
