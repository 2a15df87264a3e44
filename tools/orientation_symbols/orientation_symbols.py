#!/usr/bin/python3
"""Writes the twelve orientation symbols that c:insertfangwei inserts, as DXF text under
the drawings' own names (the drawing reader takes DXF as well), into
BASE/2017/FangWei/dwg: an arrow of length 10 from the origin (a line and a filled
head) with the symbol's word beside it, 2.5 high.

  orientation_symbols.py BASE
"""
import math
import sys
from pathlib import Path

import ezdxf

# File name: (arrow direction in degrees, word).
SYMBOLS = {
    "shang": (90, "上"),
    "xia": (270, "下"),
    "zuo": (180, "左"),
    "you": (0, "右"),
    "ding": (90, "顶"),
    "di": (270, "底"),
    "shinei": (0, "室内"),
    "shiwai": (180, "室外"),
    "charudian": (45, "插入点"),
    "inside": (0, "内侧"),
    "outside": (180, "外侧"),
    "gutufangxiang": (90, "图示方向"),
}
LENGTH, HEAD, TEXT_HEIGHT = 10.0, 2.5, 2.5


def symbol_drawing(degrees, word):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    a = math.radians(degrees)
    tip = (LENGTH * math.cos(a), LENGTH * math.sin(a))
    base = ((LENGTH - HEAD) * math.cos(a), (LENGTH - HEAD) * math.sin(a))
    side = (math.cos(a + math.pi / 2) * HEAD / 3, math.sin(a + math.pi / 2) * HEAD / 3)
    msp.add_line((0, 0), base)
    msp.add_solid([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])])
    msp.add_text(word, dxfattribs={"height": TEXT_HEIGHT, "insert": (1.0, -TEXT_HEIGHT - 1.0)})
    return doc


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 1
    folder = Path(sys.argv[1]) / "2017" / "FangWei" / "dwg"
    folder.mkdir(parents=True, exist_ok=True)
    for name, (degrees, word) in SYMBOLS.items():
        symbol_drawing(degrees, word).saveas(folder / f"{name}.dwg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
