#!/usr/bin/python3
"""Prints the parts-list header inserts and rows of a DXF file as ezdxf reads them, one
line each in file order:
    HEADER|class|order|block|x|y|tag=text ...     (an INSERT tagged _ZRV_TABLE_LAYOUT_TITLE)
    ROW|x|y                                       (a row's position, its lower-left corner)
    PAGE|block                                    (an INSERT carrying QDN_TK_DATA)
    COPY|x|y                                      (an exploded row: an INSERT carrying
                                                   _ZRV_REG_TABLEROW, its insertion point)

  layout_dxf_check.py FILE

Exit status: 0 when the file reads without audit errors, 1 when not, 77 when ezdxf is
not installed.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def number(v):
    return ("%.4g" % v) if v != int(v) else str(int(v))


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e.message) for e in auditor.errors])
        return 1
    for e in doc.modelspace():
        if e.dxftype() == "INSERT":
            if e.has_xdata("_ZRV_TABLE_LAYOUT_TITLE"):
                tag = e.get_xdata("_ZRV_TABLE_LAYOUT_TITLE")
                texts = [v for code, v in tag if code == 1000]
                orders = [v for code, v in tag if code == 1070]
                attribs = " ".join("%s=%s" % (a.dxf.tag, a.dxf.text) for a in e.attribs)
                print("HEADER|%s|%s|%s|%s|%s|%s" % (texts[0] if texts else "", orders[0] if orders else "",
                                                   e.dxf.name, number(e.dxf.insert.x), number(e.dxf.insert.y),
                                                   attribs))
            if e.has_xdata("QDN_TK_DATA"):
                print("PAGE|%s" % e.dxf.name)
            if e.has_xdata("_ZRV_REG_TABLEROW"):
                print("COPY|%s|%s" % (number(e.dxf.insert.x), number(e.dxf.insert.y)))
        elif e.dxftype() == "CZRVDimEntity":
            tags = e.xtags.get_subclass("ZRVDimEntity")
            if len(tags) > 1 and tags[1].value == "_ZRV_REG_TABLEROW":
                position = next((t.value for t in tags if t.code == 11), None)  # ptBase0
                if position is not None:
                    print("ROW|%s|%s" % (number(position[0]), number(position[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
