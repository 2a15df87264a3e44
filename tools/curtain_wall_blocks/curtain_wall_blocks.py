#!/usr/bin/python3
"""Writes the block drawings the curtain-wall project commands insert, as DXF text under
the drawings' own names (the drawing reader takes DXF as well):

  BASE/2017/DanBanJieMian/Dlg/shuju/ShuXingKuai.dwg   the panel label: a box with seven
        attributes in this order: panel number, width, height, drawing number, panel
        type, colour, remark (the commands address them by order, not by tag)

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


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    base = Path(sys.argv[1])
    folder = base / "2017" / "DanBanJieMian" / "Dlg" / "shuju"
    folder.mkdir(parents=True, exist_ok=True)
    panel_label().saveas(folder / "ShuXingKuai.dwg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
