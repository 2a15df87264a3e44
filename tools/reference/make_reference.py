#!/usr/bin/python3
"""Writes the users' reference, docs/reference/: one page per module with an entry for
every row of its LISP table, and one page of the dialogs.

What can be generated is: the rows' names come from the modules' LISP tables, and each
row's example (the one written in tools/reference/notes/MODULE.md, else the row run
without answers) is run through cadhost on a copy of the install folder, which gives the
prompts, dialogs and messages of the run in order and, through cadhost's read trace
(CADHOST_TRACE_READS), the LISP symbols and settings keys the run read. The dialogs come
from the dialog templates of the modules (build/bin/dialog_catalogue) and the DCL files
of the support folder. The notes add what only a person can say: arguments, what a
function returns, settings read past the run's first question, a better example.

  make_reference.py --build build             writes docs/reference/ anew
  make_reference.py --build build --check     fails when the pages differ from what it
                                              would write, or an entry or example is wrong
  make_reference.py --build build --only draftcmd:c:YM,annocore:DragCCD
                                              prints those rows' entries only (to try an
                                              example or a note without writing the pages)
  --jobs N                                     cadhost runs at once (default: the machine's
                                              processors)
"""

import argparse
import concurrent.futures
import contextlib
import hashlib
import multiprocessing
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile

import keyway_check

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOTES = os.path.join(ROOT, "tools", "reference", "notes")
OUT = os.path.join(ROOT, "docs", "reference")


class Module:
    def __init__(self, key, title, arx, table, header, count_name, setup):
        self.key, self.title, self.arx = key, title, arx
        self.table, self.header, self.count_name, self.setup = table, header, count_name, setup


# The script each row's default example starts with: the drawing scale set (else every
# annotation function first asks for it), and for the balloon commands a balloon and its row.
ANNOTATION_SETUP = "(setq zidur_scale 1.0)\n"
MODULES = [
    Module("annocore", "Annotation module", "annocore.arx", "annocore/frame/annocore_lisp_table.cpp",
           "annocore/frame/annocore_lisp_table.h", "kLispFunctionCount", ANNOTATION_SETUP),
    Module("partlist", "Parts-list module", "partlist.arx", "partlist/frame/partlist_lisp_table.cpp",
           "partlist/frame/partlist_lisp_table.h", "kPartlistLispRowCount", ANNOTATION_SETUP),
    Module("draftcmd", "Drafting-command module", "draftcmd24.arx", "draftcmd/frame/draftcmd_lisp_table.cpp",
           "draftcmd/frame/draftcmd_lisp_table.h", "kDraftLispFunctionCount", ANNOTATION_SETUP),
    Module("cogsheet", "Gear-table module", "cogsheet24.arx", "cogsheet/frame/cogsheet_lisp_table.cpp",
           "cogsheet/frame/cogsheet_lisp_table.h", "kCogsheetLispFunctionCount", ANNOTATION_SETUP),
]

ROW = re.compile(r'^\s*\{\s*(nullptr|"([^"]*)")\s*,')


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def table_rows(module):
    """The table's rows as (code, name), gaps left out; fails when the count of rows
    between the opening row 0 and the table's end is not the header's count."""
    count = int(re.search(module.count_name + r"\s*=\s*(\d+)", read(os.path.join(ROOT, module.header))).group(1))
    text = read(os.path.join(ROOT, module.table))
    start = re.search(r"\[" + module.count_name + r" \+ \d\] = \{", text).start()
    rows = []
    for line in text[start:].splitlines()[1:]:
        if line.startswith("};"):
            break
        m = ROW.match(line)
        if m:
            rows.append(m.group(2) or "")
    rows = rows[: count + 1]
    if len(rows) != count + 1:
        raise SystemExit("%s: %d rows read, the header says %d" % (module.table, len(rows) - 1, count))
    return [(code, name) for code, name in enumerate(rows) if code > 0 and name]


def is_command(name):
    return name[:2].lower() == "c:"


# ---- notes -------------------------------------------------------------------------

NOTE_KEYS = ("arguments", "returns", "settings", "open", "does", "needs")


def read_notes(path):
    """## NAME sections of 'key: text' lines (a line indented by two blanks goes on the
    text before) and an 'example:' fenced block."""
    notes = {}
    if not os.path.exists(path):
        return notes
    current = None
    key = None
    lines = read(path).splitlines()
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("## "):
            current = notes.setdefault(line[3:].strip().strip("`"), {})
            key = None
        elif current is not None and line.startswith("example:"):
            i += 1
            if i >= len(lines) or not lines[i].startswith("```"):
                raise SystemExit("%s:%d: the example is a fenced block" % (path, i + 1))
            body = []
            i += 1
            while i < len(lines) and not lines[i].startswith("```"):
                body.append(lines[i])
                i += 1
            current["example"] = "\n".join(body) + "\n"
            key = None
        elif current is not None and line.startswith("  ") and key:
            current[key] += " " + line.strip()
        elif current is not None and ":" in line and line.split(":", 1)[0] in NOTE_KEYS:
            key, text = line.split(":", 1)
            current[key] = text.strip()
        elif line.strip() and current is not None and not line.startswith("#"):
            raise SystemExit("%s:%d: not a note line: %s" % (path, i + 1, line))
        i += 1
    return notes


# ---- runs --------------------------------------------------------------------------


class Run:
    def __init__(self, status, transcript, errors, reads):
        self.status, self.transcript, self.errors, self.reads = status, transcript, errors, reads


# A run still going after this long is stopped and its example fails (an example waits
# for nothing: every question is answered from the script or cancels it).
RUN_TIMEOUT = 60
TIMED_OUT = "timed out"


def folder_entries(root):
    """What a folder holds, by path from it: ("dir",) or ("file", inode, size, mtime)."""
    entries, folders = {}, [""]
    while folders:
        folder = folders.pop()
        with os.scandir(os.path.join(root, folder)) as it:
            for e in it:
                rel = os.path.join(folder, e.name)
                if e.is_dir(follow_symlinks=False):
                    entries[rel] = ("dir",)
                    folders.append(rel)
                else:
                    st = e.stat(follow_symlinks=False)
                    entries[rel] = ("file", st.st_ino, st.st_size, st.st_mtime_ns)
    return entries


class InstallCopies:
    """One install folder for each worker, lent to one run at a time and laid back to the
    master's files after it: what the run added goes, a file it changed or replaced is
    made again. The modules (the large files, never written) are hard links to the
    master's; every other file is a copy, since a LISP program or a module may write a
    settings file or a table in place (`(open f "a")`), which through a link would change
    the master. Making a whole copy for each run costs more than the run itself, and many
    runs linking the same files at once wait on one another in the kernel."""

    LINKED_FROM = 1 << 20  # bytes: files this large are linked

    def __init__(self, master, work, count):
        self.master = master
        self.files = folder_entries(master)
        self.kept = {}  # each copy's own entries as made
        self.free = queue.Queue()
        for i in range(count):
            path = os.path.join(work, "install-%d" % i)
            shutil.copytree(master, path, symlinks=True, copy_function=self.make_file)
            self.kept[path] = folder_entries(path)
            self.free.put(path)

    def make_file(self, source, target):
        if os.path.getsize(source) >= self.LINKED_FROM:
            os.link(source, target)
        else:
            shutil.copy2(source, target)

    @contextlib.contextmanager
    def lend(self):
        path = self.free.get()
        try:
            yield path
        finally:
            self.restore(path)
            self.free.put(path)

    def restore(self, path):
        kept, now = self.kept[path], folder_entries(path)
        for rel in sorted(now, key=lambda r: -r.count(os.sep)):
            if kept.get(rel) == now[rel]:
                continue
            target = os.path.join(path, rel)
            if now[rel][0] == "dir":
                if kept.get(rel, ("",))[0] == "dir":
                    continue
                shutil.rmtree(target)
            else:
                os.unlink(target)
        for rel in sorted(kept):
            target = os.path.join(path, rel)
            if kept[rel][0] == "dir":
                os.makedirs(target, exist_ok=True)
            elif not os.path.lexists(target):
                self.make_file(os.path.join(self.master, rel), target)
                st = os.stat(target, follow_symlinks=False)
                kept[rel] = ("file", st.st_ino, st.st_size, st.st_mtime_ns)

    def written_in_place(self):
        """The master's files whose size or time changed: a run wrote one through its
        link, so later runs may have read what it wrote."""
        now = folder_entries(self.master)
        return sorted(rel for rel, was in self.files.items() if was[0] == "file" and now.get(rel) != was)


# The install copy of a worker process of the pool (the runs go in processes, not
# threads: the Python work between runs, in threads, made them queue for Python's lock).
worker_copies = None


def start_worker(master, work):
    global worker_copies
    folder = os.path.join(work, "worker-%d" % os.getpid())
    os.makedirs(folder)
    worker_copies = InstallCopies(master, folder, 1)


def run_in_worker(build, script, open_file, work, tag):
    return run_cadhost(build, worker_copies, script, open_file, work, tag)


def opened_path(build, install, open_file):
    """The drawing an example opens: "build/..." from the build folder (the drawings the
    build makes, such as the older formats' fixtures/legacy/*.dwg), any other path from
    the install folder."""
    if open_file.startswith("build/"):
        return os.path.join(build, open_file[len("build/"):])
    return os.path.join(install, open_file)


def run_cadhost(build, copies, script, open_file, work, tag):
    """One run on an install folder that no other run uses meanwhile (lent by copies, an
    InstallCopies), in a working folder of its own that holds the script and the trace."""
    work = os.path.join(work, tag)
    os.makedirs(work)
    script_path = os.path.join(work, "example.scr")
    trace = os.path.join(work, "reads")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script)
    with copies.lend() as install:
        args = [os.path.join(build, "bin", "cadhost"), "--install", install, "--script", script_path]
        if open_file:
            args += ["--open", opened_path(build, install, open_file)]
        env = dict(os.environ, CADHOST_TRACE_READS=trace)
        out_path, err_path = os.path.join(work, "out"), os.path.join(work, "err")
        with open(out_path, "wb") as out_file, open(err_path, "wb") as err_file:
            try:
                # In the install folder, so that an example names its files from there
                # ("support/pid.ini"), as the pages give paths.
                status = subprocess.run(args, stdout=out_file, stderr=err_file, env=env, timeout=RUN_TIMEOUT,
                                        cwd=install).returncode
            except subprocess.TimeoutExpired:
                status = TIMED_OUT
        with open(out_path, "rb") as f:
            out = f.read()
        with open(err_path, "rb") as f:
            err = f.read()
        reads = read(trace).splitlines() if os.path.exists(trace) else []
        clean = lambda b: tidy(b.decode("utf-8", "replace"), install, work, build)
        run = Run(status, clean(out), clean(err), [tidy(r, install, work, build) for r in reads])
    shutil.rmtree(work, ignore_errors=True)
    return run


ENTITY = re.compile(r"<Entity name: [0-9A-Fa-fx]+>")
SELECTION = re.compile(r"<Selection set: [0-9A-Fa-fx]+>")


def tidy(text, install, work, build=None):
    """The run's text without what differs between runs: the folders (the build folder
    written as "build"), entity names."""
    if build:
        text = text.replace(build + "/", "build/").replace(build.replace("/", "\\") + "\\", "build\\")
    for folder in (install, work):
        for form in (folder, folder.replace("/", "\\")):
            text = text.replace(form + ("\\" if "\\" in form else "/"), "").replace(form, "")
    text = ENTITY.sub("<Entity name>", text)
    return SELECTION.sub("<Selection set>", text)


SCRIPT_MARK = "mark\tscript"


def script_reads(run):
    """The read trace's lines after its mark of the script's start."""
    return run.reads[run.reads.index(SCRIPT_MARK) + 1:] if SCRIPT_MARK in run.reads else run.reads


def settings_read(run):
    """'symbol NAME' and 'profile FILE SECTION KEY' reads of the script, in the order
    first read: those after the trace's mark of the script's start (what the modules'
    loading and the drawing's opening read comes before it). The setup lines of an
    example (`(setq zidur_scale 1.0)`) read nothing: LISP's own reads of a symbol are not
    traced, only those of the host's calls."""
    seen, out = set(), []
    for r in script_reads(run):
        if r not in seen and r.split("\t", 1)[0] in ("symbol", "profile"):
            seen.add(r)
            out.append(r.split("\t"))
    return out


def describe_reads(reads):
    symbols = [r[1].lower() for r in reads if r[0] == "symbol"]
    files = {}
    for r in reads:
        if r[0] == "profile" and len(r) == 4:
            sections = files.setdefault(r[1], {})
            keys = sections.setdefault(r[2], [])
            if r[3] and r[3] not in keys:
                keys.append(r[3])
    parts = []
    if symbols:
        parts.append("LISP symbols " + ", ".join("`%s`" % s for s in symbols))
    for file, sections in files.items():
        for section, keys in sections.items():
            what = "the whole section" if not keys else ", ".join("`%s=`" % k for k in keys)
            parts.append("`%s` `[%s]` %s" % (file, section, what))
    return parts


def command_values(run, name):
    """What the command function of the row gave LISP in the run, each value once in the
    order first given: the read trace's value lines of the script (a command typed at the
    prompt gives its value too, which nothing prints)."""
    values = []
    for f in (r.split("\t") for r in script_reads(run)):
        if f[0] == "value" and len(f) == 3 and f[1].upper() == name.upper() and f[2] not in values:
            values.append(f[2])
    return values


def describe_values(values):
    if not values:
        return "no value in this run (the command did not end)"
    return "`%s` in this run" % "`, then `".join(values)


SHOWN_LINES = 60


def shown_lines(run, limit=SHOWN_LINES):
    """The transcript's first lines; past the limit, the count of the lines left out and a
    digest of the whole transcript, so that the page changes with any line of the run."""
    lines = [l.rstrip() for l in run.transcript.splitlines()]
    while lines and not lines[0]:
        lines.pop(0)
    while lines and not lines[-1]:
        lines.pop()
    if len(lines) > limit:
        digest = hashlib.sha256("\n".join(lines).encode("utf-8")).hexdigest()[:16]
        lines = lines[:limit] + ["... (%d more lines; the whole run's digest %s)" % (len(lines) - limit, digest)]
    return lines


def outcome(run):
    if run.status == TIMED_OUT:
        return "a time-out after %d s" % RUN_TIMEOUT
    if run.status == 0:
        return "exit status 0"
    failures = [l for l in run.errors.splitlines() if ": " in l and not l.startswith("cadhost: ")]
    return "exit status %d (%s)" % (run.status, "; ".join(f.split(": ", 1)[1] for f in failures) or run.errors.strip())


def example_fails(run, note=None):
    """Why an example does not run, or None: a crash or an exit status other than 0 and 3,
    an unknown function or command, or a LISP error ("; error:" in the transcript or the
    failures). A needs: note excuses none of them: where the row needs what is not
    shipped, its example stands in for it (a defun, a written file) or ends where the row
    itself stops without it. A question the script leaves unanswered is told by
    example_incomplete. The note is taken for the callers' sake and read no more."""
    if run.status == TIMED_OUT:
        return "the run %s after %d s" % (TIMED_OUT, RUN_TIMEOUT)
    if run.status not in (0, 3):
        return "exit status %d" % run.status
    lines = run.errors.splitlines() + run.transcript.splitlines()
    for line in lines:
        if "no function definition" in line or "Unknown command" in line or "; error:" in line:
            return line.strip()
    return None


def example_incomplete(run, note=None):
    """Why an example stops before its end, or None: an exit status other than 0, with a
    needs: note too (a later question of the row's own part that the script leaves
    unanswered fails the check)."""
    if run.status == 0:
        return None
    return outcome(run)


def completeness(modules_rows, notes_by_module, runs):
    """The rows not yet complete: an entry without a does: note, an example that does not
    end with exit status 0."""
    problems = []
    for module, rows in modules_rows:
        for code, name in rows:
            if (module.key, code) not in runs:
                continue
            note = notes_by_module[module.key].get(name, {})
            if not note.get("does"):
                problems.append("notes/%s.md: %s has no does: line" % (module.key, name))
            why = example_incomplete(runs[(module.key, code)], note)
            if why:
                problems.append("%s %s: the example ends with %s" % (module.key, name, why))
    return problems


# ---- pages -------------------------------------------------------------------------


def default_example(module, name):
    call = name[2:] if is_command(name) else "(print (%s))" % name
    return module.setup + call + "\n"


def entry(module, code, name, note, run, reads, twins):
    kind = "command" if is_command(name) else "function"
    out = ["## `%s`" % name, ""]
    if kind == "command":
        out.append("Row %d, a command: typed as `%s` or called as `(%s)`." % (code, name[2:], "C:" + name[2:]))
    else:
        out.append("Row %d, a LISP function: called as `(%s ...)`." % (code, name))
    if twins:
        out[-1] += (" The table has the name in row %s too; LISP reaches the row defined last, %d." %
                    (", ".join(map(str, twins)), max(twins + [code])))
    out.append("")
    if note.get("does"):
        out += [note["does"], ""]
    args = note.get("arguments") or ("none" if kind == "command" else "")
    if args:
        out.append("- Arguments: " + args)
    if kind == "command":
        out.append("- Returns: " + "; ".join(filter(None, [describe_values(command_values(run, name)),
                                                           note.get("returns")])))
    elif note.get("returns"):
        out.append("- Returns: " + note["returns"])
    settings = describe_reads(reads)
    if note.get("settings"):
        settings.append(note["settings"])
    out.append("- Reads: " + ("; ".join(settings) if settings else "no setting in this run"))
    dialogs = [l[len("[Dialog] "):] for l in run.transcript.splitlines()
               if l.startswith("[Dialog] ") and " closed with " not in l and not l.startswith("[Dialog] show ")]
    opened = []
    for d in dialogs:
        if d not in opened and not d.startswith(("set ", "click ", "select ", "check ")):
            opened.append(d)
    if opened:
        out.append("- Dialogs opened in this run: " + ", ".join('"%s"' % d for d in opened))
    if note.get("needs"):
        out.append("- Needs what is not shipped: " + note["needs"])
    on = " on the drawing `%s` (`--open`)" % note["open"] if note.get("open") else ""
    out.append("- Example%s%s; its run ends with %s:" % ("" if "example" in note else ", the row without answers",
                                                          on, outcome(run)))
    out += ["", "```", (note.get("example") or default_example(module, name)).rstrip("\n"), "```", ""]
    out.append("What the run prints, prompts and dialogs in order:")
    out += ["", "```"] + (shown_lines(run) or ["(nothing)"]) + ["```", ""]
    return out


def module_page(module, rows, notes, runs):
    commands = sum(1 for _, n in rows if is_command(n))
    out = ["# %s (`%s`): LISP functions and commands" % (module.title, module.arx), "",
           "Every row of the module's LISP table (`%s`), %d rows: %d commands and %d functions, in the "
           "table's order. Written by `tools/reference/make_reference.py` from the table, from a run "
           "of each row's example through cadhost and from the notes in "
           "`tools/reference/notes/%s.md`; do not edit it by hand." % (module.table, len(rows), commands,
                                                                       len(rows) - commands, module.key), "",
           "Each entry gives the row's arguments and what it returns, what the script of its example "
           "read (LISP symbols such as `zidur_scale`, and the keys of settings files, by section; what "
           "the modules read while loading is left out), the dialogs it opened, and what cadhost "
           "printed: the prompts in order, each followed by the answer the script gave "
           "(`[no answer in the script] *Cancel*` where it gave none: the script stops there, exit "
           "status 3), dialog lines and messages. Every example answers each question of the row's "
           "main path and ends with exit status 0; where a row needs what is not shipped, its entry "
           "says what, and the example stands in for it (a function defined in the script, a file "
           "it writes) or ends where the row stops without it. How a script answers each kind of question is told in "
           "[cadhost.md](../cadhost.md#answering-prompts-and-dialogs). A run of more than %d lines "
           "shows its first %d, then the count of the others and a digest of the whole run (it "
           "changes with any line of the run). An example runs in a copy of the install folder, "
           "its paths are from there, and the drawing an entry names is opened with `--open`; "
           "the README's [First jobs](../../README.md#first-jobs) show the command." % (SHOWN_LINES, SHOWN_LINES), "",
           "| row | name | kind |", "|---|---|---|"]
    used = {}
    for code, name in rows:
        anchor = re.sub(r"[^a-z0-9_-]", "", name.lower().replace(" ", "-"))
        used[anchor] = used.get(anchor, -1) + 1
        if used[anchor]:
            anchor += "-%d" % used[anchor]
        out.append("| %d | [`%s`](#%s) | %s |" % (code, name, anchor, "command" if is_command(name) else "function"))
    out.append("")
    for code, name in rows:
        run = runs[(module.key, code)]
        note = notes.get(name, {})
        twins = [c for c, n in rows if n == name and c != code]
        out += entry(module, code, name, note, run, settings_read(run), twins)
    return "\n".join(out).rstrip("\n") + "\n"


# ---- dialogs -----------------------------------------------------------------------


def read_catalogue(build, install):
    p = subprocess.run([os.path.join(build, "bin", "dialog_catalogue"), install], capture_output=True, timeout=120)
    if p.returncode != 0:
        raise SystemExit("dialog_catalogue failed: " + p.stderr.decode("utf-8", "replace"))
    dialogs = []
    for line in p.stdout.decode("utf-8").splitlines():
        f = line.split("\t")
        if f[0] in ("dialog", "dcl"):
            dialogs.append({"form": f[0], "module": f[1], "id": f[2], "caption": f[3], "controls": [], "disabled": []})
        elif f[0] == "control":
            dialogs[-1]["controls"].append(f[1:5])
            if f[5:6] == ["disabled"]:
                dialogs[-1]["disabled"].append(f[1])
        else:
            dialogs[-1]["controls"].append(f[1:])
    return dialogs


NAMED_IDS = {"1": "IDOK", "2": "IDCANCEL", "6": "IDYES", "7": "IDNO"}


def template_line(control, kind):
    cid = NAMED_IDS.get(control, control)
    return {
        "button": ">> click %s" % cid, "default button": ">> click %s" % cid,
        "check box": ">> check %s / >> uncheck %s" % (cid, cid), "radio button": ">> check %s" % cid,
        "edit": '>> set %s "text"' % cid, "combo box": '>> select %s "#0"' % cid,
        "editable combo box": '>> set %s "text" / >> select %s "#0"' % (cid, cid),
        "list box": '>> select %s "#0" / >> dclick %s "#0"' % (cid, cid),
        "list view": '>> select %s "#0" / >> dclick %s "#0"' % (cid, cid),
        "tree view": '>> select %s "a/b"' % cid, "tab": '>> select %s "#1"' % cid,
        "spin": ">> spin %s up" % cid, "slider": ">> set %s 5" % cid,
    }.get(kind, "")


def tile_line(key, kind):
    return {
        "button": ">> click %s" % key, "image_button": ">> click %s" % key,
        "edit_box": '>> set %s "text"' % key, "toggle": ">> set %s 1" % key,
        "radio_button": ">> set %s 1" % key, "list_box": ">> pick %s 0 / >> dclick %s 0" % (key, key),
        "popup_list": ">> pick %s 0" % key, "slider": ">> drag %s 5" % key,
    }.get(kind, "")


def dialog_anchor(d):
    return ("%s-%s" % (d["module"], d["id"])).lower().replace(".", "")


def dialog_key(d):
    return "%s %s" % (d["module"], d["id"])


# A pair begins after "; " with a control's id or a tile's key and "=": a ";" inside a
# text (a drive line's own explanation) does not end it.
PAIR_START = re.compile(r";\s*(?=[\w-]+=)")


def note_pairs(text):
    """'ID=text; ID=text' as a dict (the tool texts, items and drive lines of controls)."""
    return dict((k.strip(), v.strip()) for k, v in (t.split("=", 1) for t in PAIR_START.split(text) if "=" in t))


HOST_DIALOGS = [
    "<a id=\"host-dialogs\"></a>", "",
    "## The host's own dialogs", "",
    "Besides their own dialogs, the modules open some of the host's. These have no controls for "
    "`>>` actions: each takes one `>` line ([cadhost.md](../cadhost.md#the-hosts-own-dialogs) tells "
    "the same, with the transcript lines).", "",
    "| dialog | opened by | a script answers |", "|---|---|---|",
    "| the colour dialog `acad_colordlg` | the colour buttons and colour lists of the modules' dialogs "
    "(the last item of a colour list), some commands' colour question, `(acad_colordlg 1)` in a script | "
    "`> 3`: the colour number, 1 to 255, and 0 (BYBLOCK) or 256 (BYLAYER) unless the caller turned "
    "them off; another number is refused and the next answer is taken; `> \"\"` keeps the colour it "
    "opened with; `> key:esc` cancels |",
    "| a file dialog, open or save | the parts-list editor's export (after dialog 290) and import (273), "
    "the drawing database's 选择DWG文件 (388 of dialog 350), `acedGetFileD` | `> \"out/list\"`: the path "
    "as text, from the working folder; a name without an extension gets the dialog's; a save over an "
    "existing file asks \"要替换它吗?\", a message box (`>> answer IDYES`); `> key:esc` cancels |",
    "| a folder picker | the batch publishing's 选择项目路径 (215 of dialog 12345) | `> \"out/drawings\"`; "
    "`> key:esc` cancels |",
    "| a message box | the modules' questions and warnings | `>> answer IDYES` (or `IDNO`, `IDOK`, "
    "`IDCANCEL` ...); `> \"\"` presses its default button; a box of one button takes it when nothing "
    "is queued |", "",
    "`>> picture out/dialog.png` among a module's dialog actions writes the dialog as it looks then "
    "(frame, caption, controls) to a PNG file; a relative name is taken from the working folder. It "
    "is an action of the modules' template dialogs only: a DCL dialog answers it with "
    "`unknown action \"picture\"` and the script fails, and the host's own dialogs above take no "
    "`>>` action.", "",
]


GRID_LINES = '`>> set ID "row,column text"` `>> click ID row,column` `>> ldouble ID x,y`'


def offered_line(cid, kind, drive):
    """The line the page offers for a control: its drive: note, else its kind's lines."""
    line = template_line(cid, kind) if cid != "-1" else ""
    return drive.get(cid) or " ".join("`%s`" % l.strip() for l in line.split(" / ") if l)


def control_states(runs, names):
    """How the controls of each module dialog stood when it opened, by "MODULE ID", from
    the controls lines of the runs' read traces: "opens", who opened it (a row's name or
    "the example of KEY"), once per opening; "hidden" and "disabled", for each control id
    that opened so, who opened it then."""
    states = {}
    for key, run in sorted(runs.items(), key=lambda kv: str(kv[0])):
        for f in (r.split("\t") for r in run.reads):
            if f[0] != "controls" or len(f) != 7:
                continue
            state = states.setdefault(f[1] + " " + f[2], {"opens": [], "hidden": {}, "disabled": {}})
            state["opens"].append(names[key])
            for what, ids in (("hidden", f[4]), ("disabled", f[6])):
                for cid in ids.split():
                    state[what].setdefault(cid, []).append(names[key])
    return states


def add_template_states(states, dialogs):
    """A module dialog that no run opened stands as its template makes it: the controls
    its template disables, disabled (what its code changes at opening is not seen)."""
    for d in dialogs:
        if d["form"] == "dialog" and dialog_key(d) not in states and d.get("disabled"):
            states[dialog_key(d)] = {"opens": ["its template"], "hidden": {},
                                     "disabled": {cid: ["its template"] for cid in d["disabled"]}}


def opening_state(key, cid, states):
    """("hidden" or "disabled", who opened the dialog so, whether every opening did) for a
    control that opened hidden or disabled in a run, else None."""
    state = states.get(key)
    for what in ("hidden", "disabled"):
        who = state[what].get(cid) if state else None
        if who:
            return what, list(dict.fromkeys(who)), len(who) == len(state["opens"])
    return None


def quoted_opener(who):
    return who if who.startswith(("the example of ", "its template")) else "`%s`" % who


def control_offer(key, cid, line, note, states):
    """A control's row on the page: its mark (hidden or disabled when the dialog opens,
    in every run that opened it or in some), what the page offers to drive it, and a
    problem when the page would offer a line to a control that opens hidden or disabled
    without saying when it shows or can act (shows:), or a hidden: note names a control
    that a run opened shown and enabled."""
    state = opening_state(key, cid, states)
    template_only = states.get(key, {}).get("opens") == ["its template"]
    when = "in its template" if template_only else "when the dialog opens" if state and state[2] else "in some openings"
    mark = "" if not state else ", %s %s" % (state[0], when)
    never = note.get("hidden", "").replace(",", " ").split()
    shows = note_pairs(note.get("shows", ""))
    if cid in never:
        # A template shows each control: what its code hides is seen in a run only.
        opens = [] if template_only else states.get(key, {}).get("opens", [])
        if opens and not (state and state[2]):
            hidden = set(states[key]["hidden"].get(cid, []) + states[key]["disabled"].get(cid, []))
            shown_in = [w for w in opens if w not in hidden]
            return mark, "", ("notes/dialogs.md: %s: hidden: names %s, which the run of %s opens shown and enabled" %
                              (key, cid, quoted_opener((shown_in or opens)[0])))
        what = "never enabled" if state and state[0] == "disabled" else "never shown"
        return ", " + what, "none: %s (a script's action on it is refused)" % what, None
    if cid in shows:
        return mark, ("%s: %s" % (shows[cid], line) if line else shows[cid]), None
    if state and line:
        who = ", ".join(quoted_opener(w) for w in state[1][:3]) + (" ..." if len(state[1]) > 3 else "")
        return mark, "none until it shows", ("notes/dialogs.md: %s: the control %s is offered %s but opens %s (%s): "
                                             "say when it shows or can act (shows:) or that it never does (hidden:)"
                                             % (key, cid, line, state[0], who))
    return mark, line, None


def unshown_controls(dialogs, notes, states):
    """The controls that open hidden or disabled and would be offered a line."""
    problems = []
    for d in dialogs:
        if d["form"] != "dialog":
            continue
        key = dialog_key(d)
        note = notes.get(key, {})
        drive, grids = note_pairs(note.get("drive", "")), note_pairs(note.get("placeholder", ""))
        for cid, kind, _, _ in d["controls"]:
            if cid in grids:
                cid, line = grids[cid], GRID_LINES.replace("ID", grids[cid])
            else:
                line = offered_line(cid, kind, drive)
            problem = control_offer(key, cid, line, note, states)[2]
            if problem:
                problems.append(problem)
    return problems


def dialogs_page(dialogs, notes, openers, states=None):
    states = states or {}
    out = ["# Dialogs", "",
           "Every dialog of the four modules: the dialog templates each module holds (by module and "
           "resource id; ids repeat between modules) and the DCL dialogs of the support folder's files "
           "(by file and name). For each, what it is for, what opens it, its caption and its controls "
           "(id, kind, caption) with the `>>` line that drives the control in a script, and the "
           "controls a dialog makes at run time. Written by "
           "`tools/reference/make_reference.py` from the modules' templates "
           "(`build/bin/dialog_catalogue`), the DCL files, the runs of the reference's examples "
           "(cadhost's read trace names each dialog that opens) and the notes in "
           "`tools/reference/notes/dialogs.md`; do not edit it by hand. The host's own dialogs (colour, "
           "file, folder, message boxes) are at the [end](#host-dialogs).", "",
           "A control is named in a `>>` line by its id, by `IDOK` / `IDCANCEL` for 1 and 2, or by "
           "its caption; a DCL tile by its key. Texts and numbers in `>>` lines: a text with blanks "
           "in double quotes, a list item as its text or `#n` (from 0). `>> accept` presses the "
           "default button, `>> cancel` Escape. Controls with id -1 are labels. Some controls are "
           "made at run time inside a placeholder (the grids of the parts-list, record and gear "
           "dialogs): they take `>> set ID \"row,column text\"`, `>> click ID row,column` and "
           "`>> ldouble ID x,y`, as [cadhost.md](../cadhost.md#answering-prompts-and-dialogs) tells; "
           "each dialog that has them lists them under \"Made at run time\".", ""]
    out += ["| dialog | caption | opened by |", "|---|---|---|"]
    for d in dialogs:
        key = dialog_key(d)
        by = ", ".join("`%s`" % o for o in openers.get(key, [])) or notes.get(key, {}).get("opened", "")
        out.append("| [%s](#%s) | %s | %s |" % (key, dialog_anchor(d), d["caption"] or "(none)", esc(by)))
    out.append("")
    for d in dialogs:
        key = dialog_key(d)
        note = notes.get(key, {})
        out += ['<a id="%s"></a>' % dialog_anchor(d), "",
                "## %s: %s" % (key, d["caption"] or "(no caption)"), ""]
        if note.get("does"):
            out += [note["does"], ""]
        if openers.get(key):
            out += ["Opened by " + ", ".join("`%s`" % o for o in openers[key]) + " (in the run of its example).", ""]
        if note.get("opened"):
            out += [("Also opened by: " if openers.get(key) else "Opened by: ") + note["opened"], ""]
        if note.get("controls"):
            out += ["Made at run time: " + note["controls"], ""]
        if note.get("example"):
            on = " on the drawing `%s` (`--open`)" % note["open"] if note.get("open") else ""
            out += ["A script that opens it%s (the reference's check runs it: it opens the dialog and ends "
                    "with exit status 0):" % on, "", "```", note["example"].rstrip("\n"), "```", ""]
        tips, drive, items = note_pairs(note.get("tips", "")), note_pairs(note.get("drive", "")), note_pairs(note.get("items", ""))
        # A placeholder static marks where a grid is made at run time: the grid, not the
        # placeholder, takes the script's actions, so the grid stands in its row.
        grids = note_pairs(note.get("placeholder", ""))
        if d["form"] == "dialog":
            out += ["| id | kind | caption | drive it |", "|---|---|---|---|"]
            for cid, kind, caption, cls in d["controls"]:
                if cid in grids:
                    mark, how, _ = control_offer(key, grids[cid], GRID_LINES.replace("ID", grids[cid]), note, states)
                    out.append("| %s | grid, made at run time over the static %s%s | | %s |" %
                               (grids[cid], cid, mark, how))
                    continue
                shown = caption
                if cid in tips:
                    shown = (caption + " " if caption else "") + "(tool text: %s)" % tips[cid]
                if cid in items:
                    shown = (shown + " " if shown else "") + "(items: %s)" % items[cid]
                mark, how, _ = control_offer(key, cid, offered_line(cid, kind, drive), note, states)
                out.append("| %s | %s%s%s | %s | %s |" % (cid, kind, " " + cls if cls else "", mark, esc(shown),
                                                          esc(how)))
            for grid, columns in note_pairs(note.get("grid", "")).items():
                out.append("| %s | grid, made at run time | %s | %s |" % (grid, esc(columns), GRID_LINES.replace("ID", grid)))
        else:
            out += ["| key | kind | label | drive it |", "|---|---|---|---|"]
            for key_, kind, label in d["controls"]:
                shown = label + (" (items: %s)" % items[key_] if key_ in items else "")
                line = tile_line(key_, kind)
                how = drive.get(key_) or " ".join("`%s`" % l.strip() for l in line.split(" / ") if l)
                out.append("| %s | %s | %s | %s |" % (key_, kind, esc(shown), esc(how)))
        out.append("")
    out += HOST_DIALOGS
    return "\n".join(out).rstrip("\n") + "\n"


def esc(text):
    return text.replace("|", "\\|")


DIALOG_NOTE_KEYS = ("does", "opened", "controls", "items", "drive", "tips", "placeholder", "grid", "hidden", "shows")


def read_dialog_notes(path):
    """## MODULE ID (or ## FILE NAME) sections of 'key: text' lines: does (what it is for),
    opened (what opens it where no row's run does, or why nothing does), controls (what it
    makes at run time), and 'ID=text; ID=text' lines: items (of lists filled at run time),
    drive (the line that drives a control, where the kind's line does not) and tips (the
    tool texts of icon buttons, which have no caption for a script to name) and placeholder
    (PLACEHOLDER=GRID: the static over which a grid is made at run time) and grid (GRID=its
    columns: a grid made at run time elsewhere, listed after the template's controls), and
    hidden (the ids of controls the dialog never shows) and shows (ID=when a control that
    opens hidden or disabled shows or can act: the page offers its line with that); and an
    'example:' fenced block, a script whose run opens the dialog (on the drawing of an
    'open:' line), which the generator runs and checks."""
    notes, current, key = {}, None, None
    if not os.path.exists(path):
        return notes
    lines = read(path).splitlines()
    n = 0
    while n < len(lines):
        line = lines[n]
        n += 1
        if line.startswith("## "):
            current = notes.setdefault(line[3:].strip(), {})
            key = None
        elif current is not None and line.startswith("example:"):
            if n >= len(lines) or not lines[n].startswith("```"):
                raise SystemExit("%s:%d: the example is a fenced block" % (path, n + 1))
            end = n + 1
            while end < len(lines) and not lines[end].startswith("```"):
                end += 1
            current["example"] = "\n".join(lines[n + 1:end]) + "\n"
            n, key = end + 1, None
        elif current is not None and line.startswith("  ") and key:
            current[key] += " " + line.strip()
        elif current is not None and line.split(":", 1)[0] in DIALOG_NOTE_KEYS + ("open",):
            key, text = line.split(":", 1)
            current[key] = text.strip()
        elif line.strip() and not line.startswith("#"):
            raise SystemExit("%s:%d: not a note line: %s" % (path, n, line))
    return notes


def opened_dialogs(run):
    """The dialogs a run opened, by "MODULE ID" / "FILE NAME", from its read trace."""
    return [" ".join(f[1:]) for f in (r.split("\t") for r in run.reads) if f[0] in ("dialog", "dcl") and len(f) == 3]


def check_dialog_examples(runs):
    """A dialog's example must open the dialog and answer every question (status 0)."""
    problems = []
    for key, run in sorted(runs.items()):
        if key not in opened_dialogs(run):
            problems.append("notes/dialogs.md: the example of %s does not open it (%s)" % (key, outcome(run)))
        elif run.status != 0:
            problems.append("notes/dialogs.md: the example of %s ends with %s" % (key, outcome(run)))
    return problems


def dialog_openers(runs, names):
    """The rows whose example runs opened each dialog, by "MODULE ID" / "FILE NAME", from
    the dialog lines of the runs' read traces, in row order."""
    openers = {}
    for key, run in sorted(runs.items()):
        for dialog in opened_dialogs(run):
            rows = openers.setdefault(dialog, [])
            if names[key] not in rows:
                rows.append(names[key])
    return openers


def incomplete_dialogs(dialogs, dialog_notes, openers):
    """The dialogs whose entry does not say what they are for, or what opens them."""
    out = []
    for d in dialogs:
        key = dialog_key(d)
        note = dialog_notes.get(key, {})
        if not note.get("does"):
            out.append("notes/dialogs.md: %s has no does: note" % key)
        if not openers.get(key) and not note.get("opened") and not note.get("example"):
            out.append("notes/dialogs.md: %s is opened by no row's run and has no opened: note" % key)
    return out


# ---- the whole ---------------------------------------------------------------------


def check_notes(modules_rows, notes_by_module, dialogs, dialog_notes):
    problems = []
    for module, rows in modules_rows:
        names = {n for _, n in rows}
        for name in notes_by_module[module.key]:
            if name not in names:
                problems.append("notes/%s.md: %s is no row of the table" % (module.key, name))
        for _, name in rows:
            if not is_command(name) and not notes_by_module[module.key].get(name, {}).get("arguments"):
                problems.append("notes/%s.md: the function %s has no arguments: line" % (module.key, name))
    keys = {dialog_key(d) for d in dialogs}
    for key in dialog_notes:
        if key not in keys:
            problems.append("notes/dialogs.md: %s is no dialog" % key)
    # A control a note names is one the dialog has.
    for d in dialogs:
        note = dialog_notes.get(dialog_key(d), {})
        have = {c[0] for c in d["controls"]}
        named = {f: list(note_pairs(note.get(f, ""))) for f in ("tips", "items", "drive", "placeholder", "shows")}
        named["hidden"] = note.get("hidden", "").replace(",", " ").split()
        for field, ids in named.items():
            for cid in ids:
                if cid not in have:
                    problems.append("notes/dialogs.md: %s: %s names %s, no control of the dialog" %
                                    (dialog_key(d), field, cid))
    # The editor's icon buttons have no caption: each needs its tool text.
    for d in dialogs:
        if d["form"] == "dialog" and dialog_key(d) == "partlist.arx 236":
            named = set(note_pairs(dialog_notes.get("partlist.arx 236", {}).get("tips", "")))
            for cid, kind, caption, cls in d["controls"]:
                if kind == "button" and not caption and cid not in named:
                    problems.append("notes/dialogs.md: the icon button %s of partlist.arx 236 has no tool text" % cid)
    return problems


def pristine_install(build, install):
    """The install folder as the build laid it out (build/install-as-built, which runs
    never change: the tests run on copies of it), copied. The user's build/install is
    not taken: runs write settings, window positions and table definitions there, which
    change what a later run reads."""
    shutil.copytree(os.path.join(build, "install-as-built"), install, symlinks=True)


def generate(build, only=None, workers=None):
    """The pages by file name and the problems found (an entry or an example that is wrong
    or incomplete: a row without does:, an example that stops before its end, a dialog
    nobody is told to open); with only (a set of "module:name"), the
    entries of those rows alone, as one text under the key "only". workers: how many cadhost
    runs go at once (default the machine's processors)."""
    pages = {}
    problems = []
    with tempfile.TemporaryDirectory(prefix="reference-") as work:
        install = os.path.join(work, "install")
        pristine_install(build, install)
        modules_rows, notes_by_module, jobs = [], {}, []
        for module in MODULES:
            rows = table_rows(module)
            notes = read_notes(os.path.join(NOTES, module.key + ".md"))
            modules_rows.append((module, rows))
            notes_by_module[module.key] = notes
            for code, name in rows:
                if only is not None and "%s:%s" % (module.key, name) not in only:
                    continue
                note = notes.get(name, {})
                jobs.append((module.key, code, note.get("example") or default_example(module, name), note.get("open", "")))
        dialog_notes = read_dialog_notes(os.path.join(NOTES, "dialogs.md"))
        dialog_jobs = [] if only is not None else [(k, n["example"], n.get("open", ""))
                                                   for k, n in sorted(dialog_notes.items()) if n.get("example")]
        workers = min(workers or os.cpu_count() or 1, max(1, len(jobs) + len(dialog_jobs)))
        copies = InstallCopies(install, work, 0)
        with concurrent.futures.ProcessPoolExecutor(max_workers=workers, mp_context=multiprocessing.get_context("fork"),
                                                    initializer=start_worker, initargs=(install, work)) as pool:
            row_jobs = {(k, n): pool.submit(run_in_worker, build, s, o, work, "%s-%d" % (k, i))
                        for i, (k, n, s, o) in enumerate(jobs)}
            dialog_runs = {k: pool.submit(run_in_worker, build, script, o, work, "dialog-%d" % i)
                           for i, (k, script, o) in enumerate(dialog_jobs)}
            runs = {key: f.result() for key, f in row_jobs.items()}
            dialog_runs = {key: f.result() for key, f in dialog_runs.items()}
        problems += ["a run wrote the install folder's %s in place (through its link to the master copy)" % rel
                     for rel in copies.written_in_place()]
        names = {(m.key, code): name for m, rows in modules_rows for code, name in rows}
        for key, run in sorted(runs.items()):
            why = example_fails(run, notes_by_module[key[0]].get(names[key], {}))
            if why:
                problems.append("%s %s: the example does not run: %s" % (key[0], names[key], why))
        incomplete = completeness(modules_rows, notes_by_module, runs)
        problems += incomplete
        # The keyed generators' examples run again, their drawings read back.
        problems += keyway_check.problems(build, notes_by_module["draftcmd"], InstallCopies(install, work, 1).lend,
                                          only)
        if only is not None:
            text = []
            for module, rows in modules_rows:
                for code, name in rows:
                    if (module.key, code) in runs:
                        note = notes_by_module[module.key].get(name, {})
                        run = runs[(module.key, code)]
                        twins = [c for c, n in rows if n == name and c != code]
                        text += entry(module, code, name, note, run, settings_read(run), twins)
            missing = only - {"%s:%s" % (m.key, n) for m, rows in modules_rows for _, n in rows}
            problems += ["%s is no row of the tables" % m for m in sorted(missing)]
            return {"only": "\n".join(text)}, problems
        for module, rows in modules_rows:
            pages[module.key + ".md"] = module_page(module, rows, notes_by_module[module.key], runs)
        dialogs = read_catalogue(build, install)
        problems += check_dialog_examples(dialog_runs)
        openers = dialog_openers(runs, names)
        incomplete = incomplete_dialogs(dialogs, dialog_notes, openers)
        problems += incomplete
        opened_in = {**runs, **{("dialog example", k): r for k, r in dialog_runs.items()}}
        who = {**names, **{("dialog example", k): "the example of " + k for k in dialog_runs}}
        states = control_states(opened_in, who)
        add_template_states(states, dialogs)
        problems += unshown_controls(dialogs, dialog_notes, states)
        pages["dialogs.md"] = dialogs_page(dialogs, dialog_notes, openers, states)
        problems += check_notes(modules_rows, notes_by_module, dialogs, dialog_notes)
        pages["README.md"] = index_page(modules_rows, dialogs)
    return pages, problems


def index_page(modules_rows, dialogs):
    out = ["# Reference", "",
           "What each LISP function and command of the four modules takes, asks, reads and gives, "
           "and every dialog with its controls. The pages are written by "
           "`tools/reference/make_reference.py` (see [contributing.md](../contributing.md)); the test "
           "`reference_pages_current` fails when they are not what it writes now.", "",
           "| page | what |", "|---|---|"]
    for module, rows in modules_rows:
        out.append("| [%s.md](%s.md) | the %s (`%s`): %d rows of its LISP table |" %
                   (module.key, module.key, module.title.lower(), module.arx, len(rows)))
    out.append("| [dialogs.md](dialogs.md) | %d dialogs: the modules' templates and the DCL dialogs |" % len(dialogs))
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder (bin/cadhost, install-as-built/)")
    parser.add_argument("--check", action="store_true", help="compare with docs/reference/ instead of writing")
    parser.add_argument("--out", default=OUT, help="the folder to write (default docs/reference)")
    parser.add_argument("--only", help="module:name,... rows whose entries to print, nothing written")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                        help="how many cadhost runs go at once (default the machine's processors)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    only = set(n.strip() for n in args.only.split(",")) if args.only else None
    pages, problems = generate(build, only, max(1, args.jobs))
    for p in problems:
        print(p, file=sys.stderr)
    if only is not None:
        print(pages["only"])
        return 1 if problems else 0
    if args.check:
        stale = []
        for name, text in sorted(pages.items()):
            path = os.path.join(args.out, name)
            if not os.path.exists(path) or read(path) != text:
                stale.append(name)
        extra = sorted(set(os.listdir(args.out)) - set(pages)) if os.path.isdir(args.out) else []
        for name in stale:
            print("docs/reference/%s is not what the generator writes now" % name, file=sys.stderr)
        for name in extra:
            print("docs/reference/%s is no page the generator writes" % name, file=sys.stderr)
        if stale or extra:
            print("write them anew: /usr/bin/python3 tools/reference/make_reference.py --build build", file=sys.stderr)
        return 1 if stale or extra or problems else 0
    os.makedirs(args.out, exist_ok=True)
    for name, text in pages.items():
        with open(os.path.join(args.out, name), "w", encoding="utf-8") as f:
            f.write(text)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
