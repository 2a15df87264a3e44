#!/usr/bin/python3
"""Loads a DXF file written by the host with ezdxf, audits it and checks that the
entity kinds named on the command line are in its model space.

Usage: ezdxf_check.py FILE KIND...
Exit status: 0 when the file loads without audit errors and has every kind,
1 when it does not, 77 when ezdxf is not installed (the test is then skipped).
"""
import sys

try:
    import ezdxf
    from ezdxf import recover
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 1
    path, wanted = argv[1], set(argv[2:])
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # a file ezdxf cannot read at all
        print(f"ezdxf cannot read {path}: {error}")
        return 1
    auditor = doc.audit()
    for fix in auditor.fixes:
        print(f"fixed: {fix.message}")
    for error in auditor.errors:
        print(f"error: {error.message}")
    found = {entity.dxftype() for entity in doc.modelspace()}
    missing = sorted(wanted - found)
    if missing:
        print("missing kinds: " + ", ".join(missing))
    print(f"kinds found: {', '.join(sorted(found))}")
    return 1 if auditor.has_errors or missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
