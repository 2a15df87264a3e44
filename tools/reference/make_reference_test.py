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


def dialog(module, did, caption, controls):
    return {"form": "dialog", "module": module, "id": did, "caption": caption, "controls": controls}


TWINS = [dialog("partlist.arx", "211", "绘制、插入序号", []), dialog("partlist.arx", "342", "绘制、插入序号", [])]


class Dialogs(unittest.TestCase):
    def test_openers_come_from_the_dialogs_each_run_opened_not_from_captions(self):
        runs = {("partlist", 10): ref.Run(0, "[Dialog] 绘制、插入序号\n", "", ["dialog\tpartlist.arx\t211"]),
                ("partlist", 57): ref.Run(0, "[Dialog] 绘制、插入序号\n", "", ["symbol\tZIDUR_SCALE",
                                                                              "dialog\tpartlist.arx\t342"]),
                ("draftcmd", 257): ref.Run(0, "", "", ["dcl\tmsprocke.dcl\tpkvsprocket4_structure",
                                                       "dcl\tmsprocke.dcl\tpkvsprocket4"])}
        names = {("partlist", 10): "C:ZrvVHXH", ("partlist", 57): "C:ZrvRBXH", ("draftcmd", 257): "qdnsprocket4"}
        openers = ref.dialog_openers(runs, names)
        self.assertEqual(openers, {"partlist.arx 211": ["C:ZrvVHXH"], "partlist.arx 342": ["C:ZrvRBXH"],
                                   "msprocke.dcl pkvsprocket4_structure": ["qdnsprocket4"],
                                   "msprocke.dcl pkvsprocket4": ["qdnsprocket4"]})
        page = ref.dialogs_page(TWINS, {}, openers)
        self.assertIn("| [partlist.arx 211](#partlistarx-211) | 绘制、插入序号 | `C:ZrvVHXH` |", page)
        self.assertIn("| [partlist.arx 342](#partlistarx-342) | 绘制、插入序号 | `C:ZrvRBXH` |", page)

    def test_a_dialog_without_what_it_does_or_what_opens_it_is_incomplete(self):
        notes = {"partlist.arx 211": {"does": "Places balloons."},
                 "partlist.arx 342": {"does": "Places balloons.", "opened": "nothing reaches it: no caller"}}
        self.assertEqual(ref.incomplete_dialogs(TWINS, notes, {}),
                         ["notes/dialogs.md: partlist.arx 211 is opened by no row's run and has no opened: note"])
        self.assertEqual(ref.incomplete_dialogs(TWINS, {}, {"partlist.arx 211": ["C:ZrvVHXH"]}), [
            "notes/dialogs.md: partlist.arx 211 has no does: note",
            "notes/dialogs.md: partlist.arx 342 has no does: note",
            "notes/dialogs.md: partlist.arx 342 is opened by no row's run and has no opened: note",
        ])

    def test_an_example_must_open_its_dialog_and_answer_every_question(self):
        opened = ["dialog\tpartlist.arx\t236", "dialog\tpartlist.arx\t321"]
        runs = {"partlist.arx 321": ref.Run(0, "", "", opened),
                "partlist.arx 322": ref.Run(0, "", "", opened),
                "mgear.dcl pkvgear3": ref.Run(3, "", "x.scr:3: (qdngear3): cancelled\n", ["dcl\tmgear.dcl\tpkvgear3"])}
        self.assertEqual(ref.check_dialog_examples(runs), [
            "notes/dialogs.md: the example of mgear.dcl pkvgear3 ends with exit status 3 ((qdngear3): cancelled)",
            "notes/dialogs.md: the example of partlist.arx 322 does not open it (exit status 0)",
        ])

    def test_a_grid_made_over_a_placeholder_stands_in_its_row_and_notes_name_real_controls(self):
        layout = dialog("partlist.arx", "321", "图纸内布局", [["246", "text", "Static", ""], ["1216", "editable combo box", "", ""],
                                                          ["1", "button", "确定", ""]])
        notes = {"partlist.arx 321": {"does": "x", "placeholder": "246=101", "items": "1216=1, 2",
                                      "drive": "999=`>> click 999`"}}
        page = ref.dialogs_page([layout], notes, {})
        self.assertIn("| 101 | grid, made at run time over the static 246 | | `>> set 101 \"row,column text\"` "
                      "`>> click 101 row,column` `>> ldouble 101 x,y` |", page)
        self.assertNotIn("| 246 |", page)
        self.assertIn('| 1216 | editable combo box | (items: 1, 2) | `>> set 1216 "text"` `>> select 1216 "#0"` |', page)
        self.assertEqual(ref.check_notes([], {}, [layout], notes),
                         ["notes/dialogs.md: partlist.arx 321: drive names 999, no control of the dialog"])

    def test_dialog_notes_read_keys_continued_lines_and_the_example(self):
        notes = ref.read_dialog_notes(os.path.join(DATA, "dialog_notes.md"))
        self.assertEqual(notes["partlist.arx 321"]["controls"], "the grid 101, one row per segment")
        self.assertEqual(notes["partlist.arx 321"]["open"], "support/A3.dwg")
        self.assertEqual(notes["partlist.arx 321"]["example"], ">> click 277\n>> click IDCANCEL\nZrvVHMXB\n")
        self.assertEqual(notes["pconfirm.dcl kvdimdrv_xg"]["opened"], "nothing reaches it: no code passes its key")


if __name__ == "__main__":
    unittest.main()
