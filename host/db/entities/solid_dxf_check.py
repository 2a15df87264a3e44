#!/usr/bin/python3
"""Loads a DXF file with ezdxf, audits it, and decodes the proxy graphics of every
model-space entity of a DXF name (3DSOLID, REGION) with ezdxf's proxy-graphics decoder,
printing one line per entity with the kinds of what it decodes into.

Usage: solid_dxf_check.py FILE DXFNAME
Exit status: 0 when the audit finds no errors and every such entity decodes into
something, 1 when not, 77 when ezdxf is not installed.
"""
import sys

try:
    import ezdxf
    from ezdxf.proxygraphic import ProxyGraphic
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 1
    path, dxfname = argv[1:]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    ok = not auditor.has_errors
    for error in auditor.errors:
        print(f"audit: {error.message}")
    found = [e for e in doc.modelspace() if e.dxftype() == dxfname]
    if not found:
        print(f"no {dxfname} entity")
        return 1
    for entity in found:
        data = getattr(entity, "proxy_graphic", None)
        decoded = list(ProxyGraphic(data, doc).virtual_entities()) if data else []
        if not decoded:
            ok = False
        print(f"{dxfname} {entity.dxf.handle}: " + " ".join(sorted({e.dxftype() for e in decoded})))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
