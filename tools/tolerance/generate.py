#!/usr/bin/python3
"""Writes the tolerance table files into the install tree.

Usage: /usr/bin/python3 tools/tolerance/generate.py [--out DIR] [--gear-out DIR]
The limits-and-fits tables go to the install folder's support folder, the gear
accuracy tables to its gear tolerance folder. The files are committed; run this
again after changing the generator, then run check_tables.py and
check_gear_tables.py. The output depends on nothing but this folder's code.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gear_files import all_gear_files  # noqa: E402
from table_files import all_files  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUT = os.path.join(REPO, 'install', 'support')
# The gear tolerance folder, below the install folder.
GEAR_FOLDER = os.path.join('base', '2008', 'UsefulPart', 'cogsheet', 'Jkxcl', 'Tol')
DEFAULT_GEAR_OUT = os.path.join(REPO, 'install', GEAR_FOLDER)


def write_texts(out_dir, files):
    os.makedirs(out_dir, exist_ok=True)
    for name, text in sorted(files.items()):
        with open(os.path.join(out_dir, name), 'wb') as out:
            out.write(text.encode('ascii'))
    return sorted(files)


def write_files(out_dir):
    return write_texts(out_dir, all_files())


def write_gear_files(out_dir):
    return write_texts(out_dir, all_gear_files())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=DEFAULT_OUT, help='folder to write the fit tables into')
    parser.add_argument('--gear-out', default=DEFAULT_GEAR_OUT,
                        help='folder to write the gear accuracy tables into')
    args = parser.parse_args()
    names = write_files(args.out)
    print('%d tolerance table files written to %s' % (len(names), args.out))
    names = write_gear_files(args.gear_out)
    print('%d gear tolerance table files written to %s' % (len(names), args.gear_out))


if __name__ == '__main__':
    main()
