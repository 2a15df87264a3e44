#!/usr/bin/python3
"""Size and time of cadhost's PDF output, beside LibreCAD's headless dxf2pdf.

Makes a few drawings: the demo's assembly sheet (cadhost runs demo/assembly.scr on the
A3 border drawing and saves it as DXF), and with
python3-ezdxf a drawing of mixed entities (LINE, CIRCLE, ARC, TEXT, LWPOLYLINE, dashed
lines on a layer of their own) and a drawing that is mostly text, at the sizes asked for.
Each drawing is printed by `cadhost --open X.dxf --pdf X.pdf` and, where LibreCAD is
installed, by `librecad dxf2pdf -a -t DIR X.dxf` (fitted to its page) (QT_QPA_PLATFORM=offscreen), the two in
alternating order, several times each. Prints the PDF sizes, the median times and the
ratios cadhost / LibreCAD. Without LibreCAD only cadhost's figures are printed.

    /usr/bin/python3 bench/pdf_size.py --sizes 2000,20000 --runs 5

Run it with /usr/bin/python3 (where python3-ezdxf lives), from a built tree (build/).
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import ezdxf

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def make_mixed(path, n):  # within the A3 limits ezdxf writes
    random.seed(n)
    doc = ezdxf.new("R2013", setup=True, units=4)
    doc.layers.add("CENTER", color=1, linetype="CENTER")
    msp = doc.modelspace()
    for i in range(n):
        x, y = random.uniform(0, 400), random.uniform(0, 280)
        kind = i % 6
        if kind == 0:
            msp.add_line((x, y), (x + random.uniform(-30, 30), y + random.uniform(-30, 30)),
                         dxfattribs={"color": 1 + i % 7})
        elif kind == 1:
            msp.add_circle((x, y), random.uniform(1, 10))
        elif kind == 2:
            msp.add_arc((x, y), random.uniform(1, 10), random.uniform(0, 360), random.uniform(0, 360))
        elif kind == 3:
            msp.add_text("T%d 零件" % i, dxfattribs={"insert": (x, y), "height": 2.5})
        elif kind == 4:
            msp.add_lwpolyline([(x, y), (x + 5, y), (x + 5, y + 5), (x, y + 5)], close=True)
        else:
            msp.add_line((x, y), (x + 20, y), dxfattribs={"layer": "CENTER"})
    doc.saveas(path)


def set_limits(path, width, height):
    """cadhost's page is the drawing's limits; ezdxf writes its own (420 x 297), so the
    saved file is changed to limits that hold the whole drawing."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("$LIMMAX\n 10\n420.0\n 20\n297.0\n", "$LIMMAX\n 10\n%g\n 20\n%g\n" % (width, height), 1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def make_text(path, n):
    random.seed(n + 1)
    doc = ezdxf.new("R2013", units=4)
    msp = doc.modelspace()
    for i in range(n):
        x, y = (i % 20) * 20.0, (i // 20) * 4.0
        msp.add_text("Part %d 齿轮轴 M10x1.5" % i, dxfattribs={"insert": (x, y), "height": 2.5})
    doc.saveas(path)
    set_limits(path, 420, max(297, (n // 20) * 4.0 + 10))


def timed(cmd, env=None):
    start = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=True)
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sizes", default="2000,20000", help="entity counts of the made drawings")
    parser.add_argument("--runs", type=int, default=5, help="runs of each program per drawing")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder")
    parser.add_argument("--keep", help="folder to keep the drawings and PDFs in")
    args = parser.parse_args()

    cadhost = [os.path.join(args.build, "bin", "cadhost"), "--install", os.path.join(args.build, "install")]
    librecad = shutil.which("librecad")
    work = args.keep or tempfile.mkdtemp(prefix="pdf_size_")
    os.makedirs(work, exist_ok=True)
    lc_env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    lc_dir = os.path.join(work, "librecad")  # dxf2pdf names its PDF after the drawing
    os.makedirs(lc_dir, exist_ok=True)

    drawings = []
    demo = os.path.join(work, "demo.dxf")
    subprocess.run(cadhost + ["--open", os.path.join(args.build, "install", "support", "A3.dwg"),
                              "--script", os.path.join(ROOT, "demo", "assembly.scr"), "--save", demo],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    drawings.append(("demo", demo))
    for n in [int(s) for s in args.sizes.split(",") if s]:
        mixed = os.path.join(work, "mixed_%d.dxf" % n)
        make_mixed(mixed, n)
        drawings.append(("mixed %d" % n, mixed))
        text = os.path.join(work, "text_%d.dxf" % n)
        make_text(text, n)
        drawings.append(("text %d" % n, text))

    if not librecad:
        print("LibreCAD is not installed: cadhost's figures only")
    header = "%-14s %12s %12s %7s %9s %9s %7s" % ("drawing", "cadhost B", "LibreCAD B", "size", "cadhost s",
                                                  "LibreCAD s", "time")
    print(header)
    worst_size = worst_time = 0.0
    for name, dxf in drawings:
        ours = dxf[:-4] + ".cadhost.pdf"
        theirs = os.path.join(lc_dir, os.path.basename(dxf)[:-4] + ".pdf")
        ours_times, theirs_times = [], []
        for _ in range(args.runs):
            ours_times.append(timed(cadhost + ["--open", dxf, "--pdf", ours]))
            if librecad:
                theirs_times.append(timed([librecad, "dxf2pdf", "-a", "-t", lc_dir, dxf], env=lc_env))
        ours_size = os.path.getsize(ours)
        ours_time = statistics.median(ours_times)
        if librecad:
            theirs_size = os.path.getsize(theirs)
            theirs_time = statistics.median(theirs_times)
            size_ratio, time_ratio = ours_size / theirs_size, ours_time / theirs_time
            worst_size, worst_time = max(worst_size, size_ratio), max(worst_time, time_ratio)
            print("%-14s %12d %12d %7.2f %9.3f %9.3f %7.2f" % (name, ours_size, theirs_size, size_ratio, ours_time,
                                                                theirs_time, time_ratio))
        else:
            print("%-14s %12d %12s %7s %9.3f %9s %7s" % (name, ours_size, "-", "-", ours_time, "-", "-"))
    if librecad:
        print("largest ratios cadhost / LibreCAD: size %.2f, time %.2f" % (worst_size, worst_time))
    if not args.keep:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
