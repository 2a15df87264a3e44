#!/usr/bin/python3
"""Times cadhost against ezdxf (a pure-Python DXF library) on drawings of mixed entities.

Makes the drawings with ezdxf (LINE, CIRCLE, ARC, TEXT and LWPOLYLINE in equal parts) at
each size, then runs the programs in alternating order, several times each, and prints the
medians, the ratios, the peak memory of opening a DXF against the file's size and the
growth exponent between sizes (1.0 is linear: doubling the size doubles the time); the save
alone is timed in process too (host_benchmarks' BM_DxfSaveOfOpenedFile on the same file). Also
times the LISP workload entmake / ssget "X" / ERASE / UNDO, LINE commands typed into a
script, a drawing of many blocks and the PNG and PDF pictures of the drawing (PDF output
beside LibreCAD is bench/pdf_size.py's), and the DXF open against a parse-only floor (the
text split into lines, the codes and the reals read; in process, host_benchmarks). -BOUNDARY
is bench/boundary_bench.py's.
Finally checks that cadhost's saved DXF reads back in ezdxf with the same entities and
with no owner handle that points nowhere.

    bench/run_bench.py --sizes 10000,100000,1000000 --runs 3
    bench/run_bench.py --sizes 100000,1000000 --dxf-only   # the DXF open and save rows alone
    bench/run_bench.py --sizes 100000 --pairs 5            # the DXF goals' figures, by alternating pairs
    bench/run_bench.py --publish figures.md --docs         # every published figure, into the documents

Run it with /usr/bin/python3 (where python3-ezdxf lives), from a built tree (build/).
"""
import argparse
import json
import math
import os
import random
import statistics
import subprocess
import sys
import time
from collections import Counter

import ezdxf

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def make_drawing(path, n):
    random.seed(n)
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    for i in range(n):
        x, y = random.uniform(0, 1000), random.uniform(0, 1000)
        kind = i % 5
        if kind == 0:
            msp.add_line((x, y), (x + random.uniform(-50, 50), y + random.uniform(-50, 50)))
        elif kind == 1:
            msp.add_circle((x, y), random.uniform(1, 20))
        elif kind == 2:
            msp.add_arc((x, y), random.uniform(1, 20), random.uniform(0, 360), random.uniform(0, 360))
        elif kind == 3:
            msp.add_text("T%d" % i, dxfattribs={"insert": (x, y), "height": 2.5})
        else:
            msp.add_lwpolyline([(x, y), (x + 5, y), (x + 5, y + 5), (x, y + 5)], close=True)
    doc.saveas(path)


def make_block_drawing(path, blocks):
    doc = ezdxf.new("R2013")
    msp = doc.modelspace()
    for i in range(blocks):
        name = "PART_%d" % i
        block = doc.blocks.new(name)
        block.add_line((0, 0), (1, i % 7))
        msp.add_blockref(name, (i % 100, i // 100))
    doc.saveas(path)


def entmake_script(path, n):
    with open(path, "w") as f:
        f.write("(setq i 0)\n")
        f.write("(while (< i %d) (entmake (list '(0 . \"LINE\") (list 10 (* i 1.0) 0.0 0.0)"
                " (list 11 (* i 1.0) 5.0 0.0))) (setq i (1+ i)))\n" % n)
        f.write("(setq ss (ssget \"X\"))\n(command \"_.ERASE\" ss \"\")\n(command \"_.UNDO\" \"1\")\n")


def line_commands_script(path, n):
    with open(path, "w") as f:
        for i in range(n):
            f.write("LINE %d,%d %d,%d \"\"\n" % (i % 100, i // 100, i % 100 + 1, i // 100 + 1))


def run_with_cpu(cmd, out=None):
    """Runs cmd; returns (seconds, peak resident kilobytes, user + system CPU seconds). The
    peak and the CPU time are taken by /usr/bin/time: a child forked from this (large)
    Python process would count the parent's pages as its own."""
    peak_file = os.path.join(os.environ.get("TMPDIR", "/tmp"), "cadhost-bench-peak-%d" % os.getpid())
    start = time.perf_counter()
    with open(out or os.devnull, "wb") as sink:
        status = subprocess.run(["/usr/bin/time", "-f", "%M %U %S", "-o", peak_file] + cmd, stdout=sink,
                                stderr=subprocess.DEVNULL).returncode
    elapsed = time.perf_counter() - start
    if status != 0:
        raise RuntimeError("failed: %s" % " ".join(cmd))
    with open(peak_file) as f:
        peak, user, system = f.read().split()[-3:]
    os.unlink(peak_file)
    return elapsed, int(peak), float(user) + float(system)


def run(cmd, out=None):
    """Runs cmd; returns (seconds, peak resident kilobytes)."""
    return run_with_cpu(cmd, out)[:2]


def timed(jobs, runs):
    """jobs: name -> command (or (command, stdout file)). Alternates the order between runs;
    returns name -> (median seconds, median peak kB, fastest seconds, slowest seconds,
    median of the processors used: CPU time over wall time)."""
    names = list(jobs)
    samples = {name: [] for name in names}
    for r in range(runs):
        order = names if r % 2 == 0 else list(reversed(names))
        for name in order:
            job = jobs[name]
            cmd, out = job if isinstance(job, tuple) else (job, None)
            samples[name].append(run_with_cpu(cmd, out))
    return {name: (statistics.median(s[0] for s in samples[name]), statistics.median(s[1] for s in samples[name]),
                   min(s[0] for s in samples[name]), max(s[0] for s in samples[name]),
                   statistics.median(s[2] / max(s[0], 1e-6) for s in samples[name]))
            for name in names}


def load_average():
    """The load average of the last minute, as a text."""
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def save_in_process(build, dxf, runs, benchmark="BM_DxfSaveOfOpenedFile"):
    """Median seconds of a host_benchmarks case on dxf: by default the save alone
    (BM_DxfSaveOfOpenedFile, or for the own format BM_DrawingSaveOfOpenedFile, opens dxf once
    and times saves of it, to a new file, flushed, put in place), without the open that a run
    of the program spends most of its time on; BM_DxfParseFloor and BM_DxfOpenOfBytes time the
    parse-only floor and the open of the file's bytes, BM_PngOfOpenedFile and BM_PdfOfOpenedFile
    the pictures of the opened drawing. None without the benchmarks."""
    program = os.path.join(build, "bin", "host_benchmarks")
    if not os.path.exists(program):
        return None
    result = subprocess.run([program, "--benchmark_filter=^%s$" % benchmark, "--benchmark_format=json",
                             "--benchmark_repetitions=%d" % max(runs, 1)],
                            env=dict(os.environ, CADHOST_BENCH_DXF=dxf), capture_output=True, text=True, check=True)
    times = [b["real_time"] / 1000.0 for b in json.loads(result.stdout)["benchmarks"]
             if b.get("run_type") == "iteration" and b.get("time_unit") == "ms"]
    return statistics.median(times) if times else None


def growth(sizes, times):
    return ["%.2f" % (math.log(times[b] / times[a]) / math.log(sizes[b] / sizes[a]))
            if times[a] > 0 and times[b] > 0 else "-" for a, b in zip(range(len(sizes) - 1), range(1, len(sizes)))]


def check_saved(original, saved):
    """The saved DXF reads in ezdxf with the same model-space entities and no owner handle
    that points nowhere; returns a list of problems."""
    before = Counter(e.dxftype() for e in ezdxf.readfile(original).modelspace())
    doc = ezdxf.readfile(saved)
    after = Counter(e.dxftype() for e in doc.modelspace())
    problems = []
    if before != after:
        problems.append("entities differ: %s vs %s" % (dict(before), dict(after)))
    handles = set(doc.entitydb.keys())
    # Objects ezdxf adds itself while loading take handles from $HANDSEED on.
    seed = int(doc.header.get("$HANDSEED", "0"), 16)
    dangling = [e.dxf.handle for e in doc.entitydb.values()
                if int(e.dxf.handle, 16) < seed and e.dxf.hasattr("owner") and e.dxf.owner not in ("0", None)
                and e.dxf.owner not in handles]
    if dangling:
        problems.append("%d owner handles point nowhere (first %s)" % (len(dangling), dangling[0]))
    return problems


def in_process_once(build, dxf, benchmark):
    """Seconds of one repetition of a host_benchmarks case on dxf (see save_in_process)."""
    return save_in_process(build, dxf, 1, benchmark)


def ranged(values, form="%.1f"):
    return (form + " (" + form + "-" + form + ")") % (statistics.median(values), min(values), max(values))


def dxf_pairs(build, work, n, pairs, memory_sizes):
    """The DXF figures the goals are set on, each by alternating pairs in one run: cadhost's
    open of the n-entity drawing (whole process) against ezdxf's readfile, and against the
    parse-only floor (in process), the order of each pair turned round every time; the
    ratio of each pair, median and range. Then the peak memory of the open of each of
    memory_sizes' drawings and of the own drawing file, above the empty program's, against
    the file's size; and the pictures of the n-entity drawing."""
    cadhost = [os.path.join(build, "bin", "cadhost"), "--install", os.path.join(build, "install")]
    w = lambda name: os.path.join(work, name)
    dxf = w("mixed_%d.dxf" % n)
    if not os.path.exists(dxf):
        make_drawing(dxf, n)
    cad = lambda: run(cadhost + ["--open", dxf])[0]
    ez = lambda: run(["/usr/bin/python3", "-c", "import ezdxf,sys; ezdxf.readfile(sys.argv[1])", dxf])[0]
    floor = lambda: in_process_once(build, dxf, "BM_DxfParseFloor")
    loads = [load_average()]
    cad()  # the file in the page cache
    against_ezdxf, against_floor, opens, ezdxf_times, floors = [], [], [], [], []
    for k in range(pairs):
        a, b = (cad(), ez()) if k % 2 == 0 else tuple(reversed((ez(), cad())))
        opens.append(a)
        ezdxf_times.append(b)
        against_ezdxf.append(b / a)
        a, f = (cad(), floor()) if k % 2 == 0 else tuple(reversed((floor(), cad())))
        floors.append(f)
        against_floor.append(a / f if f else float("nan"))
    loads.append(load_average())
    print("| DXF open of %dk entities, %d alternating pairs | median (range) |" % (n // 1000, pairs))
    print("|---|---|")
    print("| cadhost open, whole process (s) | %s |" % ranged(opens, "%.3f"))
    print("| ezdxf readfile (s) | %s |" % ranged(ezdxf_times, "%.2f"))
    print("| ezdxf readfile / cadhost open, per pair | %s |" % ranged(against_ezdxf))
    print("| parse-only floor, in process (s) | %s |" % ranged(floors, "%.3f"))
    print("| cadhost open / parse-only floor, per pair | %s |" % ranged(against_floor))
    print()
    empty = statistics.median(run(cadhost)[1] for _ in range(3))
    print("| peak memory of an open (3 runs; the empty program %.0f MB) | file (MB) | open (MB, range) |"
          " (open - empty) / file |" % (empty / 1024))
    print("|---|---|---|---|")
    for m in memory_sizes:
        path = w("mixed_%d.dxf" % m)
        if not os.path.exists(path):
            make_drawing(path, m)
        own = w("own_%d.dwg" % m)
        run(cadhost + ["--open", path, "--save", own])
        for label, file in (("DXF of %dk entities" % (m // 1000), path), ("own file of %dk entities" % (m // 1000), own)):
            peaks = [run(cadhost + ["--open", file])[1] for _ in range(3)]
            size = os.path.getsize(file)
            print("| %s | %.1f | %s | %.2f |" % (label, size / 1e6, ranged([p / 1024 for p in peaks], "%.0f"),
                                                (statistics.median(peaks) - empty) * 1024 / size))
    loads.append(load_average())
    print()
    t = timed({"png": cadhost + ["--open", dxf, "--png", w("mixed_%d.png" % n)],
               "pdf": cadhost + ["--open", dxf, "--pdf", w("mixed_%d.pdf" % n)]}, 3)
    print("| pictures of the %dk drawing, whole process (3 runs) | median s (range) |" % (n // 1000))
    print("|---|---|")
    print("| open + PNG | %.2f (%.2f-%.2f) |" % (t["png"][0], t["png"][2], t["png"][3]))
    print("| open + PDF | %.2f (%.2f-%.2f) |" % (t["pdf"][0], t["pdf"][2], t["pdf"][3]))
    loads.append(load_average())
    print()
    print("load average (1 min) before the pairs, after them, after the memory and after the pictures: %s"
          % " ".join(loads))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--publish", metavar="FILE",
                        help="runs every bench whose figures the documents publish and writes their tables to FILE"
                             " (bench/published_table.py)")
    parser.add_argument("--docs", action="store_true",
                        help="with --publish, also puts the tables into docs/performance.md and README.md")
    parser.add_argument("--pairs", type=int, default=0,
                        help="the DXF figures of the goals alone, by this many alternating pairs at the first size")
    parser.add_argument("--memory-sizes", default="100000,1000000", help="with --pairs, the drawings of the memory rows")
    parser.add_argument("--sizes", default="10000,100000")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--work", default="/tmp/cadhost-bench")
    parser.add_argument("--dxf-only", action="store_true",
                        help="only the DXF open and save rows (with the own format's and the in-process ones)")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    os.makedirs(args.work, exist_ok=True)
    if args.publish:
        import published_table
        return published_table.publish(args.build, args.publish, args.docs)
    if args.pairs:
        dxf_pairs(args.build, args.work, sizes[0], args.pairs, [int(s) for s in args.memory_sizes.split(",") if s])
        return 0
    cadhost = [os.path.join(args.build, "bin", "cadhost"), "--install", os.path.join(args.build, "install")]
    py = "/usr/bin/python3"
    w = lambda name: os.path.join(args.work, name)

    rows = {}
    problems = []
    _, empty_peak = run(cadhost)  # the program with its modules and no drawing
    loads = [load_average()]
    for n in sizes:
        dxf = w("mixed_%d.dxf" % n)
        if not os.path.exists(dxf):
            make_drawing(dxf, n)
        run(cadhost + ["--open", dxf, "--save", w("own_%d.dwg" % n)])
        jobs = {
            "cad_open": cadhost + ["--open", dxf],
            "cad_open_save": cadhost + ["--open", dxf, "--save", w("saved_%d.dxf" % n)],
            "ez_read": [py, "-c", "import ezdxf,sys; ezdxf.readfile(sys.argv[1])", dxf],
            "ez_read_save": [py, "-c", "import ezdxf,sys; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])", dxf,
                             w("ez_saved_%d.dxf" % n)],
            "cat": (["cat", w("saved_%d.dxf" % n)], w("copy_%d.dxf" % n)),
            # The same bytes written as a save writes them: to a new file, flushed to the disk.
            "cat_flushed": ["dd", "if=" + w("saved_%d.dxf" % n), "of=" + w("copy_flushed_%d.dxf" % n), "bs=4M",
                            "conv=fsync", "status=none"],
            "cad_open_own": cadhost + ["--open", w("own_%d.dwg" % n)],
            "cad_open_save_own": cadhost + ["--open", dxf, "--save", w("saved_own_%d.dwg" % n)],
        }
        run(jobs["cad_open_save"])  # the saved file for cat
        t = timed(jobs, args.runs)
        t["cad_save_alone"] = (save_in_process(args.build, dxf, args.runs), 0)
        # The parse-only floor (lines split, codes and reals read) and the open of the same
        # bytes, in process.
        t["floor"] = (save_in_process(args.build, dxf, args.runs, "BM_DxfParseFloor"), 0)
        t["open_in_process"] = (save_in_process(args.build, dxf, args.runs, "BM_DxfOpenOfBytes"), 0)
        t["cad_save_alone_own"] = (save_in_process(args.build, dxf, args.runs, "BM_DrawingSaveOfOpenedFile"), 0)
        size = os.path.getsize(dxf)
        rows[n] = dict(t=t, size=size, own=os.path.getsize(w("own_%d.dwg" % n)))
        problems += ["%d: %s" % (n, p) for p in check_saved(dxf, w("saved_%d.dxf" % n))]
        if args.dxf_only:
            loads.append(load_average())
            continue
        script = w("entmake_%d.scr" % n)
        entmake_script(script, n)
        lines = w("lines_%d.scr" % (n // 10))
        line_commands_script(lines, n // 10)
        blocks = w("blocks_%d.dxf" % (n // 20))
        if not os.path.exists(blocks):
            make_block_drawing(blocks, n // 20)
        t.update(timed({"entmake": cadhost + ["--script", script], "line_cmds": cadhost + ["--script", lines],
                        "blocks_open": cadhost + ["--open", blocks]}, 1))
        # Pictures as cadhost writes them: the PNG 1200 pixels wide, the PDF on the drawing's paper;
        # an open alone among them, so that the picture's own share is taken at the same load.
        t.update(timed({"cad_png": cadhost + ["--open", dxf, "--png", w("mixed_%d.png" % n)],
                        "cad_pdf": cadhost + ["--open", dxf, "--pdf", w("mixed_%d.pdf" % n)],
                        "cad_open_pictures": cadhost + ["--open", dxf]}, args.runs))
        # The pictures alone (record, paint, file) of the opened drawing, in process.
        t["png_in_process"] = (save_in_process(args.build, dxf, args.runs, "BM_PngOfOpenedFile"), 0)
        t["pdf_in_process"] = (save_in_process(args.build, dxf, args.runs, "BM_PdfOfOpenedFile"), 0)
        loads.append(load_average())

    def line(label, values):
        print("| %s | %s |" % (label, " | ".join(values)))

    print("| work | %s |" % " | ".join("%dk" % (n // 1000) for n in sizes))
    print("|---|" + "---|" * len(sizes))
    med = lambda n, k: rows[n]["t"][k][0] if k in rows[n]["t"] else None
    peak = lambda n, k: rows[n]["t"][k][1]
    cpus = lambda n, k: rows[n]["t"][k][4]
    line("cadhost DXF open (s)", ["%.3f" % med(n, "cad_open") for n in sizes])
    line("ezdxf readfile (s)", ["%.3f" % med(n, "ez_read") for n in sizes])
    line("ezdxf readfile / cadhost open", ["%.1f" % (med(n, "ez_read") / med(n, "cad_open")) for n in sizes])
    line("ezdxf readfile+saveas / cadhost open+save",
         ["%.1f" % (med(n, "ez_read_save") / med(n, "cad_open_save")) for n in sizes])
    line("processors used by cadhost open / open+save (CPU time / wall time)",
         ["%.2f / %.2f" % (cpus(n, "cad_open"), cpus(n, "cad_open_save")) for n in sizes])
    line("cadhost save (run of open+save - run of open) / cat of the same bytes",
         ["%.1f" % (max(med(n, "cad_open_save") - med(n, "cad_open"), 0) / max(med(n, "cat"), 1e-6)) for n in sizes])
    if all(med(n, "cad_save_alone") for n in sizes):
        line("cadhost save alone, in process (s)", ["%.3f" % med(n, "cad_save_alone") for n in sizes])
        line("cadhost save alone, in process / cat of the same bytes",
             ["%.1f" % (med(n, "cad_save_alone") / max(med(n, "cat"), 1e-6)) for n in sizes])
    line("cadhost save / the same bytes written and flushed (dd conv=fsync)",
         ["%.1f" % (max(med(n, "cad_open_save") - med(n, "cad_open"), 0) / max(med(n, "cat_flushed"), 1e-6))
          for n in sizes])
    line("peak memory of open / DXF size", ["%.1f" % (peak(n, "cad_open") * 1024 / rows[n]["size"]) for n in sizes])
    line("(peak of open - peak of an empty run) / DXF size",
         ["%.1f" % ((peak(n, "cad_open") - empty_peak) * 1024 / rows[n]["size"]) for n in sizes])
    line("(peak of own-format open - peak of an empty run) / own-format size",
         ["%.1f" % ((peak(n, "cad_open_own") - empty_peak) * 1024 / rows[n]["own"]) for n in sizes])
    if all(med(n, "floor") and med(n, "open_in_process") for n in sizes):
        line("parse-only floor, in process (s)", ["%.3f" % med(n, "floor") for n in sizes])
        line("cadhost DXF open / parse-only floor (whole process)",
             ["%.1f" % (med(n, "cad_open") / med(n, "floor")) for n in sizes])
        line("cadhost DXF open / parse-only floor (both in process)",
             ["%.1f" % (med(n, "open_in_process") / med(n, "floor")) for n in sizes])
    line("DXF open / own-format open", ["%.1f" % (med(n, "cad_open") / med(n, "cad_open_own")) for n in sizes])
    line("own-format size / DXF size", ["%.2f" % (rows[n]["own"] / rows[n]["size"]) for n in sizes])
    line("own-format save / DXF save (runs of open+save - run of open)",
         ["%.1f" % (max(med(n, "cad_open_save_own") - med(n, "cad_open"), 0) /
                    max(med(n, "cad_open_save") - med(n, "cad_open"), 1e-6)) for n in sizes])
    line("peak memory of open+own-format save / of open+DXF save",
         ["%.2f" % (peak(n, "cad_open_save_own") / peak(n, "cad_open_save")) for n in sizes])
    if all(med(n, "cad_save_alone") and med(n, "cad_save_alone_own") for n in sizes):
        line("own-format save alone / DXF save alone, in process",
             ["%.2f" % (med(n, "cad_save_alone_own") / med(n, "cad_save_alone")) for n in sizes])
    if args.dxf_only:
        sizes_done(rows, sizes, loads, problems)
        return 1 if problems else 0
    line("entmake N, ssget X, ERASE, UNDO (s)", ["%.2f" % med(n, "entmake") for n in sizes])
    line("N/10 LINE commands (s)", ["%.2f" % med(n, "line_cmds") for n in sizes])
    line("open of a DXF of N/20 blocks (s)", ["%.2f" % med(n, "blocks_open") for n in sizes])
    line("cadhost open + PNG (s)", ["%.2f" % med(n, "cad_png") for n in sizes])
    line("cadhost open + PDF (s)", ["%.2f" % med(n, "cad_pdf") for n in sizes])
    line("PNG / PDF: open + picture - an open alone, in the same runs (s)",
         ["%.2f / %.2f" % (med(n, "cad_png") - med(n, "cad_open_pictures"), med(n, "cad_pdf") - med(n, "cad_open_pictures"))
          for n in sizes])
    if all(med(n, "png_in_process") and med(n, "pdf_in_process") for n in sizes):
        line("PNG / PDF of the opened drawing alone, in process (s)",
             ["%.3f / %.3f" % (med(n, "png_in_process"), med(n, "pdf_in_process")) for n in sizes])
    line("peak memory of open + PNG / open + PDF (MB)",
         ["%d / %d" % (peak(n, "cad_png") // 1024, peak(n, "cad_pdf") // 1024) for n in sizes])
    sizes_done(rows, sizes, loads, problems)
    return 1 if problems else 0


def sizes_done(rows, sizes, loads, problems):
    """The growth between sizes, each job's spread, the load and the ezdxf check."""
    med = lambda n, k: rows[n]["t"][k][0]
    if len(sizes) > 1:
        print()
        print("growth exponents between sizes (1.0 = linear):")
        for key, label in [("cad_open", "DXF open"), ("cad_open_save", "DXF open+save"), ("entmake", "entmake workload"),
                           ("line_cmds", "LINE commands"), ("blocks_open", "blocks DXF open")]:
            if all(key in rows[n]["t"] for n in sizes):
                print("  %-18s %s" % (label, " ".join(growth(sizes, [med(n, key) for n in sizes]))))
    print()
    print("each job's runs, median (fastest-slowest) s:")
    for n in sizes:
        spans = ["%s %.3f (%.3f-%.3f)" % (key, v[0], v[2], v[3]) for key, v in rows[n]["t"].items() if len(v) >= 4]
        print("  %dk: %s" % (n // 1000, ", ".join(spans)))
    print("load average (1 min) before the first size and after each: %s" % " ".join(loads))
    print()
    print("saved DXF read back by ezdxf:", "same entities, no dangling owner" if not problems else "; ".join(problems))


if __name__ == "__main__":
    sys.exit(main())
