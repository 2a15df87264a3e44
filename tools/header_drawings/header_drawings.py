#!/usr/bin/python3
"""Writes the parts-list header and page drawings of the support folder as DXF text
under the drawings' own names (the drawing reader takes DXF as well):

  zrv_mxbhead.dwg, 标准明细表表头.dwg   the standard parts-list header: the eight columns of
                                       the standard table (widths of 标准.tbl), one title
                                       attribute definition per column
  图纸外第一段表头.dwg, 图纸外其余段表头.dwg   pages outside the drawing: one A4 frame insert
                                       with the inner border's upper-right corner on the
                                       origin
                                       carrying the title data QDN_TK_DATA with its scale
                                       (which also marks it as a frame)

  header_drawings.py FOLDER
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

COLUMNS = [("序号", 8), ("代号", 40), ("名称", 44), ("数量", 8), ("材料", 38), ("单重", 10), ("总重", 12),
           ("备注", 20)]
HEADER_HEIGHT = 10.0
TEXT_HEIGHT = 3.5


def header_drawing():
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    width = sum(w for _, w in COLUMNS)
    msp.add_lwpolyline([(0, 0), (width, 0), (width, HEADER_HEIGHT), (0, HEADER_HEIGHT)], close=True)
    x = 0.0
    for index, (title, w) in enumerate(COLUMNS):
        if index:
            msp.add_line((x, 0), (x, HEADER_HEIGHT))
        attdef = msp.add_attdef(f"COL{index + 1}", (x + w / 2, HEADER_HEIGHT / 2),
                                dxfattribs={"height": TEXT_HEIGHT})
        attdef.dxf.text = title
        attdef.set_placement((x + w / 2, HEADER_HEIGHT / 2), align=TextEntityAlignment.MIDDLE_CENTER)
        x += w
    return doc


def page_drawing():
    doc = ezdxf.new("R2010")
    frame = doc.blocks.new("A4_FRAME")
    frame.add_lwpolyline([(0, 0), (210, 0), (210, 297), (0, 297)], close=True)
    frame.add_lwpolyline([(25, 5), (205, 5), (205, 292), (25, 292)], close=True)
    frame.add_lwpolyline([(25, 5), (205, 5), (205, 61), (25, 61)], close=True)  # title block
    msp = doc.modelspace()
    # The drawing's origin is where the parts list's upper-right corner goes: the upper
    # right corner of the frame's inner border (rows hang down and to the left from it).
    insert = msp.add_blockref("A4_FRAME", (-205, -292))
    # Application names ignore letter case: QDN_TK_DATA is also the frame's qdn_tk_data.
    # After the 1002 item: size, orientation, a real, the scale text and the scale.
    doc.appids.new("QDN_TK_DATA")
    insert.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, "A4"), (1000, "竖"), (1040, 1.0), (1000, "1:1"),
                                      (1040, 1.0), (1002, "}")])
    return doc


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name in ("zrv_mxbhead", "标准明细表表头"):
        header_drawing().saveas(folder / f"{name}.dwg")
    for name in ("图纸外第一段表头", "图纸外其余段表头"):
        page_drawing().saveas(folder / f"{name}.dwg")


if __name__ == "__main__":
    main()
