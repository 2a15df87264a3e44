#!/usr/bin/python3
"""Times the parts-list module's steps on assembly drawings of R balloons in an A3 frame.

For each size R, one cadhost run (an install copy) opens the layout frame fixture, places
R balloons in the frame (numbered 1 .. R, each with a name and a quantity) and times, with
the stand-in's clock `(host-clock)`:

- place: one balloon (`zrv_CreateDoRev`), the mean over the R placements;
- generate: the list made by the parts-list command (`ZrvVHMXB`, button 260) from the R
  balloons, laid out in the frame's default position;
- open: the editor opened on the R rows and left at once;
- append: one line appended ("追加一行", button 266) in the editor of R rows (the time of
  the editor run with five appends less that of the run opened and left, over five);
- import: a workbook of R rows (number, name, material) merged into the editor's lines by
  number (button 273, replace by number), less the open;
- erase: ERASE of all balloons with their rows (one selection of both kinds).

Each step is repeated (the generation once: it makes the list the others work on) and
printed as median and range (min-max) in ms, with the growth exponent between sizes (1.0
is linear), the peak memory of the run and the load average before and after.

    bench/parts_list_bench.py --sizes 200,800,4000 --repeats 3

Run it with /usr/bin/python3 (ezdxf makes the frame, openpyxl the workbook) from a built
tree (build/).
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

import openpyxl

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STEPS = ["place", "generate", "open", "append", "import", "erase"]
APPENDS = 5


def balloon_point(i, r):
    """Where balloon i (from 1) of r stands: rows of 100 across the frame above the title
    block, a leader end 40 above it."""
    per_line = 100
    lines = max(1, (r + per_line - 1) // per_line)
    x = 30.0 + 3.8 * ((i - 1) % per_line)
    y = 120.0 + 60.0 * ((i - 1) // per_line) / lines
    return x, y


def timed(name, expression):
    return ('(progn (setq t0 (host-clock)) %s (princ (strcat "\\n<T %s " (rtos (- (host-clock) t0) 2 6) ">")))'
            % (expression, name))


def script_lines(r, repeats, workbook):
    out = ["(setq zidur_scale 1.0)", "(setq t0 (host-clock))"]
    for i in range(1, r + 1):
        x, y = balloon_point(i, r)
        out.append('(zrv_CreateDoRev \'(%g %g) \'(%g %g) "序号=%d|名称=零件%d|数量=1")' % (x, y, x, y + 40, i, i))
    out.append('(princ (strcat "\\n<T place-all " (rtos (- (host-clock) t0) 2 6) ">"))')
    # The mark before the queued answers: a command drops what is left queued.
    out.append("(setq t0 (host-clock))")
    out.append(">> click 260")
    out.append("ZrvVHMXB")
    out.append('(princ (strcat "\\n<T generate " (rtos (- (host-clock) t0) 2 6) ">"))')
    out.append('(princ (strcat "\\n<rows " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_TABLEROW"))))) ">"))')
    for _ in range(repeats):
        out.append("(setq t0 (host-clock))")
        out.append(">> click IDCANCEL")
        out.append("ZrvVHMXB")
        out.append('(princ (strcat "\\n<T open " (rtos (- (host-clock) t0) 2 6) ">"))')
        out.append("(setq t0 (host-clock))")
        out.extend([">> click 266"] * APPENDS)
        out.append(">> click IDCANCEL")
        out.append("ZrvVHMXB")
        out.append('(princ (strcat "\\n<T open+append " (rtos (- (host-clock) t0) 2 6) ">"))')
        out.append("(setq t0 (host-clock))")
        out.append(">> click 273")
        out.append('> "%s"' % workbook)
        out.append(">> click 322")
        out.append(">> click IDOK")
        out.append(">> click IDCANCEL")
        out.append(">> answer IDNO")
        out.append("ZrvVHMXB")
        out.append('(princ (strcat "\\n<T open+import " (rtos (- (host-clock) t0) 2 6) ">"))')
    out.append("(setq all (ssget \"X\" '((-4 . \"<OR\") (1 . \"_ZRV_REG_DOREV\") (1 . \"_ZRV_REG_TABLEROW\") (-4 . \"OR>\"))))")
    out.append(timed("erase", '(command "_.ERASE" all "")'))
    out.append('(princ (strcat "\\n<left " (itoa (sslength (ssget "X"))) ">"))')
    return out


def make_workbook(path, r):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(["序号", "名称", "材料"])
    for i in range(1, r + 1):
        sheet.append([i, "零件%d" % i, "Q235"])
    book.save(path)


def run_size(build, r, repeats, work, transcript):
    install = os.path.join(work, "install-%d" % r)
    shutil.rmtree(install, ignore_errors=True)
    shutil.copytree(os.path.join(build, "install"), install)
    frame = os.path.join(work, "frame-%d.dxf" % r)
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "layout", "testdata", "make_layout_frame.py"),
                    frame], check=True)
    workbook = os.path.join(work, "rows-%d.xlsx" % r)
    make_workbook(workbook, r)
    script = os.path.join(work, "parts-list-%d.scr" % r)
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(script_lines(r, repeats, workbook)) + "\n")
    peak_file = os.path.join(work, "peak-%d" % r)
    result = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file, os.path.join(build, "bin", "cadhost"),
                             "--install", install, "--open", frame, "--script", script],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("cadhost failed at R=%d:\n%s\n%s" % (r, result.stdout[-3000:], result.stderr[-3000:]))
    out = result.stdout
    if transcript:
        with open("%s-%d.txt" % (transcript, r), "w", encoding="utf-8") as f:
            f.write(out)
    rows = re.search(r"<rows (\d+)>", out)
    if not rows or int(rows.group(1)) != r:
        raise RuntimeError("the list at R=%d has %s rows" % (r, rows and rows.group(1)))
    left = re.search(r"<left (\d+)>", out)
    with open(peak_file) as f:
        peak_kb = int(f.read().split()[-1])
    found = {}
    for name, seconds in re.findall(r"<T (\S+) ([-0-9.eE+]+)>", out):
        found.setdefault(name, []).append(float(seconds))
    times = {
        "place": [found["place-all"][0] / r],
        "generate": found["generate"],
        "open": found["open"],
        "append": [(a - o) / APPENDS for a, o in zip(found["open+append"], found["open"])],
        "import": [i - o for i, o in zip(found["open+import"], found["open"])],
        "erase": found["erase"],
    }
    shutil.rmtree(install, ignore_errors=True)
    return times, peak_kb, left and int(left.group(1))


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sizes", default="200,800,4000")
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--transcript", help="keeps each run's transcript in TRANSCRIPT-R.txt")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    loads = [load_average()]
    results = {}
    with tempfile.TemporaryDirectory(prefix="parts-list-bench-") as work:
        for r in sizes:
            results[r] = run_size(args.build, r, args.repeats, work, args.transcript)
            loads.append(load_average())

    def cell(values):
        m = statistics.median(values) * 1000.0
        return "%.1f (%.1f-%.1f)" % (m, min(values) * 1000.0, max(values) * 1000.0)

    def exponents(name):
        meds = [statistics.median(results[r][0][name]) for r in sizes]
        return ", ".join("%.2f" % (math.log(meds[i + 1] / meds[i]) / math.log(sizes[i + 1] / sizes[i]))
                         if meds[i] > 0 and meds[i + 1] > 0 else "-" for i in range(len(sizes) - 1))

    print("load average (1 min) before and after each size: %s" % " ".join(loads))
    print("| step, median ms (range) | %s | growth |" % " | ".join("R = %d" % r for r in sizes))
    print("|---|%s---|" % ("---|" * len(sizes)))
    for name in STEPS:
        print("| %s | %s | %s |" % (name, " | ".join(cell(results[r][0][name]) for r in sizes), exponents(name)))
    print("| peak memory of the run (MB) | %s | |" % " | ".join("%.0f" % (results[r][1] / 1024.0) for r in sizes))
    print("| entities left after the erase | %s | |" % " | ".join(str(results[r][2]) for r in sizes))
    return 0


if __name__ == "__main__":
    sys.exit(main())
