#!/usr/bin/python3
"""Writes the block drawings the curtain-wall project commands insert, as DXF text under
the drawings' own names (the drawing reader takes DXF as well):

  BASE/2017/DanBanJieMian/Dlg/shuju/ShuXingKuai.dwg   the panel label: a box with seven
        attributes in this order: panel number, width, height, drawing number, panel
        type, colour, remark (the commands address them by order, not by tag)
  BASE/2017/PublicFiles/Dwg/Tables/CLSJ/CLSJ1.dwg ... CLSJ12.dwg   table rows of 1 to 12
        cells, one attribute per cell from left to right
  BASE/2017/PublicFiles/Dwg/Tables/BG_JX.dwg (6 cells), BG_SB.dwg (10 cells) and
  BASE/2017/JMSSTCS_BiaoGe.dwg (5 cells)   the rows of the panel area tables

  BASE/2017/PublicFiles/Dwg/ZRVBorder/ZRVBorder1.dwg   the drawing border: an A4 sheet
        (297 x 210) with its frame, its base point 26.67 right of and 20 above the sheet's
        lower left corner, and one attribute, the scale label, in the title box

Every table row is 50 high (the commands stack rows 50 apart), its cells 150 wide.

  curtain_wall_blocks.py BASE
"""
import sys
from pathlib import Path

import ezdxf

TEXT_HEIGHT = 50.0

# (tag, prompt) of the panel label's attributes, in their order.
PANEL_LABEL_ATTRIBUTES = [
    ("BH", "板块编号"),
    ("KUAN", "宽度"),
    ("GAO", "高度"),
    ("TZBH", "图纸编号"),
    ("LX", "类型"),
    ("YS", "颜色"),
    ("BZ", "备注"),
]


def panel_label():
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    width, line = 600.0, 1.6 * TEXT_HEIGHT
    height = line * len(PANEL_LABEL_ATTRIBUTES)
    msp.add_lwpolyline([(-width / 2, -height / 2), (width / 2, -height / 2), (width / 2, height / 2),
                        (-width / 2, height / 2)], close=True)
    for i, (tag, prompt) in enumerate(PANEL_LABEL_ATTRIBUTES):
        y = height / 2 - line * (i + 0.5) - TEXT_HEIGHT / 2
        msp.add_attdef(tag, (-width / 2 + 20, y), dxfattribs={"prompt": prompt, "height": TEXT_HEIGHT})
    return doc


ROW_HEIGHT = 50.0
CELL_WIDTH = 150.0


def table_row(cells):
    """A row of cells with one attribute each, its top left corner at the origin."""
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (CELL_WIDTH * cells, 0), (CELL_WIDTH * cells, -ROW_HEIGHT), (0, -ROW_HEIGHT)],
                       close=True)
    for i in range(cells):
        if i:
            msp.add_line((CELL_WIDTH * i, 0), (CELL_WIDTH * i, -ROW_HEIGHT))
        msp.add_attdef(f"C{i + 1}", (CELL_WIDTH * i + 10, -ROW_HEIGHT / 2 - 10),
                       dxfattribs={"prompt": f"第{i + 1}列", "height": 20.0})
    return doc


def border():
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    # The sheet window of a border at scale s is (x - 80s/3, y - 60s/3) .. (x + 820s/3,
    # y + 580s/3): 300 x 213.33 at scale 1.
    x0, y0, x1, y1 = -80 / 3, -20.0, 820 / 3, 580 / 3
    msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True)
    msp.add_lwpolyline([(x0 + 25, y0 + 5), (x1 - 5, y0 + 5), (x1 - 5, y1 - 5), (x0 + 25, y1 - 5)], close=True)
    msp.add_lwpolyline([(x1 - 85, y0 + 5), (x1 - 5, y0 + 5), (x1 - 5, y0 + 25), (x1 - 85, y0 + 25)], close=True)
    msp.add_attdef("BL", (x1 - 80, y0 + 12), dxfattribs={"prompt": "比例", "height": 3.5})
    return doc


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    base = Path(sys.argv[1])
    folder = base / "2017" / "DanBanJieMian" / "Dlg" / "shuju"
    folder.mkdir(parents=True, exist_ok=True)
    panel_label().saveas(folder / "ShuXingKuai.dwg")
    tables = base / "2017" / "PublicFiles" / "Dwg" / "Tables"
    (tables / "CLSJ").mkdir(parents=True, exist_ok=True)
    for cells in range(1, 13):
        table_row(cells).saveas(tables / "CLSJ" / f"CLSJ{cells}.dwg")
    table_row(6).saveas(tables / "BG_JX.dwg")
    table_row(10).saveas(tables / "BG_SB.dwg")
    table_row(5).saveas(base / "2017" / "JMSSTCS_BiaoGe.dwg")
    (base / "2017" / "PublicFiles" / "Dwg" / "ZRVBorder").mkdir(parents=True, exist_ok=True)
    border().saveas(base / "2017" / "PublicFiles" / "Dwg" / "ZRVBorder" / "ZRVBorder1.dwg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
