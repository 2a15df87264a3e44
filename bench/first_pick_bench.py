#!/usr/bin/python3
"""Counts the first pick after an open of a drawing of N annotation entities.

The drawing of bench/annotation_bench.py (0.4N balloons with their rows and 0.2N symbols)
is built and saved by a plain run, then opened again, and one `(ssget point)` picks a balloon
at its head: the first pick after an open finds the entities near the point while none
of the annotations has been drawn yet. Prints the pick's time (median and range of the
runs, ms) and, with --instructions, its callgrind count in millions.

    bench/first_pick_bench.py --sizes 10000 --runs 3
    bench/first_pick_bench.py --sizes 10000 --instructions
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import annotation_bench as ab  # noqa: E402


def pick_lines(balloons):
    bx, by = ab.balloon_point(balloons // 2)
    return ab.timed("first-pick", "(setq picked (ssget '(%g %g)))" % (bx + 20, by + 10)) + [
            '(princ (strcat "\\n<picked " (if picked (cdr (assoc 1 (entget (ssname picked 0)))) "nothing") ">"))']


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sizes", default="10000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--build", default=os.path.join(ab.ROOT, "build"))
    parser.add_argument("--instructions", action="store_true")
    parser.add_argument("--keep", help="with --instructions: keeps the pick's callgrind dump as KEEP-N.out")
    args = parser.parse_args()
    cadhost = os.path.join(args.build, "bin", "cadhost")
    print("load average before: %s" % ab.load_average())
    for n in [int(s) for s in args.sizes.split(",")]:
        work = tempfile.mkdtemp(prefix="first-pick-")
        install = ab.prepare_install(args.build, n, work)
        lines, balloons = ab.build_lines(n)
        drawing = os.path.join(work, "annotations-%d.dwg" % n)
        out = ab.run_cadhost([cadhost, "--install", install, "--script", ab.write_script(work, "build.scr", lines),
                              "--save", drawing], n, None)
        ab.check_build(out, n, balloons)
        script = ab.write_script(work, "pick.scr", pick_lines(balloons))
        if args.instructions:
            counts = os.path.join(work, "callgrind.out")
            out = ab.run_cadhost(["valgrind", "--tool=callgrind", "--dump-before=*hostClock*",
                                  "--callgrind-out-file=" + counts, cadhost, "--install", install, "--open", drawing,
                                  "--script", script], n, None)
            with open(counts + ".2") as f:
                total = int(next(line for line in f if line.startswith("totals:")).split()[1])
            if args.keep:
                shutil.copy(counts + ".2", "%s-%d.out" % (args.keep, n))
            print("N=%d first pick: %.1f M instructions (%s)" % (n, total / 1e6, re.findall(r"<picked [^>\"]*>", out)[-1]))
        else:
            times = []
            for _ in range(args.runs):
                out = ab.run_cadhost([cadhost, "--install", install, "--open", drawing, "--script", script], n, None)
                times.append(1000 * float(re.search(r"<T first-pick ([-0-9.eE+]+)>", out).group(1)))
            print("N=%d first pick: %.1f ms (%.1f-%.1f) (%s)" % (n, statistics.median(times), min(times), max(times),
                                                             re.findall(r"<picked [^>\"]*>", out)[-1]))
        shutil.rmtree(work, ignore_errors=True)
    print("load average after: %s" % ab.load_average())


if __name__ == "__main__":
    main()
