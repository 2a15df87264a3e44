#!/usr/bin/python3
"""The reference generator's own checks: the table reader counts rows against the
header, the notes reader refuses lines it does not know, the notes check names the
function without arguments and the note of a row that is gone, an example fails on a
LISP error and counts as incomplete when it stops before its end (a needs: note excusing
neither), the page changes with any line of a long run, "Reads:" lists what the script
read, a command's value is read from its run, and a dialog's control that opens hidden
or disabled is offered no line unless a note says when it shows. The runs through cadhost
take the build folder from REFERENCE_BUILD."""

import os
import shutil
import sys
import tempfile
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


CANCELLED = "x.scr:2: ZrvVHSCXH: cancelled: the script gave no answer to 选择:\ncadhost: 1 failure in x.scr\n"
BAD_ARGUMENT = "x.scr:2: (zrv_f 1): ; error: bad argument type: stringp 1\ncadhost: 1 failure in x.scr\n"
UNDEFINED = "x.scr:2: (foo): ; error: no function definition: FOO\n"
NEEDS = {"needs": "the outside program"}


class Outcome(unittest.TestCase):
    def test_a_lisp_error_fails_an_example_and_a_cancel_does_not(self):
        cancelled = ref.Run(3, "", CANCELLED, [])
        undefined = ref.Run(3, "", UNDEFINED, [])
        self.assertIsNone(ref.example_fails(cancelled))
        self.assertIn("no function definition", ref.example_fails(undefined))
        self.assertEqual(ref.example_fails(ref.Run(139, "", "", [])), "exit status 139")

    def test_what_fails_an_example_a_needs_note_excusing_nothing(self):
        # (status, transcript, failures, note, what example_fails names or None)
        cases = [
            (3, "", BAD_ARGUMENT, {}, "; error: bad argument type: stringp 1"),
            (0, "命令: ZRVF\n; error: bad argument type: numberp nil\n", "", {},
             "; error: bad argument type: numberp nil"),
            (3, "", BAD_ARGUMENT, NEEDS, "; error: bad argument type: stringp 1"),
            (0, "命令: ZRVF\n; error: bad argument type: numberp nil\n", "", NEEDS,
             "; error: bad argument type: numberp nil"),
            (3, "", UNDEFINED, NEEDS, "no function definition: FOO"),
            (3, "", "x.scr:1: FOO: Unknown command\n", NEEDS, "Unknown command"),
            (3, "", CANCELLED, {}, None),
            (0, "命令: ZRVF\n", "", {}, None),
            (139, "", "", NEEDS, "exit status 139"),
        ]
        for status, transcript, failures, note, expected in cases:
            with self.subTest(failures=failures or transcript, note=note):
                why = ref.example_fails(ref.Run(status, transcript, failures, []), note)
                if expected is None:
                    self.assertIsNone(why)
                else:
                    self.assertIn(expected, why or "")

    def test_an_example_that_stops_before_its_end_is_incomplete_with_a_needs_note_too(self):
        # A later question of the row's own part left unanswered fails the check, whatever
        # the row needs that is not shipped.
        self.assertIn("exit status 3", ref.example_incomplete(ref.Run(3, "", CANCELLED, []), {}))
        self.assertIn("the script gave no answer", ref.example_incomplete(ref.Run(3, "", CANCELLED, []), {}))
        self.assertIn("the script gave no answer", ref.example_incomplete(ref.Run(3, "", CANCELLED, []), NEEDS))
        self.assertIsNone(ref.example_incomplete(ref.Run(0, "", "", []), {}))
        self.assertIsNone(ref.example_incomplete(ref.Run(0, "", "", []), NEEDS))

    def test_the_completeness_check_names_a_missing_does_and_an_unfinished_example(self):
        m = module("full_table", "kFullCount")
        rows = [(1, "C:ONE"), (3, "two_lsp"), (4, "three_lsp")]
        notes = {m.key: {"C:ONE": {"does": "Draws one."}, "two_lsp": {"does": "Gives two.", "needs": "a program"},
                         "three_lsp": {}}}
        runs = {(m.key, 1): ref.Run(3, "", CANCELLED, []), (m.key, 3): ref.Run(3, "", CANCELLED, []),
                (m.key, 4): ref.Run(0, "", "", [])}
        problems = ref.completeness([(m, rows)], notes, runs)
        self.assertEqual(len(problems), 3, problems)
        self.assertIn("full_table C:ONE: the example ends with exit status 3 (ZrvVHSCXH: cancelled", problems[0])
        self.assertIn("full_table two_lsp: the example ends with exit status 3 (ZrvVHSCXH: cancelled", problems[1])
        self.assertEqual(problems[2], "notes/full_table.md: three_lsp has no does: line")
        self.assertEqual(ref.completeness([(m, rows)], notes, {}), [])


class ShownRun(unittest.TestCase):
    def transcript(self, late_prompt):
        # Twenty lines more than a page shows, one of them past the cut changed.
        lines = ["命令: YM"] + ["第%d个提示:" % n for n in range(1, ref.SHOWN_LINES + 20)]
        lines[ref.SHOWN_LINES + 5] = late_prompt
        return "\n".join(lines) + "\n"

    def test_a_changed_line_past_the_cut_changes_the_page(self):
        m = module("full_table", "kFullCount")
        page = lambda transcript: "\n".join(ref.entry(m, 1, "C:YM", {}, ref.Run(0, transcript, "", []), [], []))
        first = page(self.transcript("输入第二点:"))
        self.assertEqual(first, page(self.transcript("输入第二点:")))
        self.assertNotEqual(first, page(self.transcript("输入第二点或 [放弃(U)]:")))
        self.assertIn("... (20 more lines; the whole run's digest ", first)
        self.assertNotIn("输入第二点:", first)

    def test_a_short_run_is_shown_whole_without_a_digest(self):
        self.assertEqual(ref.shown_lines(ref.Run(0, "\n命令: YM\n输入第二点:\n\n", "", [])), ["命令: YM", "输入第二点:"])


class ScriptReads(unittest.TestCase):
    def test_reads_before_the_scripts_mark_are_left_out_and_those_after_kept_though_made_before(self):
        key = "profile\tZRVKavel.ini\tZRV_System\tDblClickEnable"
        run = ref.Run(0, "", "", [key, "symbol\tZIDUR_SCALE", ref.SCRIPT_MARK, key, "symbol\tZIDUR_SCALE", key])
        self.assertEqual(ref.settings_read(run), [key.split("\t"), ["symbol", "ZIDUR_SCALE"]])


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class InstallCopies(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="reference-copies-")
        self.addCleanup(shutil.rmtree, self.work, True)
        self.master = os.path.join(self.work, "master")
        for rel in ("support/a.dcl", "support/res/b.txt", "UserDef/UserData/ZRVKavel.ini"):
            write(os.path.join(self.master, rel), rel)
        os.makedirs(os.path.join(self.master, "empty"))

    def test_what_a_run_changed_is_laid_back_to_the_masters_files(self):
        copies = ref.InstallCopies(self.master, self.work, 2)
        with copies.lend() as first:
            # A run writes a setting anew and one in place, adds a file and a folder,
            # deletes and replaces.
            ini = os.path.join(first, "UserDef/UserData/ZRVKavel.ini")
            write(ini + ".new", "[ZRV_System]\nDblClickEnable=0\n")
            os.replace(ini + ".new", ini)
            with open(os.path.join(first, "support/res/b.txt"), "a", encoding="utf-8") as f:
                f.write("written in place")
            write(os.path.join(first, "support/res/out/table.xlsx"), "x")
            write(os.path.join(first, "UserDef/UserData/new.ini"), "x")
            os.unlink(os.path.join(first, "support/a.dcl"))
            shutil.rmtree(os.path.join(first, "empty"))
            write(os.path.join(first, "empty"), "a file where a folder was")
            with copies.lend() as second:
                self.assertNotEqual(first, second)
                self.assertEqual(contents(second), contents(self.master))
        self.assertEqual(contents(self.master)["support/res/b.txt"], b"support/res/b.txt")
        with copies.lend() as again:
            with copies.lend() as other:
                for copy in (again, other):
                    self.assertEqual(contents(copy), contents(self.master))
        self.assertEqual(copies.written_in_place(), [])

    def test_a_write_through_a_link_is_named(self):
        class LinkEveryFile(ref.InstallCopies):
            LINKED_FROM = 0

        copies = LinkEveryFile(self.master, self.work, 1)
        with copies.lend() as install:
            with open(os.path.join(install, "support/res/b.txt"), "a", encoding="utf-8") as f:
                f.write("written in place")
        self.assertEqual(copies.written_in_place(), [os.path.join("support", "res", "b.txt")])


def contents(folder):
    """What a folder holds, by path from it: ("dir",) or the file's bytes."""
    out = {}
    for rel, entry in ref.folder_entries(folder).items():
        if entry[0] == "dir":
            out[rel] = entry
        else:
            with open(os.path.join(folder, rel), "rb") as f:
                out[rel] = f.read()
    return out


BUILD = os.environ.get("REFERENCE_BUILD")


@unittest.skipUnless(BUILD, "REFERENCE_BUILD names no build folder")
class ThroughCadhost(unittest.TestCase):
    """Runs through cadhost on an install folder laid out as the generator lays it out."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="reference-test-")
        cls.install = os.path.join(cls.work, "install")
        ref.pristine_install(BUILD, cls.install)
        cls.copies = ref.InstallCopies(cls.install, cls.work, 1)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def run_script(self, script, tag):
        return ref.run_cadhost(BUILD, self.copies, script, "", self.work, tag)

    def test_a_setting_the_start_reads_too_is_listed_for_the_row_that_reads_it(self):
        run = self.run_script("(print (zrv_GetDblClickSet))\n", "dblclick")
        self.assertEqual(run.status, 0, run.errors)
        self.assertIn(ref.SCRIPT_MARK, run.reads)
        described = "; ".join(ref.describe_reads(ref.settings_read(run)))
        self.assertIn("`[ZRV_System]`", described)
        self.assertIn("`DblClickEnable=`", described)

    def test_the_setup_line_of_an_example_reads_nothing(self):
        run = self.run_script(ref.ANNOTATION_SETUP, "setup")
        self.assertEqual(run.status, 0, run.errors)
        self.assertEqual(ref.settings_read(run), [])

    def test_only_prints_the_chosen_rows_entries_and_names_a_row_that_is_none(self):
        pages, problems = ref.generate(BUILD, {"annocore:zrv_GetDblClickSet", "annocore:no_such_row"}, 2)
        self.assertEqual(list(pages), ["only"])
        self.assertTrue(pages["only"].startswith("## `zrv_GetDblClickSet`"), pages["only"][:200])
        self.assertEqual(pages["only"].count("\n## "), 0)
        self.assertIn("`DblClickEnable=`", pages["only"])
        self.assertEqual(problems, ["annocore:no_such_row is no row of the tables"])

    def test_a_run_that_does_not_end_is_stopped_and_fails_its_example(self):
        timeout = ref.RUN_TIMEOUT
        ref.RUN_TIMEOUT = 0.001
        try:
            run = self.run_script("(print (zrv_GetDblClickSet))\n", "slow")
        finally:
            ref.RUN_TIMEOUT = timeout
        self.assertEqual(run.status, ref.TIMED_OUT)
        self.assertIn("timed out", ref.example_fails(run, {}))
        self.assertIn("time-out", ref.outcome(run))

    def test_the_trace_names_the_controls_a_dialog_opens_hidden(self):
        run = ref.run_cadhost(BUILD, self.copies, "(setq zidur_scale 1.0)\n(zrv_CreateDoRev '(100 120) '(100 160) "
                              "\"序号=1|名称=零件1|数量=1\")\n> 100,160\n>> click IDCANCEL\n> \"\"\nZrvVHGGXH\n",
                              "support/A3.dwg", self.work, "hidden")
        self.assertEqual(run.status, 0, run.errors)
        states = ref.control_states({"row": run}, {"row": "C:ZrvVHGGXH"})["partlist.arx 276"]
        self.assertEqual(states["opens"], ["C:ZrvVHGGXH"])
        self.assertEqual(sorted(states["hidden"]), ["317", "318", "319"])

    def test_a_commands_value_is_read_from_the_run_also_when_typed(self):
        # Picked: (5100); the pick answered with Enter: (-5001).
        run = self.run_script('(command "DIMLINEAR" "0,0" "100,0" "50,-20")\n> 50,-20\nTestRead\n> ""\nTestRead\n',
                              "value")
        self.assertEqual(run.status, 0, run.errors)
        self.assertEqual(ref.command_values(run, "C:TestRead"), ["(5100)", "(-5001)"])
        m = module("full_table", "kFullCount")
        page = "\n".join(ref.entry(m, 17, "C:TestRead", {}, run, [], []))
        self.assertIn("- Returns: `(5100)`, then `(-5001)` in this run", page)
        self.assertNotIn("no value", page)

    def test_an_example_opens_a_drawing_of_the_build_folder_as_build_slash(self):
        self.assertEqual(ref.opened_path("/b", "/i", "build/fixtures/legacy/legacy.dwg"), "/b/fixtures/legacy/legacy.dwg")
        self.assertEqual(ref.opened_path("/b", "/i", "support/A3.dwg"), "/i/support/A3.dwg")
        run = ref.run_cadhost(BUILD, self.copies, '> ""\nCoverKV2006\n', "build/fixtures/legacy/legacy.dwg",
                              self.work, "legacy")
        self.assertEqual(run.status, 0, run.errors)
        self.assertIn("转换序号标注8处，明细表5行", run.transcript)

    def test_a_lisp_error_of_a_run_fails_its_example(self):
        run = self.run_script('(setq zidur_scale 1.0)\n(print (+ 1 "a"))\n', "error")
        self.assertIn("bad argument type", ref.example_fails(run, {}) or "")
        self.assertIsNotNone(ref.example_incomplete(run, {}))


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

    def test_a_semicolon_inside_a_controls_text_does_not_end_its_pair(self):
        pairs = ref.note_pairs("1216=`>> set 1216 3` (types the module; `>> select 1216 3` finds it); "
                               "256=`>> click 256`: closes; asks a point; key_2=x")
        self.assertEqual(pairs, {"1216": "`>> set 1216 3` (types the module; `>> select 1216 3` finds it)",
                                 "256": "`>> click 256`: closes; asks a point", "key_2": "x"})

    def test_a_control_that_opens_hidden_or_disabled_is_offered_a_line_only_with_a_note_on_when(self):
        number_edit = dialog("partlist.arx", "276", "修改序号", [
            ["317", "check box", "交换明细内容", ""], ["318", "check box", "同时修改同名序号", ""],
            ["319", "check box", "交换两个序号值", ""], ["1", "button", "确定", ""]])
        runs = {("partlist", 1): ref.Run(0, "", "", ["dialog\tpartlist.arx\t276",
                                                     "controls\tpartlist.arx\t276\thidden\t317 318\tdisabled\t319"]),
                ("partlist", 2): ref.Run(0, "", "", ["controls\tpartlist.arx\t276\thidden\t318\tdisabled\t319"])}
        names = {("partlist", 1): "C:ZrvVHGGXH", ("partlist", 2): "C:ZrvVHXH"}
        states = ref.control_states(runs, names)
        row = lambda page, cid: next(l for l in page.splitlines() if l.startswith("| %s |" % cid))
        # (the dialog's note, the problems named, each control's row as the page shows it)
        cases = [
            ({}, ["317 is offered `>> check 317` `>> uncheck 317` but opens hidden (`C:ZrvVHGGXH`)",
                  "318 is offered `>> check 318` `>> uncheck 318` but opens hidden (`C:ZrvVHGGXH`, `C:ZrvVHXH`)",
                  "319 is offered `>> check 319` `>> uncheck 319` but opens disabled"],
             {"317": "| 317 | check box, hidden in some openings | 交换明细内容 | none until it shows |",
              "318": "| 318 | check box, hidden when the dialog opens | 同时修改同名序号 | none until it shows |",
              "1": "| 1 | button | 确定 | `>> click IDOK` |"}),
            ({"hidden": "318, 319", "shows": "317=shown when the numbers are taken from a pick"}, [],
             {"317": "| 317 | check box, hidden in some openings | 交换明细内容 | shown when the numbers are taken "
                     "from a pick: `>> check 317` `>> uncheck 317` |",
              "318": "| 318 | check box, never shown | 同时修改同名序号 | none: never shown (a script's action on it "
                     "is refused) |",
              "319": "| 319 | check box, never enabled | 交换两个序号值 | none: never enabled (a script's action on it "
                     "is refused) |"}),
            ({"hidden": "317, 318, 319, 1"}, ["hidden: names 317, which the run of `C:ZrvVHXH` opens shown and enabled",
                                             "hidden: names 1, which the run of `C:ZrvVHGGXH` opens shown and enabled"],
             {}),
        ]
        for note, expected, rows in cases:
            with self.subTest(note=note):
                notes = {"partlist.arx 276": note}
                problems = ref.unshown_controls([number_edit], notes, states)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, text in zip(problems, expected):
                    self.assertIn(text, problem)
                page = ref.dialogs_page([number_edit], notes, {}, states)
                for cid, text in rows.items():
                    self.assertEqual(row(page, cid), text)

    def test_a_dialog_no_run_opens_stands_as_its_template_disables_its_controls(self):
        options = dialog("annocore.arx", "201", "删除序号", [["201", "check box", "自动更新其它序号", ""],
                                                            ["202", "check box", "同时删除相同的序号标注", ""]])
        options["disabled"] = ["202"]
        states = {}
        ref.add_template_states(states, [options])
        problems = ref.unshown_controls([options], {}, states)
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("202 is offered `>> check 202` `>> uncheck 202` but opens disabled (its template)", problems[0])
        notes = {"annocore.arx 201": {"hidden": "201, 202"}}
        self.assertEqual(ref.unshown_controls([options], notes, states), [])
        page = ref.dialogs_page([options], notes, {}, states)
        self.assertIn("| 202 | check box, never enabled | 同时删除相同的序号标注 | none: never enabled", page)

    def test_dialog_notes_read_keys_continued_lines_and_the_example(self):
        notes = ref.read_dialog_notes(os.path.join(DATA, "dialog_notes.md"))
        self.assertEqual(notes["partlist.arx 321"]["controls"], "the grid 101, one row per segment")
        self.assertEqual(notes["partlist.arx 321"]["open"], "support/A3.dwg")
        self.assertEqual(notes["partlist.arx 321"]["example"], ">> click 277\n>> click IDCANCEL\nZrvVHMXB\n")
        self.assertEqual(notes["pconfirm.dcl kvdimdrv_xg"]["opened"], "nothing reaches it: no code passes its key")


if __name__ == "__main__":
    unittest.main()
