#!/usr/bin/python3
"""Writes the drawings the curtain-wall and ceramic-housing commands open or insert, as
DXF text under the drawings' own names (the drawing reader takes DXF as well):

  2017/模板/竖版格式1.dwg .. 竖版格式3.dwg, 横版格式1.dwg, 横版格式2.dwg
      title-frame templates of the ceramic sheets: an A4 sheet upright (竖版) or lying
      (横版) with its border, a title block and the four title fields as single-line
      texts "TuZhiMingCheng", "TuHao", "CaiZhi" and "DuCeng"
  2017/5寸8寸模板/5寸/*.dwg, 2017/5寸8寸模板/8寸/*.dwg
      plate templates (阵列冲孔, 阵列印刷, 印刷填孔漏板): the plate's round outline
      (5 or 8 inches across) about the origin with its two flats

  2017/ChaRuBeiJin/dwg/beijinBlock.dwg, beijinkongBlock.dwg
      the stiffener's end view (a channel 20 wide and 10 high, its base point at the
      left end of its flange) and its hole (a circle of radius 3 about the origin)
  2017/JiaoMa/dwg/E1_JiaoMaBlockA.dwg .. E1_JiaoMaBlockD.dwg
      corner brackets of four sizes: an angle of two legs along +x and +y with its
      thickness, its corner on the origin
  2017/JieMianJiaoMa/dwg/E1_JiaoMaBlockC.dwg
      the corner bracket the section drawings insert (the size C bracket)
  2017/JiaoMaKong/Dwg/JiaoMaKongQiShiBlockA.dwg
      a corner-bracket hole: a circle of radius 2.5 with its centre mark

  project_drawings.py BASE_FOLDER
"""
import sys
from pathlib import Path

import ezdxf

TITLE_FIELDS = ["TuZhiMingCheng", "TuHao", "CaiZhi", "DuCeng"]


def title_template(width, height):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (width, 0), (width, height), (0, height)], close=True)
    msp.add_lwpolyline([(10, 10), (width - 10, 10), (width - 10, height - 10), (10, height - 10)], close=True)
    # The title block in the lower right corner: four rows of 8, a label and a field each.
    left, bottom = width - 10 - 130, 10
    msp.add_lwpolyline([(left, bottom), (width - 10, bottom), (width - 10, bottom + 32), (left, bottom + 32)],
                       close=True)
    for row in range(1, 4):
        msp.add_line((left, bottom + 8 * row), (width - 10, bottom + 8 * row))
    msp.add_line((left + 30, bottom), (left + 30, bottom + 32))
    labels = ["图纸名称", "图号", "材料", "镀层"]
    for row, (label, field) in enumerate(zip(labels, TITLE_FIELDS)):
        y = bottom + 32 - 8 * (row + 1) + 2.5
        msp.add_text(label, dxfattribs={"height": 3.5, "insert": (left + 2, y)})
        msp.add_text(field, dxfattribs={"height": 3.5, "insert": (left + 32, y)})
    return doc


def plate_template(inches):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    radius = inches * 25.4 / 2
    flat = radius * 0.95
    msp.add_arc((0, 0), radius, -71.8, 251.8)
    msp.add_line((-radius * 0.3122, -flat), (radius * 0.3122, -flat))
    return doc


def stiffener():
    doc = ezdxf.new("R2010")
    doc.modelspace().add_lwpolyline([(0, 0), (0, -10), (20, -10), (20, 0), (18, 0), (18, -8), (2, -8), (2, 0)],
                                    close=True)
    return doc


def circle(radius, mark=False):
    doc = ezdxf.new("R2010")
    msp = doc.modelspace()
    msp.add_circle((0, 0), radius)
    if mark:
        msp.add_line((-radius * 1.4, 0), (radius * 1.4, 0))
        msp.add_line((0, -radius * 1.4), (0, radius * 1.4))
    return doc


def bracket(leg, thickness):
    doc = ezdxf.new("R2010")
    doc.modelspace().add_lwpolyline([(0, 0), (leg, 0), (leg, thickness), (thickness, thickness), (thickness, leg),
                                     (0, leg)], close=True)
    return doc


def write(doc, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    doc.saveas(path)


def main(base):
    base = Path(base)
    templates = base / "2017" / "模板"
    templates.mkdir(parents=True, exist_ok=True)
    for name in ["竖版格式1", "竖版格式2", "竖版格式3"]:
        title_template(210, 297).saveas(templates / f"{name}.dwg")
    for name in ["横版格式1", "横版格式2"]:
        title_template(297, 210).saveas(templates / f"{name}.dwg")
    for size, inches in [("5寸", 5), ("8寸", 8)]:
        folder = base / "2017" / "5寸8寸模板" / size
        folder.mkdir(parents=True, exist_ok=True)
        for name in ["阵列冲孔", "阵列印刷", "印刷填孔漏板"]:
            plate_template(inches).saveas(folder / f"{name}.dwg")
    write(stiffener(), base / "2017" / "ChaRuBeiJin" / "dwg" / "beijinBlock.dwg")
    write(circle(3), base / "2017" / "ChaRuBeiJin" / "dwg" / "beijinkongBlock.dwg")
    for letter, leg in zip("ABCD", [40, 50, 60, 80]):
        write(bracket(leg, 4), base / "2017" / "JiaoMa" / "dwg" / f"E1_JiaoMaBlock{letter}.dwg")
    write(bracket(60, 4), base / "2017" / "JieMianJiaoMa" / "dwg" / "E1_JiaoMaBlockC.dwg")
    write(circle(2.5, mark=True), base / "2017" / "JiaoMaKong" / "Dwg" / "JiaoMaKongQiShiBlockA.dwg")


if __name__ == "__main__":
    main(sys.argv[1])
