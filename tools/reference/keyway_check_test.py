#!/usr/bin/python3
"""The keyway check of the reference: it finds the side view's keyway in any direction and
inside a block, measures its reach against the smallest outline circle about the bore (a
centre line is none), names a drawing without a keyway, and, through cadhost (the build
folder from REFERENCE_BUILD), passes a generator's example as written and fails it when
its depth is typed as d + the depth."""

import math
import os
import shutil
import sys
import tempfile
import unittest

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import keyway_check as kc  # noqa: E402
import make_reference as ref  # noqa: E402


def add_keyway(space, centre, bore, depth, width, towards):
    """The side view's bore as the hub keyway routine draws it: the walls and the bottom as
    three lines, the bore as an arc open at the slot, which points at the angle towards."""
    r, h = bore / 2, width / 2
    turn = math.radians(towards - 90)

    def at(x, y):
        return (centre[0] + x * math.cos(turn) - y * math.sin(turn), centre[1] + x * math.sin(turn) + y * math.cos(turn))

    wall = math.sqrt(r * r - h * h)
    wl, kl, kr, wr = at(-h, wall), at(-h, r + depth), at(h, r + depth), at(h, wall)
    for a, b in ((wl, kl), (kl, kr), (kr, wr)):
        space.add_line(a, b)
    angle = lambda p: math.degrees(math.atan2(p[1] - centre[1], p[0] - centre[0]))
    space.add_arc(centre, r, angle(wl), angle(wr))
    space.add_arc(centre, r + 1, angle(wl) - 1, angle(wr) + 1)  # the bore chamfer's edge


class DrawingProblems(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="keyway-test-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def problems_of(self, build):
        doc = ezdxf.new()
        doc.linetypes.add("CENTER", [2.0, 1.25, -0.25, 0.25, -0.25])
        build(doc, doc.modelspace())
        path = os.path.join(self.work, "side.dxf")
        doc.saveas(path)
        return kc.drawing_problems(path)

    def test_keyways_inside_and_outside_their_outline(self):
        # (case, bore, depth, width, slot direction, outline circles (radius, linetype),
        #  in a block, what the problem says or None)
        centre_line = (30, "CENTER")
        cases = [
            ("the hub depth of a Ø20 bore, hub Ø36", 20, 2.8, 6, 90, [(18, "Continuous")], False, None),
            ("d + the depth taken as the depth", 20, 22.8, 6, 90, [(18, "Continuous")], False, "leaves the hub"),
            ("turned to +X as a sprocket's, Ø25 in a Ø45 hub", 25, 3.3, 8, 0, [(22.5, "Continuous")], False, None),
            ("turned and typed as d + t", 25, 28.3, 8, 0, [(22.5, "Continuous")], False, "reaches 40.996"),
            ("a disc gear's bore in its block, root Ø55", 20, 2.8, 6, 90, [(27.5, "Continuous"), centre_line],
             True, None),
            ("a disc gear's slot past its root circle", 20, 22.8, 6, 90, [(27.5, "Continuous"), centre_line],
             True, "radius 27.5"),
            ("the smallest outline counts, not a larger one", 20, 9, 6, 45, [(40, "Continuous"), (18, "Continuous")],
             False, "radius 18"),
            ("corners just on the outline", 20, math.sqrt(18 ** 2 - 9) - 10, 6, 90, [(18, "Continuous")], False,
             "leaves the hub"),
            ("a centre line is no outline", 20, 2.8, 6, 90, [centre_line], False, "no outline circle"),
        ]
        for case, bore, depth, width, towards, outlines, in_block, expected in cases:
            def build(doc, space):
                target = doc.blocks.new_anonymous_block() if in_block else space
                add_keyway(target, (200, 100), bore, depth, width, towards)
                for radius, linetype in outlines:
                    target.add_circle((200, 100), radius, dxfattribs={"linetype": linetype})
                target.add_circle((0, 0), 5)  # another view's circle
                if in_block:
                    space.add_blockref(target.name, (0, 0))

            with self.subTest(case=case):
                found = self.problems_of(build)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(expected, found[0])

    def test_a_plain_bore_is_no_keyway(self):
        def build(doc, space):
            space.add_circle((200, 100), 12.5)
            space.add_circle((200, 100), 22.5)
            space.add_line((180, 100), (220, 100))

        found = self.problems_of(build)
        self.assertEqual(len(found), 1)
        self.assertIn("shows no keyway", found[0])


class Examples(unittest.TestCase):
    def test_a_keyed_generator_without_an_example_is_named_and_others_left_out_by_only(self):
        no_install = lambda: self.fail("nothing is to run")
        self.assertEqual(kc.problems("build", {}, no_install, {"draftcmd:qdngear7", "draftcmd:qdngear5"}),
                         ["notes/draftcmd.md: qdngear7 has no example for the keyway check"])


BUILD = os.environ.get("REFERENCE_BUILD")


@unittest.skipUnless(BUILD, "REFERENCE_BUILD names no build folder")
class ThroughCadhost(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        work = tempfile.TemporaryDirectory(prefix="keyway-test-")
        cls.addClassCleanup(work.cleanup)
        master = os.path.join(work.name, "install")
        ref.pristine_install(BUILD, master)
        cls.lend = ref.InstallCopies(master, work.name, 1).lend
        cls.notes = ref.read_notes(os.path.join(ref.NOTES, "draftcmd.md"))

    def test_the_examples_pass_as_written_and_fail_with_the_depth_typed_as_d_plus_t(self):
        # (row, the example's depth line, the same typed as d + t, the hub's outline)
        cases = [
            ("qdnsprocket4", ">> set t1 3.3\n", ">> set t1 28.3\n", "radius 21.5"),
            ("qdngear7", ">> set edit_box3 2.8\n", ">> set edit_box3 22.8\n", "radius 27.5"),
        ]
        for name, line, wrong, outline in cases:
            example = self.notes[name]["example"]
            self.assertIn(line, example)
            with self.subTest(name=name):
                self.assertEqual(kc.example_problems(BUILD, self.lend, name, example), [])
                found = kc.example_problems(BUILD, self.lend, name, example.replace(line, wrong))
                self.assertEqual(len(found), 1, found)
                self.assertIn("draftcmd %s: the example draws a part that cannot be made: its keyway leaves the hub"
                              % name, found[0])
                self.assertIn(outline, found[0])

    def test_an_example_that_draws_no_side_view_is_named(self):
        example = self.notes["qdngear4"]["example"].replace(">> set if_side 1\n", ">> set if_side 0\n")
        found = kc.example_problems(BUILD, self.lend, "qdngear4", example)
        self.assertEqual(len(found), 1, found)
        self.assertIn("shows no keyway", found[0])


if __name__ == "__main__":
    unittest.main()
