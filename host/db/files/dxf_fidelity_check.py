#!/usr/bin/python3
"""DXF files made by ezdxf and saved back by the host, compared with ezdxf.

Usage:
  dxf_fidelity_check.py make FILE VERSION  writes a drawing (DXF version R2000 ... R2018)
                                       with the kinds of content other programs put in
                                       DXF files (meshes among them)
  dxf_fidelity_check.py compare IN OUT compares OUT (the host's save of IN) with IN
                                       entity by entity and audits OUT; IN may also be
                                       a file another program wrote (host/db/files/foreign)
Exit status: 0 when all holds, 1 when not (each difference is printed), 77 when ezdxf
is not installed.
"""
import math
import re
import sys

try:
    import ezdxf
    from ezdxf.math import BSpline, Vec3
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def make(path, version):
    doc = ezdxf.new(version, setup=True)
    doc.header["$INSUNITS"] = 4
    doc.header["$MEASUREMENT"] = 1
    doc.header["$LUNITS"] = 2
    doc.appids.new("GBTEST")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"true_color": ezdxf.colors.rgb2int((255, 128, 0))})
    msp.add_mtext("旋转文字", dxfattribs={"rotation": 30, "insert": (5, 5), "char_height": 2.5})
    msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(25, 0), dimstyle="EZDXF").render()
    msp.add_radius_dim(center=(60, 0), radius=25, angle=45, dimstyle="EZ_RADIUS").render()
    msp.add_spline(fit_points=[(0, 0), (10, 5), (20, -3), (30, 4), (35, 10), (50, 0)])
    msp.add_circle((5, 5), 3, dxfattribs={"color": 3})
    block = doc.blocks.new("MARK")
    block.add_circle((0, 0), 2)
    block.add_attdef("NO", (0, 0), dxfattribs={"height": 2.5})
    ref = msp.add_blockref("MARK", (40, 40))
    ref.add_attrib("NO", "序号 12", (40, 40))
    line = msp.add_line((1, 1), (2, 2))
    line.set_xdata("GBTEST", [(1000, "零件"), (1040, 3.5), (1070, 7)])
    add_meshes(msp)
    sheet = doc.layouts.new("Sheet2")
    sheet.add_viewport(center=(100, 100), size=(150, 100), view_center_point=(10, 10), view_height=50)
    sheet.add_line((0, 0), (200, 100))
    doc.saveas(path)


def add_meshes(msp):
    """A polyface mesh of two squares, a triangle and a diagonal left invisible, and a
    polygon mesh closed in M with surface settings."""
    face = msp.add_polyface()
    face.append_faces([[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
                       [(1, 0, 0), (2, 0, 0), (2, 1, 1), (1, 1, 0)],
                       [(2, 0, 0), (3, 0, 0), (2, 1, 1)]])
    first = next(v for v in face.vertices if v.is_face_record)
    first.dxf.vtx1 = -abs(first.dxf.vtx1)  # the edge from its second corner is hidden
    mesh = msp.add_polymesh((3, 4), dxfattribs={"m_close": True})
    for m in range(3):
        for n in range(4):
            mesh.set_mesh_vertex((m, n), (10 + m, n, 0.5 * m * n))
    mesh.dxf.m_smooth_density = 6
    mesh.dxf.n_smooth_density = 8
    mesh.dxf.smooth_type = 6


def compare_mesh(label, old, new):
    """The mesh groups of two POLYLINE entities: kind, flags, counts, surface settings,
    each vertex's flags, point and face numbers."""
    problems = []
    names = ("flags", "m_count", "n_count", "m_smooth_density", "n_smooth_density", "smooth_type")
    head_old = [old.get_mode()] + [old.dxf.get(n, 0) for n in names]
    head_new = [new.get_mode()] + [new.dxf.get(n, 0) for n in names]
    if head_old != head_new:
        problems.append(f"{label}: {head_old} became {head_new}")

    def vertices(polyline):
        return [(v.dxf.flags, tuple(v.dxf.location), tuple(v.dxf.get(k, 0) for k in ("vtx0", "vtx1", "vtx2", "vtx3")))
                for v in polyline.vertices]
    if not close(vertices(old), vertices(new)):
        problems.append(f"{label}: vertices {vertices(old)} became {vertices(new)}")
    return problems


def hatch_shape(hatch):
    """A hatch's pattern, fill and boundary: each path's edges or vertices."""
    paths = []
    for path in hatch.paths:
        if hasattr(path, "vertices"):
            paths.append(("polyline", [tuple(v) for v in path.vertices]))
        else:
            paths.append(("edges", [(edge.type, tuple(edge.start), tuple(edge.end)) if hasattr(edge, "end")
                                    else (edge.type,) for edge in path.edges]))
    return (hatch.dxf.pattern_name, hatch.dxf.solid_fill, paths)


def decoded_escapes(text, version):
    """Text of a file older than AC1021 with its \\U+XXXX escapes as the characters."""
    if version >= "AC1021":
        return text
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def close(a, b, tol=1e-6):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=tol, abs_tol=tol)
    if isinstance(a, (tuple, list, Vec3)) and isinstance(b, (tuple, list, Vec3)):
        return len(a) == len(b) and all(close(x, y, tol) for x, y in zip(a, b))
    return a == b


def compare(in_path, out_path):
    before = ezdxf.readfile(in_path)
    after = ezdxf.readfile(out_path)
    problems = []

    auditor = after.audit()
    for e in auditor.errors:
        problems.append(f"audit error: {e.message}")
    for f in auditor.fixes:
        problems.append(f"audit fix: {f.message}")

    changed_by_host = {"$ACADVER", "$HANDSEED", "$DWGCODEPAGE"}
    with open(in_path, encoding="utf-8", errors="replace") as f:
        in_text = f.read()
    for name in before.header.varnames():
        # Variables the file lacks are ezdxf's defaults, some made anew at each read.
        if name in changed_by_host or f"\n{name}\n" not in in_text:
            continue
        if name not in after.header:
            problems.append(f"header {name} is lost")
        elif not close(before.header[name], after.header[name]):
            problems.append(f"header {name}: {before.header[name]} became {after.header[name]}")

    layouts_before = {name: [(e.dxftype(), e.dxf.handle) for e in before.layouts.get(name)]
                      for name in before.layout_names()}
    layouts_after = {name: [(e.dxftype(), e.dxf.handle) for e in after.layouts.get(name)]
                     for name in after.layout_names()}
    if layouts_before != layouts_after:
        problems.append(f"layouts {layouts_before} became {layouts_after}")

    for old in before.modelspace():
        new = after.entitydb.get(old.dxf.handle)
        label = f"{old.dxftype()} {old.dxf.handle}"
        if new is None or new.dxftype() != old.dxftype():
            problems.append(f"{label} is lost")
            continue
        if old.dxf.get("true_color") != new.dxf.get("true_color"):
            problems.append(f"{label}: true colour {old.dxf.get('true_color')} became {new.dxf.get('true_color')}")
        if old.dxf.get("color", 256) != new.dxf.get("color", 256):
            problems.append(f"{label}: colour {old.dxf.get('color')} became {new.dxf.get('color')}")
        if old.xdata is not None or new.xdata is not None:
            xa = [(tag.code, decoded_escapes(tag.value, before.dxfversion) if isinstance(tag.value, str) else tag.value)
                  for tag in old.get_xdata("GBTEST")] if old.has_xdata("GBTEST") else None
            xb = [tuple(tag) for tag in new.get_xdata("GBTEST")] if new.has_xdata("GBTEST") else None
            if xa != xb:
                problems.append(f"{label}: XDATA {xa} became {xb}")
        kind = old.dxftype()
        if kind == "MTEXT" and not close(old.get_rotation(), new.get_rotation(), 1e-9):
            problems.append(f"{label}: rotation {old.get_rotation()} became {new.get_rotation()}")
        if kind == "DIMENSION":
            measured = new.dxf.get("actual_measurement")
            if measured is None or not close(measured, old.get_measurement()):
                problems.append(f"{label}: group 42 is {measured}, the dimension measures {old.get_measurement()}")
            style_old = before.dimstyles.get(old.dxf.dimstyle)
            style_new = after.dimstyles.get(new.dxf.dimstyle)
            if style_old.dxf.get("dimblk") != style_new.dxf.get("dimblk"):
                problems.append(f"{label}: arrow block {style_old.dxf.get('dimblk')} became {style_new.dxf.get('dimblk')}")
        if kind == "INSERT":
            attribs_old = [(a.dxf.tag, decoded_escapes(a.dxf.text, before.dxfversion)) for a in old.attribs]
            attribs_new = [(a.dxf.tag, a.dxf.text) for a in new.attribs]
            if attribs_old != attribs_new:
                problems.append(f"{label}: attributes {attribs_old} became {attribs_new}")
        if kind == "POLYLINE":
            problems += compare_mesh(label, old, new)
        if kind == "HATCH" and not close(hatch_shape(old), hatch_shape(new)):
            problems.append(f"{label}: {hatch_shape(old)} became {hatch_shape(new)}")
        if kind in ("TEXT", "MTEXT"):
            text_old = decoded_escapes(old.dxf.text, before.dxfversion)
            if text_old != new.dxf.text:
                problems.append(f"{label}: text {text_old!r} became {new.dxf.text!r}")
        if kind == "SPLINE":
            if len(new.control_points) == 0:
                problems.append(f"{label}: no control points")
            else:
                curve = BSpline([Vec3(p) for p in new.control_points], order=new.dxf.degree + 1, knots=new.knots)
                points = list(curve.approximate(5000))
                worst = max(min(Vec3(f).distance(q) for q in points) for f in old.fit_points)
                if worst > 0.02:
                    problems.append(f"{label}: a fit point lies {worst:.3f} off the curve")
    for p in problems:
        print(p)
    print(f"{len(problems)} differences")
    return 1 if problems else 0


def main(argv):
    if len(argv) == 4 and argv[1] == "make":
        make(argv[2], argv[3])
        return 0
    if len(argv) == 4 and argv[1] == "compare":
        return compare(argv[2], argv[3])
    print(__doc__)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
