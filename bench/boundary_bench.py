#!/usr/bin/python3
"""Times -BOUNDARY picked inside a region of drawings of many lines.

Builds (with python3-ezdxf) a drawing of 2 500 separate squares (10 000 lines), and grids
of N x N crossing lines (N horizontal lines and N vertical ones, each across the whole
grid; --grids, default 500 and 5000), then runs cadhost on each with a script that picks
-BOUNDARY inside a square or cell near the middle and takes it back with U. On each grid it
also picks points that lie in no region, which have no boundary: one outside the grid, one
in a hole at the grid's middle (the end of a slot two cells wide cut in from the grid's
right edge, so that the lines stand round it on three sides), and the same hole in a copy
of the grid whose slot is shut by a line standing apart from the grid's edge, so that the
point is ringed by pieces that close no loop round it.

Each pick is timed over the whole command line as the script types it (`-BOUNDARY x,y`
and the Enter that ends it), as a user waits for it: the stand-in's clock `(host-clock)`
is read on the script lines before and after it. Prints the median and range of the
picks, the peak memory of the run and of an open alone (/usr/bin/time), and the load
average; the picks are checked to make one loop, or none where there is no region.

    bench/boundary_bench.py --repeats 5

Run it with /usr/bin/python3 (where python3-ezdxf lives), from a built tree (build/).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

import ezdxf

from run_bench import load_average

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def make_squares(path, per_side=50, side=8.0, pitch=10.0):
    """per_side x per_side squares of four lines each, apart from one another; the point
    inside the middle one."""
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    for i in range(per_side):
        for j in range(per_side):
            x, y = i * pitch, j * pitch
            corners = [(x, y), (x + side, y), (x + side, y + side), (x, y + side)]
            for k in range(4):
                msp.add_line(corners[k], corners[(k + 1) % 4])
    doc.saveas(path)
    middle = per_side // 2 * pitch + side / 2
    return middle, middle


def make_grid(path, n, pitch=1.0, shut=False):
    """n horizontal and n vertical lines, each across the whole grid, but for a slot two
    cells wide from the right edge to the middle (the middle row stops at the middle, the
    columns right of it are broken across the slot). Returns the picks: a point inside a
    cell near the middle (one loop), one outside the grid and one at the slot's inner end
    (no region). shut: a line across the slot's mouth, a cell beyond the grid's edge and
    touching nothing, rings the slot's end; the picks are then the cell and that end."""
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    if shut:
        right = n * pitch
        msp.add_line((right, (n // 2 - 3) * pitch), (right, (n // 2 + 3) * pitch))
    length = (n - 1) * pitch
    c = n // 2
    for i in range(n):
        msp.add_line((0, i * pitch), ((c if i == c else n - 1) * pitch, i * pitch))
        if i <= c:
            msp.add_line((i * pitch, 0), (i * pitch, length))
        else:
            msp.add_line((i * pitch, 0), (i * pitch, (c - 1) * pitch))
            msp.add_line((i * pitch, (c + 1) * pitch), (i * pitch, length))
    doc.saveas(path)
    cell = ("in a cell", ((c - 2 + 0.5) * pitch, (c + 3 + 0.5) * pitch), 1)
    if shut:
        return [cell, ("in the hole ringed by pieces that close no loop", ((c + 0.5) * pitch, c * pitch), 0)]
    return [cell,
            ("outside the grid", (-10 * pitch, c * pitch), 0),
            ("in the hole at the middle", ((c + 0.5) * pitch, c * pitch), 0)]


def boundary_script(path, point, repeats, loops):
    with open(path, "w") as f:
        for _ in range(repeats):
            f.write('(setq t0 (host-clock))\n')
            f.write('-BOUNDARY %g,%g ""\n' % point)
            f.write('(princ (strcat "\\n<T boundary " (rtos (- (host-clock) t0) 2 6) ">"))\n')
            f.write('(progn (setq made (ssget "X" \'((0 . "LWPOLYLINE"))))'
                    ' (princ (strcat "\\n<loops " (itoa (if made (sslength made) 0)) ">")))\n')
            if loops:
                f.write('(command "_.U")\n')


def run(cmd, statuses=(0,)):
    """Runs cmd; returns (its output, peak resident kilobytes by /usr/bin/time)."""
    peak_file = os.path.join(os.environ.get("TMPDIR", "/tmp"), "cadhost-boundary-peak-%d" % os.getpid())
    result = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file] + cmd, capture_output=True, text=True)
    if result.returncode not in statuses:
        raise RuntimeError("failed: %s\n%s" % (" ".join(cmd), result.stderr[-2000:]))
    with open(peak_file) as f:
        peak = int(f.read().split()[-1])
    os.unlink(peak_file)
    return result.stdout, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--grids", default="500,5000")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--work", default="/tmp/cadhost-boundary-bench")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    cadhost = [os.path.join(args.build, "bin", "cadhost"), "--install", os.path.join(args.build, "install")]
    drawings = []
    path = os.path.join(args.work, "squares_2500.dxf")
    drawings.append(("2 500 separate squares (10 000 lines)", path, [("in a square", make_squares(path), 1)]))
    for n in [int(s) for s in args.grids.split(",") if s]:
        path = os.path.join(args.work, "grid_%d.dxf" % n)
        drawings.append(("grid of %d x %d crossing lines" % (n, n), path, make_grid(path, n)))
        path = os.path.join(args.work, "grid_%d_shut.dxf" % n)
        drawings.append(("grid of %d x %d, its slot shut by a line apart" % (n, n), path,
                         make_grid(path, n, shut=True)))
    loads = [load_average()]
    print("| drawing | pick | -BOUNDARY (ms, median and range of %d) | peak of the run / of an open alone (MB) |"
          % args.repeats)
    print("|---|---|---|---|")
    for label, path, picks in drawings:
        _, open_peak = run(cadhost + ["--open", path])
        for pick, point, expected in picks:
            script = os.path.join(args.work, os.path.basename(path) + ".scr")
            boundary_script(script, point, args.repeats, expected)
            # A pick without a region fails as a command does ("Valid hatch boundary not
            # found."), status 3; the script goes on to count what it made.
            if expected:
                out, peak = run(cadhost + ["--open", path, "--script", script])
            else:
                out, peak = run(cadhost + ["--keep-going", "--open", path, "--script", script], (3,))
            times = [float(t) * 1000 for t in re.findall(r"<T boundary ([0-9.eE+-]+)>", out)]
            loops = set(re.findall(r"<loops (\d+)>", out))
            if len(times) != args.repeats or loops != {str(expected)}:
                print("unexpected run on %s, %s: times %s, loops %s" % (label, pick, times, loops), file=sys.stderr)
                return 1
            print("| %s | %s | %.1f (%.1f-%.1f) | %d / %d |" % (label, pick, statistics.median(times), min(times),
                                                              max(times), peak // 1024, open_peak // 1024))
            loads.append(load_average())
    print()
    print("load average (1 min) before the first drawing and after each: %s" % " ".join(loads))
    return 0


if __name__ == "__main__":
    sys.exit(main())
