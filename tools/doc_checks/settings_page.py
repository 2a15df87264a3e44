#!/usr/bin/python3
"""Runs the examples of docs/settings.md as a user would and checks what they print.

Each `sh` block of the page runs, in the page's order and in one shell (so that the shell
functions one block defines serve the later ones), from a folder standing for the
repository's: its build/bin is the build's, its build/install a fresh copy of the install
folder as built; the page's /tmp/ paths are moved into a folder of the check's own. A block
must end with status 0, and where the page shows a plain block after it (before the next
`sh` block) the block must print exactly that. Then every section that a reference page
says a row reads from one of the page's files (ZRVKavel.ini, trev.cfg, the .tbl files) must
be named on the page.

  settings_page.py --cadhost BIN SOURCE_DIR

Exit status: 0 all checks passed, 1 a check failed."""
import glob
import os
import re
import subprocess
import sys
import tempfile

from doc_checking import Checks, build_of, cadhost_and_source, repository_stand_in

MARK = "@@ settings page block %d @@"
# The files whose sections the page must name, as the reference pages write them.
SECTION_FILES = re.compile(r"(ZRVKavel\.ini|trev\.cfg|\.tbl)$", re.I)


def blocks(page):
    """[(shell text, the output shown after it or None)] in the page's order."""
    found = []
    for kind, text in re.findall(r"^```(\w*)\n(.*?)^```", page, re.S | re.M):
        if kind == "sh":
            found.append([text, None])
        elif found and found[-1][1] is None:
            found[-1][1] = text
    return [tuple(b) for b in found]


def sections_read(source):
    """{section: (file, a row that reads it)} for the page's files, from the reference."""
    read = {}
    for page in sorted(glob.glob(os.path.join(source, "docs", "reference", "*.md"))):
        with open(page, encoding="utf-8") as f:
            text = f.read()
        for entry in re.split(r"\n## ", text)[1:]:
            name = entry.split("\n", 1)[0]
            for line in entry.split("\n"):
                if line.startswith("- Reads:"):
                    for file, section in re.findall(r"`([^`]+)` `\[([^\]]+)\]`", line):
                        if SECTION_FILES.search(file):
                            read.setdefault(section, (file, name))
    return read


def main():
    args = cadhost_and_source(__doc__)
    checks = Checks()
    expect = checks.expect

    with open(os.path.join(args.source, "docs", "settings.md"), encoding="utf-8") as f:
        page = f.read()
    examples = blocks(page)
    expect(len(examples) >= 5, "the page has its examples: %d shell blocks" % len(examples))
    with tempfile.TemporaryDirectory() as folder:
        repository = repository_stand_in(folder, build_of(args.cadhost), ("install",))
        scratch = os.path.join(folder, "tmp")
        os.makedirs(scratch)
        script = ["set -eo pipefail"]
        for i, (text, _) in enumerate(examples):
            script += ["echo '%s'" % (MARK % i), text.replace("/tmp/", scratch + "/")]
        run = subprocess.run(["bash", "-c", "\n".join(script)], cwd=repository, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
        printed = {}
        current = None
        for line in run.stdout.split("\n"):
            marked = re.fullmatch(MARK.replace("%d", r"(\d+)"), line)
            if marked:
                current = int(marked.group(1))
                printed[current] = []
            elif current is not None:
                printed[current].append(line)
        ran = len(printed)
        expect(run.returncode == 0 and ran == len(examples),
               "every block runs to its end: %d of %d (status %d) %s"
               % (ran if run.returncode == 0 else ran - 1, len(examples), run.returncode, run.stderr[-400:].strip()))
        for i, (text, shown) in enumerate(examples):
            if shown is None or i not in printed:
                continue
            got = "\n".join(printed[i]).strip("\n")
            first = text.strip().split("\n")[-1]
            same = got == shown.strip("\n")
            expect(same, "block %d (ending %r) prints what the page shows%s"
                   % (i, first[:60], "" if same else ":\n%s\n-- the page shows:\n%s" % (got, shown.strip("\n"))))
    for section, (file, row) in sorted(sections_read(args.source).items()):
        expect("`[%s]`" % section in page, "the page names [%s] of %s (read by %s)" % (section, file, row))
    print("%d check(s) failed" % len(checks.failed) if checks.failed else "all checks passed")
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
