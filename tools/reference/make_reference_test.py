#!/usr/bin/python3
"""The reference generator's own checks: the table reader counts rows against the
header, the notes reader refuses lines it does not know, and the notes check names the
function without arguments and the note of a row that is gone."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_reference as ref  # noqa: E402

DATA = os.path.join(HERE, "testdata")


def module(name, count_name):
    m = ref.Module(name, "Test module", "test.arx", "", "", count_name, "")
    m.table = os.path.relpath(os.path.join(DATA, name + ".cpp"), ref.ROOT)
    m.header = os.path.relpath(os.path.join(DATA, name + ".h"), ref.ROOT)
    return m


class TableRows(unittest.TestCase):
    def test_rows_with_their_codes_gaps_left_out(self):
        self.assertEqual(ref.table_rows(module("full_table", "kFullCount")), [(1, "C:ONE"), (3, "two_lsp")])

    def test_a_table_shorter_than_its_header_is_refused(self):
        with self.assertRaises(SystemExit) as caught:
            ref.table_rows(module("short_table", "kShortCount"))
        self.assertIn("2 rows read, the header says 3", str(caught.exception))


class Notes(unittest.TestCase):
    def test_keys_continued_lines_and_the_example(self):
        notes = ref.read_notes(os.path.join(DATA, "notes.md"))
        self.assertEqual(notes["two_lsp"]["arguments"], "a point and a text, on two lines")
        self.assertEqual(notes["two_lsp"]["example"], "(print (two_lsp '(1 2) \"a\"))\n")

    def test_an_unknown_key_is_refused_with_its_line(self):
        with self.assertRaises(SystemExit) as caught:
            ref.read_notes(os.path.join(DATA, "bad_notes.md"))
        self.assertIn("bad_notes.md:2", str(caught.exception))

    def test_the_check_names_missing_arguments_and_rows_gone(self):
        m = module("full_table", "kFullCount")
        rows = [(1, "C:ONE"), (3, "two_lsp"), (4, "three_lsp")]
        notes = {m.key: ref.read_notes(os.path.join(DATA, "notes.md"))}
        problems = ref.check_notes([(m, rows)], notes, [], {"annocore.arx 1": {}})
        self.assertEqual(problems, [
            "notes/full_table.md: C:GONE is no row of the table",
            "notes/full_table.md: the function three_lsp has no arguments: line",
            "notes/dialogs.md: annocore.arx 1 is no dialog",
        ])


class Outcome(unittest.TestCase):
    def test_a_lisp_error_fails_an_example_and_a_cancel_does_not(self):
        cancelled = ref.Run(3, "", "x.scr:2: ZrvVHSCXH: cancelled\ncadhost: 1 failure in x.scr\n", [])
        undefined = ref.Run(3, "", "x.scr:2: (foo): ; error: no function definition: FOO\n", [])
        self.assertIsNone(ref.example_fails(cancelled))
        self.assertIn("no function definition", ref.example_fails(undefined))
        self.assertEqual(ref.example_fails(ref.Run(139, "", "", [])), "exit status 139")


if __name__ == "__main__":
    unittest.main()
