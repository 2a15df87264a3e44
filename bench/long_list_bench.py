#!/usr/bin/python3
"""Times the parts-list editor on lists longer than their frame: R balloons in the layout
checks' A3 frame (placed as bench/parts_list_bench.py places them), the list generated in
the frame (button 260), most of it standing beyond the frame's edge, then:

- open: the editor opened on the list and left at once (it reads every row of the list,
  those beyond the frame by their balloon links); it must hold R lines (its grid exported
  as text once and the lines counted);
- again: the list generated again (button 260), which must leave R rows, each number once;
- placed: a new balloon placed at the next number (C:ZrvVHXH1), its row put in among every
  row of the list, those beyond the frame too, and the list laid out again; after the
  repeats the drawing must hold R + repeats rows, each number once.

Each step is repeated and printed as median and range (min-max) in ms with the growth
exponent between the sizes (1.0 is linear) and the load average before and after.

    bench/long_list_bench.py --sizes 800,4000 --repeats 5

Run it with /usr/bin/python3 (ezdxf makes the frame) from a built tree (build/).
"""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROWS_FILTER = "'((1 . \"_ZRV_REG_TABLEROW\"))"


def balloon_lines(r):
    out = []
    lines = max(1, (r + 99) // 100)
    for i in range(1, r + 1):
        x = 30.0 + 3.8 * ((i - 1) % 100)
        y = 120.0 + 60.0 * ((i - 1) // 100) / lines
        out.append('(zrv_CreateDoRev \'(%g %g) \'(%g %g) "序号=%d|名称=零件%d|数量=1")' % (x, y, x, y + 40, i, i))
    return out


def timed(name, lines):
    return ["(setq t0 (host-clock))"] + lines + [
        '(princ (strcat "\\n<T %s " (rtos (* 1000.0 (- (host-clock) t0)) 2 3) ">"))' % name]


def script(r, repeats, exported):
    out = ["(setq zidur_scale 1.0)"] + balloon_lines(r) + [">> click 260", "ZrvVHMXB"]
    for _ in range(repeats):
        out += timed("open", [">> click IDCANCEL", "ZrvVHMXB"])
    out += [">> click 264", ">> click 312", ">> click IDOK", '> "%s"' % exported, ">> click IDCANCEL", "ZrvVHMXB"]
    for _ in range(repeats):
        out += timed("again", [">> click 260", "ZrvVHMXB"])
    for k in range(repeats):
        x = 300.0 + 4.0 * k
        out += timed("placed", ['> "" %g,200 %g,230 ""' % (x, x), "(C:ZrvVHXH1)"])
    out += ['(setq s (ssget "X" %s))' % ROWS_FILTER,
            '(princ (strcat "\\n<rows " (itoa (if s (sslength s) 0)) ">"))']
    return out


def run_size(build, r, repeats, work):
    install = os.path.join(work, "install-%d" % r)
    shutil.copytree(os.path.join(build, "install"), install)
    frame = os.path.join(work, "frame.dxf")
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "layout", "testdata", "make_layout_frame.py"),
                    frame], check=True)
    exported = os.path.join(work, "exported-%d.txt" % r)
    path = os.path.join(work, "long-%d.scr" % r)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(script(r, repeats, exported)) + "\n")
    saved = os.path.join(work, "long-%d.dxf" % r)
    result = subprocess.run([os.path.join(build, "bin", "cadhost"), "--install", install, "--open", frame,
                             "--script", path, "--save", saved], capture_output=True, text=True)
    out = result.stdout
    if result.returncode != 0:
        raise RuntimeError("cadhost failed for %d rows:\n%s\n%s" % (r, out[-3000:], result.stderr[-3000:]))
    with open(exported, "rb") as f:
        lines = [line for line in f.read().split(b"\n") if line.strip()]
    if len(lines) != r + 1:
        raise RuntimeError("%d rows: the editor holds %d lines" % (r, len(lines) - 1))
    rows = re.findall(r"<rows (\d+)>", out)
    if rows != [str(r + repeats)]:
        raise RuntimeError("%d rows: the drawing holds %s rows after the new balloons" % (r, rows))
    check = subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "tables", "testdata",
                                                             "editor_dxf_check.py"), saved],
                           capture_output=True, text=True, check=True)
    numbers = sorted(int(line.split("|")[1]) for line in check.stdout.splitlines() if line.startswith("ROW|"))
    if numbers != list(range(1, r + repeats + 1)):
        raise RuntimeError("%d rows: the numbers are not 1 .. %d, each once" % (r, r + repeats))
    found = {}
    for name, ms in re.findall(r"<T (\S+) ([-0-9.eE+]+)>", out):
        found.setdefault(name, []).append(float(ms))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--sizes", default="800,4000")
    parser.add_argument("--repeats", type=int, default=5)
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",") if s]
    before = open("/proc/loadavg").read().split()[:3]
    work = tempfile.mkdtemp(prefix="long_list_bench_")
    try:
        results = {r: run_size(args.build, r, args.repeats, work) for r in sizes}
    finally:
        shutil.rmtree(work, ignore_errors=True)
    after = open("/proc/loadavg").read().split()[:3]
    print("| step | " + " | ".join("%d rows" % r for r in sizes) + " | growth |")
    print("|---|" + "---|" * (len(sizes) + 1))
    for step in ("open", "again", "placed"):
        cells, medians = [], []
        for r in sizes:
            values = results[r][step]
            medians.append(statistics.median(values))
            cells.append("%.1f (%.1f-%.1f) ms" % (medians[-1], min(values), max(values)))
        growth = ""
        if len(sizes) > 1 and medians[0] > 0:
            growth = "%.2f" % (math.log(medians[-1] / medians[0]) / math.log(sizes[-1] / sizes[0]))
        print("| %s | %s | %s |" % (step, " | ".join(cells), growth))
    print("\nload average before %s, after %s" % (" ".join(before), " ".join(after)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
