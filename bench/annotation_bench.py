#!/usr/bin/python3
"""Times the annotation modules' commands on drawings of N annotation entities.

For each size N, one cadhost run (an install copy with the test module that plays the
parts-list side) builds a drawing of 0.4N balloons, each with its linked parts-list row
(rows 7 high, stacked upward in one table), and 0.2N symbols (roughness, tolerance
frame, datum and weld in turn), then times each user step several times inside the same
run with the stand-in's clock `(host-clock)`: each step is followed by its U (timed too; UNDO Back to a mark for the placement
and the parts-list module's merge of two balloons, which run from LISP and are no commands of their own;
the merged balloon is split again by the parts-list command before that undo),
so that every repetition starts from the same drawing (after each command step, what its
undo record holds is read with `(host-undo-step)`). The parts-list module's renumbering
of two picked balloons, its class change of a balloon and its row generation for a new
balloon follow, each taken back by UNDO Back to a mark set just before it; their dialogs
are answered from the script's queue. Last, one ERASE takes 100 balloons of the middle
at once (each with its row), and its U, repeated. Prints the median and the range
(min-max) of each step in ms, the build of the drawing in s, the peak memory of the run,
the bytes of each command's undo record per object it changed,
the growth exponent between sizes (1.0 is linear) and the load average before and after.

    bench/annotation_bench.py --sizes 1000,10000 --repeats 5
    bench/annotation_bench.py --sizes 10000,50000 --repeats 3   # growth 10k -> 50k
    bench/annotation_bench.py --sizes 3000,10000 --repeats 2 --instructions   # callgrind counts
    bench/annotation_bench.py --sizes 3000,10000 --repeats 2 --instructions --built   # on the built drawing
    bench/annotation_bench.py --sizes 3000 --repeats 2 --instructions --exact   # whole counts, not millions

Run it from a built tree (build/). Nothing here needs ezdxf.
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

ITEMS = '"{%d|0|||[名称]=轴|}"'
ROW_X = -300.0
ROW_HEIGHT = 7.0
# The class the class-change step moves a balloon into, listed in the install copy's
# settings.
CHANGED_CLASS = "甲"


def balloon_point(i):
    """Where balloon i (from 1) is picked and its leader ends: a grid of 100 per line."""
    return 30.0 * ((i - 1) % 100), -30.0 * ((i - 1) // 100)


def build_lines(n):
    """The script lines that build the drawing of n annotations, timed as a whole."""
    balloons = (4 * n) // 10
    symbols = n - 2 * balloons
    out = ["(setq zidur_scale 1.0)", "(setq build-start (host-clock))", "(setq balloons (list))"]
    for i in range(1, balloons + 1):
        x, y = balloon_point(i)
        out.append("> %g,%g %g,%g" % (x, y, x + 20, y + 10))
        out.append("(setq b (testpl_balloon %s) balloons (cons b balloons))" % (ITEMS % i))
        out.append("(testpl_row b %d '(%g %g) 0)" % (i, ROW_X, ROW_HEIGHT * (i - 1)))
    out.append("(setq balloons (reverse balloons))")
    # The symbols lie below the balloons' grid, four kinds in turn.
    out.append("(setq i 0 sy (- -60.0 (* 30.0 (/ %d 100))))" % balloons)
    out.append("(while (< i %d)"
               " (setq x (* 60.0 (rem i 100)) y (- sy (* 60.0 (/ i 100))))"
               " (cond ((= (rem i 4) 0) (zrv_CreateCuCaoDu (list x y) (list (+ x 5) (+ y 5)) (list (+ x 10) y)))"
               " ((= (rem i 4) 1) (zrv_CreateXingWeiGongCha (list x y) (list x (+ y 10)) (list (+ x 40) (+ y 30))))"
               " ((= (rem i 4) 2) (zrv_CreateJiZhun (list x y) (list x (+ y 20)) \"A\" \"\" 1))"
               " (t (zrv_CreateHanJie (list x y) (list (+ x 20) (+ y 20)) (list (+ x 40) (+ y 20)))))"
               " (setq i (1+ i)))" % symbols)
    out.append('(princ (strcat "\\n<T build " (rtos (- (host-clock) build-start) 2 6) ">"))')
    out.append('(setq rows (ssget "X" \'((1 . "_ZRV_REG_TABLEROW"))))')
    out.append('(princ (strcat "\\n<count balloons " (itoa (length balloons)) " rows "'
               ' (itoa (if rows (sslength rows) 0)) ">"))')
    return out, balloons


START = "(setq t0 (host-clock))"


def stop(name):
    """The line after a step that prints its time in seconds since START: the clock is read
    again only once the host has ended the step's line (its undo step closed, the display
    brought up to date), so the figure is what a user waits for."""
    return '(princ (strcat "\\n<T %s " (rtos (- (host-clock) t0) 2 6) ">"))' % name


def timed(name, expression):
    """The lines that time an expression on a line of its own."""
    return [START, expression, stop(name)]


def queued(name, answers, expression):
    """The same for a step whose prompts and dialogs take answers queued before it: the
    clock is read before they are queued (a line that ends drops what is left queued)."""
    return [START] + answers + [expression, stop(name)]


def undo_record(name):
    """A LISP line that prints what the last undo step holds: its records, the changed
    objects among them and their bytes (a line that changes nothing leaves no step)."""
    return ('(setq u (host-undo-step)) (princ (strcat "\\n<U %s " (rtos (car u) 2 0) " " (rtos (cadr u) 2 0)'
            ' " " (rtos (caddr u) 2 0) ">"))' % name)


def erased_run(balloons):
    """How many balloons the step "erase-100-balloons" erases: 100 (a quarter of them in a drawing of
    fewer than 1000 annotations)."""
    return min(100, balloons // 4)


def step_lines(balloons, repeats):
    """The timed steps, each repeated, each followed by its timed U."""
    middle = balloons // 2
    out = []
    for _ in range(repeats):
        x, y = balloon_point(balloons + 101)
        # A placement from LISP is no command of its own: a mark before it is what an undo
        # goes back to.
        out.append('(command "_.UNDO" "_M")')
        out.extend(queued("place", ["> %g,%g %g,%g" % (x, y, x + 20, y + 10)],
                          "(testpl_balloon %s)" % (ITEMS % (balloons + 1))))
        out.extend(timed("place-U", '(command "_.UNDO" "_B")'))
        out.extend(timed("erase-middle-balloon", '(command "_.ERASE" (nth %d balloons) "")' % (middle - 1)))
        out.append(undo_record("erase-middle-balloon"))
        out.extend(timed("erase-middle-balloon-U", '(command "_.U")'))
        out.extend(timed("erase-balloon-1", '(command "_.ERASE" (car balloons) "")'))
        out.append(undo_record("erase-balloon-1"))
        out.extend(timed("erase-balloon-1-U", '(command "_.U")'))
        out.extend(timed("erase-middle-row", '(command "_.ERASE" (ssname rows %d) "")' % (middle - 1)))
        out.append(undo_record("erase-middle-row"))
        out.extend(timed("erase-middle-row-U", '(command "_.U")'))
        out.extend(timed("ssget-kind", '(ssget "X" \'((1 . "_ZRV_REG_DOREV")))'))
        # The parts-list module's merge of two neighbouring balloons (a LISP function: a mark
        # before it is what the undo goes back to).
        out.append('(command "_.UNDO" "_M")')
        out.extend(timed("merge", '(ZRV_UnionDoRev 1 (cdr (assoc 5 (entget (nth %d balloons))))'
                                  ' (cdr (assoc 5 (entget (nth %d balloons)))))' % (middle - 1, middle)))
        out.append('(princ (strcat "\\n<merged " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_DOREV"))))) ">"))')
        # Its split again by the parts-list command, the balloon picked at its head; the undo
        # back to the mark takes both back.
        bx, by = balloon_point(middle)
        out.extend(queued("split", ["> %g,%g" % (bx + 20, by + 10)], '(command "ZrvVHCFXH")'))
        out.append(undo_record("split"))
        out.append('(princ (strcat "\\n<split " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_DOREV"))))) ">"))')
        out.extend(timed("merge-split-U", '(command "_.UNDO" "_B")'))
        # The parts-list module's renumbering of two picked balloons of one grid line, from
        # the right counting up from the left one's number: the two exchange their numbers,
        # their rows following.
        # (The mark comes before the answers are queued: a command drops what is left queued.)
        left, right = balloon_point(middle - 1), balloon_point(middle)
        out.append('(command "_.UNDO" "_M")')
        out.extend(queued("renumber", ["> %g,%g %g,%g \"\"" % (left + right), ">> set 201 %d" % (middle - 1),
                                       ">> check 293", ">> click IDOK"], '(command "ZrvVHXHGX")'))
        out.append(undo_record("renumber"))
        out.extend(timed("renumber-U", '(command "_.UNDO" "_B")'))
        # The class change of the middle balloon into the class 甲 (numbers from the
        # dialog's proposal): the balloon is made again in that class and the old one goes,
        # its erase upkeep closing up the numbers of its old class.
        bx, by = balloon_point(middle)
        out.append('(command "_.UNDO" "_M")')
        out.extend(queued("class-change", [">> select 241 %s" % CHANGED_CLASS, ">> click IDOK", '> %g,%g ""' % (bx, by)],
                          '(command "ZrvVHXGXHFL")'))
        out.append(undo_record("class-change"))
        out.append('(princ (strcat "\\n<changed " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_DOREV"))))) ">"))')
        out.extend(timed("class-change-U", '(command "_.UNDO" "_B")'))
        # Row generation: a new balloon without a row (placed untimed) gets its row made by
        # the parts-list module's LISP function at the top of the table.
        x, y = balloon_point(balloons + 101)
        out.append('(command "_.UNDO" "_M")')
        out.append("> %g,%g %g,%g" % (x, y, x + 20, y + 10))
        out.append("(setq new-balloon (testpl_balloon %s))" % (ITEMS % (balloons + 1)))
        out.append('(command "_.UNDO" "_M")')
        out.extend(timed("row-generation", "(ZRV_CreateDoRevTableRow '(%.1f %.1f) 0 (cdr (assoc 5 (entget new-balloon))))"
                         % (ROW_X, ROW_HEIGHT * balloons)))
        out.append('(princ (strcat "\\n<generated " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_TABLEROW"))))) ">"))')
        out.extend(timed("row-generation-U", '(command "_.UNDO" "_B")'))
        out.append('(command "_.UNDO" "_B")')
    # One ERASE of a run of balloons from the middle, as a window over a line of the grid
    # picks them (the set made untimed): each takes its row along, and the numbers above
    # close up. Its repetitions come last, after every other step: the changes of each and
    # its U would otherwise be caught up with by the next pick of the steps above.
    out.append("(setq some (ssadd) i 0)")
    out.append("(repeat %d (ssadd (nth (+ %d i) balloons) some) (setq i (1+ i)))" % (erased_run(balloons), middle - 1))
    for _ in range(repeats):
        out.extend(timed("erase-100-balloons", '(command "_.ERASE" some "")'))
        out.append(undo_record("erase-100-balloons"))
        out.append('(princ (strcat "\\n<run-erased " (itoa (sslength (ssget "X" \'((1 . "_ZRV_REG_TABLEROW"))))) ">"))')
        out.extend(timed("erase-100-balloons-U", '(command "_.U")'))
    return out


STEPS = ["place", "place-U", "erase-middle-balloon", "erase-middle-balloon-U", "erase-balloon-1",
         "erase-balloon-1-U", "erase-middle-row", "erase-middle-row-U", "ssget-kind", "merge", "split",
         "merge-split-U", "renumber", "renumber-U", "class-change", "class-change-U", "row-generation",
         "row-generation-U", "erase-100-balloons", "erase-100-balloons-U"]


UNDO_STEPS = ["erase-middle-balloon", "erase-balloon-1", "erase-middle-row", "split", "renumber", "class-change",
              "erase-100-balloons"]


def find_test_module(build):
    module = os.path.join(build, "testmodules", "testpartlist.arx")
    if not os.path.exists(module):
        raise RuntimeError("the parts-list test module is not built: %s" % module)
    return module


def prepare_install(build, n, work):
    """An install copy with the test module and the class the class change moves into."""
    install = os.path.join(work, "install-%d" % n)
    shutil.rmtree(install, ignore_errors=True)
    shutil.copytree(os.path.join(build, "install-as-built"), install)
    shutil.copy(find_test_module(build), os.path.join(install, "support", "testpartlist.arx"))
    settings = os.path.join(install, "UserDef", "UserData", "ZRVKavel.ini")
    with open(settings, "ab") as f:
        f.write(("\r\n[DoRevClassDefine]\r\nClass0=%s|%s表\r\n" % (CHANGED_CLASS, CHANGED_CLASS)).encode("gbk"))
    return install


def write_script(work, name, lines):
    script = os.path.join(work, name)
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return script


def run_cadhost(command, n, transcript, suffix=""):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError("cadhost failed at N=%d:\n%s\n%s" % (n, result.stdout[-3000:], result.stderr[-3000:]))
    if transcript:
        with open("%s-%d%s.txt" % (transcript, n, suffix), "w", encoding="utf-8") as f:
            f.write(result.stdout)
    return result.stdout


def check_build(out, n, balloons):
    count = re.search(r"<count balloons (\d+) rows (\d+)>", out)
    if not count or int(count.group(1)) != balloons or int(count.group(2)) != balloons:
        raise RuntimeError("the drawing at N=%d is not as built: %s" % (n, count and count.group(0)))


def check_steps(out, n, balloons):
    """The steps did what they are meant to and every one was taken back."""
    for tag, wanted, what in (("run-erased", balloons - erased_run(balloons),
                               "the erase of a run of balloons at N=%d left %s rows"),
                              ("merged", balloons - 1, "the merge at N=%d left %s balloons"),
                              ("split", balloons, "the split at N=%d left %s balloons"),
                              ("changed", balloons, "the class change at N=%d left %s balloons"),
                              ("generated", balloons + 1, "the row generation at N=%d left %s rows")):
        for found in re.findall(r"<%s (\d+)>" % tag, out):
            if int(found) != wanted:
                raise RuntimeError(what % (n, found))
    end = re.search(r"<end (\d+)>", out)
    if not end or int(end.group(1)) != n:
        raise RuntimeError("the steps at N=%d were not all taken back: %s" % (n, end and end.group(0)))


def step_names(out):
    return re.findall(r"<T (\S+) [-0-9.eE+]+>", out)


# Every step was taken back: the drawing ends as it was built.
END_LINE = '(princ (strcat "\\n<end " (itoa (sslength (ssget "X"))) ">"))'


# The balloons of an opened drawing in the order they were made (a selection of the
# opened drawing lists them last first), the rows as the build's selection gave them.
REOPEN_LINES = ["(setq zidur_scale 1.0)",
                '(setq all (ssget "X" \'((1 . "_ZRV_REG_DOREV"))) rows (ssget "X" \'((1 . "_ZRV_REG_TABLEROW")))'
                ' balloons nil i 0)',
                "(repeat (sslength all) (setq balloons (cons (ssname all i) balloons) i (1+ i)))"]


def timed_run(command, n, transcript, suffix, peak_file):
    out = run_cadhost(["/usr/bin/time", "-f", "%M", "-o", peak_file] + command, n, transcript, suffix)
    with open(peak_file) as f:
        peak_kb = int(f.read().split()[-1])
    times = {}
    for name, seconds in re.findall(r"<T (\S+) ([-0-9.eE+]+)>", out):
        times.setdefault(name, []).append(float(seconds))
    for name, records, changed, size in re.findall(r"<U (\S+) (\d+) (\d+) (\d+)>", out):
        times.setdefault("undo " + name, []).append((int(records), int(changed), int(size)))
    return out, times, peak_kb


def run_size(build, n, repeats, work, transcript):
    """Two runs: the first builds the drawing, times the steps on it and saves it (as the
    stand-in's own drawing file: DXF keeps no links between balloons and rows); the second
    opens the saved drawing and times the steps again, the repetitions after the first
    (the first pays the reading of the opened drawing's indexes). The seconds of each step
    on the built drawing, those on the opened one (under "opened NAME"), and the peak of
    the first run."""
    install = prepare_install(build, n, work)
    lines, balloons = build_lines(n)
    cadhost = os.path.join(build, "bin", "cadhost")
    drawing = os.path.join(work, "annotations-%d.dwg" % n)
    script = write_script(work, "annotations-%d.scr" % n, lines + step_lines(balloons, repeats) + [END_LINE])
    peak_file = os.path.join(work, "peak-%d" % n)
    out, times, peak_kb = timed_run([cadhost, "--install", install, "--script", script, "--save", drawing], n,
                                    transcript, "", peak_file)
    check_build(out, n, balloons)
    check_steps(out, n, balloons)
    script = write_script(work, "opened-%d.scr" % n, REOPEN_LINES + step_lines(balloons, repeats + 1) + [END_LINE])
    out, opened, _ = timed_run([cadhost, "--install", install, "--open", drawing, "--script", script], n, transcript,
                               "-opened", peak_file)
    check_steps(out, n, balloons)
    for name, values in opened.items():
        if not name.startswith("undo "):
            times["opened " + name] = values[1:] or values
    os.remove(drawing)
    shutil.rmtree(install, ignore_errors=True)
    return times, peak_kb


def run_size_counted(build, n, repeats, work, transcript, built=False):
    """The instructions of each step (callgrind), repetitions after the first: the drawing is
    built and saved by a plain run (as the stand-in's own drawing file: DXF keeps no links
    between balloons and rows, so an erase opened from it would close up no rows), then
    opened under callgrind, which writes its counts
    at every call of the clock, so that a step's count is the part between its two calls.
    The first repetition pays the reading of the opened drawing's indexes and is left out.
    `built`: the steps are counted on the drawing built in the same run instead, the build
    made under callgrind too (slower still); the first repetition pays the display draws
    the built annotations are owed and is left out as well."""
    install = prepare_install(build, n, work)
    lines, balloons = build_lines(n)
    drawing = os.path.join(work, "annotations-%d.dwg" % n)
    cadhost = os.path.join(build, "bin", "cadhost")
    counts = os.path.join(work, "callgrind-%d.out" % n)
    callgrind = ["valgrind", "--tool=callgrind", "--dump-before=*hostClock*", "--callgrind-out-file=" + counts]
    if built:
        script = write_script(work, "steps-%d.scr" % n, lines + step_lines(balloons, repeats) + [END_LINE])
        out = run_cadhost(callgrind + [cadhost, "--install", install, "--script", script], n, transcript)
        check_build(out, n, balloons)
    else:
        out = run_cadhost([cadhost, "--install", install, "--script", write_script(work, "build-%d.scr" % n, lines),
                           "--save", drawing], n, transcript, "-build")
        check_build(out, n, balloons)
    build_seconds = float(re.search(r"<T build ([-0-9.eE+]+)>", out).group(1))
    if not built:
        script = write_script(work, "steps-%d.scr" % n, REOPEN_LINES + step_lines(balloons, repeats) + [END_LINE])
        out = run_cadhost(callgrind + [cadhost, "--install", install, "--open", drawing, "--script", script], n,
                          transcript)
    check_steps(out, n, balloons)
    totals = []
    for k in range(1, 2 * len(step_names(out)) + 1):
        with open("%s.%d" % (counts, k)) as f:
            totals.append(int(next(line for line in f if line.startswith("totals:")).split()[1]))
        os.remove("%s.%d" % (counts, k))
    os.remove(counts)
    steps = {}
    for j, name in enumerate(step_names(out)):
        steps.setdefault(name, []).append(totals[2 * j + 1])
    steps = {name: values[1:] or values for name, values in steps.items()}
    steps["build"] = [build_seconds]
    if os.path.exists(drawing):
        os.remove(drawing)
    shutil.rmtree(install, ignore_errors=True)
    return steps, 0


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--sizes", default="1000,10000")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--transcript", help="keeps each run's transcript in TRANSCRIPT-N.txt")
    parser.add_argument("--instructions", action="store_true",
                        help="counts each step's instructions with callgrind instead of timing it (slow: a 50k"
                             " drawing takes some 20 minutes; needs valgrind)")
    parser.add_argument("--exact", action="store_true",
                        help="with --instructions: prints each step's whole count of instructions, not millions"
                             " rounded to 0.1 (to tell a step no dearer than another build's)")
    parser.add_argument("--built", action="store_true",
                        help="with --instructions: counts the steps on the drawing built in the same run, not on"
                             " the drawing opened from its file")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    loads = [load_average()]
    results = {}
    if args.instructions:
        def run(build, n, repeats, work, transcript):
            return run_size_counted(build, n, repeats, work, transcript, args.built)
    else:
        run = run_size
    with tempfile.TemporaryDirectory(prefix="annotation-bench-") as work:
        for n in sizes:
            results[n] = run(args.build, n, args.repeats, work, args.transcript)
            loads.append(load_average())

    def cell(values, scale):
        if args.exact and args.instructions and scale == 1e-6:
            return "%d (%d-%d)" % (statistics.median(values), min(values), max(values))
        m = statistics.median(values) * scale
        return "%.1f (%.1f-%.1f)" % (m, min(values) * scale, max(values) * scale)

    def exponents(name):
        meds = [statistics.median(results[n][0][name]) for n in sizes]
        return ", ".join("%.2f" % (math.log(meds[i + 1] / meds[i]) / math.log(sizes[i + 1] / sizes[i]))
                         if meds[i] > 0 and meds[i + 1] > 0 else "-" for i in range(len(sizes) - 1))

    print("load average (1 min) before and after each size: %s" % " ".join(loads))
    scale = 1e-6 if args.instructions else 1000.0
    if args.instructions:
        print("| step, median %sinstructions (range of %d) | %s | growth |"
              % ("" if args.exact else "million ", max(1, args.repeats - 1), " | ".join("N = %d" % n for n in sizes)))
        print("|---|%s---|" % ("---|" * len(sizes)))
        for name in STEPS:
            print("| %s | %s | %s |" % (name, " | ".join(cell(results[n][0][name], scale) for n in sizes),
                                        exponents(name)))
    else:
        print("| step, median ms over the whole line (range of %d) | %s | growth (opened) |"
              % (args.repeats, " | ".join("N = %d built | N = %d opened" % (n, n) for n in sizes)))
        print("|---|%s---|" % ("---|---|" * len(sizes)))
        for name in STEPS:
            print("| %s | %s | %s |" % (name, " | ".join("%s | %s" % (cell(results[n][0][name], scale),
                                                                     cell(results[n][0]["opened " + name], scale))
                                                        for n in sizes), exponents("opened " + name)))
    print("| build of the drawing (s) | %s | %s |"
          % (" | ".join(("%.1f" if args.instructions else "%.1f | ") % results[n][0]["build"][0] for n in sizes),
             exponents("build")))
    if not args.instructions:
        print("| peak memory of the run that builds (MB) | %s | |" % " | ".join("%.0f | " % (results[n][1] / 1024.0) for n in sizes))
        print()
        print("| undo record of the step: changed objects, bytes per changed object | %s |"
              % " | ".join("N = %d" % n for n in sizes))
        print("|---|%s" % ("---|" * len(sizes)))
        for name in UNDO_STEPS:
            cells = []
            for n in sizes:
                figures = results[n][0].get("undo " + name, [])
                changed = statistics.median(f[1] for f in figures) if figures else 0
                per = statistics.median(f[2] / f[1] for f in figures if f[1]) if changed else 0
                cells.append("%d, %.0f" % (changed, per))
            print("| %s | %s |" % (name, " | ".join(cells)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
