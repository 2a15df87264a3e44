#!/usr/bin/python3
"""Writes the DXF fixture of the layout checks: an A3 drawing frame inserted at (0,0)
(outer border 420 x 297, inner border from (25,5) to (415,292), a title block from
(240,5) to (415,61)) carrying the frame data QDN_TK_DATA (application names ignore
letter case: also its qdn_tk_data) and the parts list's base points QDN_MXB_BASE: the
first column stands on the title block's upper-right corner (415,61), the second on its
lower-left corner (240,5). A view of the part, a circle of radius 20 at (330,120), stands
above the title block.

  make_layout_frame.py FILE [--without-layout]

With --without-layout the frame carries no base points (a frame whose parts list has no
layout to follow).

Exit status: 0 written, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def main(path, without_layout=False):
    doc = ezdxf.new("R2010")
    for app in ("QDN_TK_DATA", "QDN_MXB_BASE"):
        doc.appids.new(app)
    border = doc.blocks.new("TK_A3")
    border.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True)
    border.add_lwpolyline([(25, 5), (415, 5), (415, 292), (25, 292)], close=True)
    border.add_lwpolyline([(240, 5), (415, 5), (415, 61), (240, 61)], close=True)
    for y in (19, 33, 47):
        border.add_line((240, y), (415, y))
    msp = doc.modelspace()
    frame = msp.add_blockref("TK_A3", (0, 0))
    frame.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, "A3"), (1000, "横"), (1040, 1.0), (1000, "1:1"),
                                    (1040, 1.0), (1002, "}")])
    if not without_layout:
        frame.set_xdata("QDN_MXB_BASE", [(1011, (415, 61, 0)), (1011, (240, 5, 0))])
    msp.add_circle((330, 120), 20)
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], "--without-layout" in sys.argv[2:]))
