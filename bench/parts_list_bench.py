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

Two more runs stand apart from the sizes:

- import-large: a workbook of IMPORT_ROWS rows (default 65 536) merged by number into the
  editor of a list of 200 rows, less the open; once narrow (number, name, material) and
  once with a cell in the sheet's last column (XFD) in every 100th row. Each run's peak
  memory is printed, and the exchange file's lines are counted (one per row: a row is
  never split);
- summary and catalogue: for each of SUMMARY_SIZES (default 200,400,800) an assembly
  folder whose summary file holds that many parts and drawings: the summary table laid
  out on pages (`ZRVVHSCHZB`, dialog 359, 30 rows a page) and the drawing catalogue
  (`TZML`).

    bench/parts_list_bench.py --sizes 200,800,4000 --repeats 3
    bench/parts_list_bench.py --sizes 200,800 --repeats 2 --instructions   # callgrind counts

With --instructions every run goes under callgrind, which writes its counts at each call
of the clock, and each step is given in instructions (millions) instead of ms.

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


def balloon_lines(r):
    """The R balloons placed, numbered 1 .. R, each with a name and a quantity."""
    out = []
    for i in range(1, r + 1):
        x, y = balloon_point(i, r)
        out.append('(zrv_CreateDoRev \'(%g %g) \'(%g %g) "序号=%d|名称=零件%d|数量=1")' % (x, y, x, y + 40, i, i))
    return out


ROWS_LINE = '(princ (strcat "\\n<rows " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_TABLEROW"))))) ">"))'


def script_lines(r, repeats, workbook):
    out = ["(setq zidur_scale 1.0)", "(setq t0 (host-clock))"] + balloon_lines(r)
    out.append('(princ (strcat "\\n<T place-all " (rtos (- (host-clock) t0) 2 6) ">"))')
    # The mark before the queued answers: a command drops what is left queued.
    out.append("(setq t0 (host-clock))")
    out.append(">> click 260")
    out.append("ZrvVHMXB")
    out.append('(princ (strcat "\\n<T generate " (rtos (- (host-clock) t0) 2 6) ">"))')
    out.append(ROWS_LINE)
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
    if ERASE:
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


ERASE = True  # the erase step is timed (--no-erase leaves it out: it is slow under callgrind)
KEPT_COUNTS = None  # a folder that keeps callgrind's files, for callgrind_annotate


def cadhost_run(build, install, args, script_lines_, work, tag, counted, transcript):
    """One cadhost run of the script; its transcript, its peak memory (kB; 0 under callgrind)
    and, with `counted`, the instructions between each call of the clock and the one before."""
    script = os.path.join(work, "%s.scr" % tag)
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(script_lines_) + "\n")
    command = [os.path.join(build, "bin", "cadhost"), "--install", install] + args + ["--script", script]
    peak_file = os.path.join(work, "peak-%s" % tag)
    counts = os.path.join(work, "callgrind-%s.out" % tag)
    if counted:
        command = ["valgrind", "--tool=callgrind", "--dump-before=*hostClock*", "--callgrind-out-file=" + counts] + command
    else:
        command = ["/usr/bin/time", "-f", "%M", "-o", peak_file] + command
    result = subprocess.run(command, capture_output=True, text=True)
    out = result.stdout
    if transcript:
        with open("%s-%s.txt" % (transcript, tag), "w", encoding="utf-8") as f:
            f.write(out)
    if result.returncode != 0:
        raise RuntimeError("cadhost failed in %s:\n%s\n%s" % (tag, out[-3000:], result.stderr[-3000:]))
    totals, peak_kb = [], 0
    if counted:
        k = 1
        while os.path.exists("%s.%d" % (counts, k)):
            with open("%s.%d" % (counts, k)) as f:
                totals.append(int(next(line for line in f if line.startswith("totals:")).split()[1]))
            if KEPT_COUNTS:
                shutil.move("%s.%d" % (counts, k), os.path.join(KEPT_COUNTS, "callgrind-%s.out.%d" % (tag, k)))
            else:
                os.remove("%s.%d" % (counts, k))
            k += 1
        if os.path.exists(counts):
            os.remove(counts)
    else:
        with open(peak_file) as f:
            peak_kb = int(f.read().split()[-1])
    return out, peak_kb, totals


def step_values(out, totals):
    """Each timed step's values by name, in the order of the transcript: seconds, or with
    callgrind's totals the instructions between the step's two calls of the clock (every
    step calls it twice, the second time at its end)."""
    found = {}
    for j, (name, seconds) in enumerate(re.findall(r"<T (\S+) ([-0-9.eE+]+)>", out)):
        value = float(seconds) if not totals else float(totals[2 * j + 1])
        found.setdefault(name, []).append(value)
    return found


def copy_install(build, work, tag):
    install = os.path.join(work, "install-%s" % tag)
    shutil.rmtree(install, ignore_errors=True)
    shutil.copytree(os.path.join(build, "install"), install)
    return install


def make_frame(work, tag):
    frame = os.path.join(work, "frame-%s.dxf" % tag)
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "layout", "testdata", "make_layout_frame.py"),
                    frame], check=True)
    return frame


def check_rows(out, r, tag):
    rows = re.search(r"<rows (\d+)>", out)
    if not rows or int(rows.group(1)) != r:
        raise RuntimeError("the list in %s has %s rows, not %d" % (tag, rows and rows.group(1), r))


def run_size(build, r, repeats, work, transcript, counted):
    install = copy_install(build, work, str(r))
    frame = make_frame(work, str(r))
    workbook = os.path.join(work, "rows-%d.xlsx" % r)
    make_workbook(workbook, r)
    out, peak_kb, totals = cadhost_run(build, install, ["--open", frame], script_lines(r, repeats, workbook), work,
                                       "size-%d" % r, counted, transcript)
    check_rows(out, r, "R=%d" % r)
    left = re.search(r"<left (\d+)>", out)
    found = step_values(out, totals)
    times = {
        "place": [found["place-all"][0] / r],
        "generate": found["generate"],
        "open": found["open"],
        "append": [(a - o) / APPENDS for a, o in zip(found["open+append"], found["open"])],
        "import": [i - o for i, o in zip(found["open+import"], found["open"])],
        "erase": found.get("erase", [0.0]),
    }
    shutil.rmtree(install, ignore_errors=True)
    return times, peak_kb, left and int(left.group(1))


# ---- the import of a large workbook

IMPORT_LIST = 200


def make_large_workbook(path, rows, wide):
    """Rows numbered 1 .. rows (name, material); with `wide` every 100th row holds a note
    in the sheet's last column, XFD."""
    book = openpyxl.Workbook(write_only=not wide)
    sheet = book.create_sheet() if not wide else book.active
    if not wide:
        sheet.append(["序号", "名称", "材料"])
        for i in range(1, rows + 1):
            sheet.append([i, "零件%d" % i, "Q235"])
    else:
        sheet.append(["序号", "名称", "材料"])
        for i in range(1, rows + 1):
            sheet.append([i, "零件%d" % i, "Q235"])
            if i % 100 == 0:
                sheet.cell(row=i + 1, column=16384, value="备注%d" % i)
    book.save(path)


def import_lines(repeats, workbook):
    out = ["(setq zidur_scale 1.0)"] + balloon_lines(IMPORT_LIST) + [">> click 260", "ZrvVHMXB", ROWS_LINE]
    for _ in range(repeats):
        out += ["(setq t0 (host-clock))", ">> click IDCANCEL", "ZrvVHMXB",
                '(princ (strcat "\\n<T open " (rtos (- (host-clock) t0) 2 6) ">"))',
                "(setq t0 (host-clock))", ">> click 273", '> "%s"' % workbook, ">> click 322", ">> click IDOK",
                ">> click IDCANCEL", ">> answer IDNO", "ZrvVHMXB",
                '(princ (strcat "\\n<T open+import " (rtos (- (host-clock) t0) 2 6) ">"))']
    return out


def exchange_file_lines(install):
    for folder, _, files in os.walk(install):
        for name in files:
            if name.lower() == "zrvexcelimport.dat":
                with open(os.path.join(folder, name), "rb") as f:
                    return f.read().count(b"\n")
    return None


def run_import(build, rows, repeats, work, transcript, counted):
    """The large import, narrow and wide: {kind: (values, peak kB, exchange lines)}."""
    results = {}
    for kind in ("narrow", "wide"):
        tag = "import-%s" % kind
        install = copy_install(build, work, tag)
        frame = make_frame(work, tag)
        workbook = os.path.join(work, "%s.xlsx" % tag)
        make_large_workbook(workbook, rows, kind == "wide")
        out, peak_kb, totals = cadhost_run(build, install, ["--open", frame], import_lines(repeats, workbook), work,
                                           tag, counted, transcript)
        check_rows(out, IMPORT_LIST, tag)
        found = step_values(out, totals)
        values = [i - o for i, o in zip(found["open+import"], found["open"])]
        results[kind] = (values, peak_kb, exchange_file_lines(install))
        shutil.rmtree(install, ignore_errors=True)
    return results


# ---- the summary table and the drawing catalogue

SUMMARY_PAGE_ROWS = 30


def summary_file(n):
    """An assembly folder's summary file: a parts table of n parts and a catalogue of n
    drawings."""
    parts = "\n".join('          <Row Code="P-%04d" Name="零件%d" Count="%d" Note="铸件"/>' % (i, i, i % 5 + 1)
                      for i in range(1, n + 1))
    drawings = "\n".join('          <Row Code="ABC-%04d" Name="图样%d" PaperType="A3"/>' % (i, i)
                         for i in range(1, n + 1))
    return """<?xml version="1.0" encoding="UTF-8"?>
<Summary>
  <Option>
    <TableData>
      <NodeTableData TableName="零件汇总">
        <TableDataColumn>
          <Column ColumnName="Code" Caption="代号" DefaultValue='{"ColumnWidth":"30","Align":"0"}'/>
          <Column ColumnName="Name" Caption="名称" DefaultValue='{"ColumnWidth":"40","Align":"1"}'/>
          <Column ColumnName="Count" Caption="数量" DefaultValue='{"ColumnWidth":"15","Align":"2"}'/>
          <Column ColumnName="Note" Caption="备注" DefaultValue='{"ColumnWidth":"25"}'/>
        </TableDataColumn>
        <TableDataRow>
%s
        </TableDataRow>
      </NodeTableData>
      <NodeTableData TableName="图纸目录">
        <TableDataColumn>
          <Column ColumnName="Code" Caption="图号" DefaultValue='{"ColumnWidth":"40"}'/>
          <Column ColumnName="Name" Caption="名称" DefaultValue='{"ColumnWidth":"50"}'/>
          <Column ColumnName="PaperType" Caption="幅面" DefaultValue='{"ColumnWidth":"15"}'/>
        </TableDataColumn>
        <TableDataRow>
%s
        </TableDataRow>
      </NodeTableData>
    </TableData>
  </Option>
</Summary>
""" % (parts, drawings)


def write_ansi(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("gbk"))


def summary_lines(folder):
    rows = SUMMARY_PAGE_ROWS
    return ["(setq zidur_scale 1.0)",
            "(setq t0 (host-clock))",
            ">> select 242 零件汇总", ">> set 348 %d" % rows, ">> set 349 %d" % rows, ">> click IDOK", "> 1000,0",
            "ZRVVHSCHZB",
            '(princ (strcat "\\n<T summary " (rtos (- (host-clock) t0) 2 6) ">"))',
            '(princ (strcat "\\n<summary pages " (itoa ZrvMxbPage) ">"))',
            "(setq t0 (host-clock))",
            ">> set 214 %s" % folder, ">> click IDOK", "TZML",
            '(princ (strcat "\\n<T catalogue " (rtos (- (host-clock) t0) 2 6) ">"))',
            '(princ (strcat "\\n<catalogue rows " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_TABLEROW"))))) ">"))']


def run_summary(build, n, work, transcript, counted):
    tag = "summary-%d" % n
    install = copy_install(build, work, tag)
    native = os.path.join(install, "Pump")
    os.makedirs(native)
    with open(os.path.join(native, "Pump.xml"), "w", encoding="utf-8") as f:
        f.write(summary_file(n))
    folder = native.replace("/", "\\")
    write_ansi(os.path.join(install, "support", "HuiZongBiao", "Summator.ini"),
               "[Summator]\r\nActivePath=%s\r\n" % folder)
    user_data = os.path.join(install, "UserDef", "UserData")
    write_ansi(os.path.join(user_data, "HuiZongBiao.ini"), "[零件汇总]\r\nFileTitleMain=A3.dwg\r\nFileTitleOther=A3.dwg\r\n")
    write_ansi(os.path.join(user_data, "ZRVKavel.ini"),
               "[TableLayout]\r\nFileTitleMain_out=A3\r\nFileTitleOther_out=A3\r\nFirstRow=%d\r\nOtherRow=%d\r\n"
               % (SUMMARY_PAGE_ROWS, SUMMARY_PAGE_ROWS))
    write_ansi(os.path.join(user_data, "MingXiBiao", "图样目录.tbl"),
               "[TableDefine]\r\nTableName=图样目录\r\nRowHeight=7\r\nTextHeight=3.5\r\nColumnNums=5\r\n"
               "[ColumnDefine]\r\nColDef1=序号|8|1|序号|1\r\nColDef2=图号|40|0||1\r\nColDef3=名称|50|0||1\r\n"
               "ColDef4=幅面|10|1||1\r\nColDef5=自然张数|12|1||1\r\n")
    out, peak_kb, totals = cadhost_run(build, install, [], summary_lines(folder), work, tag, counted, transcript)
    pages = re.search(r"<summary pages (\d+)>", out)
    rows = re.search(r"<catalogue rows (\d+)>", out)
    if not pages or not rows or int(rows.group(1)) != n + 1:
        raise RuntimeError("the summary of %d drawings made %s pages and %s catalogue rows:\n%s"
                           % (n, pages and pages.group(1), rows and rows.group(1), out[-3000:]))
    found = step_values(out, totals)
    shutil.rmtree(install, ignore_errors=True)
    return {"summary": found["summary"], "catalogue": found["catalogue"]}, peak_kb


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sizes", default="200,800,4000")
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--import-rows", type=int, default=65536, help="rows of the large import (0: none)")
    parser.add_argument("--summary-sizes", default="200,400,800", help="drawings of the summaries (empty: none)")
    parser.add_argument("--instructions", action="store_true",
                        help="counts each step's instructions with callgrind instead of timing it (slow)")
    parser.add_argument("--no-erase", action="store_true", help="leaves the erase step out")
    parser.add_argument("--keep-counts", metavar="DIR", help="with --instructions, keeps callgrind's files in DIR")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--transcript", help="keeps each run's transcript in TRANSCRIPT-<run>.txt")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",") if s]
    summary_sizes = [int(s) for s in args.summary_sizes.split(",") if s]
    counted = args.instructions
    global KEPT_COUNTS, ERASE
    ERASE = not args.no_erase
    KEPT_COUNTS = args.keep_counts
    if KEPT_COUNTS:
        os.makedirs(KEPT_COUNTS, exist_ok=True)
    loads = [load_average()]
    results, summaries, imports = {}, {}, None
    with tempfile.TemporaryDirectory(prefix="parts-list-bench-") as work:
        for r in sizes:
            results[r] = run_size(args.build, r, args.repeats, work, args.transcript, counted)
            loads.append(load_average())
        if args.import_rows > 0:
            imports = run_import(args.build, args.import_rows, max(1, min(args.repeats, 2)), work, args.transcript,
                                 counted)
            loads.append(load_average())
        for n in summary_sizes:
            summaries[n] = run_summary(args.build, n, work, args.transcript, counted)
            loads.append(load_average())

    unit = "M instructions" if counted else "ms"
    scale = 1e-6 if counted else 1000.0

    def cell(values):
        m = statistics.median(values) * scale
        if len(values) == 1:
            return "%.1f" % m
        return "%.1f (%.1f-%.1f)" % (m, min(values) * scale, max(values) * scale)

    def exponents(table, keys, name):
        meds = [statistics.median(table[k][0][name]) for k in keys]
        return ", ".join("%.2f" % (math.log(meds[i + 1] / meds[i]) / math.log(keys[i + 1] / keys[i]))
                         if meds[i] > 0 and meds[i + 1] > 0 else "-" for i in range(len(keys) - 1))

    print("load average (1 min) before and after each run: %s" % " ".join(loads))
    if sizes:
        print("| step, median %s (range) | %s | growth |" % (unit, " | ".join("R = %d" % r for r in sizes)))
        print("|---|%s---|" % ("---|" * len(sizes)))
        for name in STEPS:
            print("| %s | %s | %s |" % (name, " | ".join(cell(results[r][0][name]) for r in sizes),
                                        exponents(results, sizes, name)))
        if not counted:
            print("| peak memory of the run (MB) | %s | |" % " | ".join("%.0f" % (results[r][1] / 1024.0) for r in sizes))
        print("| entities left after the erase | %s | |" % " | ".join(str(results[r][2]) for r in sizes))
    if imports:
        print()
        print("| import of %d rows into a list of %d, median %s (range) | narrow | every 100th row in XFD |"
              % (args.import_rows, IMPORT_LIST, unit))
        print("|---|---|---|")
        print("| import, less the open | %s | %s |" % (cell(imports["narrow"][0]), cell(imports["wide"][0])))
        if not counted:
            print("| peak memory of the run (MB) | %.0f | %.0f |"
                  % (imports["narrow"][1] / 1024.0, imports["wide"][1] / 1024.0))
        print("| lines of the exchange file | %s | %s |" % (imports["narrow"][2], imports["wide"][2]))
    if summaries:
        print()
        print("| step, %s | %s | growth |" % (unit, " | ".join("%d drawings" % n for n in summary_sizes)))
        print("|---|%s---|" % ("---|" * len(summary_sizes)))
        for name in ("summary", "catalogue"):
            print("| %s | %s | %s |" % (name, " | ".join(cell(summaries[n][0][name]) for n in summary_sizes),
                                        exponents(summaries, summary_sizes, name)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
