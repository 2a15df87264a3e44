#!/usr/bin/python3
"""Writes a DXF drawing of several drawing frames, each as the layout fixture's A3 frame
is made (make_layout_frame.py): a border of the sheet's size inserted at its lower-left
corner, an inner border 25 from the left and 5 from the other edges, a title block 175 x
56 in the inner border's lower-right corner, the frame data QDN_TK_DATA and the parts
list's base points QDN_MXB_BASE (the title block's upper-right and lower-left corners);
a view of the part, a circle of radius 20, stands 90 left of the sheet's right edge and
120 above its bottom (in the A3 sheet where the layout fixture has it).

  make_frames.py FILE SHEET@X,Y [SHEET@X,Y ...]

SHEET is A4 (portrait), A3, A2, A1 or A0 (landscape).

Exit status: 0 written, 2 for a bad argument, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)

SHEETS = {"A4": (210, 297), "A3": (420, 297), "A2": (594, 420), "A1": (841, 594), "A0": (1189, 841)}


def frame_block(doc, sheet):
    name = "TK_" + sheet
    if name in doc.blocks:
        return name
    w, h = SHEETS[sheet]
    block = doc.blocks.new(name)
    block.add_lwpolyline([(0, 0), (w, 0), (w, h), (0, h)], close=True)
    block.add_lwpolyline([(25, 5), (w - 5, 5), (w - 5, h - 5), (25, h - 5)], close=True)
    block.add_lwpolyline([(w - 180, 5), (w - 5, 5), (w - 5, 61), (w - 180, 61)], close=True)
    return name


def main(path, specs):
    doc = ezdxf.new("R2010")
    for app in ("QDN_TK_DATA", "QDN_MXB_BASE"):
        doc.appids.new(app)
    msp = doc.modelspace()
    for spec in specs:
        sheet, _, at = spec.partition("@")
        if sheet not in SHEETS:
            print("unknown sheet", spec)
            return 2
        x, y = (float(v) for v in at.split(","))
        w, _ = SHEETS[sheet]
        frame = msp.add_blockref(frame_block(doc, sheet), (x, y))
        frame.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, sheet), (1000, "横"), (1040, 1.0), (1000, "1:1"),
                                        (1040, 1.0), (1002, "}")])
        frame.set_xdata("QDN_MXB_BASE", [(1011, (x + w - 5, y + 61, 0)), (1011, (x + w - 180, y + 5, 0))])
        msp.add_circle((x + w - 90, y + 120), 20)
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
