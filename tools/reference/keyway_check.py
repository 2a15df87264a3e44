"""The reference's check that each example of a keyed gear or sprocket generator draws a
part that can be made: its example is run through cadhost again, the drawing saved as DXF
and read back, and the keyway of the side view (the bore's arc open at the slot, its two
walls and its bottom) must lie inside the outline around the bore, the smallest circle
about the bore's centre that is no centre line: the hub's, or the root circle of a disc
gear. A keyway typed as d + its depth instead of its depth runs through the hub and the
rim, and the run itself still ends with exit status 0."""

import math
import os
import subprocess
import tempfile

import ezdxf

# The drafting-command rows whose part has a keyed bore drawn in its side view.
# (qdnsprocket5 takes a keyway's sizes too, but its set-screw hub has a plain bore.)
KEYED_GENERATORS = ("qdngear4", "qdngear6", "qdngear7", "qdnsprocket3", "qdnsprocket4", "qdnsprocket6")

RUN_TIMEOUT = 60
TOLERANCE = 1e-4


class Keyway:
    def __init__(self, centre, bore_radius, corners):
        self.centre, self.bore_radius, self.corners = centre, bore_radius, corners

    def reach(self):
        """How far the slot goes from the bore's centre: to its bottom's corners."""
        return max(distance(self.centre, c) for c in self.corners)

    def depth(self):
        middle = ((self.corners[0][0] + self.corners[1][0]) / 2, (self.corners[0][1] + self.corners[1][1]) / 2)
        return distance(self.centre, middle) - self.bore_radius

    def width(self):
        return distance(*self.corners)


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def same_point(a, b):
    return distance(a, b) < TOLERANCE


def flat_entities(space):
    """The entities of a space with the blocks' contents in place of their inserts (a
    generator's part may be one block)."""
    for e in space:
        if e.dxftype() == "INSERT":
            yield from flat_entities(e.virtual_entities())
        else:
            yield e


def linetype(doc, e):
    name = e.dxf.get("linetype", "BYLAYER")
    if name.upper() == "BYLAYER" and doc.layers.has_entry(e.dxf.layer):
        name = doc.layers.get(e.dxf.layer).dxf.get("linetype", "Continuous")
    return name.upper()


def xy(v):
    return (v[0], v[1])


def find_keyways(lines, arcs):
    """The keyways among the lines and arcs (each line a (start, end) pair, each arc a
    (centre, radius, start point, end point)): an arc whose two ends start a wall each,
    the walls parallel and pointing away from the arc's centre, their far ends joined by
    the bottom."""
    found = []
    for centre, radius, start, end in arcs:
        walls = []
        for point in (start, end):
            wall = next(((a, b) if same_point(a, point) else (b, a) for a, b in lines
                         if same_point(a, point) or same_point(b, point)), None)
            walls.append(wall)
        if None in walls:
            continue
        corners = [walls[0][1], walls[1][1]]
        if not any(same_point(a, corners[0]) and same_point(b, corners[1]) or
                   same_point(a, corners[1]) and same_point(b, corners[0]) for a, b in lines):
            continue
        outward = [distance(centre, w[1]) > distance(centre, w[0]) + TOLERANCE for w in walls]
        d0 = (walls[0][1][0] - walls[0][0][0], walls[0][1][1] - walls[0][0][1])
        d1 = (walls[1][1][0] - walls[1][0][0], walls[1][1][1] - walls[1][0][1])
        parallel = abs(d0[0] * d1[1] - d0[1] * d1[0]) < TOLERANCE * max(1.0, math.hypot(*d0) * math.hypot(*d1))
        if all(outward) and parallel:
            found.append(Keyway(centre, radius, corners))
    return found


def outline_around(keyway, circles):
    """The radius of the smallest outline circle about the keyway's bore, larger than the
    bore, or None (circles: (centre, radius, linetype))."""
    radii = [r for c, r, kind in circles
             if kind != "CENTER" and same_point(c, keyway.centre) and r > keyway.bore_radius + TOLERANCE]
    return min(radii) if radii else None


def drawing_problems(path):
    """What is wrong with the keyways of the saved drawing: none drawn, or one that leaves
    the outline around its bore. An empty list when each keyway stays inside."""
    doc = ezdxf.readfile(path)
    lines, arcs, circles = [], [], []
    for e in flat_entities(doc.modelspace()):
        kind = e.dxftype()
        if kind == "LINE":
            lines.append((xy(e.dxf.start), xy(e.dxf.end)))
        elif kind == "ARC":
            arcs.append((xy(e.dxf.center), e.dxf.radius, xy(e.start_point), xy(e.end_point)))
        elif kind == "CIRCLE":
            circles.append((xy(e.dxf.center), e.dxf.radius, linetype(doc, e)))
    keyways = find_keyways(lines, arcs)
    if not keyways:
        return ["its drawing shows no keyway (the side view's bore, open at the slot, with its walls and bottom)"]
    problems = []
    for k in keyways:
        outline = outline_around(k, circles)
        sizes = "bore Ø%g, keyway %g deep and %g wide" % (2 * k.bore_radius, round(k.depth(), 3), round(k.width(), 3))
        if outline is None:
            problems.append("its keyway's bore (%s) has no outline circle around it" % sizes)
        elif k.reach() >= outline - TOLERANCE:
            problems.append("its keyway leaves the hub: the slot reaches %g from the bore's centre, the outline "
                            "around the bore has radius %g (%s; the depth is the hub's, from the bore's surface)" %
                            (round(k.reach(), 3), round(outline, 3), sizes))
    return problems


def run_saving(build, install, script, dxf):
    """Runs the script through cadhost on the install folder, saving the drawing; the exit
    status."""
    work = os.path.dirname(dxf)
    script_path = os.path.join(work, "example.scr")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script)
    args = [os.path.join(build, "bin", "cadhost"), "--install", install, "--script", script_path, "--save", dxf]
    try:
        return subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=RUN_TIMEOUT,
                              cwd=install).returncode
    except subprocess.TimeoutExpired:
        return "a time-out after %d s" % RUN_TIMEOUT


def example_problems(build, lend, name, script):
    """The problems of one generator's example; lend() gives an install folder for the run."""
    with tempfile.TemporaryDirectory(prefix="keyway-") as work, lend() as install:
        dxf = os.path.join(work, "drawing.dxf")
        status = run_saving(build, install, script, dxf)
        if status != 0:
            return ["draftcmd %s: the example run for the keyway check ends with %s" %
                    (name, status if isinstance(status, str) else "exit status %d" % status)]
        return ["draftcmd %s: the example draws a part that cannot be made: %s" % (name, p)
                for p in drawing_problems(dxf)]


def problems(build, notes, lend, only=None):
    """The keyed generators' examples (of the drafting-command notes) whose drawing has a
    keyway outside its hub, or none; only (a set of "module:name") limits the rows."""
    out = []
    for name in KEYED_GENERATORS:
        if only is not None and "draftcmd:" + name not in only:
            continue
        script = notes.get(name, {}).get("example")
        if not script:
            out.append("notes/draftcmd.md: %s has no example for the keyway check" % name)
            continue
        out += example_problems(build, lend, name, script)
    return out
