#!/usr/bin/python3
"""Prints the balloons, parts-list rows and border-layer texts of a DXF file as ezdxf
reads them, one line each in file order:
    DOREV|handle|layer|invisible|texts...|points...|reals...
    ROW|handle|layer|invisible|number|texts...|points...|reals...
    TEXT|layer|text

  balloon_commands_dxf_check.py FILE

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "annocore", "commands"))
from placement_dxf_check import annotation_tags, number, point_text  # noqa: E402  (exits 77 without ezdxf)
import ezdxf  # noqa: E402


def entity_value(e, code, default):
    """A group of the entity's common part (layer 8, invisible 60), read from its tags."""
    for tag in e.xtags.get_subclass("AcDbEntity"):
        if tag.code == code:
            return tag.value
    return default


def main(path):
    if annotation_tags(path) is None:
        return 1
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        if e.dxftype() == "CZRVDimEntity":
            tags = e.xtags.get_subclass("ZRVDimEntity")[1:]
            kind = tags[0].value
            rest = tags[1:]
            texts = [t.value for t in rest if t.code == 1]
            points = [point_text(t.value) for t in rest if t.code == 11]
            reals = [number(t.value) for t in rest if t.code == 40]
            ints = [t.value for t in rest if t.code == 70]
            head = "ROW" if kind == "_ZRV_REG_TABLEROW" else "DOREV"
            fields = [head, e.dxf.handle, entity_value(e, 8, "0"), str(bool(entity_value(e, 60, 0)))]
            if kind == "_ZRV_REG_TABLEROW":
                fields.append(str(ints[2]))
            print("|".join(fields + texts + points + reals))
        elif e.dxftype() == "TEXT":
            print("TEXT|%s|%s" % (e.dxf.layer, e.dxf.text))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
