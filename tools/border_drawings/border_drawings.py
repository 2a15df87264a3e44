#!/usr/bin/python3
"""Writes the delivered border drawings as DXF text under the drawings' own names (the
drawing reader takes DXF as well):

  A0.dwg A1.dwg A2.dwg A3.dwg A4H.dwg A4S.dwg   one sheet each (GB/T 14689 sizes, binding
        margin 25, other margins 10 for A0-A2 and 5 for A3-A4): the border insert at the
        origin carrying its sheet record QDN_TK_DATA, the cell layout of its title block
        (180 x 56, GB/T 10609.1) qdn_title_table and of its mark column QDN_MARK_COL
        (70 x 14 in the upper-left corner, read upside down)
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

# Title block cells, from its lower-left corner: field, text height, x1, y1, x2, y2. The
# left part's upper half is the change record (no fields); its lower half the signatures.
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
# Labels of the title block: text, x, y (centre), from its lower-left corner.
TITLE_LABELS = [
    ("标记", 5, 31.5), ("处数", 15, 31.5), ("分区", 28, 31.5), ("更改文件号", 44, 31.5), ("签名", 58, 31.5),
    ("年月日", 72, 31.5), ("设计", 6, 24.5), ("标准化", 46, 24.5), ("审核", 6, 17.5), ("工艺", 6, 3.5),
    ("批准", 46, 3.5), ("阶段标记", 88.5, 32.5), ("重量", 105.5, 32.5), ("比例", 122, 32.5),
]
MARK_FIELDS = [("图号", 5, 0, -MARK_HEIGHT, MARK_WIDTH, 0)]


def rectangle(block, x1, y1, x2, y2, width=0.0):
    block.add_lwpolyline([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], close=True, dxfattribs={"const_width": width})


def label(block, text, x, y, height=LABEL_HEIGHT, rotation=0.0):
    t = block.add_text(text, dxfattribs={"height": height, "rotation": rotation})
    t.set_placement((x, y), align=TextEntityAlignment.MIDDLE_CENTER)


def layout_items(fields, ox, oy):
    """The cell layout group: name, height text, the two corners per field."""
    items = [(1002, "{")]
    for name, height, x1, y1, x2, y2 in fields:
        items += [(1000, name), (1000, f"{height:.2f}"), (1011, (ox + x1, oy + y1, 0.0)),
                  (1011, (ox + x2, oy + y2, 0.0))]
    return items + [(1002, "}")]


def draw_title_block(block, ox, oy):
    rectangle(block, ox, oy, ox + TITLE_WIDTH, oy + TITLE_HEIGHT, 0.5)
    for name, _, x1, y1, x2, y2 in TITLE_FIELDS:
        rectangle(block, ox + x1, oy + y1, ox + x2, oy + y2)
    for y in (35, 42, 49):
        block.add_line((ox, oy + y), (ox + 80, oy + y))
    for x in (10, 20, 36, 52, 64):
        block.add_line((ox + x, oy + 28), (ox + x, oy + 56))
    for text, x, y in TITLE_LABELS:
        label(block, text, ox + x, oy + y)


def border_drawing(name):
    sheet, width, height, margin = SHEETS[name]
    doc = ezdxf.new("R2010")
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
    doc = ezdxf.new("R2010")
    block = doc.blocks.new("MARKCOL")
    rectangle(block, 0, -MARK_HEIGHT, MARK_WIDTH, 0)
    insert = doc.modelspace().add_blockref("MARKCOL", (0, 0))
    doc.appids.new("QDN_MARK_COL")
    insert.set_xdata("QDN_MARK_COL", layout_items(MARK_FIELDS, 0, 0))
    return doc


def main(support, delivered, templates):
    drawings = {name: border_drawing(name) for name in SHEETS}
    drawings["markcol"] = mark_column_drawing()
    drawings["kvbordel"] = ezdxf.new("R2010")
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
