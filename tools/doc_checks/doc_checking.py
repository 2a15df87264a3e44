"""What the checks of the documents share: the list of checks passed and failed, and a
folder standing for the repository's, in which a page's commands run as written."""
import argparse
import os
import shutil


def cadhost_and_source(doc):
    """The arguments of a check that runs cadhost on the repository: --cadhost BIN SOURCE."""
    parser = argparse.ArgumentParser(description=doc.split("\n")[0])
    parser.add_argument("--cadhost", required=True)
    parser.add_argument("source")
    return parser.parse_args()


class Checks:
    """Prints each check as it is made ("ok   ..." or "FAIL ..."); status() is the exit
    status: 1 when one failed, else 0."""

    def __init__(self):
        self.failed = []

    def expect(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            self.failed.append(what)

    def status(self):
        return 1 if self.failed else 0


def repository_stand_in(folder, build, installs):
    """Makes FOLDER/repository, whose build/ has the build's bin/ and, under each name of
    INSTALLS ("install", "install-as-built"), a fresh copy of the install folder as built:
    copies, never links, so that what a page's commands do there leaves the build's own
    folders as they were. Returns its path."""
    repository = os.path.join(folder, "repository")
    os.makedirs(os.path.join(repository, "build"))
    os.symlink(os.path.join(build, "bin"), os.path.join(repository, "build", "bin"))
    for name in installs:
        shutil.copytree(os.path.join(build, "install-as-built"), os.path.join(repository, "build", name),
                        symlinks=True)
    return repository


def build_of(cadhost):
    """The build folder of a built cadhost (BUILD/bin/cadhost)."""
    return os.path.dirname(os.path.dirname(os.path.abspath(cadhost)))
