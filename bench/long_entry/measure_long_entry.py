#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a long entry costs the running program, under an X server (Xvfb and
openbox, started here when there is no DISPLAY), driven as a person would with
xdotool and xclip:

- idle: the processor time the program takes in 10 s doing nothing, with a
  1 MB entry in the focused field against "58" there (goal: at most 2x);
- Enter: the processor time of one computation by Enter with a 1 MB entry
  (a million zeros, then 58) in the focused field against one with "58"
  (goal: within 3x);
- a 10 MB paste: the time until its memory stops growing and the peak
  resident memory it adds, for Kalvadur and for the least Qt Widgets program
  with the same controls (bench/startup/least_window.cpp), whose plain line
  edits paste the way Qt does.

    bench/long_entry/measure_long_entry.py [--build BUILD-DIR]

Needs xvfb-run, openbox, xdotool and xclip; build first with
`cmake --build BUILD-DIR` (targets kalvadur and least_window; make test builds
both in build/).
"""
import argparse
import os
import shutil
import subprocess
import sys
import time


def cpu_seconds(pid):
    """Processor time the process has used, from the scheduler's own count."""
    with open(f"/proc/{pid}/schedstat") as stat:
        return int(stat.read().split()[0]) / 1e9


def peak_mebibytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def settle(pid, quiet=0.005, window=0.5, limit=120):
    """Waits until the process uses less than `quiet` s of processor time in `window` s."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        before = cpu_seconds(pid)
        time.sleep(window)
        if cpu_seconds(pid) - before < quiet:
            return
    raise SystemExit(f"process {pid} did not come to rest within {limit} s")


def settle_memory(pid, window=1.0, limit=300):
    """Waits until the peak resident memory has stopped growing for `window` s;
    returns the seconds it grew. A plain line edit never comes to rest with a
    long text: its blinking caret draws the whole text again and again."""
    started = time.monotonic()
    peak, since = peak_mebibytes(pid), time.monotonic()
    while time.monotonic() - since < window:
        if time.monotonic() - started > limit:
            raise SystemExit(f"process {pid} still grew after {limit} s")
        time.sleep(0.05)
        now = peak_mebibytes(pid)
        if now != peak:
            peak, since = now, time.monotonic()
    return since - started


def put_on_clipboard(text):
    # xclip stays to serve the clipboard: nothing of it may hold our output.
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


class Program:
    def __init__(self, path):
        environment = dict(os.environ, LC_ALL="C.UTF-8")
        environment.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([path], env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                               check=True, capture_output=True, text=True, timeout=30)
        self.window = found.stdout.split()[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window], check=True)
        settle(self.process.pid)

    @property
    def pid(self):
        return self.process.pid

    def paste(self, text):
        """Pastes over the focused field's selected text; returns the seconds
        until its memory stopped growing."""
        put_on_clipboard(text)
        key("ctrl+v")
        return settle_memory(self.pid)

    def idle_cpu(self, seconds=10):
        before = cpu_seconds(self.pid)
        time.sleep(seconds)
        return cpu_seconds(self.pid) - before

    def enter_cpu(self, count=20):
        """Processor time of one Enter, beyond what the program takes at rest meanwhile."""
        rest = self.idle_cpu(2) / 2
        before, started = cpu_seconds(self.pid), time.monotonic()
        for _ in range(count):
            key("Return")
            time.sleep(0.1)
        settle(self.pid, window=0.2)
        spent = cpu_seconds(self.pid) - before - rest * (time.monotonic() - started)
        return max(spent, 0.0) / count

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build directory (default: build)")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            raise SystemExit("no DISPLAY and no xvfb-run (Debian package xvfb)")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24 -noreset", sys.executable, *sys.argv])
    for tool in ("openbox", "xdotool", "xclip"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing")
    kalvadur = os.path.join(args.build, "Kalvadur")
    least = os.path.join(args.build, "least_window")
    for path in (kalvadur, least):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} is not built")
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        program = Program(kalvadur)  # the bore field has the focus, its 58 selected
        idle_short = program.idle_cpu()
        enter_short = program.enter_cpu()
        key("ctrl+a")
        program.paste("0" * (1_000_000 - 2) + "58")
        settle(program.pid)
        idle_long = program.idle_cpu()
        enter_long = program.enter_cpu()
        program.close()
        print(f"idle, 10 s: {idle_short * 1000:.1f} ms with 58, {idle_long * 1000:.1f} ms with 1 MB focused "
              f"(goal: at most 2x) {'met' if idle_long <= 2 * max(idle_short, 0.001) else 'NOT met'}")
        print(f"one Enter: {enter_short * 1000:.2f} ms with 58, {enter_long * 1000:.2f} ms with 1 MB focused, "
              f"{enter_long / max(enter_short, 1e-6):.1f}x (goal: within 3x) "
              f"{'met' if enter_long <= 3 * enter_short else 'NOT met'}")

        ten = "0" * (10_000_000 - 2) + "58"
        for name, path in (("Kalvadur", kalvadur), ("least Qt Widgets program", least)):
            program = Program(path)
            key("ctrl+a")
            before = peak_mebibytes(program.pid)
            seconds = program.paste(ten)
            print(f"10 MB paste, {name:26}: {seconds:5.1f} s, peak RSS +{peak_mebibytes(program.pid) - before:.0f} MiB")
            program.close()
    finally:
        manager.terminate()


if __name__ == "__main__":
    main()
