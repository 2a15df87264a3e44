#!/usr/bin/python3
"""Times the parts-list module's steps on assembly drawings of R balloons, each list laid
out as a drafter lays one out, and checks that each step did what it is timed for.

Two layouts, each size R in one cadhost run (an install copy) with the stand-in's clock
`(host-clock)` read on the line before a step and on the line after it (the whole line,
as a user waits for it):

- frame: one A0 drawing frame (made here: border, title block, the list's base points on
  the title block's corners), R balloons in a strip on its left, the list generated in
  the frame (`ZrvVHMXB`, button 260). The frame holds some 730 rows, no more: the sizes
  stop below that. Every row must stand inside the frame.
- pages: the layout checks' A3 frame with R balloons, the list laid out on pages outside
  the drawing (button 278, the first page at a picked point), the layout that holds a list
  of any length. Every row's copy must stand on a page.

The steps of each layout:

- place: one balloon (`zrv_CreateDoRev`), the mean over the R placements;
- generate: the list made from the R balloons (frame: in the frame; pages: on the pages);
- open: the editor opened on the list and left at once; it must hold R lines (the grid
  exported as text once and its lines counted);
- import: a workbook of R rows (number, name, material) merged by number (button 273,
  replace by number) and committed: the list generated again (frame: button 260, after
  which the list must hold R rows, each number once, every balloon and its row linked
  both ways, read from LIST; pages: button 278, the new pages must hold R rows, every part
  named once, every row on a page, and the rows' copies on the pages are plain block
  references that carry no links, so that the link both ways is checked by number and
  part: balloons 1 .. R and the pages' rows 1 .. R each once, balloon n and row n naming
  part n of the workbook);
- append: (frame) one line appended ("追加一行", button 266) in the editor, which makes its
  row in the frame at once (the run with five appends less the run opened and left, over
  five); after each run the list must hold five rows more, all in the frame. On pages the
  editor would lay the list into the A3 frame: not timed there;
- erase-1, erase-middle, erase-row: ERASE of balloon 1, then of the middle balloon, then
  (frame) of one row in the list's middle. After each balloon the numbers must be closed
  up: balloons 1 .. R-1, then 1 .. R-2, each once (frame: each with its row, linked both
  ways, read from LIST); after the row, its number is gone from the rows, the others are
  as they were and its balloon links to no row. On pages the list's rows are copies laid
  on the pages, which the upkeep of a balloon does not reach: no row is erased there;
- erase: ERASE of all balloons with their rows (one selection of both kinds; on pages
  the balloons and the rows' copies on the pages); none may be left.

Each step but the generation and the erase is repeated and printed as median and range
(min-max) in ms, with the growth exponent between sizes (1.0 is linear), the peak memory
of the run and the load average before and after.

Two more runs stand apart from the sizes:

- import-large: a workbook of IMPORT_ROWS rows (default 65 536) merged by number into the
  editor of a list of 200 rows in the A0 frame, less the open; once narrow (number, name,
  material) and once with a cell in the sheet's last column (XFD) in every 100th row.
  Each run's peak memory is printed, and the exchange file's lines are counted (one per
  row: a row is never split);
- summary and catalogue: for each of SUMMARY_SIZES (default 200,400,800) an assembly
  folder whose summary file holds that many parts and drawings: the summary table laid
  out on pages (`ZRVVHSCHZB`, dialog 359, 30 rows a page) and the drawing catalogue
  (`TZML`).

    bench/parts_list_bench.py --frame-sizes 200,400,700 --page-sizes 200,800,4000 --repeats 3
    bench/parts_list_bench.py --frame-sizes 200,700 --page-sizes "" --instructions   # callgrind counts

With --instructions every run goes under callgrind, which writes its counts at each call
of the clock, and each step is given in instructions (millions) instead of ms.

Run it with /usr/bin/python3 (ezdxf makes the frames and reads the pages back, openpyxl
writes the workbook) from a built tree (build/).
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

import ezdxf
from ezdxf import bbox
import openpyxl

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STEPS = ["place", "generate", "open", "import", "append", "erase-1", "erase-middle", "erase-row", "erase"]
APPENDS = 5
START = "(setq t0 (host-clock))"
ROWS_FILTER = "'((1 . \"_ZRV_REG_TABLEROW\"))"
BALLOONS_FILTER = "'((1 . \"_ZRV_REG_DOREV\"))"


def stop(name):
    return '(princ (strcat "\\n<T %s " (rtos (- (host-clock) t0) 2 6) ">"))' % name


# ---- the drawings

A0 = (1189.0, 841.0)


def make_a0_frame(path):
    """An A0 frame inserted at (0,0): outer border 1189 x 841, inner border from (25,10) to
    (1179,831), a title block from (999,10) to (1179,66), with the frame data and the list's
    base points (the first column on the title block's upper-right corner, the next on its
    lower-left corner)."""
    doc = ezdxf.new("R2010")
    for app in ("QDN_TK_DATA", "QDN_MXB_BASE"):
        doc.appids.new(app)
    border = doc.blocks.new("TK_A0")
    border.add_lwpolyline([(0, 0), (1189, 0), (1189, 841), (0, 841)], close=True)
    border.add_lwpolyline([(25, 10), (1179, 10), (1179, 831), (25, 831)], close=True)
    border.add_lwpolyline([(999, 10), (1179, 10), (1179, 66), (999, 66)], close=True)
    for y in (24, 38, 52):
        border.add_line((999, y), (1179, y))
    frame = doc.modelspace().add_blockref("TK_A0", (0, 0))
    frame.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, "A0"), (1000, "横"), (1040, 1.0), (1000, "1:1"),
                                    (1040, 1.0), (1002, "}")])
    frame.set_xdata("QDN_MXB_BASE", [(1011, (1179, 66, 0)), (1011, (999, 10, 0))])
    doc.saveas(path)


def make_a3_frame(path):
    subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "partlist", "layout", "testdata", "make_layout_frame.py"),
                    path], check=True)


def a0_balloon(i, r):
    """Balloon i (from 1) of r in the A0 frame: lines of 40 in a strip 160 wide on the
    frame's left, spread up its height; the leader's end 40 above and 10 right."""
    per_line = 40
    lines = max(1, (r + per_line - 1) // per_line)
    x = 35.0 + 4.0 * ((i - 1) % per_line)
    y = 20.0 + (760.0 / lines) * ((i - 1) // per_line)
    return (x, y), (x + 10, y + 40)


def a3_balloon(i, r):
    """Balloon i (from 1) of r in the A3 frame: lines of 100 across it above the title
    block, the leader's end 40 above."""
    per_line = 100
    lines = max(1, (r + per_line - 1) // per_line)
    x = 30.0 + 3.8 * ((i - 1) % per_line)
    y = 120.0 + 60.0 * ((i - 1) // per_line) / lines
    return (x, y), (x, y + 40)


def middle(r):
    """The number of the middle balloon of R (as placed)."""
    return r // 2 + 1


def balloon_lines(r, where):
    """The R balloons placed, numbered 1 .. R, each with a name and a quantity; balloon 1
    kept in the LISP symbol first-balloon, the middle one in middle-balloon."""
    out = []
    kept = {1: "first-balloon", middle(r): "middle-balloon"}
    for i in range(1, r + 1):
        (x, y), (lx, ly) = where(i, r)
        line = '(zrv_CreateDoRev \'(%g %g) \'(%g %g) "序号=%d|名称=零件%d|数量=1")' % (x, y, lx, ly, i, i)
        out.append("(setq %s %s)" % (kept[i], line) if i in kept else line)
    return out


def make_workbook(path, r):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.append(["序号", "名称", "材料"])
    for i in range(1, r + 1):
        sheet.append([i, "零件%d" % i, "Q235"])
    book.save(path)


# ---- the checks read from the transcript

def rows_line(tag):
    """The count of the drawing's rows and of those inside the A0 frame."""
    return ('(setq s (ssget "X" %s) n 0 i 0)'
            ' (repeat (if s (sslength s) 0) (setq p (cdr (assoc 11 (entget (ssname s i)))))'
            ' (if (and (>= (car p) 0) (<= (car p) %g) (>= (cadr p) 0) (<= (cadr p) %g)) (setq n (1+ n)))'
            ' (setq i (1+ i)))'
            ' (princ (strcat "\\n<rows %s " (itoa (if s (sslength s) 0)) " inside " (itoa n) ">"))'
            % (ROWS_FILTER, A0[0], A0[1], tag))


def check_rows(out, tag, wanted, context):
    for total, inside in re.findall(r"<rows %s (\d+) inside (\d+)>" % re.escape(tag), out):
        if int(total) != wanted or int(inside) != wanted:
            raise RuntimeError("%s: after %s the list has %s rows, %s inside the frame, not %d"
                               % (context, tag, total, inside, wanted))


def export_lines(path, pick):
    """The editor opened and its grid exported as text (the title line and one per line)."""
    return (pick + [">> click 264", ">> click 312", ">> click IDOK", '> "%s"' % path, ">> click IDCANCEL",
                    "ZrvVHMXB"])


def check_export(path, r, context):
    with open(path, "rb") as f:
        lines = [line for line in f.read().split(b"\n") if line.strip()]
    if len(lines) != r + 1:
        raise RuntimeError("%s: the editor holds %d lines, not %d" % (context, len(lines) - 1, r))


def listed_entities(text):
    """(kind, handle, number, link handles) of each balloon and row that LIST printed."""
    found = []
    # Each entity's listing: its fields (its links as Handle[i]), then the host's lines
    # of its class, layer and handle.
    for chunk in re.split(r"\nEntityName=", text)[1:]:
        handle = re.search(r"\bHandle = (\w+)", chunk)
        kind = re.match(r"(\w+)", chunk)
        if not handle or not kind:
            continue
        if kind.group(1) == "_ZRV_REG_TABLEROW":
            number = re.search(r"Entity\(iDoRev\)=(\d+)", chunk)
        else:
            number = re.search(r"Entity\(sDoRevDetail\)='\{(\d+)\|", chunk)
        found.append((kind.group(1), handle.group(1).upper(), int(number.group(1)) if number else 0,
                      [link.upper() for link in re.findall(r"Handle\[\d+\] = (\w+)", chunk)]))
    return found


def list_lines(tag, selection):
    """LIST of the balloons and rows of the selection between two marks of the tag."""
    return ['(setq all (ssget "X" %s))' % selection, '(princ "\\n<list %s>")' % tag, '(command "_.LIST" all "")',
            '(princ "\\n<listed %s>")' % tag]


def check_links(out, tag, context, r, missing_row=None):
    """Balloons 1 .. R, each number once, and a row for each, linked to each other; with
    missing_row, that number has no row and its balloon links to none."""
    start = out.index("\n<list %s>" % tag)
    listing = out[start:out.index("\n<listed %s>" % tag, start)]
    rows, balloons = {}, {}
    for kind, handle, number, links in listed_entities(listing):
        target = rows if kind == "_ZRV_REG_TABLEROW" else balloons
        if number in target:
            raise RuntimeError("%s, %s: number %d twice among the %s" % (context, tag, number, kind))
        target[number] = (handle, links)
    wanted = [n for n in range(1, r + 1) if n != missing_row]
    if sorted(rows) != wanted or sorted(balloons) != list(range(1, r + 1)):
        raise RuntimeError("%s, %s: %d rows and %d balloons listed, not numbered 1 .. %d%s"
                           % (context, tag, len(rows), len(balloons), r,
                              "" if missing_row is None else " (no row %d)" % missing_row))
    for number, (row, row_links) in rows.items():
        balloon, balloon_links = balloons[number]
        if balloon not in row_links or row not in balloon_links:
            raise RuntimeError("%s, %s: balloon %d and its row are not linked both ways (%s, %s)"
                               % (context, tag, number, row_links, balloon_links))
    if missing_row is not None:
        handles = {handle for handle, _ in rows.values()}
        if any(link in handles for link in balloons[missing_row][1]):
            raise RuntimeError("%s, %s: balloon %d still links to a row" % (context, tag, missing_row))


def numbers_line(tag):
    """The balloons' item texts on one line: <numbers TAG {n|...} {m|...} ...>."""
    return ('(setq s (ssget "X" %s) i 0) (princ "\\n<numbers %s")'
            ' (repeat (if s (sslength s) 0)'
            ' (foreach g (entget (ssname s i))'
            ' (if (and (= (car g) 1) (= (substr (cdr g) 1 1) "{")) (progn (princ " ") (princ (cdr g)))))'
            ' (setq i (1+ i)))'
            ' (princ ">")' % (BALLOONS_FILTER, tag))


def balloon_parts(out, tag, context):
    """{number: the part the balloon names} of the balloons printed by numbers_line."""
    start = out.index("\n<numbers %s" % tag)
    text = out[start:out.index(">\n", start) if ">\n" in out[start:] else len(out)]
    parts = {}
    for number, detail in re.findall(r"\{(\d+)\|([^}]*)\}", text):
        if int(number) in parts:
            raise RuntimeError("%s, %s: balloon number %s twice" % (context, tag, number))
        name = re.search(r"\[名称\]=([^@|]*)", detail)
        parts[int(number)] = name.group(1) if name else ""
    return parts


def check_balloon_numbers(out, tag, context, r):
    """The balloons are numbered 1 .. R, each once."""
    parts = balloon_parts(out, tag, context)
    if sorted(parts) != list(range(1, r + 1)):
        raise RuntimeError("%s, %s: %d balloons, not numbered 1 .. %d" % (context, tag, len(parts), r))


def page_sets(path):
    """The page sets of the saved drawing by their band (the first page's y / -PAGE_BAND):
    {band: (copies as (x, y, name, number), page boxes)}."""
    doc = ezdxf.readfile(path)
    sets = {}
    for e in doc.modelspace().query("INSERT"):
        y = e.dxf.insert.y
        band = int(round(-y / PAGE_BAND))
        if e.has_xdata("_ZRV_REG_TABLEROW"):
            names = [t.dxf.text for t in doc.blocks.get(e.dxf.name).query("TEXT") if t.dxf.text.startswith("零件")]
            # The row's number is its third integer (iRowType, iShow, iDoRev).
            integers = [tag.value for tag in e.get_xdata("_ZRV_REG_TABLEROW") if tag.code == 1070]
            sets.setdefault(band, ([], []))[0].append((e.dxf.insert.x, y, names[0] if names else "",
                                                       integers[2] if len(integers) > 2 else 0))
        elif e.has_xdata("QDN_TK_DATA") and e.dxf.insert.x > 500:
            box = bbox.extents([e])
            sets.setdefault(band, ([], []))[1].append((box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y))
    return sets


def check_pages(path, expected, context):
    """expected: {band: (rows, names wanted once)}; every copy on one of its set's pages."""
    sets = page_sets(path)
    for band, (count, named) in expected.items():
        copies, pages = sets.get(band, ([], []))
        if len(copies) != count:
            raise RuntimeError("%s: the pages of set %d hold %d rows, not %d" % (context, band, len(copies), count))
        names = [name for _, _, name, _ in copies if name]
        if len(names) != named or len(set(names)) != named:
            raise RuntimeError("%s: the pages of set %d name %d parts, %d of them different, not %d"
                               % (context, band, len(names), len(set(names)), named))
        for x, y, _, _ in copies:
            if not any(a - 1e-6 <= x <= c + 1e-6 and b - 1e-6 <= y <= d + 1e-6 for a, b, c, d in pages):
                raise RuntimeError("%s: a row of set %d at (%g, %g) stands on no page" % (context, band, x, y))
    return sets


def check_page_links(sets, band, parts, r, context):
    """The committed import on pages: the pages' rows of the band numbered 1 .. R, each
    once, row n naming the part balloon n names (part n of the workbook)."""
    rows = {}
    for _, _, name, number in sets[band][0]:
        if number in rows:
            raise RuntimeError("%s: the pages' row %d twice" % (context, number))
        rows[number] = name
    if sorted(rows) != list(range(1, r + 1)) or sorted(parts) != list(range(1, r + 1)):
        raise RuntimeError("%s: %d rows on the pages and %d balloons, not numbered 1 .. %d"
                           % (context, len(rows), len(parts), r))
    for number, name in rows.items():
        if name != "零件%d" % number or parts[number] != name:
            raise RuntimeError("%s: row %d names %r and its balloon %r, not 零件%d"
                               % (context, number, name, parts[number], number))


# ---- the runs

ALL_FILTER = "'((-4 . \"<OR\") (1 . \"_ZRV_REG_DOREV\") (1 . \"_ZRV_REG_TABLEROW\") (-4 . \"OR>\"))"
LEFT_LINE = ('(setq left (ssget "X" %s)) (princ (strcat "\\n<left " (itoa (if left (sslength left) 0)) ">"))'
             % ALL_FILTER)


def erased_row(r):
    """The number of the row the frame's erase-row step erases: the list's middle after
    the two balloons' erases."""
    return middle(r - 2)


def single_erases(row=None):
    """ERASE of balloon 1, of the middle balloon and, given its number (the frame), of a
    row, each followed by what its check reads: LIST in the frame, the balloons' item
    texts on pages. The row is found by its number (iDoRev, the third group 70 of its
    entity list)."""
    after = (lambda tag: list_lines(tag, ALL_FILTER)) if row else (lambda tag: [numbers_line(tag)])
    out = [START, '(command "_.ERASE" first-balloon "")', stop("erase-1")] + after("erased-1")
    out += [START, '(command "_.ERASE" middle-balloon "")', stop("erase-middle")] + after("erased-middle")
    if row:
        out += ['(defun row-number (e) (setq n 0 k nil) (foreach g (entget e) (if (= (car g) 70) (setq n (1+ n)))'
                ' (if (and (= (car g) 70) (= n 3)) (setq k (cdr g)))) k)',
                '(setq s (ssget "X" %s) i 0 row nil)' % ROWS_FILTER,
                '(repeat (sslength s) (if (= (row-number (ssname s i)) %d) (setq row (ssname s i))) (setq i (1+ i)))'
                % row, START, '(command "_.ERASE" row "")', stop("erase-row")] + after("erased-row")
    return out


def frame_script(r, repeats, workbook, exported):
    out = ["(setq zidur_scale 1.0)", START] + balloon_lines(r, a0_balloon) + [stop("place-all")]
    out += [START, ">> click 260", "ZrvVHMXB", stop("generate"), rows_line("generated")]
    for _ in range(repeats):
        out += [START, ">> click IDCANCEL", "ZrvVHMXB", stop("open")]
    out += export_lines(exported, [])
    for _ in range(repeats):
        out += [START, ">> click 273", '> "%s"' % workbook, ">> click 322", ">> click IDOK", ">> click 260",
                "ZrvVHMXB", stop("import"), rows_line("imported")]
    out += list_lines("imported", ALL_FILTER)
    out += single_erases(erased_row(r))
    # Each appended line is made in the drawing at once: the list grows by APPENDS a run.
    for k in range(repeats):
        out += [START, ">> click IDCANCEL", "ZrvVHMXB", stop("open")]
        out += [START] + [">> click 266"] * APPENDS + [">> click IDCANCEL", "ZrvVHMXB", stop("open+append"),
                                                      rows_line("appended-%d" % (k + 1))]
    out.append('(setq all (ssget "X" %s))' % ALL_FILTER)
    if ERASE:
        out += [START, '(command "_.ERASE" all "")', stop("erase")]
    out.append(LEFT_LINE)
    return out


PAGE_BAND = 2000.0  # each set of pages starts that much lower than the one before
PICK = ["> 100,150"]  # a point of the A3 frame: the pages are frames too


def pages_at(band):
    return ">> click 278", ">> click IDOK", "> 1000,%g" % (-PAGE_BAND * band)


COPIES_FILTER = "'((-3 (\"_ZRV_REG_TABLEROW\")))"  # the rows' copies on the pages: block references
COPIES_LEFT_LINE = ('(setq left (ssget "X" %s)) (princ (strcat "\\n<copies left " (itoa (if left (sslength left) 0)) ">"))'
                    % COPIES_FILTER)


def pages_script(r, repeats, workbook, exported, saved):
    out = ["(setq zidur_scale 1.0)", START] + balloon_lines(r, a3_balloon) + [stop("place-all")]
    out += [START, *pages_at(0), "ZrvVHMXB", stop("generate")]
    for _ in range(repeats):
        out += [START] + PICK + [">> click IDCANCEL", "ZrvVHMXB", stop("open")]
    out += export_lines(exported, PICK)
    band = 0
    for _ in range(repeats):
        band += 1
        out += [START] + PICK + [">> click 273", '> "%s"' % workbook, ">> click 322", ">> click IDOK",
                                 *pages_at(band), "ZrvVHMXB", stop("import")]
    # The pages as the last import left them, before the erases.
    out += [numbers_line("imported"), '(command "SAVEAS" "DXF" "%s")' % saved]
    out += single_erases()
    if ERASE:
        out += ['(setq all (ssget "X" %s) copies (ssget "X" %s))' % (BALLOONS_FILTER, COPIES_FILTER), START,
                '(command "_.ERASE" all copies "")', stop("erase")]
    out.append(LEFT_LINE + " " + COPIES_LEFT_LINE)
    return out, band


def run_size(build, layout, r, repeats, work, transcript, counted):
    tag = "%s-%d" % (layout, r)
    install = copy_install(build, work, tag)
    frame = os.path.join(work, "frame-%s.dxf" % tag)
    workbook = os.path.join(work, "rows-%d.xlsx" % r)
    exported = os.path.join(work, "exported-%s.txt" % tag)
    make_workbook(workbook, r)
    args = ["--open", frame]
    context = "%s layout, R=%d" % (layout, r)
    if layout == "frame":
        make_a0_frame(frame)
        script = frame_script(r, repeats, workbook, exported)
    else:
        make_a3_frame(frame)
        write_page_settings(install)
        saved = os.path.join(work, "pages-%s.dxf" % tag)
        script, bands = pages_script(r, repeats, workbook, exported, saved)
    out, peak_kb, totals = cadhost_run(build, install, args, script, work, tag, counted, transcript)
    check_export(exported, r, context)
    if layout == "frame":
        check_rows(out, "generated", r, context)
        check_rows(out, "imported", r, context)
        check_links(out, "imported", context, r)
        check_links(out, "erased-1", context, r - 1)
        check_links(out, "erased-middle", context, r - 2)
        check_links(out, "erased-row", context, r - 2, missing_row=erased_row(r))
        for k in range(1, repeats + 1):
            check_rows(out, "appended-%d" % k, r - 3 + APPENDS * k, context)
    else:
        expected = {band: (r, r) for band in range(0, bands + 1)}
        sets = check_pages(saved, expected, context)
        check_page_links(sets, bands, balloon_parts(out, "imported", context), r, context)
        check_balloon_numbers(out, "erased-1", context, r - 1)
        check_balloon_numbers(out, "erased-middle", context, r - 2)
        copies = re.search(r"<copies left (\d+)>", out)
        if ERASE and (not copies or int(copies.group(1)) != 0):
            raise RuntimeError("%s: the erase left %s rows' copies on the pages" % (context, copies and copies.group(1)))
    left = re.search(r"<left (\d+)>", out)
    if ERASE and (not left or int(left.group(1)) != 0):
        raise RuntimeError("%s: the erase left %s balloons and rows" % (context, left and left.group(1)))
    found = step_values(out, totals)
    times = {
        "place": [found["place-all"][0] / r],
        "generate": found["generate"],
        "open": found["open"][:repeats],
        "append": [(a - o) / APPENDS for a, o in zip(found.get("open+append", []), found["open"][repeats:])],
        "import": found["import"],
        "erase-1": found["erase-1"],
        "erase-middle": found["erase-middle"],
        "erase-row": found.get("erase-row", []),
        "erase": found.get("erase", [0.0]),
    }
    shutil.rmtree(install, ignore_errors=True)
    return times, peak_kb


def write_page_settings(install):
    """The page drawings of the pages outside the drawing: the headers shipped for them."""
    folder = os.path.join(install, "UserDef", "UserData")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "ZRVKavel.ini"), "wb") as f:
        f.write("[TableLayout]\r\nTitleMain0=图纸外第一段表头\r\nTitleOther0=图纸外其余段表头\r\n"
                "TitleMainIndex_out=1\r\nTitleOtherIndex_out=1\r\n".encode("gbk"))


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
    shutil.copytree(os.path.join(build, "install-as-built"), install)
    return install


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
    out = (["(setq zidur_scale 1.0)"] + balloon_lines(IMPORT_LIST, a0_balloon) +
           [">> click 260", "ZrvVHMXB", rows_line("listed")])
    for _ in range(repeats):
        out += [START, ">> click IDCANCEL", "ZrvVHMXB", stop("open"),
                START, ">> click 273", '> "%s"' % workbook, ">> click 322", ">> click IDOK",
                ">> click IDCANCEL", "ZrvVHMXB", stop("open+import")]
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
        frame = os.path.join(work, "frame-%s.dxf" % tag)
        make_a0_frame(frame)
        workbook = os.path.join(work, "%s.xlsx" % tag)
        make_large_workbook(workbook, rows, kind == "wide")
        out, peak_kb, totals = cadhost_run(build, install, ["--open", frame], import_lines(repeats, workbook), work,
                                           tag, counted, transcript)
        check_rows(out, "listed", IMPORT_LIST, tag)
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
    parser.add_argument("--frame-sizes", default="200,400,700", help="balloons of the lists in the A0 frame")
    parser.add_argument("--page-sizes", default="200,800,4000", help="balloons of the lists on pages")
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
    layouts = {"frame": [int(s) for s in args.frame_sizes.split(",") if s],
               "pages": [int(s) for s in args.page_sizes.split(",") if s]}
    summary_sizes = [int(s) for s in args.summary_sizes.split(",") if s]
    counted = args.instructions
    global KEPT_COUNTS, ERASE
    ERASE = not args.no_erase
    KEPT_COUNTS = args.keep_counts
    if KEPT_COUNTS:
        os.makedirs(KEPT_COUNTS, exist_ok=True)
    loads = [load_average()]
    results, summaries, imports = {"frame": {}, "pages": {}}, {}, None
    with tempfile.TemporaryDirectory(prefix="parts-list-bench-") as work:
        for layout, sizes in layouts.items():
            for r in sizes:
                results[layout][r] = run_size(args.build, layout, r, args.repeats, work, args.transcript, counted)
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
        if not values:
            return "-"
        m = statistics.median(values) * scale
        if len(values) == 1:
            return "%.1f" % m
        return "%.1f (%.1f-%.1f)" % (m, min(values) * scale, max(values) * scale)

    def exponents(table, keys, name):
        meds = [statistics.median(table[k][0][name]) if table[k][0][name] else 0 for k in keys]
        return ", ".join("%.2f" % (math.log(meds[i + 1] / meds[i]) / math.log(keys[i + 1] / keys[i]))
                         if meds[i] > 0 and meds[i + 1] > 0 else "-" for i in range(len(keys) - 1))

    print("load average (1 min) before and after each run: %s" % " ".join(loads))
    titles = {"frame": "in one A0 frame", "pages": "on pages outside the drawing"}
    for layout, sizes in layouts.items():
        if not sizes:
            continue
        table = results[layout]
        print()
        print("| list %s: step, median %s (range) | %s | growth |"
              % (titles[layout], unit, " | ".join("R = %d" % r for r in sizes)))
        print("|---|%s---|" % ("---|" * len(sizes)))
        for name in STEPS:
            print("| %s | %s | %s |" % (name, " | ".join(cell(table[r][0][name]) for r in sizes),
                                        exponents(table, sizes, name)))
        if not counted:
            print("| peak memory of the run (MB) | %s | |" % " | ".join("%.0f" % (table[r][1] / 1024.0) for r in sizes))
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
