#!/usr/bin/python3
"""Writes the two ready-made tolerance tables of the involute gear table as DXF text under
the drawings' own names (the drawing reader takes DXF as well):

  ZRVYZCLTOL_A.dwg   GB/T 10095.1(2)-2008
  ZRVYZCLTOL_B.dwg   GB/T 10095-1988

Each is a table of three columns (name, code, value) whose upper right corner is the
drawing's origin, the point dragged into place. The value cells are attribute
definitions, one per tag. Entities stand on the role layers that the module maps to the
user's layers: the outline on "0" (thick lines), the inner lines on "1" (thin lines), the
names and codes on "text" and the values on "mark"; the drawing also holds the other role
layers, which the table leaves unused.

  tolerance_attribute_tables.py FOLDER
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

ROLE_LAYERS = ["0", "1", "2", "3", "4", "border", "dim", "text", "mark", "item"]
WIDTHS = (50.0, 20.0, 40.0)
ROW = 7.0
TEXT = 3.5

# (name, code, tag); the base tangent length carries its two deviations beside it.
HEAD = [("法向模数", "mn", "MN"), ("齿数", "z", "Z"), ("齿形角", "α", "YLJ"), ("齿顶高系数", "ha*", "HA"),
        ("螺旋角", "β", "BT"), ("螺旋方向", "", "XUANXIANG"), ("径向变位系数", "x", "XN"),
        ("公法线长度", "Wk", "WK"), ("跨测齿数", "K", "K")]
ROWS_2008 = HEAD + [("精度等级", "", "JINGDUDENGJI1"), ("", "", "JINGDUDENGJI2"),
                    ("齿轮副中心距及其极限偏差", "a±fa", "A_FA"), ("配对齿轮齿数", "z", "CHISHU"),
                    ("单个齿距偏差", "fpt", "FPT"), ("齿距累积总偏差", "Fp", "FP"), ("齿廓总偏差", "Fα", "FA"),
                    ("螺旋线总偏差", "Fβ", "FB"), ("径向跳动公差", "Fr", "FR")]
ROWS_1988 = HEAD + [("精度等级", "", "JINGDUDENGJI"), ("齿轮副中心距及其极限偏差", "a±fa", "A_FA"),
                    ("配对齿轮齿数", "z", "CHISHU"), ("公法线长度变动公差", "Fw", "FW"), ("齿形公差", "ff", "FF"),
                    ("基节极限偏差", "fpb", "FPB"), ("齿向公差", "Fβ", "FBT"), ("径向跳动公差", "Fr", "FR")]


def centred_text(msp, text, x, y, layer):
    entity = msp.add_text(text, dxfattribs={"height": TEXT, "layer": layer})
    entity.set_placement((x, y), align=TextEntityAlignment.MIDDLE_CENTER)


def attribute(msp, tag, x, y, height=TEXT):
    attdef = msp.add_attdef(tag, (x, y), dxfattribs={"height": height, "layer": "mark"})
    attdef.set_placement((x, y), align=TextEntityAlignment.MIDDLE_CENTER)


def table(rows):
    doc = ezdxf.new("R2010")
    for name in ROLE_LAYERS[1:]:
        doc.layers.add(name)
    msp = doc.modelspace()
    width = sum(WIDTHS)
    height = ROW * len(rows)
    left = -width
    msp.add_lwpolyline([(left, 0), (0, 0), (0, -height), (left, -height)], close=True, dxfattribs={"layer": "0"})
    x1, x2 = left + WIDTHS[0], left + WIDTHS[0] + WIDTHS[1]
    msp.add_line((x1, 0), (x1, -height), dxfattribs={"layer": "1"})
    msp.add_line((x2, 0), (x2, -height), dxfattribs={"layer": "1"})
    for index, (name, code, tag) in enumerate(rows):
        top = -ROW * index
        if index:
            msp.add_line((left, top), (0, top), dxfattribs={"layer": "1"})
        middle = top - ROW / 2
        if name:
            centred_text(msp, name, left + WIDTHS[0] / 2, middle, "text")
        if code:
            centred_text(msp, code, x1 + WIDTHS[1] / 2, middle, "text")
        if tag == "WK":
            attribute(msp, tag, x2 + WIDTHS[2] * 0.35, middle)
            attribute(msp, "SPC", x2 + WIDTHS[2] * 0.8, middle + 1.2, TEXT * 0.6)
            attribute(msp, "XPC", x2 + WIDTHS[2] * 0.8, middle - 1.2, TEXT * 0.6)
        else:
            attribute(msp, tag, x2 + WIDTHS[2] / 2, middle)
    return doc


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    table(ROWS_2008).saveas(folder / "ZRVYZCLTOL_A.dwg")
    table(ROWS_1988).saveas(folder / "ZRVYZCLTOL_B.dwg")


if __name__ == "__main__":
    main()
