// A list of a class other than the standard one that runs past its frame's edge, through
// cadhost on the parts-list command: 60 balloons of class 甲 in the layout fixture's A3
// frame, their list generated from a picked corner in columns of 15 rows going left (the
// fourth stands beyond the frame's left edge), then a 61st balloon of the class placed (its row goes on
// after row 60) and the list generated again. The list must then hold every number once,
// one row to a place, up each column and on in the next in number order, every balloon and its row linked
// both ways, every part with its values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "annocore/frame/annocore_module_fixture.h"
#include "annocore/frame/cadhost_transcript.h"
#include "db/testing/python_check.h"
#include "partlist/model/long_list_test_support.h"

namespace {

using namespace long_list_test;

std::string ClassListScript() {
    std::ostringstream out;
    out << "(setq zidur_scale 1.0)\n"
        << "(defun put (l n v) (if (= n 0) (cons v (cdr l)) (cons (car l) (put (cdr l) (1- n) v))))\n"
        << "(defun to-class (b) (entmod (put (entget b) 9 '(1 . \"甲\"))))\n"
        << BalloonLines(60) << "(setq ss (ssget \"X\" '((1 . \"_ZRV_REG_DOREV\"))) i 0)\n"
        << "(repeat (sslength ss) (to-class (ssname ss i)) (setq i (1+ i)))\n"
        << ">> select 241 甲\n>> click 260\n> 400,20 15 \"\" \"\" \"\"\nZrvVHMXB\n(princ \"\\n<made>\")\n"
        << "> S\n>> check 224\n>> select 241 甲\n>> click 240\n> 290,120 290,160 \"\"\n(C:ZrvVHXH1)\n"
        << "(princ \"\\n<placed>\")\n"
        << ">> select 241 甲\n>> click 260\nZrvVHMXB\n(princ \"\\n<generated again>\")\n";
    return out.str();
}

TEST(LongClassListCadhost, GeneratedAgainKeepsEveryRowOnceInItsPlace) {
    const LayoutFrameRun run = RunOnLayoutFrame(ClassListScript());
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string steps = transcriptBetween(run.output, "<made>", "<placed>");

    const std::multimap<int, RowPlace> rows = SavedRows(run.rows);
    ASSERT_EQ(rows.size(), 61u) << steps.substr(0, 3000) << run.rows.substr(0, 3000);
    bool beyond = false;
    for (int n = 1; n <= 61; ++n) {
        ASSERT_EQ(rows.count(n), 1u) << "row " << n;
        beyond = beyond || rows.find(n)->second.x < -180;  // the row's lower-left corner: the whole row left of the frame
    }
    EXPECT_TRUE(beyond) << "no column beyond the frame";
    const RowPlace first = rows.find(1)->second;
    const double step = rows.find(2)->second.y - first.y;
    for (int n = 1; n < 61; ++n) {
        const RowPlace a = rows.find(n)->second, b = rows.find(n + 1)->second;
        const bool upTheColumn = std::abs(b.x - a.x) < 1e-6 && std::abs(b.y - a.y - step) < 1e-6;
        const bool nextColumn = b.x < a.x - 1 && std::abs(b.y - first.y) < 1e-6;
        EXPECT_TRUE(upTheColumn || nextColumn) << "row " << n + 1 << " at " << b.x << "," << b.y << " after row " << n
                                               << " at " << a.x << "," << a.y;
    }

    auto listed = ListedEntities(transcriptBetween(run.output, "<list>", "<listed>"));
    std::map<int, Listed> balloons, listedRows;
    for (const Listed& b : listed["_ZRV_REG_DOREV"]) EXPECT_TRUE(balloons.emplace(b.number, b).second) << b.number;
    for (const Listed& r : listed["_ZRV_REG_TABLEROW"]) EXPECT_TRUE(listedRows.emplace(r.number, r).second) << r.number;
    ASSERT_EQ(balloons.size(), 61u);
    ASSERT_EQ(listedRows.size(), 61u);
    for (int n = 1; n <= 61; ++n) {
        EXPECT_TRUE(balloons[n].links.count(listedRows[n].handle) && listedRows[n].links.count(balloons[n].handle))
            << "balloon " << n << " and its row are not linked both ways";
        if (n < 61) {
            EXPECT_NE(balloons[n].detail.find("[名称]=零件" + std::to_string(n) + "@@[数量]=1"), std::string::npos)
                << balloons[n].detail;
        }
    }
}

}  // namespace
