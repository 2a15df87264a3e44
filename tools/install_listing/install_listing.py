#!/usr/bin/python3
"""The install folder's listing: every folder and every file with its SHA-256, written by
the build once the folder as built (build/install-as-built) is laid out and compared with
the folder after the tests, so that a test or a later build step that writes into it (a
settings file, a new folder) fails the run by name.

    install_listing.py record INSTALL LISTING
    install_listing.py compare INSTALL LISTING

Left out: the build system's own files of the folder (CMakeFiles, CTestTestfile.cmake,
cmake_install.cmake at its top), which are not the install's, and the modules
(support/*.arx), which a build of one module's target links again without listing the
folder anew. compare prints each folder or file added, removed or changed and exits with
1 when there is one."""

import hashlib
import os
import sys

BUILD_SYSTEM_FILES = {"CMakeFiles", "CTestTestfile.cmake", "cmake_install.cmake"}


def listing(install):
    """{path from the install folder: SHA-256 of the file, or "folder"}"""
    found = {}
    for folder, subfolders, files in os.walk(install):
        relative = os.path.relpath(folder, install)
        if relative == ".":
            subfolders[:] = [name for name in subfolders if name not in BUILD_SYSTEM_FILES]
            files = [name for name in files if name not in BUILD_SYSTEM_FILES]
        else:
            found[relative] = "folder"
        if relative == "support":
            files = [name for name in files if not name.endswith(".arx")]
        for name in files:
            path = os.path.join(folder, name)
            digest = hashlib.sha256()
            with open(path, "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    digest.update(block)
            found[os.path.relpath(path, install)] = digest.hexdigest()
    return found


def write_listing(entries, path):
    """Written beside and renamed over PATH, so that a reader never sees half a listing."""
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8") as f:
        for name in sorted(entries):
            f.write("%s  %s\n" % (entries[name], name))
    os.replace(partial, path)


def read_listing(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            value, name = line.rstrip("\n").split("  ", 1)
            entries[name] = value
    return entries


def differences(before, after):
    """Lines for what is added, removed or changed, in path order."""
    lines = []
    for name in sorted(set(before) | set(after)):
        kind = "folder" if "folder" in (before.get(name), after.get(name)) else "file"
        if name not in before:
            lines.append("added %s %s" % (kind, name))
        elif name not in after:
            lines.append("removed %s %s" % (kind, name))
        elif before[name] != after[name]:
            lines.append("changed %s %s" % (kind, name))
    return lines


def main(argv):
    if len(argv) != 4 or argv[1] not in ("record", "compare"):
        sys.exit(__doc__)
    install, listing_file = argv[2], argv[3]
    if argv[1] == "record":
        entries = listing(install)
        write_listing(entries, listing_file)
        print("%d entries of %s listed in %s" % (len(entries), install, listing_file))
        return 0
    if not os.path.exists(listing_file):
        print("No listing %s: build suite_install_tree, which writes it" % listing_file)
        return 1
    lines = differences(read_listing(listing_file), listing(install))
    if lines:
        print("The install folder %s is not as the build left it (%s):" % (install, listing_file))
        print("\n".join(lines))
        print("A test or a build step after the install's own wrote there. The folder is the tests' own: "
              "run cadhost on build/install, or on a copy.")
        return 1
    print("%s is as the build left it" % install)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
