#!/usr/bin/python3
"""Checks the README's front page against the repository: it is at most 200 lines; its
first code block holds the two commands (the demo, then all tests), each of which exists;
the cadhost script shown as an example runs cleanly and makes the annotations it says
(read back by python3-ezdxf); each first job runs as written: the example of the
reference entry it links, saved where the README says, run by the README's commands from
the repository's folder (its drawing opened where the entry names one), one job after
another, each on a fresh copy of the install folder; every relative link of the README
and of docs/*.md points at a file.

  check_readme.py --cadhost BIN SOURCE_DIR

Exit status: 0 all checks passed, 1 a check failed, 77 python3-ezdxf is not installed.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "doc_checks"))
from doc_checking import Checks, build_of, cadhost_and_source, repository_stand_in  # noqa: E402

try:
    import ezdxf
except ImportError:
    print("python3-ezdxf is not installed")
    sys.exit(77)


MOST_LINES = 200


def section(text, title):
    """The text of the README's section of that title, up to the next one."""
    start = text.index("\n## %s\n" % title)
    end = text.find("\n## ", start + 1)
    return text[start:end if end >= 0 else None]


def reference_example(source, page, name):
    """(the drawing the entry's example opens or "", its script) of a reference entry."""
    with open(os.path.join(source, page), encoding="utf-8") as f:
        entry = section(f.read(), "`%s`" % name)
    found = re.search(r"^- Example(?: on the drawing `([^`]*)`)?[^\n]*\n\n```\n(.*?)^```", entry, re.S | re.M)
    return (found.group(1) or "", found.group(2)) if found else None


def run_first_jobs(readme, source, cadhost, expect):
    """Runs each first job as the README tells, in a folder standing for the repository's
    (its build/ the build of CADHOST), with the README's /tmp/ paths moved into it."""
    jobs = section(readme, "First jobs")
    commands = re.search(r"^```\n(.*?)^```", jobs, re.S | re.M)
    expect(commands is not None, "First jobs shows the commands that run a job")
    entries = re.findall(r"\[`([^`]+)`\]\((docs/reference/[^)#]+)#[^)]*\)", jobs)
    expect(len(entries) >= 3, "First jobs links the reference entries of its jobs: %s" % entries)
    if commands is None:
        return
    with tempfile.TemporaryDirectory() as folder:
        repository = repository_stand_in(folder, build_of(cadhost), ("install-as-built",))
        for name, page in entries:
            example = reference_example(source, page, name)
            expect(example is not None, "%s of %s has an example" % (name, page))
            if example is None:
                continue
            drawing, script = example
            with open(os.path.join(folder, "job.scr"), "w", encoding="utf-8") as f:
                f.write(script)
            text = commands.group(1).replace("/tmp/", folder + "/")
            text = re.sub(r" --open \S+", " --open " + drawing if drawing else "", text)
            run = subprocess.run(["bash", "-e", "-c", text], cwd=repository, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True)
            saved = os.path.join(folder, "my-install", "job.dxf")
            expect(run.returncode == 0 and os.path.isfile(saved),
                   "the first job %s runs as written (status %d) %s" % (name, run.returncode, run.stderr[-300:].strip()))
        expect(not os.path.exists(os.path.join(folder, "my-install", "install-as-built")),
               "each first job starts on a fresh copy, not on a copy inside the last one")


def main():
    args = cadhost_and_source(__doc__)
    checks = Checks()
    expect = checks.expect

    with open(os.path.join(args.source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    lines = readme.count("\n")
    expect(lines <= MOST_LINES, "the README is at most %d lines: %d" % (MOST_LINES, lines))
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

    run_first_jobs(readme, args.source, args.cadhost, expect)

    for page in [os.path.join(args.source, "README.md")] + sorted(glob.glob(os.path.join(args.source, "docs", "*.md"))):
        with open(page, encoding="utf-8") as f:
            text = f.read()
        for target in re.findall(r"\]\(([^)#:]+)\)", text):
            expect(os.path.exists(os.path.join(os.path.dirname(page), target)),
                   "%s links to %s" % (os.path.relpath(page, args.source), target))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
