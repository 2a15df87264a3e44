#!/usr/bin/python3
"""The install listing's own checks: each kind of change a test can make to the install
folder is named by compare, which then fails, and an untouched folder passes, also when
the build system's files of the folder or a module were written again."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "install_listing.py")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def run(*args):
    done = subprocess.run([sys.executable, SCRIPT] + list(args), capture_output=True, text=True)
    return done.returncode, done.stdout


class Compare(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp()
        self.install = os.path.join(self.top, "install")
        self.listing = os.path.join(self.top, "listing.txt")
        write(os.path.join(self.install, "UserDef", "UserData", "ZRVKavel.ini"), "[Param]\nsDoRevDetail={1|0|A|||}\n")
        write(os.path.join(self.install, "support", "A3.dwg"), "drawing")
        write(os.path.join(self.install, "support", "partlist.arx"), "module")
        write(os.path.join(self.install, "CTestTestfile.cmake"), "# tests")
        os.makedirs(os.path.join(self.install, "base", "2017"))
        self.assertEqual(run("record", self.install, self.listing)[0], 0)

    def tearDown(self):
        shutil.rmtree(self.top)

    def test_each_change_is_named_and_fails(self):
        def rewrite_setting(install):
            write(os.path.join(install, "UserDef", "UserData", "ZRVKavel.ini"), "[Param]\nsDoRevDetail={5|0||||}\n")

        def new_folder_with_files(install):
            write(os.path.join(install, "UserDef", "UserData", "MingXiBiao", "标准.cls"), "class")

        def empty_new_folder(install):
            os.makedirs(os.path.join(install, "base", "2017", "FangWei", "dwg"))

        def file_removed(install):
            os.remove(os.path.join(install, "support", "A3.dwg"))

        def folder_removed(install):
            os.rmdir(os.path.join(install, "base", "2017"))

        cases = [
            (rewrite_setting, ["changed file UserDef/UserData/ZRVKavel.ini"]),
            (new_folder_with_files, ["added folder UserDef/UserData/MingXiBiao",
                                     "added file UserDef/UserData/MingXiBiao/标准.cls"]),
            (empty_new_folder, ["added folder base/2017/FangWei", "added folder base/2017/FangWei/dwg"]),
            (file_removed, ["removed file support/A3.dwg"]),
            (folder_removed, ["removed folder base/2017"]),
        ]
        for change, expected in cases:
            with self.subTest(change.__name__):
                copy = os.path.join(self.top, change.__name__)
                shutil.copytree(self.install, copy)
                change(copy)
                status, out = run("compare", copy, self.listing)
                self.assertEqual(status, 1, out)
                self.assertEqual(out.splitlines()[1:-1], expected)

    def test_untouched_folder_build_system_files_and_modules_pass(self):
        write(os.path.join(self.install, "CTestTestfile.cmake"), "# tests, configured again")
        write(os.path.join(self.install, "CMakeFiles", "progress.marks"), "3")
        write(os.path.join(self.install, "support", "partlist.arx"), "module, linked again")
        status, out = run("compare", self.install, self.listing)
        self.assertEqual(status, 0, out)


if __name__ == "__main__":
    unittest.main()
