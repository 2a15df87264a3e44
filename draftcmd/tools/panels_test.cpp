// Panels drawn from a list and measured into the statistics file, through the loaded
// module; the statistics walk on plain lines.
#include "draftcmd/tools/panels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/sysvars.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

TEST(PanelCorners, TheWalkFindsTheCornersEitherWayRound) {
    using L = std::pair<PanelXY, PanelXY>;
    // Bottom, right, top, left of a 400 x 300 rectangle, and the same with the left edge
    // first, so that the walk goes up first and the corners are swapped back.
    const std::vector<L> one{{{0, 0}, {400, 0}}, {{400, 0}, {400, 300}}, {{400, 300}, {0, 300}}, {{0, 300}, {0, 0}}};
    const std::vector<L> two{{{0, 0}, {0, 300}}, {{0, 0}, {400, 0}}, {{400, 300}, {400, 0}}, {{0, 300}, {400, 300}}};
    for (const auto& pool : {one, two}) {
        const auto r = PanelCorners(pool, 0);
        ASSERT_TRUE(r);
        EXPECT_EQ(PanelRow(*r, L"P1"), L"400.000000,300.000000,400.000000,300.000000,500.000000,500.000000,P1,\n");
    }
    // No line runs from left to right along X.
    EXPECT_FALSE(PanelCorners({{{400, 0}, {0, 0}}, {{0, 3}, {0, 0}}, {{400, 3}, {0, 3}}, {{400, 0}, {400, 3}}}, 0));
}

class PanelTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    std::filesystem::path list(const std::string& text) {
        const std::filesystem::path file = installCopy / "panels.csv";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(PanelTest, ARowOfPanelsWithTheirDimensionsAndLabels) {
    hostSetVarInt(L"DIMZIN", 0);
    answer({InputEntry::makeText(list("300,400,300,400,500,P1\n300,500,300,500,583.0952,P2\n").wstring()),
            InputEntry::makePoint(0, 0), InputEntry::makeNumber(100), InputEntry::makeEnter()});
    eval(L"(c:plsbx)");
    EXPECT_TRUE(hasLine(0, 0, 400, 0)) << transcript();
    EXPECT_TRUE(hasLine(0, 0, 0, 300));
    EXPECT_TRUE(hasLine(400, 0, 400, 300));
    EXPECT_TRUE(hasLine(400, 300, 0, 300));
    EXPECT_TRUE(hasLine(500, 0, 1000, 0)) << "the second panel starts 100 after the first";
    EXPECT_EQ(count(L"DIMENSION"), 12);
    const auto texts = groupValues(L"DIMENSION", 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), L"500.000"), 4) << "given and measured diagonals";
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"TEXT\") (1 . \"P1\") (11 200.0 -100.0 0.0) (40 . 41.0)))"));
    EXPECT_EQ(hostGetVarInt(L"DIMCLRD", 0), 5);
    EXPECT_EQ(hostGetVarInt(L"DIMCLRE", 0), 5);
}

TEST_F(PanelTest, DirectionTwoDrawsTheSameRectangleAndThreeNothing) {
    answer({InputEntry::makeText(list("300,400,300,400,500,P1\n").wstring()), InputEntry::makePoint(0, 0),
            InputEntry::makeNumber(0), InputEntry::makeNumber(2)});
    eval(L"(c:plsbx)");
    EXPECT_TRUE(hasLine(0, 300, 400, 300)) << transcript();
    EXPECT_TRUE(hasLine(400, 0, 400, 300));
    answer({InputEntry::makeText(list("300,400,300,400,500,P1\n").wstring()), InputEntry::makePoint(0, 1000),
            InputEntry::makeNumber(0), InputEntry::makeNumber(3)});
    eval(L"(c:plsbx)");
    EXPECT_EQ(count(L"LINE"), 4);
}

TEST_F(PanelTest, StatisticsRowsAreAppendedAfterAHeaderEachRun) {
    answer({InputEntry::makeText(list("300,400,300,400,500,P1\n").wstring()), InputEntry::makePoint(0, 0),
            InputEntry::makeNumber(0), InputEntry::makeEnter()});
    eval(L"(c:plsbx)");
    const std::filesystem::path csv = installCopy / "base" / "2017" / "tongji_chicun.csv";
    std::filesystem::remove(csv);
    for (int run = 0; run < 2; ++run) {
        answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
        eval(L"(c:sbxcc)");
    }
    const std::string row = "400.000000,300.000000,400.000000,300.000000,500.000000,500.000000,P1,\r\n";
    const std::string header = winWideToAnsi(L"下边,左边,上边,右边,右下到左上,左下到右上,编号,\r\n");
    EXPECT_EQ(FileBytes(csv), header + row + header + row) << transcript();
}

// On a full disk the statistics file keeps its old rows and the user is told why the new
// ones are missing (the statistics folder leads to the full disk).
TEST_F(PanelTest, StatisticsOnAFullDiskLeaveTheOldRowsAndSayWhy) {
    answer({InputEntry::makeText(list("300,400,300,400,500,P1\n").wstring()), InputEntry::makePoint(0, 0),
            InputEntry::makeNumber(0), InputEntry::makeEnter()});
    eval(L"(c:plsbx)");
    FullDiskFolder disk;
    // A whole page, so that the new rows need room the disk has not.
    const std::string old = std::string(4094, 'o') + "\r\n";
    std::ofstream(disk.native() + "/tongji_chicun.csv", std::ios::binary) << old;
    const std::filesystem::path folder = installCopy / "base" / "2017";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    std::filesystem::create_directory_symlink(disk.native(), folder);
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:sbxcc)");
    EXPECT_EQ(FileBytes(folder / "tongji_chicun.csv"), old);
    EXPECT_NE(transcript().find(L"无法写入文件"), std::wstring::npos) << winWideToUtf8(transcript());
    std::filesystem::remove(folder);
}

}  // namespace
