#!/usr/bin/python3
"""Peak memory of cadhost on drawings of N annotation entities.

For each size N, one cadhost run builds the drawing of bench/annotation_bench.py (0.4N
balloons with their parts-list rows, 0.2N roughness, tolerance-frame, datum and weld
symbols) and saves it as DXF; then, several times each, the peak resident memory
(through /usr/bin/time) of: the program with no drawing, the open of the saved DXF, and
the open followed by an ERASE of the middle balloon (which renumbers about half of all
balloons and rows, each filed once for the undo). Prints the medians, the open's peak
above the empty program's against the DXF's size (the goal is at most 3), the bytes per
annotation, what the erase adds and the load average before and after.

    bench/annotation_memory.py --sizes 10000 --runs 3

Run it from a built tree (build/). Nothing here needs ezdxf.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from annotation_bench import ROOT, build_lines, find_test_module  # noqa: E402


def peak_kb(cmd, work):
    """Runs cmd; returns its peak resident memory in kB."""
    peak_file = os.path.join(work, "peak")
    result = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file] + cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("cadhost failed:\n%s\n%s" % (result.stdout[-3000:], result.stderr[-3000:]))
    with open(peak_file) as f:
        return int(f.read().split()[-1])


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def measure(build, n, runs, work):
    install = os.path.join(work, "install")
    shutil.rmtree(install, ignore_errors=True)
    shutil.copytree(os.path.join(build, "install-as-built"), install)
    shutil.copy(find_test_module(build), os.path.join(install, "support", "testpartlist.arx"))
    cadhost = [os.path.join(build, "bin", "cadhost"), "--install", install]
    lines, balloons = build_lines(n)
    script = os.path.join(work, "build.scr")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    dxf = os.path.join(work, "annotations.dxf")
    peak_kb(cadhost + ["--script", script, "--save", dxf], work)
    # The balloons as ssget gives them: the last made first.
    erase = os.path.join(work, "erase.scr")
    with open(erase, "w", encoding="utf-8") as f:
        f.write("(setq bs (ssget \"X\" '((1 . \"_ZRV_REG_DOREV\"))))\n")
        f.write("(command \"_.ERASE\" (ssname bs %d) \"\")\n" % (balloons // 2))
    empty, opened, erased = [], [], []
    for _ in range(runs):
        empty.append(peak_kb(cadhost, work))
        opened.append(peak_kb(cadhost + ["--open", dxf], work))
        erased.append(peak_kb(cadhost + ["--open", dxf, "--script", erase], work))
    size = os.path.getsize(dxf)
    shutil.rmtree(install, ignore_errors=True)
    return size, statistics.median(empty), statistics.median(opened), statistics.median(erased), opened


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sizes", default="10000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    args = parser.parse_args()
    loads = [load_average()]
    rows = []
    with tempfile.TemporaryDirectory(prefix="annotation-memory-") as work:
        for n in [int(s) for s in args.sizes.split(",")]:
            rows.append((n,) + measure(args.build, n, args.runs, work))
            loads.append(load_average())
    mb = 1024.0
    print("load average (1 min) before and after each size: %s" % " ".join(loads))
    print("| N | DXF (MB) | empty program (MB) | open (MB, range) | (open - empty) / DXF | bytes per annotation"
          " | open and ERASE of the middle balloon (MB) | the erase adds (MB) |")
    print("|---|---|---|---|---|---|---|---|")
    for n, size, empty, opened, erased, opens in rows:
        print("| %d | %.1f | %.1f | %.1f (%.1f-%.1f) | %.2f | %.0f | %.1f | %.1f |" % (
            n, size / 1e6, empty / mb, opened / mb, min(opens) / mb, max(opens) / mb,
            (opened - empty) * 1024.0 / size, (opened - empty) * 1024.0 / n, erased / mb, (erased - opened) / mb))
    return 0


if __name__ == "__main__":
    sys.exit(main())
