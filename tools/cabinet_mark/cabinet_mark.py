#!/usr/bin/python3
"""Writes the cabinet mark drawing ZrvElecCabinetMark.dwg of the support folder as DXF
text under the drawing's own name (the drawing reader takes DXF as well): five TEXTs,
the first five entities, one under the other from the origin down (代号, 名称, 型号与规格,
数量, 备注, each label alone; the mark command appends the values), and nothing else.

  cabinet_mark.py FOLDER
"""
import sys
from pathlib import Path

import ezdxf

LABELS = ["代号：", "名称：", "型号与规格：", "数量：", "备注："]
TEXT_HEIGHT = 3.5
LINE_GAP = 6.0


def cabinet_mark():
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    for index, label in enumerate(LABELS):
        msp.add_text(label, dxfattribs={"height": TEXT_HEIGHT, "insert": (2.0, -LINE_GAP * (index + 1))})
    return doc


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    cabinet_mark().saveas(folder / "ZrvElecCabinetMark.dwg")


if __name__ == "__main__":
    main()
