// Parts lists on a drawing of two sheets side by side, through cadhost: an A2 frame 106 mm
// left of an A3 frame, 34 balloons in A3 and 6 in A2. A3's list runs past its left edge
// into A2's window; those rows stay A3's through every step (A3's editor, A2's editor and
// generation, an import by number, a balloon placed in A2), A2's balloons get rows of
// their own, and the notice names the frame the rows stand over. With the rows beyond
// the edge on a locked layer, every command that would renumber them refuses and changes
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "partlist/layout/frames_side_by_side_test_support.h"
#include "win/code_pages.h"

namespace {

using namespace frames_test;

const std::vector<std::string> kSheets = {"A2@-700,0", "A3@0,0"};

std::string Balloons() {
    return "(setq zidur_scale 1.0)\n" + BalloonRow(34, 30, 3.8, 120, "甲件", "a") +
           BalloonRow(6, -630, 20, 200, "乙件", "b") + "(princ \"\\n<placed>\")\n";
}

std::string Generate(const char* point, const char* marker) {
    return std::string("> ") + point + "\n>> click 260\nZrvVHMXB\n(princ \"\\n<" + marker + ">\")\n";
}

const std::string kA3 = "200,150", kA2 = "-400,200";

std::string Export(const std::string& point, const std::string& file) {
    return "> " + point + "\n>> click 264\n>> click 312\n>> click IDOK\n> \"@/" + file +
           "\"\n>> click IDCANCEL\nZrvVHMXB\n";
}

// Every one of A3's parts 1-34 has one row, linked both ways with its balloon.
void ExpectA3ListWhole(const FramesRun& run) {
    const auto rows = RowsNaming(run, "甲件");
    EXPECT_EQ(rows.size(), 34u);
    for (int n = 1; n <= 34; ++n) {
        ASSERT_EQ(rows.count(n), 1u) << "row " << n;
        EXPECT_TRUE(LinkedWithItsBalloon(run, rows.find(n)->second)) << "row " << n;
        EXPECT_EQ(rows.find(n)->second.part, "甲件" + std::to_string(n));
    }
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(FramesSideBySideCadhost, GenerationNamesTheFrameItsRowsBeyondTheEdgeStandOver) {
    const FramesRun run = RunOnFrames(kSheets, Balloons() + Generate(kA3.c_str(), "A3 made"));
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<placed>", "<A3 made>");
    EXPECT_EQ(Occurrences(step, "的明细表行排在图框外"), 1u) << step;
    EXPECT_NE(step.find("压在图框A2("), std::string::npos) << step;
    EXPECT_NE(step.find("请把图框移开"), std::string::npos) << step;
    ExpectA3ListWhole(run);
}

TEST(FramesSideBySideCadhost, EachEditorShowsItsOwnListOnly) {
    const FramesRun run = RunOnFrames(
        kSheets, Balloons() + Generate(kA3.c_str(), "A3 made") + Export(kA3, "a3.txt") + Export(kA2, "a2.txt"),
        {"a3.txt", "a2.txt"});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(TextLines(run.files.at("a3.txt")), 35) << "a line per row of A3's list and the title line";
    EXPECT_EQ(TextLines(run.files.at("a2.txt")), 7) << "A2's six balloons and the title line";
    EXPECT_EQ(run.files.at("a2.txt").find(winWideToAnsi(L"甲件")), std::string::npos) << "none of A3's rows";
}

TEST(FramesSideBySideCadhost, TheNeighboursGenerationGivesItsBalloonsRowsAndLeavesTheOtherList) {
    const FramesRun run = RunOnFrames(kSheets, Balloons() + Generate(kA3.c_str(), "A3 made") +
                                                   Generate(kA2.c_str(), "A2 made") +
                                                   Generate(kA2.c_str(), "A2 again") + Generate(kA3.c_str(), "A3 again"));
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const auto own = RowsNaming(run, "乙件");
    ASSERT_EQ(own.size(), 6u);
    for (int n = 1; n <= 6; ++n) {
        ASSERT_EQ(own.count(n), 1u) << "A2's row " << n;
        EXPECT_TRUE(LinkedWithItsBalloon(run, own.find(n)->second));
    }
    ExpectA3ListWhole(run);
    // A3's next generation still tells of every row beyond its edge.
    const std::string first = transcriptBetween(run.output, "<placed>", "<A3 made>");
    const std::string again = transcriptBetween(run.output, "<A2 again>", "<A3 again>");
    const auto notice = [](const std::string& step) {
        const size_t at = step.find("序号");
        return at == std::string::npos ? std::string() : step.substr(at, step.find("的明细表行", at) - at);
    };
    EXPECT_FALSE(notice(first).empty()) << first;
    EXPECT_EQ(notice(again), notice(first)) << again;
}

TEST(FramesSideBySideCadhost, ImportByNumberKeepsEveryRowOnce) {
    std::string workbook = winWideToAnsi(L"序号\t名称\t材料\r\n");
    for (int n = 1; n <= 34; ++n) workbook += std::to_string(n) + "\t" + winWideToAnsi(L"甲件") + std::to_string(n) + "\tQ235\r\n";
    const std::string importing = "> " + kA3 + "\n>> click 273\n> \"@/rows.txt\"\n>> click 322\n>> click IDOK\n"
                                  ">> click 260\nZrvVHMXB\n(princ \"\\n<imported>\")\n";
    const FramesRun run =
        RunOnFrames(kSheets, Balloons() + Generate(kA3.c_str(), "A3 made") + Generate(kA2.c_str(), "A2 made") + importing,
                    {}, {{"rows.txt", workbook}});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    EXPECT_NE(run.output.find("<imported>"), std::string::npos);
    size_t a3Rows = 0;
    for (const Listed& row : run.listed.at("_ZRV_REG_TABLEROW")) a3Rows += row.part.rfind("乙件", 0) != 0;
    EXPECT_EQ(a3Rows, 34u) << "no row twice, none without a balloon";
    ExpectA3ListWhole(run);
}

TEST(FramesSideBySideCadhost, ABalloonPlacedInTheNeighbourJoinsOnlyItsList) {
    const FramesRun run = RunOnFrames(kSheets, Balloons() + Generate(kA3.c_str(), "A3 made") +
                                                   Generate(kA2.c_str(), "A2 made") + "> " + kA2 +
                                                   " \"\" -500,300 -500,340 \"\"\n(C:ZrvVHXH1)\n" +
                                                   Generate(kA3.c_str(), "A3 again"));
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    ExpectA3ListWhole(run);
    EXPECT_EQ(RowsNaming(run, "乙件").size(), 6u);
    int sevens = 0;
    for (const Listed& row : run.listed.at("_ZRV_REG_TABLEROW")) sevens += row.number == 7;
    EXPECT_EQ(sevens, 2) << "A3's row 7 and the new balloon's row in A2";
}

// The rows of A3's list that stand beyond its edge go on a layer of their own, locked.
const std::string kLockRowsBeyond =
    "(command \"_.-LAYER\" \"_M\" \"外行\" \"\")\n"
    "(setq far (ssget \"W\" '(-800 -50) '(61 300) '((1 . \"_ZRV_REG_TABLEROW\"))))\n"
    "(command \"_.CHPROP\" far \"\" \"_LA\" \"外行\" \"\")\n"
    "(command \"_.-LAYER\" \"_LO\" \"外行\" \"\" \"_.-LAYER\" \"_S\" \"0\" \"\")\n(princ \"\\n<locked>\")\n";

struct LockedCase {
    const char* name;
    const char* command;
};

class LockedRowsBeyondTheEdge : public ::testing::TestWithParam<LockedCase> {};

TEST_P(LockedRowsBeyondTheEdge, RefuseTheCommandAndNothingChanges) {
    const FramesRun run = RunOnFrames(kSheets, Balloons() + Generate(kA3.c_str(), "A3 made") + kLockRowsBeyond +
                                                   GetParam().command + "(princ \"\\n<done>\")\n" +
                                                   "(command \"_.-LAYER\" \"_U\" \"外行\" \"\")\n");  // to list them
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<locked>", "<done>");
    EXPECT_NE(step.find("图层\"外行\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    ExpectA3ListWhole(run);
    int balloons = 0;
    for (const Listed& b : run.listed.at("_ZRV_REG_DOREV")) balloons += b.part.rfind("甲件", 0) == 0;
    EXPECT_EQ(balloons, 34) << "balloon 3 is still there";
}

INSTANTIATE_TEST_SUITE_P(FramesSideBySideCadhost, LockedRowsBeyondTheEdge,
                         ::testing::Values(LockedCase{"Erase", "(command \"_.ERASE\" a3 \"\")\n"},
                                           LockedCase{"Entdel", "(entdel a3)\n"},
                                           LockedCase{"BalloonDelete", "> 37.6,140 \"\"\n(C:ZrvVHSCXH1)\n"},
                                           LockedCase{"BalloonPlacement", "> 200,150 \"\"\n(C:ZrvVHXH1)\n"},
                                           // The editor refuses before it opens, so that no line
                                           // delete can blank a row and its balloon.
                                           LockedCase{"Editor", "> 200,150\nZrvVHMXB\n"}),
                         [](const ::testing::TestParamInfo<LockedCase>& info) { return info.param.name; });

// Found by the generated sequences: a balloon placed at the next number took the row of
// that number, an appended line on the locked rows' layer, into its links, and the row
// could not link it back.
TEST(FramesSideBySideCadhost, APlacedBalloonRefusesARowOfItsNumberOnALockedLayer) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 3.8, 120, "甲件", "a") +
                        ">> click 260\nZrvVHMXB\n>> click 266\n>> click 260\nZrvVHMXB\n"
                        "(command \"_.-LAYER\" \"_LO\" \"明细表\" \"\")\n(princ \"\\n<locked>\")\n"
                        "> \"\"\n(C:ZrvVHXH1)\n(princ \"\\n<placed>\")\n"
                        "(command \"_.-LAYER\" \"_U\" \"明细表\" \"\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<locked>", "<placed>");
    EXPECT_NE(step.find("图层\"明细表\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    EXPECT_EQ(run.listed.at("_ZRV_REG_DOREV").size(), 5u) << "the new balloon went again";
    for (const Listed& row : run.listed.at("_ZRV_REG_TABLEROW")) {
        if (row.number == 6) {
            EXPECT_TRUE(row.links.empty()) << "the appended line stays without a balloon";
        }
    }
}

// Found by the generated sequences: a first list made while the rows' layer was locked put
// its rows on that layer and could not number them after, so that a number stood twice.
TEST(FramesSideBySideCadhost, AFirstListWhileTheRowsLayerIsLockedRefuses) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 3.8, 120, "甲件", "a") +
                        "(command \"_.-LAYER\" \"_M\" \"明细表\" \"_LO\" \"明细表\" \"_S\" \"0\" \"\")\n"
                        "(princ \"\\n<locked>\")\nZrvVHMXB\n"
                        "(princ \"\\n<made>\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<locked>", "<made>");
    EXPECT_NE(step.find("图层\"明细表\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    EXPECT_EQ(run.listed.count("_ZRV_REG_TABLEROW"), 0u) << "no row made";
}

// Found by the generated sequences: a number inserted after a balloon with the rows' layer
// locked moved the numbers after it before the placement refused.
TEST(FramesSideBySideCadhost, ANumberInsertedWhileTheRowsLayerIsLockedMovesNoNumber) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 6, 120, "甲件", "a") +
                        "(command \"_.-LAYER\" \"_M\" \"明细表\" \"_LO\" \"明细表\" \"_S\" \"0\" \"\")\n"
                        "(princ \"\\n<locked>\")\n> 36,120\n(C:ZrvVHCRXH1)\n(princ \"\\n<inserted>\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<locked>", "<inserted>");
    EXPECT_NE(step.find("图层\"明细表\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    ASSERT_EQ(run.listed.at("_ZRV_REG_DOREV").size(), 5u);
    for (const Listed& b : run.listed.at("_ZRV_REG_DOREV"))
        EXPECT_EQ(b.part, "甲件" + std::to_string(b.number)) << "balloon " << b.number << " kept its number";
}

// Found by the generated sequences: two balloons merged while the rows' layer was locked:
// the second balloon's items went into the first, and its row, which could not be changed,
// went on linking the erased balloon while the first linked it.
TEST(FramesSideBySideCadhost, BalloonsMergedWhileTheRowsLayerIsLockedRefuse) {
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 6, 120, "甲件", "a") +
                        ">> click 260\nZrvVHMXB\n(command \"_.-LAYER\" \"_LO\" \"明细表\" \"\")\n"
                        "(princ \"\\n<locked>\")\n> 30,120 36,120 \"\"\n(C:ZrvVHXHHB)\n"
                        "(princ \"\\n<merged>\")\n(ZRV_UnionDoRev 0 (cdr (assoc 5 (entget a3))) "
                        "(cdr (assoc 5 (entget a4))))\n(princ \"\\n<united>\")\n"
                        "(command \"_.-LAYER\" \"_U\" \"明细表\" \"\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    for (const auto& [from, to] : {std::pair{"<locked>", "<merged>"}, std::pair{"<merged>", "<united>"}}) {
        const std::string step = transcriptBetween(run.output, from, to);
        EXPECT_NE(step.find("图层\"明细表\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    }
    ASSERT_EQ(run.listed.at("_ZRV_REG_DOREV").size(), 5u) << "no balloon merged away";
    const auto rows = RowsNaming(run, "甲件");
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& [number, row] : rows) EXPECT_TRUE(LinkedWithItsBalloon(run, row)) << "row " << number;
}

// The editors' exports hold the lines given (the title line among them), and the rows
// not of the other list ("乙件") the numbers 1 to `last` once each.
void ExpectEditorsAndNumbers(const FramesRun& run, const std::string& own, int ownLines, const std::string& other,
                             int otherLines, int last) {
    EXPECT_EQ(TextLines(run.files.at(own)), ownLines) << run.files.at(own);
    EXPECT_EQ(TextLines(run.files.at(other)), otherLines) << run.files.at(other);
    std::multiset<int> numbers;
    for (const Listed& row : run.listed.at("_ZRV_REG_TABLEROW"))
        if (row.part.rfind("乙件", 0) != 0) numbers.insert(row.number);
    EXPECT_EQ(numbers.size(), static_cast<size_t>(last));
    for (int n = 1; n <= last; ++n) EXPECT_EQ(numbers.count(n), 1u) << "row " << n;
}

// Found by the generated sequences: lines appended to a full A4 frame's list are laid out
// beyond its left edge, inside the A3 frame beside it; having no balloon, they went by where
// they stand and counted as A3's, so that A3's editor showed them and the A4 editor gave
// its next appended line a number it had already. Stacked on A4's rows, they stay A4's.
TEST(FramesSideBySideCadhost, LinesAppendedBeyondAFullFrameStayInItsList) {
    const std::string a4 = "525,237.6", a3 = "210,237.6";
    const std::string append = "> " + a4 + "\n>> click 266\n>> click 266\n>> click 266\n>> click 260\nZrvVHMXB\n";
    const FramesRun run = RunOnFrames(
        {"A3@0,0", "A4@420,0"},
        "(setq zidur_scale 1.0)\n" + BalloonRow(10, 450, 6, 148.5, "甲件", "a") +
            BalloonRow(3, 30, 6, 148.5, "乙件", "b") + append + "> " + a4 + "\n>> click 266\n>> click 260\nZrvVHMXB\n" +
            Generate(a3.c_str(), "A3 made") + Export(a4, "a4.txt") + Export(a3, "a3.txt"),
        {"a4.txt", "a3.txt"});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    // A4's ten balloons and four lines, A3's three balloons, each with the title line.
    ExpectEditorsAndNumbers(run, "a4.txt", 15, "a3.txt", 4, 14);
}

// Found by the generated sequences: the default position of an A4 frame puts its second
// column left of the title block, outside the sheet, and the column after it one table
// width further left: beside another A4 frame, inside that frame's window; above another,
// on the line of the lower frame's own second column, which goes on upward without end.
// Lines appended there begin columns of rows with no balloon that touch none of the list's
// rows; they belong to the frame whose layout has their column (of two, the one whose
// column starts nearer), so the A4 editor numbers each appended line anew and neither
// editor shows another frame's lines.
struct AppendedColumnsCase {
    const char* name;
    std::vector<std::string> sheets;
    double ownX, ownY, otherX, otherY;  // where the balloons of the two frames begin
    std::string own, other;             // a point in each frame
    std::string notice;
};

class LinesAppendedInColumnsBeyondTheFrame : public ::testing::TestWithParam<AppendedColumnsCase> {};

TEST_P(LinesAppendedInColumnsBeyondTheFrame, StayInTheirList) {
    const AppendedColumnsCase& c = GetParam();
    const FramesRun run = RunOnFrames(
        c.sheets,
        "(setq zidur_scale 1.0)\n" + BalloonRow(5, c.ownX, 6, c.ownY, "甲件", "a") +
            BalloonRow(3, c.otherX, 6, c.otherY, "乙件", "b") + Generate(c.other.c_str(), "other made") +
            Generate(c.own.c_str(), "own made") + "> " + c.own +
            "\n>> click 266\n>> click 266\n>> click 266\n>> click 260\nZrvVHMXB\n(princ \"\\n<appended>\")\n" +
            Export(c.own, "own.txt") + Export(c.other, "other.txt"),
        {"own.txt", "other.txt"});
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    // Five balloons and three lines, the other frame's three balloons, each with the title line.
    ExpectEditorsAndNumbers(run, "own.txt", 9, "other.txt", 4, 8);
    const std::string appended = transcriptBetween(run.output, "<own made>", "<appended>");
    EXPECT_NE(appended.find(c.notice), std::string::npos) << appended;
}

INSTANTIATE_TEST_SUITE_P(
    FramesSideBySideCadhost, LinesAppendedInColumnsBeyondTheFrame,
    ::testing::Values(AppendedColumnsCase{"BesideAnotherFrame", {"A4@0,0", "A4@210,0"}, 250, 148.5, 30, 148.5,
                                          "315,237.6", "105,237.6", "序号7-8的明细表行排在图框外，其中序号7压在图框A4"},
                      AppendedColumnsCase{"AboveAnotherFrame", {"A4@0,0", "A4@0,297"}, 30, 445.5, 30, 148.5,
                                          "105,534.6", "105,237.6", "序号7-8的明细表行排在图框外"}),
    [](const ::testing::TestParamInfo<AppendedColumnsCase>& info) { return info.param.name; });

// Found by the generated sequences: the balloon delete at a balloon of two numbers on a
// locked layer drew the balloon as a block reference, to find the number picked, before
// it refused, and could not erase the reference on the locked layer again.
TEST(FramesSideBySideCadhost, TheBalloonDeleteOnALockedLayerLeavesNothingBehind) {
    const std::string inserts = "(princ (strcat \"\\n<inserts \" (itoa (sslength (ssget \"X\" '((0 . \"INSERT\"))))) \">\"))\n";
    const FramesRun run = RunOnFrames(
        {"A3@0,0"}, "(setq zidur_scale 1.0)\n" + BalloonRow(5, 30, 6, 120, "甲件", "a") +
                        ">> click 260\nZrvVHMXB\n> 30,120 36,120 \"\"\n(C:ZrvVHXHHB)\n" + inserts +
                        "(command \"_.-LAYER\" \"_LO\" \"0\" \"\")\n(princ \"\\n<locked>\")\n"
                        "> 30,140 \"\"\n(C:ZrvVHSCXH1)\n(princ \"\\n<deleted>\")\n" + inserts +
                        "(command \"_.-LAYER\" \"_U\" \"0\" \"\")\n");
    if (run.ezdxfMissing) GTEST_SKIP() << "ezdxf is missing";
    ASSERT_EQ(run.failure, "");
    const std::string step = transcriptBetween(run.output, "<locked>", "<deleted>");
    EXPECT_NE(step.find("图层\"0\"已锁定,序号和明细表未作修改。"), std::string::npos) << step;
    const size_t before = run.output.find("\n<inserts "), after = run.output.find("\n<inserts ", before + 1);
    ASSERT_NE(after, std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(after, run.output.find('>', after) - after),
              run.output.substr(before, run.output.find('>', before) - before))
        << "no block reference left";
}

}  // namespace
