#!/usr/bin/python3
"""Loads a DXF file with ezdxf and decodes the proxy graphics of every model-space
entity of a DXF name with ezdxf's proxy-graphics decoder, printing one line per decoded
entity: "CIRCLE x y radius", "TEXT x y height text", "LINE x1 y1 x2 y2", or its type; for
an ACAD_PROXY_ENTITY also "class NAME", the CLASSES entry its class id points at.

Usage: proxy_graphics_check.py FILE DXFNAME
Exit status: 0 when every such entity decodes into something, 1 when not, 77 when ezdxf
is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def describe(e):
    kind = e.dxftype()
    if kind == "CIRCLE":
        return f"CIRCLE {e.dxf.center.x:g} {e.dxf.center.y:g} {e.dxf.radius:g}"
    if kind == "TEXT":
        return f"TEXT {e.dxf.insert.x:g} {e.dxf.insert.y:g} {e.dxf.height:g} {e.dxf.text}"
    if kind == "LINE":
        return f"LINE {e.dxf.start.x:g} {e.dxf.start.y:g} {e.dxf.end.x:g} {e.dxf.end.y:g}"
    return kind


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 1
    path, dxfname = argv[1:]
    doc = ezdxf.readfile(path)
    ok = True
    found = [e for e in doc.modelspace() if e.dxftype() == dxfname]
    if not found:
        print(f"no {dxfname} entity")
        return 1
    for entity in found:
        decoded = list(entity.virtual_entities())
        if not decoded:
            ok = False
        print(f"{dxfname} {entity.dxf.handle}")
        if dxfname == "ACAD_PROXY_ENTITY":
            # Group 91 is the place of the entity's class in CLASSES, from 500.
            class_id = entity.acdb_proxy_entity.get_first_value(91, 0)
            classes = list(doc.classes)
            name = classes[class_id - 500].dxf.name if 0 <= class_id - 500 < len(classes) else "none"
            print(f"  class {name}")
        for e in decoded:
            print("  " + describe(e))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
