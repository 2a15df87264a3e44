#!/usr/bin/python3
"""Writes the tolerance table files into the install folder's support folder.

Usage: /usr/bin/python3 tools/tolerance/generate.py [--out DIR]
The files are committed; run this again after changing the generator, then run
check_tables.py. The output depends on nothing but this folder's code.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from table_files import all_files  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUT = os.path.join(REPO, 'install', 'support')


def write_files(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    files = all_files()
    for name, text in sorted(files.items()):
        with open(os.path.join(out_dir, name), 'wb') as out:
            out.write(text.encode('ascii'))
    return sorted(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=DEFAULT_OUT, help='folder to write the files into')
    args = parser.parse_args()
    names = write_files(args.out)
    print('%d tolerance table files written to %s' % (len(names), args.out))


if __name__ == '__main__':
    main()
