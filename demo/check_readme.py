#!/usr/bin/python3
"""Checks the README's front page against the repository: its first code block holds the
two commands (the demo, then all tests), each of which exists; the cadhost script shown
as an example runs cleanly and makes the annotations it says (read back by
python3-ezdxf); every relative link of the README and of docs/*.md points at a file.

  check_readme.py --cadhost BIN SOURCE_DIR

Exit status: 0 all checks passed, 1 a check failed, 77 python3-ezdxf is not installed.
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(77)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cadhost", required=True)
    parser.add_argument("source")
    args = parser.parse_args()
    failed = []

    def expect(ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failed.append(what)

    with open(os.path.join(args.source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    blocks = re.findall(r"^```\n(.*?)^```", readme, re.S | re.M)
    commands = blocks[0].split("\n")[:-1] if blocks else []
    expect(commands == ["./scripts/run-demo.sh", "./scripts/run-tests.sh"],
           "the first code block is the demo's command and the tests' command: %s" % commands)
    for command in commands:
        expect(os.access(os.path.join(args.source, command), os.X_OK), "%s is a program" % command)
    with open(os.path.join(args.source, ".ci", "run"), encoding="utf-8") as f:
        expect("./scripts/run-tests.sh" in f.read(), ".ci/run runs the tests' command")

    example = next((b for b in blocks if b.startswith("; plate.scr")), None)
    expect(example is not None, "the README shows the example script plate.scr")
    if example is not None:
        with tempfile.TemporaryDirectory() as folder:
            script = os.path.join(folder, "plate.scr")
            with open(script, "w", encoding="utf-8") as f:
                f.write(example)
            dxf = os.path.join(folder, "plate.dxf")
            run = subprocess.run([args.cadhost, "--script", script, "--save", dxf],
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            expect(run.returncode == 0 and run.stderr == "Saved %s\n" % dxf,
                   "plate.scr runs cleanly (status %d) %s" % (run.returncode, run.stderr.strip()))
            if run.returncode == 0:
                doc = ezdxf.readfile(dxf)
                kinds = sorted(e.xtags.get_subclass("ZRVDimEntity")[1].value
                               for e in doc.modelspace() if e.dxftype() == "CZRVDimEntity")
                expect(kinds == ["_ZRV_REG_CUCAODO", "_ZRV_REG_JIZHUN"],
                       "plate.scr makes a datum symbol and a roughness symbol: %s" % kinds)

    for page in [os.path.join(args.source, "README.md")] + sorted(glob.glob(os.path.join(args.source, "docs", "*.md"))):
        with open(page, encoding="utf-8") as f:
            text = f.read()
        for target in re.findall(r"\]\(([^)#:]+)\)", text):
            expect(os.path.exists(os.path.join(os.path.dirname(page), target)),
                   "%s links to %s" % (os.path.relpath(page, args.source), target))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
