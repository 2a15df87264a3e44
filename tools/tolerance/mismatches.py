"""What the table checks share: the list of mismatches found, the comparison of
numbers, and the comparison of a folder with a generator's output."""

import os
import tempfile

failures = []


def same(got, want):
    """Equal, numbers within 1e-9 (values are sums of decimal fractions)."""
    if isinstance(got, (tuple, list)) and isinstance(want, (tuple, list)):
        return len(got) == len(want) and all(same(g, w) for g, w in zip(got, want))
    if isinstance(got, (int, float)) and isinstance(want, (int, float)) \
            and not isinstance(got, bool) and not isinstance(want, bool):
        return abs(got - want) < 1e-9
    return got == want


def expect(what, got, want):
    if not same(got, want):
        failures.append('%s: got %r, published %r' % (what, got, want))


def check_files_match_generator(folder, write):
    """Every file that write(folder) makes is in folder with the same bytes, and
    two runs of the generator agree."""
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
        write(first)
        write(second)
        for name in sorted(os.listdir(first)):
            data = open(os.path.join(first, name), 'rb').read()
            if data != open(os.path.join(second, name), 'rb').read():
                failures.append('%s: two runs of the generator differ' % name)
            path = os.path.join(folder, name)
            if not os.path.exists(path) or open(path, 'rb').read() != data:
                failures.append('%s in %s differs from the generator output; run generate.py'
                                % (name, folder))


def check_ascii_crlf(name, data):
    """The bytes of a table file are ASCII and every line ends with CR LF."""
    if any(byte > 127 for byte in data):
        failures.append('%s: not ASCII' % name)
    bare = data.replace(b'\r\n', b'')
    if b'\n' in bare or b'\r' in bare or not data.endswith(b'\r\n'):
        failures.append('%s: a line does not end with CR LF' % name)


def report():
    """Prints the mismatches; the exit status of the check."""
    for failure in failures:
        print('MISMATCH', failure)
    print('%d mismatches' % len(failures))
    return 1 if failures else 0
