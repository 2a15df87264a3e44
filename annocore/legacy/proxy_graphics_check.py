#!/usr/bin/python3
"""Prints the proxy graphics of every model-space entity of a DXF file, one line per
entity: its DXF type, then each primitive ezdxf reads from the graphics with its main
points rounded to 1e-6.

  proxy_graphics_check.py FILE

Exit status: 0 read, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
    from ezdxf.proxygraphic import ProxyGraphic
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def point(p):
    return "(%s)" % ",".join("%.6f" % (0.0 if abs(c) < 5e-7 else c) for c in p)


def describe(entity):
    kind = entity.dxftype()
    parts = [kind]
    for name in ("insert", "center", "start", "end"):
        if entity.dxf.hasattr(name):
            parts.append(point(entity.dxf.get(name)))
    for name in ("radius", "height"):
        if entity.dxf.hasattr(name):
            parts.append("%.6f" % entity.dxf.get(name))
    if kind == "TEXT":
        parts.append(entity.dxf.text)
    if kind == "POLYLINE":
        parts.extend(point(v.dxf.location) for v in entity.vertices)
    return " ".join(parts)


def main(path):
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        graphics = getattr(entity, "proxy_graphic", None)
        if not graphics:
            continue
        shown = [describe(v) for v in ProxyGraphic(graphics, doc).virtual_entities()]
        print(entity.dxftype() + ": " + "; ".join(shown))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
