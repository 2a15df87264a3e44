#!/usr/bin/python3
"""Prints the simple balloons of a DXF file as ezdxf reads them: one line per entity of
model space that carries the application zrv_mech, in file order:
    TYPE|handle|text|mech lengths|EP_DIM=h;EP_DIM1=h;...|block contents

  simple_balloon_dxf_check.py FILE

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "annocore", "commands"))
from placement_dxf_check import annotation_tags, number  # noqa: E402  (exits 77 without ezdxf)
import ezdxf  # noqa: E402

LINKS = ["EP_DIM", "EP_DIM1", "EP_DIM2", "EP_DIM3", "EP_DIM4", "EP_DIM5", "ZRV_NEXT_PT_LINE"]


def main(path):
    if annotation_tags(path) is None:
        return 1
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        if not e.has_xdata("zrv_mech"):
            continue
        mech = [t.value for t in e.get_xdata("zrv_mech")]
        lengths = ",".join(number(v) for v in mech if isinstance(v, float))
        links = ";".join("%s=%s" % (app, e.get_xdata(app)[0].value) for app in LINKS if e.has_xdata(app))
        text = e.dxf.text if e.dxftype() == "TEXT" else ""
        contents = ""
        if e.dxftype() == "INSERT":
            contents = ",".join(sorted(x.dxftype() for x in doc.blocks.get(e.dxf.name)))
        print("|".join([e.dxftype(), e.dxf.handle, text, mech[0] + ":" + lengths, links, contents]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
