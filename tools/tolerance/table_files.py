"""Text of the tolerance table files that the helper kit's lookup reads.

One file per letter group: shafts in "<letters>z.txt" (js in "js.txt", which
also serves the holes JS: the file system of the users ignores case and both
have the same deviations), holes in "<LETTERS>.txt". Each fine size step has two
lines, the upper deviations first, then the lower ones:

    word 1      the letters
    word 2      "upper" or "lower"
    words 3, 4  the step's limits in mm (lower limit excluded, upper included)
    word N + 4  the deviation in micrometres for grade N = 1..18,
                "-" where the standard defines no deviation for that grade

Words are separated by blanks, lines end with CR LF, all characters are ASCII.
Steps where a letter has no deviation at all have no lines.
"""

from fundamental import SHAFT_LETTERS
from limits import GRADES, HOLE_LETTERS, limits
from steps import FINE_STEPS

UNDEFINED = '-'
LINE_END = '\r\n'


def file_name(letters):
    """File that holds a letter group: the letters, "z" after lower-case letters
    other than js, then ".txt"."""
    if letters.lower() == 'js':
        return 'js.txt'
    return letters + ('z' if letters[0].islower() else '') + '.txt'


def letter_groups():
    """The letter groups that get a file of their own (JS shares js.txt)."""
    return SHAFT_LETTERS + [letters for letters in HOLE_LETTERS if letters != 'JS']


def format_value(value):
    if value is None:
        return UNDEFINED
    if value == int(value):
        return str(int(value))
    return ('%.2f' % value).rstrip('0')


def _line(letters, label, step, values):
    words = ['%-3s' % letters, '%-5s' % label, '%3d' % step[0], '%3d' % step[1]]
    words += ['%5s' % format_value(value) for value in values]
    return ' '.join(words) + LINE_END


def file_text(letters):
    text = []
    for step in FINE_STEPS:
        pairs = [limits(letters, grade, step) for grade in GRADES]
        if all(pair is None for pair in pairs):
            continue
        text.append(_line(letters, 'upper', step, [p[0] if p else None for p in pairs]))
        text.append(_line(letters, 'lower', step, [p[1] if p else None for p in pairs]))
    return ''.join(text)


def all_files():
    """File name -> file content (str, ASCII only)."""
    return {file_name(letters): file_text(letters) for letters in letter_groups()}
