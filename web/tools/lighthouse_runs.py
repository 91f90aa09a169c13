# SPDX-License-Identifier: MIT
"""Lighthouse's mobile performance audit of the page served over http,
taking turns with a blank page of the same size in the same runs, so that
both meet the same load on a shared machine. Each run: the score, the total
blocking time and the page's long tasks after Lighthouse's simulated
slowdown. Lighthouse comes from web/bench (npm ci, pinned).

    /usr/bin/python3 web/tools/lighthouse_runs.py PAGE_DIR [--runs N]
"""

import argparse
import json
import os
import pathlib
import statistics
import subprocess
import tempfile

from bench import blank_page
from browsers import EXECUTABLES
from local_server import LocalServer

LIGHTHOUSE = pathlib.Path(__file__).resolve().parents[1] / "bench" / "node_modules" / "lighthouse" / "cli" / "index.js"
GOAL_SCORE = 95
GOAL_MEDIAN_TBT_MS = 100


def audit(url):
    """(score, total blocking time in ms, long tasks in ms) of one Lighthouse run (mobile, its default)."""
    flags = "--headless --disable-gpu" + (" --no-sandbox" if os.geteuid() == 0 else "")
    report = subprocess.run(
        ["node", str(LIGHTHOUSE), url, "--only-categories=performance", "--output=json", "--output-path=stdout",
         "--quiet", f"--chrome-flags={flags}"],
        env=dict(os.environ, CHROME_PATH=EXECUTABLES["chromium"]), check=True, capture_output=True, text=True).stdout
    result = json.loads(report)
    audits = result["audits"]
    long_tasks = [round(task["duration"]) for task in (audits["long-tasks"].get("details") or {}).get("items", [])]
    return (round(result["categories"]["performance"]["score"] * 100),
            round(audits["total-blocking-time"]["numericValue"]), long_tasks)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("page", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    if not LIGHTHOUSE.is_file():
        raise SystemExit(f"{LIGHTHOUSE} is missing: run scripts/install-deps.sh web-bench")
    page = options.page.resolve()
    runs = {"the page": [], "a blank page": []}
    with tempfile.TemporaryDirectory() as blank_folder:
        # With a heading: a page that paints no text has no first contentful paint to measure from.
        blank = blank_page((page / "index.html").stat().st_size).replace("<input", "<h1>Kalvadur</h1><input", 1)
        (pathlib.Path(blank_folder) / "index.html").write_text(blank)
        with LocalServer(page) as server, LocalServer(blank_folder) as blank_server:
            for _ in range(options.runs):
                runs["the page"].append(audit(server.url))
                runs["a blank page"].append(audit(blank_server.url))

    print(f"Lighthouse, mobile, {options.runs} runs taken in turns with a blank page of the same size:")
    for name, results in runs.items():
        for score, blocking, long_tasks in results:
            print(f"  {name:<13} score {score:3d}, total blocking time {blocking:4d} ms, long tasks {long_tasks} ms")
    scores = [score for score, _, _ in runs["the page"]]
    median_tbt = statistics.median(blocking for _, blocking, _ in runs["the page"])
    print(f"  the page: lowest score {min(scores)} ({'within' if min(scores) >= GOAL_SCORE else 'OVER'} the goal of "
          f"{GOAL_SCORE} in every run), median total blocking time {median_tbt:.0f} ms "
          f"({'within' if median_tbt < GOAL_MEDIAN_TBT_MS else 'OVER'} the goal of {GOAL_MEDIAN_TBT_MS} ms)")


if __name__ == "__main__":
    main()
