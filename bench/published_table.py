"""Runs every bench whose figures README.md and docs/performance.md publish, and writes
their tables as the benches printed them, under a line of the date, the commit, the load
average before and after each bench and the command of each, with a headline table of
the goals drawn from them. `bench/run_bench.py --publish FILE [--docs]` runs it; with
--docs the tables also replace what stands between the figures' marks of
docs/performance.md, and the headline table what stands between those of README.md.

A figure that no bench here prints is not published: the documents carry these tables
as written.
"""
import datetime
import json
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BEGIN, END = "<!-- figures: begin -->", "<!-- figures: end -->"
HEADLINE_BEGIN, HEADLINE_END = "<!-- headline figures: begin -->", "<!-- headline figures: end -->"

# (title, the bench's arguments after its script)
BENCHES = [
    ("Annotation commands", ["bench/annotation_bench.py", "--sizes", "10000,50000", "--repeats", "5"]),
    ("Memory of an opened annotation drawing", ["bench/annotation_memory.py", "--sizes", "10000", "--runs", "3"]),
    ("Parts lists", ["bench/parts_list_bench.py", "--frame-sizes", "200,400,700", "--page-sizes", "200,800,4000",
                     "--repeats", "3"]),
    ("Long parts lists", ["bench/long_list_bench.py", "--sizes", "800,4000", "--repeats", "3"]),
    ("DXF open, memory and pictures of large drawings", ["bench/run_bench.py", "--sizes", "100000", "--pairs", "5",
                                                         "--memory-sizes", "100000,1000000"]),
    ("-BOUNDARY", ["bench/boundary_bench.py", "--repeats", "5"]),
]


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def commit():
    result = subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%h %cd", "--date=format:%Y-%m-%d %H:%M"],
                            capture_output=True, text=True)
    dirty = subprocess.run(["git", "-C", ROOT, "status", "--porcelain", "--untracked-files=no"],
                           capture_output=True, text=True).stdout.strip()
    return result.stdout.strip() + (" with changes not committed" if dirty else "")


def table(text):
    """The rows of the markdown tables in text: the cells of each line that starts with |."""
    return [[c.strip() for c in line.strip().strip("|").split("|")] for line in text.splitlines()
            if line.startswith("|") and not line.startswith("|---")]


def table_under(text, title):
    """The rows of the one table whose header's first cell starts with title."""
    lines = text.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("| " + title))
    end = next((i for i in range(start, len(lines)) if not lines[i].startswith("|")), len(lines))
    return table("\n".join(lines[start:end]))


def row(rows, label):
    return next((r for r in rows if r and r[0] == label), None)


def median_of(cell):
    """The median of a cell "m (a-b)" or "m"; None when it is no figure."""
    found = re.match(r"\s*(-?[0-9.]+)", cell or "")
    return float(found.group(1)) if found else None


def slowest_annotation_step(text, column_title):
    rows = table_under(text, "step")
    header = rows[0]
    column = header.index(column_title)
    steps = [(median_of(r[column]), r[0]) for r in rows
             if len(r) > column and not r[0].startswith(("step", "build", "peak", "undo")) and median_of(r[column]) is not None]
    return max(steps)


def headline_from(path):
    """The headline table again from a run's saved outputs (FILE.raw.json)."""
    with open(path, encoding="utf-8") as f:
        return headline(json.load(f))


def headline(outputs):
    """The headline table: figure, goal, measured (from the tables), the bench that measures it."""
    out = ["| figure | goal | measured | measured by |", "|---|---|---|---|"]
    annotations = outputs.get("Annotation commands")
    if annotations:
        header = next(r for r in table(annotations) if r[0].startswith("step"))
        for n in [int(m.group(1)) for m in (re.match(r"N = (\d+) opened", c) for c in header) if m]:
            goal = {10000: "< 50 ms", 50000: "< 250 ms"}.get(n, "")
            opened = "%.1f ms (%s)" % slowest_annotation_step(annotations, "N = %d opened" % n)
            built = ("; built in the same run: %.1f ms (%s)" % slowest_annotation_step(annotations, "N = %d built" % n)
                     if "N = %d built" % n in header else "")
            out.append("| slowest annotation or parts-list step on a drawing of %dk annotations, the whole line"
                       " | %s | opened from its file: %s%s | `bench/annotation_bench.py` |"
                       % (n // 1000, goal, opened, built))
    parts = outputs.get("Parts lists")
    if parts:
        rows = table(parts)
        frame_header = next(r for r in rows if r[0].startswith("list in one A0 frame"))
        pages_header = next(r for r in rows if r[0].startswith("list on pages"))
        frame = rows[rows.index(frame_header) + 1:rows.index(pages_header)]
        pages = rows[rows.index(pages_header) + 1:]
        largest = frame_header[-2]
        pick = lambda rs, name, col: median_of(row(rs, name)[col])
        out.append("| parts list of %s on pages: generation, committed import, ERASE of all balloons"
                   " | < 1 s, < 2 s, < 2 s | %.0f, %.0f, %.0f ms | `bench/parts_list_bench.py` |"
                   % (pages_header[-2].replace("R = ", "").strip() + " rows", pick(pages, "generate", -2),
                      pick(pages, "import", -2), pick(pages, "erase", -2)))
        out.append("| parts-list editor on the largest list one A0 frame holds (%s): open, one appended line,"
                   " committed import | < 100 ms, < 25 ms, < 2 s | %.1f, %.1f, %.0f ms | `bench/parts_list_bench.py` |"
                   % (largest, pick(frame, "open", -2), pick(frame, "append", -2), pick(frame, "import", -2)))
    long_lists = outputs.get("Long parts lists")
    if long_lists:
        rows = table(long_lists)
        largest = rows[0][-2].replace(" rows", "")
        pick = lambda name: median_of(row(rows, name)[-2])
        out.append("| parts-list editor on %s rows in an A3 frame, most beyond its edge: open, one appended line,"
                   " a new balloon at the next number | < 100 ms, < 50 ms, < 50 ms | %.1f, %.1f, %.1f ms"
                   " | `bench/long_list_bench.py` |" % (largest, pick("open"), pick("append"), pick("placed")))
    dxf = outputs.get("DXF open, memory and pictures of large drawings")
    if dxf:
        rows = table(dxf)
        against_ezdxf = row(rows, "ezdxf readfile / cadhost open, per pair")[1]
        against_floor = row(rows, "cadhost open / parse-only floor, per pair")[1]
        out.append("| DXF open of 100k entities against python3-ezdxf's readfile, and against the parse-only floor"
                   " (alternating pairs) | ≥ 40×, ≤ 5× | %s×, %s× | `bench/run_bench.py --pairs` |"
                   % (against_ezdxf, against_floor))
        memory = [(r[0], median_of(r[-1])) for r in rows if r[0].startswith("DXF of ")]
        annotation_memory = outputs.get("Memory of an opened annotation drawing")
        if annotation_memory:
            for r in table_under(annotation_memory, "N ")[1:]:
                memory.insert(0, ("DXF of %s annotations" % r[0], median_of(r[4])))
        out.append("| peak memory of an opened drawing above the empty program, against the file: %s | ≤ 2.5 | %s"
                   " | `bench/annotation_memory.py`, `bench/run_bench.py --pairs` |"
                   % ("; ".join(label for label, _ in memory), "; ".join("%.2f" % m for _, m in memory)))
        png, pdf = median_of(row(rows, "open + PNG")[1]), median_of(row(rows, "open + PDF")[1])
        out.append("| PDF and PNG of the 100k drawing, whole process | < 1 s, < 1.5 s | %.2f s, %.2f s"
                   " | `bench/run_bench.py --pairs` |" % (pdf, png))
    boundary = outputs.get("-BOUNDARY")
    if boundary:
        rows = table(boundary)
        header = rows[0]
        column = next(i for i, c in enumerate(header) if c.startswith("-BOUNDARY"))
        picks = [(r[0], median_of(r[column])) for r in rows[1:]
                 if len(r) > column and (column < 2 or r[1].startswith("in a ")) and median_of(r[column]) is not None]
        out.append("| -BOUNDARY picked inside a region: %s | < 30 ms (squares), < 50 ms (500 × 500), < 1 s"
                   " (5 000 × 5 000) | %s ms | `bench/boundary_bench.py` |"
                   % ("; ".join(label for label, _ in picks), "; ".join("%.1f" % v for _, v in picks)))
    return "\n".join(out)


def replaced(text, begin, end, inner):
    a, b = text.index(begin) + len(begin), text.index(end)
    return text[:a] + "\n" + inner.strip() + "\n" + text[b:]


def publish(build, path, docs):
    started = datetime.datetime.now(datetime.timezone.utc)
    parts, outputs = [], {}
    for title, args in BENCHES:
        before = load_average()
        clock = time.monotonic()
        result = subprocess.run(["/usr/bin/python3"] + [os.path.join(ROOT, args[0])] + args[1:] + ["--build", build],
                                capture_output=True, text=True, cwd=ROOT)
        if result.returncode != 0:
            print("%s failed:\n%s\n%s" % (args[0], result.stdout[-3000:], result.stderr[-3000:]), file=sys.stderr)
            return 1
        outputs[title] = result.stdout
        parts.append("### %s\n\n    /usr/bin/python3 %s\n\n%s\nLoad average %s before, %s after; %.0f s.\n"
                     % (title, " ".join(args), result.stdout.strip() + "\n", before, load_average(),
                        time.monotonic() - clock))
        print("%s done" % title, file=sys.stderr)
    stamp = ("Measured %s UTC, commit %s, on the shared 32-core build machine (other builds running: wall"
             " clock moves by tens of percent with the load) by\n\n    /usr/bin/python3 bench/run_bench.py --publish"
             " FILE --docs\n" % (started.strftime("%Y-%m-%d %H:%M"), commit()))
    with open(path + ".raw.json", "w", encoding="utf-8") as f:
        json.dump(outputs, f)  # the benches' own output, should the headline fail
    top = headline(outputs)
    text = stamp + "\n" + top + "\n\n" + "\n".join(parts)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    if docs:
        for name, begin, end, inner in (("docs/performance.md", BEGIN, END, text),
                                        ("README.md", HEADLINE_BEGIN, HEADLINE_END, stamp + "\n" + top)):
            page = os.path.join(ROOT, name)
            with open(page, encoding="utf-8") as f:
                content = f.read()
            if begin in content and end in content:
                with open(page, "w", encoding="utf-8") as f:
                    f.write(replaced(content, begin, end, inner))
    print(text)
    return 0
