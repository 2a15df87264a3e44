#!/usr/bin/python3
"""Prints what a DXF file saved with older weld symbols, or with their exploded pieces,
holds, as ezdxf reads it.

  weld_dxf_check.py FILE
      audits the file, then prints:
        entities: TYPE=COUNT ... (model space, sorted by type)
        LINE x1,y1 x2,y2 colour      (one line per LINE, ends to three decimals)
        CIRCLE x,y r colour          (one line per CIRCLE)
        audit: clean | N errors

Exit status: 0 when the file reads, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def point(p):
    return f"{p.x:.3f},{p.y:.3f}"


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # noqa: BLE001 - any read failure is the answer
        print(f"not read: {error}")
        return 1
    auditor = doc.audit()
    counts = {}
    shapes = []
    for entity in doc.modelspace():
        name = entity.dxftype()
        counts[name] = counts.get(name, 0) + 1
        if name == "LINE":
            shapes.append(f"LINE {point(entity.dxf.start)} {point(entity.dxf.end)} {entity.dxf.color}")
        elif name == "CIRCLE":
            shapes.append(f"CIRCLE {point(entity.dxf.center)} {entity.dxf.radius:.3f} {entity.dxf.color}")
    print("entities: " + " ".join(f"{k}={counts[k]}" for k in sorted(counts)))
    for shape in shapes:
        print(shape)
    print("audit: " + ("clean" if not auditor.has_errors else f"{len(auditor.errors)} errors"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
