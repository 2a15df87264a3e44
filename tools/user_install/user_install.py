#!/usr/bin/python3
"""Brings the user's install folder up to date from the install folder as the build laid
it out, keeping the user's work:

    user_install.py AS_BUILT USER

A file of AS_BUILT is copied to USER (with its times, so that the copy is as old as the
build's file) when USER has none, or when the build wrote its file after USER's: a module
linked again, a data file whose source changed. A file of USER written after the build's
(a settings file the user's runs changed) is kept, and named; a file only USER has (what
the user's runs made) is left alone. Folders missing in USER are made. Prints what it
did in one line, and the files it kept.

The tests run on copies of AS_BUILT, never on USER, so that what a user does with USER
neither changes what the tests find nor is changed by them."""

import os
import shutil
import sys


def update(as_built, user):
    """(files copied, paths of the user's files kept), paths from the folder's top."""
    copied, kept = 0, []
    for folder, _, files in os.walk(as_built):
        relative = os.path.relpath(folder, as_built)
        target_folder = os.path.normpath(os.path.join(user, relative))
        os.makedirs(target_folder, exist_ok=True)
        for name in sorted(files):
            source, target = os.path.join(folder, name), os.path.join(target_folder, name)
            built = os.stat(source).st_mtime_ns
            try:
                users = os.stat(target).st_mtime_ns
            except FileNotFoundError:
                users = None
            # A folder of the user's in the file's place is the user's too.
            if users is not None and (users > built or os.path.isdir(target)):
                kept.append(os.path.normpath(os.path.join(relative, name)))
                continue
            if users == built:
                continue
            # Written beside and renamed over the user's file, so that a run never sees
            # half a file.
            partial = target + ".partial"
            shutil.copy2(source, partial)
            os.replace(partial, target)
            copied += 1
    return copied, sorted(kept)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    as_built, user = argv[1], argv[2]
    copied, kept = update(as_built, user)
    print("%s brought up to date from %s: %d file(s) copied, %d kept as the user's runs left them"
          % (user, as_built, copied, len(kept)))
    for path in kept:
        print("  kept %s" % path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
