#!/usr/bin/python3
"""Checks the tolerance tables: the generator against the published values of
the standard, and the committed files against the generator.

Usage: /usr/bin/python3 tools/tolerance/check_tables.py [--installed DIR]
Prints every mismatch and exits with status 1 when there is any.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import fundamental  # noqa: E402
import grades  # noqa: E402
import published_reference as published  # noqa: E402
from generate import DEFAULT_OUT, write_files  # noqa: E402
from limits import GRADES, delta, limits  # noqa: E402
from mismatches import check_ascii_crlf, check_files_match_generator, expect, failures, report  # noqa: E402
from steps import FINE_STEPS, LARGE_STEPS, MAIN_STEPS, main_index  # noqa: E402
from table_files import all_files, file_name  # noqa: E402


def check_grades():
    for grade, row in published.IT.items():
        for step, value in zip(MAIN_STEPS, row):
            expect('IT%d %s' % (grade, step), grades.it(grade, step), value)
    for grade, row in published.DELTA.items():
        for step, value in zip(MAIN_STEPS, row):
            expect('delta IT%d %s' % (grade, step), delta(grade, step), value)
    for grade, row in published.IT_ABOVE_500.items():
        for step, value in zip(LARGE_STEPS, row):
            expect('IT%d %s' % (grade, step), grades.it(grade, step), value)
    for step, value in published.IT11_SPROCKET_COLUMN.items():
        expect('IT11 %s of the sprocket table' % (step,), grades.it(11, step), value)


def check_shaft_deviations():
    for letter, row in published.SHAFT.items():
        for step, value in zip(FINE_STEPS, row):
            expect('shaft %s %s' % (letter, step), fundamental.fundamental(letter, step), value)
    for step in FINE_STEPS:
        k = published.SHAFT_K_4_TO_7[main_index(step)]
        for grade in GRADES:
            want = k if 4 <= grade <= 7 else 0
            expect('k%d ei %s' % (grade, step), limits('k', grade, step)[1], want)
        for grade in GRADES:
            column = published.SHAFT_J.get(grade)
            want = column[main_index(step)] if column else None
            got = limits('j', grade, step)
            expect('j%d ei %s' % (grade, step), got and got[1], want)


def check_hole_deviations():
    """Holes follow from the shafts by the standard's rules: A..H mirror es,
    J, K, M, N are tabulated, P..ZC mirror ei and add delta up to grade 7."""
    for step in FINE_STEPS:
        m = main_index(step)
        for grade in GRADES:
            for letter in 'abcdefgh':
                es = published.SHAFT[letter][FINE_STEPS.index(step)]
                expect('%s%d EI %s' % (letter.upper(), grade, step),
                       limits(letter.upper(), grade, step)[1], -es)
            got = limits('J', grade, step)
            column = published.HOLE_J.get(grade)
            expect('J%d ES %s' % (grade, step), got and got[0], column and column[m])
            for letter, up_to_8, above_8 in (
                    ('K', published.HOLE_K_UP_TO_8, published.HOLE_K_ABOVE_8),
                    ('M', published.HOLE_M_UP_TO_8, published.HOLE_M_ABOVE_8),
                    ('N', published.HOLE_N_UP_TO_8, published.HOLE_N_ABOVE_8)):
                if grade <= 2:
                    want = None
                elif grade <= 8:
                    want = up_to_8[m] + published.DELTA[grade][m]
                else:
                    want = above_8[m]
                if letter == 'M' and grade == 6 and step in ((250, 280), (280, 315)):
                    want = -9
                got = limits(letter, grade, step)
                expect('%s%d ES %s' % (letter, grade, step), got and got[0], want)
            for letter in ('p', 'r', 's', 't', 'u', 'v', 'x', 'y', 'z', 'za', 'zb', 'zc'):
                ei = published.SHAFT[letter][FINE_STEPS.index(step)]
                if ei is None or grade <= 2:
                    want = None
                else:
                    want = -ei + (published.DELTA[grade][m] if grade <= 7 else 0)
                got = limits(letter.upper(), grade, step)
                expect('%s%d ES %s' % (letter.upper(), grade, step), got and got[0], want)


def check_tolerance_sizes():
    """Every defined pair spans exactly one IT; js/JS are symmetric."""
    for letters in fundamental.SHAFT_LETTERS:
        for letters_case in (letters, letters.upper()):
            for step in FINE_STEPS:
                for grade in GRADES:
                    pair = limits(letters_case, grade, step)
                    if pair is None:
                        continue
                    size = grades.it(grade, step)
                    if letters == 'js':
                        expect('%s%d %s symmetric' % (letters_case, grade, step), pair[0], -pair[1])
                        expect('%s%d %s within IT' % (letters_case, grade, step),
                               size - 1 - 1e-9 <= pair[0] - pair[1] <= size + 1e-9, True)
                    else:
                        expect('%s%d %s spans IT' % (letters_case, grade, step),
                               pair[0] - pair[1], size)


def check_classes():
    for (name, size), want in published.CLASSES.items():
        letters = name.rstrip('0123456789')
        grade = int(name[len(letters):])
        step = next(s for s in FINE_STEPS if s[0] < size <= s[1])
        expect('%s at %g mm' % (name, size), limits(letters, grade, step), want)


def check_exceptions_needed():
    """Each published exception must differ from what formula and rounding give,
    or it would hide a change of the rules."""
    for (grade, step), value in grades.PUBLISHED_EXCEPTIONS.items():
        if 2 <= grade <= 4:
            rule = grades.geometric_between_it1_and_it5(grade, grades.it(1, step), grades.it(5, step))
        else:
            rule = grades.rounded(grade, step)
        if rule == value:
            failures.append('IT exception %s %s equals the formula' % (grade, step))
    for (grade, step), value in grades.PUBLISHED_LARGE_EXCEPTIONS.items():
        if grades.large_rounded(grade, step) == value:
            failures.append('IT exception %s %s equals the formula' % (grade, step))
    for (letter, step), value in fundamental.PUBLISHED_EXCEPTIONS.items():
        if fundamental.rounded(letter, step) == value:
            failures.append('deviation exception %s %s equals the formula' % (letter, step))


# --- The files, read the way the helper kit reads them. ---

def find_file(folder, name):
    """Looks a name up ignoring case, as on the users' file system."""
    for entry in os.listdir(folder):
        if entry.lower() == name.lower():
            return os.path.join(folder, entry)
    return None


def lookup(folder, grade_text, size):
    """(upper, lower) in micrometres as the kit's lookup finds them, or None."""
    letters = grade_text.rstrip('0123456789')
    grade = int(grade_text[len(letters):])
    name = letters + ('z' if letters[0].islower() and letters.lower() != 'js' else '') + '.txt'
    path = find_file(folder, name)
    if path is None:
        return None
    with open(path, 'rb') as text:
        lines = text.read().decode('ascii').replace('\r\n', '\n').split('\n')
    for index, line in enumerate(lines):
        words = line.split(' ')
        words = [w for w in words if w]
        if len(words) < 4:
            continue
        low, high = float(words[2]), float(words[3])
        if size > low and (size <= high or abs(size - high) < 1e-4):
            lower_words = [w for w in lines[index + 1].split(' ') if w]
            return float(words[grade + 3]), float(lower_words[grade + 3])
    return None


def check_file_format(folder):
    expected = all_files()
    for name in sorted(expected):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            failures.append('%s: missing in %s' % (name, folder))
            continue
        data = open(path, 'rb').read()
        check_ascii_crlf(name, data)
        lines = data.decode('ascii', 'replace').split('\r\n')[:-1]
        if len(lines) % 2:
            failures.append('%s: odd number of lines' % name)
        for number, line in enumerate(lines):
            words = line.split()
            if len(line) > 254 or len(words) != 4 + len(GRADES):
                failures.append('%s line %d: %d characters, %d words' % (name, number + 1, len(line), len(words)))
            if words[1] != ('upper' if number % 2 == 0 else 'lower'):
                failures.append('%s line %d: word 2 is %s' % (name, number + 1, words[1]))
            if number % 2 and words[2:4] != lines[number - 1].split()[2:4]:
                failures.append('%s line %d: limits differ from the line above' % (name, number + 1))
        limits_seen = [tuple(map(float, line.split()[2:4])) for line in lines[::2]]
        for before, after in zip(limits_seen, limits_seen[1:]):
            if before[1] != after[0]:
                failures.append('%s: steps %s and %s do not join' % (name, before, after))
    for (name, size), want in published.CLASSES.items():
        got = lookup(folder, name, size)
        expect('%s at %g mm from %s' % (name, size, folder), got, tuple(float(v) for v in want))
    # Names the kit builds: holes and shafts kept apart, js and JS in one file.
    for grade_text, file_wanted in (('H7', 'H.txt'), ('h7', 'hz.txt'), ('js6', 'js.txt'),
                                    ('JS6', 'js.txt'), ('cd5', 'cdz.txt'), ('Zc8', 'ZC.txt')):
        letters = grade_text.rstrip('0123456789')
        expect('file of %s' % grade_text, file_name(letters).lower(), file_wanted.lower())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--installed', help='an install support folder to check as well')
    args = parser.parse_args()
    check_grades()
    check_shaft_deviations()
    check_hole_deviations()
    check_tolerance_sizes()
    check_classes()
    check_exceptions_needed()
    check_files_match_generator(DEFAULT_OUT, write_files)
    check_file_format(DEFAULT_OUT)
    if args.installed:
        check_files_match_generator(args.installed, write_files)
        check_file_format(args.installed)
    return report()


if __name__ == '__main__':
    sys.exit(main())
