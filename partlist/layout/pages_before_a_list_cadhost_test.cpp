// A list laid out on pages outside the drawing before the frame had a list, through cadhost
// on one A3 frame: the rows made for the pages' copies go again, and the balloons are left
// without rows, as they were, linking none of the rows that went. Found by the generated
// sequences of frames: each balloon went on linking its erased row, one way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "partlist/layout/frames_side_by_side_test_support.h"

namespace {

using namespace frames_test;

TEST(PagesBeforeAListCadhost, TheBalloonsLinkNoRowThatWent) {
    const FramesRun run = RunOnFrames({"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 6, 120, "甲件", "a") +
                                                      ">> click 278\n>> click IDOK\n> -2000,-2000\nZrvVHMXB\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(run.listed.count("_ZRV_REG_TABLEROW"), 0u) << "no row stays in the drawing";
    ASSERT_EQ(run.listed.at("_ZRV_REG_DOREV").size(), 5u);
    for (const Listed& balloon : run.listed.at("_ZRV_REG_DOREV")) {
        std::set<std::string> rows = balloon.links;
        rows.erase("0");  // an entry without a row
        EXPECT_EQ(rows, std::set<std::string>()) << "balloon " << balloon.number;
    }
}

}  // namespace
