#!/usr/bin/python3
"""Checks the pictures cadhost printed of the drawing of every kind (testdata/every_kind.scr),
or of a generated drawing, against the lineweights the drawing gives each entity and the
text boxes the host computes:

  - every stroke of the PDF (its content's line widths) and of the SVG (stroke-width) is as
    wide as the effective lineweight of what it draws (at least 0.13 mm);
  - every straight horizontal or vertical stretch of ink in the PNG is as many pixels
    across as that lineweight gives (96 per inch, at least one pixel);
  - the ink of every text (its colour, around its box) in the PNG and in the PDF's page
    rasterized by pdftoppm fills the box the host computes for it: the host's texts, and
    the annotation kinds' as their block form holds them.

The effective lineweight is read from the cell a stroke lies in (the script prints each
cell: its corners, "own" or "bylayer", and the kind): own 0.25 mm, by layer 1.00 mm; the
parts by layer on layer 0 of a block take the insert's layer (W70, 0.70 mm, for an own
insert); the dimension drawn with DIMLWD and DIMLWE has its lines 0.35 mm (colour 6) and
its extension lines 0.50 mm (colour 4); the generator's part takes each entity's own or
its layer's lineweight, read with python3-ezdxf, by the entity's colour. Strokes outside
every cell (the sheet's corners) lie on W100.

A cell may also give its width itself (a generated drawing's cells): "wWIDTH" in place
of own or bylayer, the width in millimetres.

  printed_widths_check.py TRANSCRIPT DXF PNG SVG PDF TEXTS [CELLS STROKES LINES]

TEXTS lists one text a line: "x0 y0 x1 y1 colour" in drawing units (millimetres). CELLS,
STROKES and LINES are the least numbers of cells named, of strokes in the PDF and the SVG
and of straight lines in the PNG that a whole reading finds (81, 100 and 60: the drawing
of every kind).
Exit status: 0 every check passed, 1 a check failed, 77 python3-ezdxf or pdftoppm missing.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(77)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "demo"))
import check_demo  # noqa: E402  (its reading of a PDF page's strokes)

SHEET = (0.0, 0.0, 360.0, 220.0)  # the drawing's limits, the page of the PDF and the SVG
PNG_WIDTH = 1200                  # cadhost's PNG: the extents (the sheet's corners) and 5 %
PNG_DOTS_PER_MM = 96 / 25.4
PAGE_DOTS_PER_INCH = 150          # the PDF's page rasterized
THINNEST_MM = 0.13
LEAST_STRETCH_MM = 4.0  # longer than the strokes of the annotations' glyphs
VARIANT_MM = {"own": 0.25, "bylayer": 1.00}
PALETTE = {1: (255, 0, 0), 2: (255, 255, 0), 3: (0, 255, 0), 4: (0, 255, 255), 5: (0, 0, 255), 6: (255, 0, 255),
           7: (0, 0, 0)}

failures = []


def fail(what):
    failures.append(what)


def read_cells(transcript):
    cells = []
    for line in open(transcript, encoding="utf-8", errors="replace"):
        m = re.match(r"cell ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) (\S+) (\S+)", line)
        if m:
            x0, y0, x1, y1 = (float(v) for v in m.groups()[:4])
            cells.append(((x0, y0, x1, y1), m.group(5), m.group(6)))
    return cells


def effective_widths_by_colour(dxf):
    """The generator's part: colour -> the lineweights its entities draw with, each entity's
    own, else its layer's (the insert's for layer 0), else the insert's."""
    doc = ezdxf.readfile(dxf)
    layers = {layer.dxf.name: layer for layer in doc.layers}
    by_colour = {}
    for insert in doc.modelspace().query("INSERT"):
        if insert.dxf.name.startswith("*U"):
            outer = layers[insert.dxf.layer]
            for e in doc.blocks[insert.dxf.name]:
                layer = outer if e.dxf.layer == "0" else layers[e.dxf.layer]
                weight = e.dxf.get("lineweight", -1)
                if weight == -1:
                    weight = layer.dxf.get("lineweight", 25)
                if weight == -2:
                    weight = insert.dxf.get("lineweight", outer.dxf.get("lineweight", 25))
                colour = e.dxf.get("color", 256)
                if colour == 256:
                    colour = layer.dxf.color
                by_colour.setdefault(colour, set()).add(weight / 100.0)
    return by_colour


class Expectation:
    def __init__(self, cells, part_widths):
        self.cells = cells
        self.part = part_widths

    def cell_at(self, x, y):
        for box, variant, kind in self.cells:
            if box[0] - 0.5 <= x <= box[2] + 0.5 and box[1] - 0.5 <= y <= box[3] + 0.5:
                return box, variant, kind
        return None

    def widths(self, x, y, colour):
        """The lineweights (mm) a stroke of this colour may have at x, y; None anywhere a
        stroke may not be (outside the sheet's corners and every cell)."""
        found = self.cell_at(x, y)
        if found is None:
            return {1.00}
        _, variant, kind = found
        given = re.fullmatch(r"w(\d+(?:\.\d*)?)", variant)
        if given:
            return {float(given.group(1))}
        if variant == "part":
            return self.part.get(colour, set())
        if kind == "pens" and colour in (6, 4):
            return {0.35 if colour == 6 else 0.50}
        if kind == "bylayer":
            return {0.70 if variant == "own" else 1.00}
        return {VARIANT_MM[variant]}

    def where(self, x, y):
        found = self.cell_at(x, y)
        return "%s %s at %.1f,%.1f" % (found[1], found[2], x, y) if found else "at %.1f,%.1f" % (x, y)


def nearest_colour(rgb):
    return min(PALETTE, key=lambda c: sum((a - b) ** 2 for a, b in zip(PALETTE[c], rgb)))


def check_vector_stroke(source, expect, width_mm, colour, points):
    """One subpath: its width against what its cell gives (at its middle)."""
    if not points:
        return
    x = sum(p[0] for p in points) / len(points)
    y = sum(p[1] for p in points) / len(points)
    allowed = expect.widths(x, y, colour)
    if not any(abs(width_mm - max(w, THINNEST_MM)) < 0.005 for w in allowed):
        fail("%s: a stroke of colour %d %s is %.3f mm wide, not %s" %
             (source, colour, expect.where(x, y), width_mm, sorted(allowed)))


def check_pdf_strokes(pdf, expect):
    """Every stroked subpath of the page (the demo check's reading of a page's content)."""
    count = 0
    for _, stream in check_demo.pdf_objects(open(pdf, "rb").read()).values():
        if stream and b" RG" in stream:
            for width, points, rgb in check_demo.pdf_strokes(stream, colours=True):
                # The page's millimetres from its lower left corner.
                check_vector_stroke("PDF", expect, width, nearest_colour(rgb),
                                    [(SHEET[0] + x, SHEET[1] + y) for x, y in points])
                count += 1
    return count


def check_svg_strokes(svg, expect):
    text = open(svg, encoding="utf-8").read()
    text = re.sub(r"<symbol.*?</symbol>", "", text, flags=re.S)  # the glyphs
    count = 0
    for style, d in re.findall(r'<path style="([^"]*)" d="([^"]*)"', text):
        width = re.search(r"stroke-width:([\d.]+)", style)
        colour = re.search(r"stroke:rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)", style)
        if not width or not colour:
            continue
        rgb = tuple(float(v) * 2.55 for v in colour.groups())
        for sub in re.split(r"(?=M)", d):
            numbers = [float(v) for v in re.findall(r"[-\d.]+", sub)]
            points = [(SHEET[0] + numbers[i] * 25.4 / 72, SHEET[3] - numbers[i + 1] * 25.4 / 72)
                      for i in range(0, len(numbers) - 1, 2)]
            if points:
                check_vector_stroke("SVG", expect, float(width.group(1)) * 25.4 / 72, nearest_colour(rgb), points)
                count += 1
    return count


def svg_fills(svg):
    """The boxes (drawing units) of what the SVG fills rather than strokes: each glyph
    placed (a symbol's outline at its place) and each filled path (arrowheads, solids,
    wide polylines)."""
    text = open(svg, encoding="utf-8").read()

    def box_of(d, dx=0.0, dy=0.0):
        numbers = [float(v) for v in re.findall(r"[-\d.]+", d)]
        xs, ys = numbers[0::2], numbers[1::2]
        if not xs or not ys:
            return None
        return (SHEET[0] + (min(xs) + dx) * 25.4 / 72, SHEET[3] - (max(ys) + dy) * 25.4 / 72,
                SHEET[0] + (max(xs) + dx) * 25.4 / 72, SHEET[3] - (min(ys) + dy) * 25.4 / 72)

    glyphs = {}
    for name, body in re.findall(r'<symbol[^>]*id="([^"]+)">(.*?)</symbol>', text, re.S):
        outline = " ".join(re.findall(r' d="([^"]*)"', body))
        if outline.strip():
            glyphs[name] = outline
    boxes = []
    for name, x, y in re.findall(r'<use xlink:href="#([^"]+)" x="([-\d.]+)" y="([-\d.]+)"', text):
        if name in glyphs:
            boxes.append(box_of(glyphs[name], float(x), float(y)))
    body = re.sub(r"<symbol.*?</symbol>", "", text, flags=re.S)
    for style, d in re.findall(r'<path style="([^"]*)" d="([^"]*)"', body):
        if re.search(r"(^|;)fill:rgb", style):
            boxes.append(box_of(d))
    return [b for b in boxes if b]


class Raster:
    """A picture's pixels, each as (colour, ink 0..1): the palette colour it is a tint of
    on the white page."""

    def __init__(self, path, to_pixel, dots_per_mm, least_px):
        from PIL import Image
        image = Image.open(path).convert("RGB")
        self.width, self.height = image.size
        self.pixels = image.load()
        self.to_pixel = to_pixel
        self.dots_per_mm = dots_per_mm
        self.least_px = least_px

    def ink(self, x, y):
        r, g, b = self.pixels[x, y]
        high, low = max(r, g, b), min(r, g, b)
        if high - low < 40:  # grey: a tint of black
            return 7, (255 - (r + g + b) / 3) / 255
        rgb = tuple(255 if v > (high + low) / 2 else 0 for v in (r, g, b))
        colour = next((c for c, p in PALETTE.items() if p == rgb), 0)
        return colour, (high - low) / 255

    def to_world(self, px, py):
        (x0, y0), (x1, y1) = self.to_pixel(SHEET[0], SHEET[1]), self.to_pixel(SHEET[2], SHEET[3])
        return (SHEET[0] + (px - x0) / (x1 - x0) * (SHEET[2] - SHEET[0]),
                SHEET[1] + (py - y0) / (y1 - y0) * (SHEET[3] - SHEET[1]))


def runs_across(raster, outer, inner, along_x, fills):
    """The ink runs across lines that go along x (along_x) or y: for each place along the
    line, (place, start, end, colour, ink summed across); ink of what is filled is left out."""
    found = []
    for a in range(outer):
        run = None
        for b in range(inner + 1):
            x, y = (a, b) if along_x else (b, a)
            colour, ink = raster.ink(x, y) if b < inner else (0, 0.0)
            if ink > 0.05 and run and run[2] == colour:
                run[1] = b
                run[3] += ink
                continue
            if run:
                found.append((a, run[0], run[1], run[2], run[3]))
            run = [b, b, colour, ink] if ink > 0.05 else None
    # Runs inside a glyph's or a filled shape's box are no lines.
    kept = []
    for a, start, end, colour, ink in found:
        x, y = (a, (start + end) / 2) if along_x else ((start + end) / 2, a)
        wx, wy = raster.to_world(x, y)
        if not any(b[0] - 0.3 <= wx <= b[2] + 0.3 and b[1] - 0.3 <= wy <= b[3] + 0.3 for b in fills):
            kept.append((a, start, end, colour, ink))
    return kept


def check_raster_widths(name, raster, expect, fills):
    """Straight stretches: runs of one colour across a line at the same place for 4 mm or
    more, the line's width the median of their summed ink."""
    checked = 0
    for along_x in (True, False):
        outer, inner = (raster.width, raster.height) if along_x else (raster.height, raster.width)
        by_place = {}
        for a, start, end, colour, ink in runs_across(raster, outer, inner, along_x, fills):
            by_place.setdefault(a, []).append((start, end, colour, ink))
        open_stretches, stretches = [], []
        for a in range(outer + 1):
            here = by_place.get(a, [])
            continued = []
            for s in open_stretches:
                match = next((r for r in here if r[2] == s["colour"] and abs(r[0] - s["start"]) <= 0
                              and abs(r[1] - s["end"]) <= 0), None)
                if match:
                    s["inks"].append(match[3])
                    here = [r for r in here if r is not match]
                    continued.append(s)
                else:
                    stretches.append(s)
            open_stretches = continued + [{"from": a, "start": r[0], "end": r[1], "colour": r[2], "inks": [r[3]]}
                                          for r in here]
        for s in stretches:
            if len(s["inks"]) < LEAST_STRETCH_MM * raster.dots_per_mm or s["colour"] == 0:
                continue
            inks = sorted(s["inks"])
            width_px = inks[len(inks) // 2]
            if width_px < 0.5:  # the faint edge of another line
                continue
            middle = s["from"] + len(inks) / 2
            x, y = (middle, (s["start"] + s["end"]) / 2) if along_x else ((s["start"] + s["end"]) / 2, middle)
            wx, wy = raster.to_world(x, y)
            allowed = expect.widths(wx, wy, s["colour"])
            wanted = [max(raster.least_px, max(w, THINNEST_MM) * raster.dots_per_mm) for w in allowed]
            checked += 1
            if not any(abs(width_px - w) <= 0.4 + 0.08 * w for w in wanted):
                fail("%s: a line of colour %d %s is %.2f pixels wide, not %s" %
                     (name, s["colour"], expect.where(wx, wy), width_px, ["%.2f" % w for w in wanted]))
    return checked


def check_text_boxes(name, raster, text_boxes):
    """The ink of each text's colour round its box fills the box the host computes. Ink in
    the box of another text of that colour is that text's. Glyphs' side bearings leave ink
    inside the box (up to 0.3 of the height), never beyond it (0.2 of the height)."""
    for box, colour in text_boxes:
        height = box[3] - box[1]
        margin = 0.3 * height + 1.0
        others = [b for b, c in text_boxes if c == colour and b != box]
        (ax, ay), (bx, by) = raster.to_pixel(box[0] - margin, box[1] - margin), raster.to_pixel(box[2] + margin,
                                                                                                  box[3] + margin)
        xs, ys = [], []
        for px in range(max(0, int(min(ax, bx))), min(raster.width, int(max(ax, bx)) + 1)):
            for py in range(max(0, int(min(ay, by))), min(raster.height, int(max(ay, by)) + 1)):
                c, ink = raster.ink(px, py)
                if ink <= 0.5 or c != colour:
                    continue
                wx, wy = raster.to_world(px + 0.5, py + 0.5)
                if not inside(box, wx, wy, 0.3) and any(inside(b, wx, wy, 0.3) for b in others):
                    continue
                xs.append(px)
                ys.append(py)
        if not xs:
            fail("%s: no ink of the text in %s" % (name, ["%.1f" % v for v in box]))
            continue
        x0, y1 = raster.to_world(min(xs), min(ys))
        x1, y0 = raster.to_world(max(xs) + 1, max(ys) + 1)
        printed = (x0, y0, x1, y1)
        pixel = 1.5 / raster.dots_per_mm
        beyond = (box[0] - x0, box[1] - y0, x1 - box[2], y1 - box[3])  # ink outside the box, each side
        if any(b > 0.2 * height + pixel or -b > 0.3 * height + pixel for b in beyond):
            fail("%s: the text in %s prints in %s" % (name, ["%.1f" % v for v in box], ["%.1f" % v for v in printed]))


def inside(box, x, y, pad):
    return box[0] - pad <= x <= box[2] + pad and box[1] - pad <= y <= box[3] + pad


def png_mapping():
    # cadhost's window: the extents with 5 % round them, fitted into 1200 pixels.
    w, h = SHEET[2] - SHEET[0], SHEET[3] - SHEET[1]
    ww, wh = w * 1.1, h * 1.1
    height = round(PNG_WIDTH * wh / ww)
    scale = min(PNG_WIDTH / ww, height / wh)
    cx, cy = (SHEET[0] + SHEET[2]) / 2, (SHEET[1] + SHEET[3]) / 2
    return lambda x, y: (PNG_WIDTH / 2 + (x - cx) * scale, height / 2 - (y - cy) * scale)


def main():
    transcript, dxf, png, svg, pdf, texts = sys.argv[1:7]
    least_cells, least_strokes, least_lines = (int(v) for v in sys.argv[7:10]) if len(sys.argv) > 7 else (81, 100, 60)
    if not shutil.which("pdftoppm"):
        print("pdftoppm is not installed")
        sys.exit(77)
    cells = read_cells(transcript)
    if len(cells) < least_cells:
        fail("the transcript names %d cells" % len(cells))
    expect = Expectation(cells, effective_widths_by_colour(dxf))
    text_boxes = []
    for line in open(texts):
        values = line.split()
        text_boxes.append((tuple(float(v) for v in values[:4]), int(values[4])))

    if check_pdf_strokes(pdf, expect) < least_strokes:
        fail("PDF: too few strokes")
    if check_svg_strokes(svg, expect) < least_strokes:
        fail("SVG: too few strokes")

    picture = Raster(png, png_mapping(), PNG_DOTS_PER_MM, 1.0)
    if check_raster_widths("PNG", picture, expect, svg_fills(svg)) < least_lines:
        fail("PNG: too few straight lines")
    check_text_boxes("PNG", picture, text_boxes)

    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", str(PAGE_DOTS_PER_INCH), "-png", "-singlefile", pdf, folder + "/page"],
                       check=True)
        dots = PAGE_DOTS_PER_INCH / 25.4
        page = Raster(folder + "/page.png", lambda x, y: ((x - SHEET[0]) * dots, (SHEET[3] - y) * dots), dots, 0.0)
        check_text_boxes("PDF page", page, text_boxes)

    for f in failures:
        print(f)
    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
