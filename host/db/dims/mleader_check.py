#!/usr/bin/python3
"""Loads a DXF file written by the host with ezdxf, audits it and prints each
MULTILEADER's text (contents and location) and its first leader line (vertices and
landing point), one line each, with coordinates rounded to 3 places.

Usage: mleader_check.py FILE
Exit status: 0 when the file loads without audit errors and holds a multileader, 1 when
not, 77 when ezdxf is not installed (the test is then skipped).
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def xy(point):
    return "(%s, %s)" % tuple(("%.3f" % c).rstrip("0").rstrip(".") for c in (point[0], point[1]))


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 1
    try:
        doc = ezdxf.readfile(argv[1])
    except Exception as error:
        print(f"ezdxf cannot read {argv[1]}: {error}")
        return 1
    auditor = doc.audit()
    for error in auditor.errors:
        print(f"error: {error.message}")
    leaders = doc.modelspace().query("MULTILEADER")
    for leader in leaders:
        context = leader.context
        if context.mtext is not None:
            print(f"text: {context.mtext.default_content} at {xy(context.mtext.insert)}")
        for data in context.leaders:
            for line in data.lines:
                vertices = " ".join(xy(v) for v in line.vertices)
                print(f"line: {vertices} landing {xy(data.last_leader_point)}")
        # ezdxf can draw it: its pieces are made without errors.
        kinds = sorted({e.dxftype() for e in leader.virtual_entities()})
        print(f"pieces: {', '.join(kinds)}")
    if len(leaders) == 0:
        print("no MULTILEADER")
    return 1 if auditor.has_errors or len(leaders) == 0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
