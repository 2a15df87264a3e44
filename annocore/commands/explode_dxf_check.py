#!/usr/bin/python3
"""Prints what explodes and row xrecords left in a DXF file, as ezdxf reads it.

  explode_dxf_check.py FILE
      audits the file, then prints one line per entity of model space in file order:
        INSERT app=APP groups=N last=VALUE block=TYPES texts=T1|T2
            (the XData application of the block reference, the number of its groups
            after the application name, the value of the last one, the sorted entity
            types of its block and the texts in it);
        CZRVDimEntity KIND at=(x,y) xrecord=CODE:VALUE;...
            (the kind, its first point group, and the groups of the xrecord
            _ZRV_REG_TABLEROW of its extension dictionary, or "none");
        LINE xrecord=...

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
    return ("%g" % v) if v != int(v) else str(int(v))


def point(p):
    return "(" + ",".join(number(c) for c in tuple(p)[:2]) + ")"


def value(tag):
    if tag.code in (10, 11, 1010, 1011):
        return point(tag.value)
    if isinstance(tag.value, float):
        return number(tag.value)
    return str(tag.value)


def xrecord(entity):
    if not entity.has_extension_dict:
        return "none"
    xdict = entity.get_extension_dict()
    if "_ZRV_REG_TABLEROW" not in xdict:
        return "none"
    record = xdict["_ZRV_REG_TABLEROW"]
    return ";".join(f"{t.code}:{value(t)}" for t in record.tags)


def describe(doc, e):
    kind = e.dxftype()
    if kind == "INSERT":
        apps = sorted(app for app in (e.xdata.data.keys() if e.xdata else []) if app.startswith("_ZRV_REG_"))
        groups = list(e.get_xdata(apps[0])) if apps else []
        block = doc.blocks.get(e.dxf.name)
        types = sorted({b.dxftype() for b in block})
        texts = [b.dxf.text for b in block if b.dxftype() == "TEXT"]
        last = value(groups[-1]) if groups else ""
        return (f"INSERT app={'|'.join(apps)} groups={len(groups)} last={last} at={point(e.dxf.insert)}"
                f" block={' '.join(types)} texts={'|'.join(texts)}")
    if kind == "CZRVDimEntity":
        tags = e.xtags.get_subclass("ZRVDimEntity")
        points = [t for t in tags if t.code == 11]
        at = value(points[0]) if points else "-"
        kind_name = tags[1].value if len(tags) > 1 else "-"
        return f"CZRVDimEntity {kind_name} at={at} xrecord={xrecord(e)}"
    return f"{kind} xrecord={xrecord(e)}"


def main(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e.message) for e in auditor.errors])
        return 1
    for e in doc.modelspace():
        print(describe(doc, e))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
