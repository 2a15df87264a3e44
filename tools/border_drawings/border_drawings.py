#!/usr/bin/python3
"""Writes the delivered border drawings as DXF text under the drawings' own names (the
drawing reader takes DXF as well):

  A0.dwg A1.dwg A2.dwg A3.dwg A4H.dwg A4S.dwg   one sheet each (GB/T 14689 sizes, binding
        margin 25, other margins 10 for A0-A2 and 5 for A3-A4), in millimetres with the
        sheet as its limits: the border insert at the origin carrying its sheet record
        QDN_TK_DATA, the cell layout of its title block qdn_title_table (180 x 56, the
        zones, ruling and labels of GB/T 10609.1, and a row 图幅 / 折算图幅 under 共 张
        第 张) and of its mark column QDN_MARK_COL (70 x 14 in the upper-left corner,
        read upside down)
  markcol.dwg   the mark column alone, its upper-left corner on the origin
  kvbordel.dwg  an empty drawing

into SUPPORT, the same files into DELIVERED (the copies the restore command copies back),
and the batch border templates BJ-<sheet>.dwg and LJ-<sheet>.dwg into TEMPLATES.

  border_drawings.py SUPPORT DELIVERED TEMPLATES
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.enums import TextEntityAlignment

# name: sheet text (its "横"/"竖" dropped in the title block), width, height, other margin
SHEETS = {
    "A0": ("A0", 1189, 841, 10),
    "A1": ("A1", 841, 594, 10),
    "A2": ("A2", 594, 420, 10),
    "A3": ("A3", 420, 297, 5),
    "A4H": ("A4横", 297, 210, 5),
    "A4S": ("A4竖", 210, 297, 5),
}
BINDING = 25
TITLE_WIDTH, TITLE_HEIGHT = 180, 56
MARK_WIDTH, MARK_HEIGHT = 70, 14
LABEL_HEIGHT = 2.5

# Title block cells of the fill, from its lower-left corner: field, text height, x1, y1,
# x2, y2. The fields are the cells the title fill writes into; the record editor lists
# them in this order.
TITLE_FIELDS = [
    ("设计", 3.5, 12, 21, 24, 28), ("设计日期", 2.5, 24, 21, 40, 28), ("标准化", 3.5, 52, 21, 64, 28),
    ("审核", 3.5, 12, 14, 24, 21), ("审核日期", 2.5, 24, 14, 40, 21),
    ("工艺", 3.5, 12, 0, 24, 7), ("批准", 3.5, 52, 0, 64, 7), ("日期", 2.5, 64, 0, 80, 7),
    ("材料", 5, 80, 38, 130, 56),
    ("阶段标记", 3.5, 80, 20, 97, 29), ("重量", 3.5, 97, 20, 114, 29), ("比例", 3.5, 114, 20, 130, 29),
    ("共张", 3.5, 80, 11, 105, 20), ("第张", 3.5, 105, 11, 130, 20),
    ("图幅", 3.5, 80, 0, 105, 11), ("折算图幅", 3.5, 105, 0, 130, 11),
    ("单位名称", 5, 130, 38, 180, 56), ("图样名称", 5, 130, 20, 180, 38), ("图样代号", 5, 130, 0, 180, 20),
]

# The ruling of the title block (GB/T 10609.1, 180 x 56), from its lower-left corner:
# horizontal lines (y, x1, x2) and vertical lines (x, y1, y2) inside the outer frame.
# Left, x 0-80: the change record (更改区, rows of 7 above y 28, its label row at the
# bottom; columns 10 10 16 16 12 16) over the signatures (签字区, four rows of 7; columns
# 12 12 16 12 12 16: role, 签名, 年月日 twice). Middle, x 80-130: material mark, the
# label and value rows of 阶段标记 / 重量 / 比例, 共 张 第 张, and the sheet row 图幅 /
# 折算图幅. Right, x 130-180: unit name, drawing name and drawing code.
TITLE_HORIZONTALS = [(y, 0, 80) for y in (7, 14, 21, 28, 35, 42, 49)] + \
                    [(y, 80, 130) for y in (11, 20, 29, 38)] + [(y, 130, 180) for y in (20, 38)]
TITLE_VERTICALS = [(x, 28, 56) for x in (10, 20, 36, 52, 64)] + [(x, 0, 28) for x in (12, 24, 40, 52, 64)] + \
                  [(80, 0, 56), (130, 0, 56), (97, 20, 38), (114, 20, 38), (105, 0, 20)]
# Labels centred on a point: text, height, x, y.
TITLE_LABELS = [
    ("标记", 2.5, 5, 31.5), ("处数", 2.5, 15, 31.5), ("分区", 2.5, 28, 31.5), ("更改文件号", 2.5, 44, 31.5),
    ("签名", 2.5, 58, 31.5), ("年、月、日", 2.5, 72, 31.5),
    ("设计", 2.5, 6, 24.5), ("标准化", 2.5, 46, 24.5), ("审核", 2.5, 6, 17.5), ("工艺", 2.5, 6, 3.5),
    ("批准", 2.5, 46, 3.5),
    ("阶段标记", 2.5, 88.5, 33.5), ("重量", 2.5, 105.5, 33.5), ("比例", 2.5, 122, 33.5),
    # 共 n 张, 第 n 张: the count the fill centres in the cell stands between the two words.
    ("共", 3.5, 85, 15.5), ("张", 3.5, 100, 15.5), ("第", 3.5, 110, 15.5), ("张", 3.5, 125, 15.5),
]
# Labels in the upper-left corner of a cell whose value the fill centres lower down: text,
# x, y of the cell's upper-left corner.
CORNER_LABELS = [("材料标记", 80, 56), ("图幅", 80, 11), ("折算图幅", 105, 11),
                 ("单位名称", 130, 56), ("图样名称", 130, 38), ("图样代号", 130, 20)]
CORNER_INSET = 0.5
MARK_FIELDS = [("图号", 5, 0, -MARK_HEIGHT, MARK_WIDTH, 0)]


def rectangle(block, x1, y1, x2, y2, width=0.0):
    block.add_lwpolyline([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], close=True, dxfattribs={"const_width": width})


def label(block, text, x, y, height=LABEL_HEIGHT, align=TextEntityAlignment.MIDDLE_CENTER):
    t = block.add_text(text, dxfattribs={"height": height})
    t.set_placement((x, y), align=align)


def layout_items(fields, ox, oy):
    """The cell layout group: name, height text, the two corners per field."""
    items = [(1002, "{")]
    for name, height, x1, y1, x2, y2 in fields:
        items += [(1000, name), (1000, f"{height:.2f}"), (1011, (ox + x1, oy + y1, 0.0)),
                  (1011, (ox + x2, oy + y2, 0.0))]
    return items + [(1002, "}")]


def draw_title_block(block, ox, oy):
    rectangle(block, ox, oy, ox + TITLE_WIDTH, oy + TITLE_HEIGHT, 0.5)
    for y, x1, x2 in TITLE_HORIZONTALS:
        block.add_line((ox + x1, oy + y), (ox + x2, oy + y))
    for x, y1, y2 in TITLE_VERTICALS:
        block.add_line((ox + x, oy + y1), (ox + x, oy + y2))
    for text, height, x, y in TITLE_LABELS:
        label(block, text, ox + x, oy + y, height)
    for text, x, y in CORNER_LABELS:
        label(block, text, ox + x + CORNER_INSET, oy + y - CORNER_INSET, align=TextEntityAlignment.TOP_LEFT)


def millimetre_drawing():
    """A new drawing in millimetres (metric measurement)."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    doc.header["$MEASUREMENT"] = 1
    return doc


def millimetre_sheet(width, height):
    """A new drawing in millimetres whose limits are the sheet, so that it prints on its
    own sheet size at 1:1. (ezdxf writes the header's limits from the model space
    layout's when it saves.)"""
    doc = millimetre_drawing()
    doc.modelspace().reset_limits((0.0, 0.0), (float(width), float(height)))
    return doc


def border_drawing(name):
    sheet, width, height, margin = SHEETS[name]
    doc = millimetre_sheet(width, height)
    block = doc.blocks.new(f"{name}_BORDER")
    rectangle(block, 0, 0, width, height)
    inner = (BINDING, margin, width - margin, height - margin)
    rectangle(block, *inner, 0.7)
    tx, ty = inner[2] - TITLE_WIDTH, inner[1]
    draw_title_block(block, tx, ty)
    mx, my = inner[0], inner[3]
    rectangle(block, mx, my - MARK_HEIGHT, mx + MARK_WIDTH, my)
    insert = doc.modelspace().add_blockref(f"{name}_BORDER", (0, 0))
    for app in ("QDN_TK_DATA", "qdn_title_table", "QDN_MARK_COL"):
        doc.appids.new(app)
    # Items: sheet text, width, height, the standard (no real), the drawing scale, two
    # texts, the orientation text ("0": tables upright).
    insert.set_xdata("QDN_TK_DATA", [(1002, "{"), (1000, sheet), (1040, float(width)), (1040, float(height)),
                                      (1000, "GB/T 14689"), (1040, 1.0), (1000, ""), (1000, ""), (1000, "0"),
                                      (1002, "}")])
    insert.set_xdata("qdn_title_table", layout_items(TITLE_FIELDS, tx, ty))
    insert.set_xdata("QDN_MARK_COL", layout_items(MARK_FIELDS, mx, my))
    return doc


def mark_column_drawing():
    doc = millimetre_drawing()
    block = doc.blocks.new("MARKCOL")
    rectangle(block, 0, -MARK_HEIGHT, MARK_WIDTH, 0)
    insert = doc.modelspace().add_blockref("MARKCOL", (0, 0))
    doc.appids.new("QDN_MARK_COL")
    insert.set_xdata("QDN_MARK_COL", layout_items(MARK_FIELDS, 0, 0))
    return doc


def main(support, delivered, templates):
    drawings = {name: border_drawing(name) for name in SHEETS}
    drawings["markcol"] = mark_column_drawing()
    drawings["kvbordel"] = millimetre_drawing()
    for folder in (support, delivered):
        folder.mkdir(parents=True, exist_ok=True)
        for name, doc in drawings.items():
            doc.saveas(folder / f"{name}.dwg", encoding="utf-8")
    templates.mkdir(parents=True, exist_ok=True)
    for name in SHEETS:
        for kind in ("BJ-", "LJ-"):
            drawings[name].saveas(templates / f"{kind}{name}.dwg", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]))
