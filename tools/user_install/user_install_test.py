#!/usr/bin/python3
"""The user's install folder kept up to date from the folder as built: a first run copies
everything; a file a user's run changed is kept (and named) until the build writes its
file again; what the user's runs made is left alone; a module linked again and a new data
file reach the user's folder; and nothing of the user's folder reaches the folder as
built. With USER_INSTALL_BUILD naming a build folder, also through cadhost: a gear table
placed by a user's run on a user's folder made from that build's folder as built keeps
its settings there, and the folder as built stays as it was."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "user_install.py")
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.environ.get("USER_INSTALL_BUILD")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def read(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def age(path, seconds):
    """Makes the file's last write SECONDS older, as if written that long before."""
    info = os.stat(path)
    os.utime(path, ns=(info.st_atime_ns, info.st_mtime_ns - seconds * 10**9))


class UserInstall(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp()
        self.built = os.path.join(self.top, "install-as-built")
        self.user = os.path.join(self.top, "install")
        write(os.path.join(self.built, "UserDef", "UserData", "trev.cfg"), "[Jd2001]\r\nClk=20\r\n")
        write(os.path.join(self.built, "support", "cogsheet24.arx"), "module 1")
        os.makedirs(os.path.join(self.built, "base", "2017"))
        for path in ("UserDef/UserData/trev.cfg", "support/cogsheet24.arx"):
            age(os.path.join(self.built, path), 60)

    def tearDown(self):
        shutil.rmtree(self.top)

    def update(self):
        done = subprocess.run([sys.executable, SCRIPT, self.built, self.user], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def test_first_run_copies_every_file_and_folder(self):
        said = self.update()
        self.assertIn("2 file(s) copied, 0 kept", said)
        self.assertEqual(read(os.path.join(self.user, "UserDef", "UserData", "trev.cfg")), "[Jd2001]\r\nClk=20\r\n")
        self.assertTrue(os.path.isdir(os.path.join(self.user, "base", "2017")))
        self.assertIn("0 file(s) copied", self.update(), "nothing again")

    def test_the_users_work_is_kept_and_the_builds_new_files_arrive(self):
        self.update()
        user_cfg = os.path.join(self.user, "UserDef", "UserData", "trev.cfg")
        write(user_cfg, "[Jd2001]\r\nClk=30\r\n")  # a user's gear table run
        write(os.path.join(self.user, "UserDef", "UserData", "WinPos.ini"), "[Pos]\r\n")  # made by a run
        write(os.path.join(self.built, "support", "cogsheet24.arx"), "module 2")  # linked again
        write(os.path.join(self.built, "support", "new.dat"), "data")
        said = self.update()
        self.assertIn("2 file(s) copied, 1 kept", said)
        self.assertIn("  kept UserDef/UserData/trev.cfg\n", said)
        self.assertEqual(read(user_cfg), "[Jd2001]\r\nClk=30\r\n")
        self.assertEqual(read(os.path.join(self.user, "UserDef", "UserData", "WinPos.ini")), "[Pos]\r\n")
        self.assertEqual(read(os.path.join(self.user, "support", "cogsheet24.arx")), "module 2")
        self.assertEqual(read(os.path.join(self.user, "support", "new.dat")), "data")
        # The folder as built, which the tests copy, has none of the user's work.
        self.assertEqual(read(os.path.join(self.built, "UserDef", "UserData", "trev.cfg")), "[Jd2001]\r\nClk=20\r\n")
        self.assertFalse(os.path.exists(os.path.join(self.built, "UserDef", "UserData", "WinPos.ini")))

    def test_a_file_the_build_writes_after_the_users_change_replaces_it(self):
        self.update()
        user_cfg = os.path.join(self.user, "UserDef", "UserData", "trev.cfg")
        write(user_cfg, "[Jd2001]\r\nClk=30\r\n")
        age(user_cfg, 30)
        write(os.path.join(self.built, "UserDef", "UserData", "trev.cfg"), "[Jd2001]\r\nClk=25\r\n")
        self.assertIn("1 file(s) copied, 0 kept", self.update())
        self.assertEqual(read(user_cfg), "[Jd2001]\r\nClk=25\r\n")


@unittest.skipUnless(BUILD, "USER_INSTALL_BUILD names no build folder")
class ThroughCadhost(unittest.TestCase):
    def test_a_users_gear_table_run_stays_in_the_users_folder(self):
        built = os.path.join(BUILD, "install-as-built")
        built_cfg = os.path.join(built, "UserDef", "UserData", "trev.cfg")
        with open(built_cfg, "rb") as f:
            shipped = f.read()
        with tempfile.TemporaryDirectory() as top:
            user = os.path.join(top, "install")
            subprocess.run([sys.executable, SCRIPT, built, user], check=True, capture_output=True)
            with open(os.path.join(ROOT, "cogsheet", "involute", "testdata", "gear_table.scr"), encoding="utf-8") as f:
                script = "(setq zidur_scale 1.0)\n" + f.read().replace("@FOLDER@", top)
            with open(os.path.join(top, "gear.scr"), "w", encoding="utf-8") as f:
                f.write(script)
            environment = dict(os.environ, SUITE_INSTALL_DIR=user)
            run = subprocess.run([os.path.join(BUILD, "bin", "cadhost"), "--script", os.path.join(top, "gear.scr")],
                                 capture_output=True, env=environment)
            self.assertEqual(run.returncode, 0, run.stderr)
            user_cfg = os.path.join(user, "UserDef", "UserData", "trev.cfg")
            with open(user_cfg, "rb") as f:
                placed = f.read()
            self.assertNotEqual(placed, shipped, "the gear table keeps its grid in the user's settings")
            said = subprocess.run([sys.executable, SCRIPT, built, user], check=True, capture_output=True, text=True).stdout
            self.assertIn("  kept UserDef/UserData/trev.cfg\n", said)
            with open(user_cfg, "rb") as f:
                self.assertEqual(f.read(), placed)
        with open(built_cfg, "rb") as f:
            self.assertEqual(f.read(), shipped, "the folder as built, which the tests copy, is as it was")


if __name__ == "__main__":
    unittest.main()
