#!/usr/bin/python3
"""Times the parts-list editor on lists longer than their frame: R balloons in the layout
checks' A3 frame (placed as bench/parts_list_bench.py places them), the list generated in
the frame (button 260), most of it standing beyond the frame's edge, then:

- open: the editor opened on the list and left at once (it reads every row of the list,
  those beyond the frame by their balloon links); it must hold R lines (its grid exported
  as text once and the lines counted);
- again: the list generated again (button 260), which must leave R rows, each number once;
- placed: a new balloon placed at the next number (C:ZrvVHXH1), its row put in among every
  row of the list, those beyond the frame too, and the list laid out again;
- append: then one line appended in the editor ("追加一行", button 266), which makes its row
  in the list at once: the run of APPENDS appends less the run opened and left, over
  APPENDS; then the changed objects of the undo record of the editor opened, one line
  appended and left (`host-undo-step`), which must not grow with R; at the end the drawing
  must hold R + repeats + APPENDS * repeats + 1 rows, each number once;
- then, on that drawing saved (as the stand-in's own drawing file: DXF keeps no links
  between balloons and rows) and opened again in a new run, as a drafter opens it the next
  day: first open, the editor's first open on the drawing just opened, and first append,
  one line appended in the editor opened again (its first write on that drawing: the run
  of one append less the run opened and left). One run per repeat, each opening the
  drawing as saved; the last saves it as DXF, which must hold one row more.

Each step is repeated and printed as median and range (min-max) in ms with the growth
exponent between the sizes (1.0 is linear) and the load average before and after.

    bench/long_list_bench.py --sizes 800,4000 --repeats 5
    bench/long_list_bench.py --sizes 800,4000 --repeats 1 --instructions   # callgrind counts

With --instructions the runs go under callgrind, which writes its counts at each call of
the clock, and each step is given in instructions (millions) instead of ms.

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
sys.path.insert(0, os.path.join(ROOT, "bench"))
import parts_list_bench  # noqa: E402  (its cadhost run and the steps' values)
ROWS_FILTER = "'((1 . \"_ZRV_REG_TABLEROW\"))"
APPENDS = 5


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
    # The appended lines come after the new balloons, which take the numbers after the list's.
    for _ in range(repeats):
        out += timed("reopen", [">> click IDCANCEL", "ZrvVHMXB"])
        out += timed("open+append", [">> click 266"] * APPENDS + [">> click IDCANCEL", "ZrvVHMXB"])
    # The undo record of the editor opened, one line appended and left: its changed objects.
    out += [">> click 266", ">> click IDCANCEL", "ZrvVHMXB", "(setq u (host-undo-step))",
            '(princ (strcat "\\n<undo " (rtos (cadr u) 2 0) ">"))']
    out += rows_lines()
    return out


def rows_lines():
    return ['(setq s (ssget "X" %s))' % ROWS_FILTER,
            '(princ (strcat "\\n<rows " (itoa (if s (sslength s) 0)) ">"))']


def opened_script():
    """The steps on the saved drawing opened again: the editor's first open, then the first
    line appended in it opened again."""
    out = ["(setq zidur_scale 1.0)"]
    out += timed("first-open", [">> click IDCANCEL", "ZrvVHMXB"])
    out += timed("first-reopen", [">> click IDCANCEL", "ZrvVHMXB"])
    out += timed("first-open+append", [">> click 266", ">> click IDCANCEL", "ZrvVHMXB"])
    return out + rows_lines()


def run_size(build, r, repeats, work, counted):
    install = os.path.join(work, "install-%d" % r)
    shutil.copytree(os.path.join(build, "install-as-built"), install)
    frame = os.path.join(work, "frame.dxf")
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "layout", "testdata", "make_layout_frame.py"),
                    frame], check=True)
    exported = os.path.join(work, "exported-%d.txt" % r)
    drawing = os.path.join(work, "long-%d.dwg" % r)
    saved = os.path.join(work, "long-%d.dxf" % r)
    out, _, totals = parts_list_bench.cadhost_run(build, install, ["--open", frame, "--save", drawing],
                                                  script(r, repeats, exported), work, "long-%d" % r, counted, None)
    with open(exported, "rb") as f:
        lines = [line for line in f.read().split(b"\n") if line.strip()]
    if len(lines) != r + 1:
        raise RuntimeError("%d rows: the editor holds %d lines" % (r, len(lines) - 1))
    rows = re.findall(r"<rows (\d+)>", out)
    total = r + APPENDS * repeats + repeats + 1
    if rows != [str(total)]:
        raise RuntimeError("%d rows: the drawing holds %s rows after the appends and new balloons" % (r, rows))
    found = parts_list_bench.step_values(out, totals)
    for k in range(repeats):
        opened_out, _, opened_totals = parts_list_bench.cadhost_run(
            build, install, ["--open", drawing, "--save", saved], opened_script(), work, "opened-%d-%d" % (r, k),
            counted, None)
        if re.findall(r"<rows (\d+)>", opened_out) != [str(total + 1)]:
            raise RuntimeError("%d rows: the drawing opened again holds %s rows after its first appended line"
                               % (r, re.findall(r"<rows (\d+)>", opened_out)))
        for name, values in parts_list_bench.step_values(opened_out, opened_totals).items():
            found.setdefault(name, []).extend(values)
    total += 1
    check = subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "tables", "testdata",
                                                             "editor_dxf_check.py"), saved],
                           capture_output=True, text=True, check=True)
    numbers = sorted(int(line.split("|")[1]) for line in check.stdout.splitlines() if line.startswith("ROW|"))
    if numbers != list(range(1, total + 1)):
        raise RuntimeError("%d rows: the numbers are not 1 .. %d, each once" % (r, total))
    found["undo"] = [int(u) for u in re.findall(r"<undo (\d+)>", out)]
    found["append"] = [(a - o) / APPENDS for a, o in zip(found.pop("open+append"), found.pop("reopen"))]
    found["first append"] = [a - o for a, o in zip(found.pop("first-open+append"), found.pop("first-reopen"))]
    found["first open"] = found.pop("first-open")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--sizes", default="800,4000")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--instructions", action="store_true",
                        help="counts each step's instructions (millions) with callgrind instead of timing it")
    parser.add_argument("--keep-counts", metavar="DIR", help="with --instructions, keeps callgrind's files in DIR")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",") if s]
    before = open("/proc/loadavg").read().split()[:3]
    work = tempfile.mkdtemp(prefix="long_list_bench_")
    try:
        parts_list_bench.KEPT_COUNTS = args.keep_counts
        results = {r: run_size(args.build, r, args.repeats, work, args.instructions) for r in sizes}
    finally:
        shutil.rmtree(work, ignore_errors=True)
    after = open("/proc/loadavg").read().split()[:3]
    print("| step | " + " | ".join("%d rows" % r for r in sizes) + " | growth |")
    print("|---|" + "---|" * (len(sizes) + 1))
    for step in ("open", "again", "placed", "append", "first open", "first append"):
        cells, medians = [], []
        for r in sizes:
            values = results[r][step]
            medians.append(statistics.median(values))
            if args.instructions:
                cells.append("%.1f M (%.1f-%.1f)" % (medians[-1] / 1e6, min(values) / 1e6, max(values) / 1e6))
            else:
                cells.append("%.1f (%.1f-%.1f) ms" % (medians[-1], min(values), max(values)))
        growth = ""
        if len(sizes) > 1 and medians[0] > 0:
            growth = "%.2f" % (math.log(medians[-1] / medians[0]) / math.log(sizes[-1] / sizes[0]))
        print("| %s | %s | %s |" % (step, " | ".join(cells), growth))
    print("| undo step of the editor opened, one line appended and left: changed objects | %s |  |"
          % " | ".join(str(results[r]["undo"][0]) for r in sizes))
    print("\nload average before %s, after %s" % (" ".join(before), " ".join(after)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
