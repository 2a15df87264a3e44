"""What the DXF checks of the older entity classes share (run through one of them):
the file read and audited, and the lines that count its model space by type and tell
the audit's outcome. Without ezdxf the check exits with 77.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(77)


def read_audited(path):
    """The document and its auditor; (None, None) when the file does not read, after
    printing why."""
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # noqa: BLE001 - any read failure is the answer
        print(f"not read: {error}")
        return None, None
    return doc, doc.audit()


def entities_line(counts):
    """entities: TYPE=COUNT ... sorted by type."""
    return "entities: " + " ".join(f"{k}={counts[k]}" for k in sorted(counts))


def audit_line(auditor):
    """audit: clean | N errors."""
    return "audit: " + ("clean" if not auditor.has_errors else f"{len(auditor.errors)} errors")
