// Circle counts, polyline boxes and duplicate removal: the pure searches and the commands
// through the loaded module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/tools/circle_count_and_boxes.h"
#include "draftcmd/tools/duplicate_removal.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"
#include "win/shell.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(DuplicateSearch, OverlappingCollinearLinesLoseTheShorter) {
    const std::vector<PlainLine> lines{
        {0, 0, 100, 0},       // 0
        {50, 0, 80, 0},       // 1 inside 0: goes
        {120, 0, 90, 0},      // 2 overlaps 0 the other way round: shorter, goes
        {200, 0, 300, 0},     // 3 apart on the same carrier: stays
        {0, 0.00001, 10, 0.00001},  // 4 within the tolerance of 0: goes
        {0, 5, 100, 5},       // 5 parallel, elsewhere: stays
        {0, 0, 0, 50},        // 6 crossing: stays
    };
    std::vector<size_t> gone = ShorterOverlappingLines(lines);
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, (std::vector<size_t>{1, 2, 4}));
}

TEST(DuplicateSearch, CirclesAndArcsAsTheCommandErasesThem) {
    const std::vector<PlainArc> circles{{0, 0, 10, 0, 0}, {0, 0, 10.00002, 0, 0}, {0, 0, 10.000001, 0, 0},
                                        {50, 0, 10, 0, 0}};
    const std::vector<PlainArc> arcs{
        {100, 0, 5, 0, kPi / 2},                        // 0
        {100, 0, 5, kPi / 6, kPi / 3},                  // 1 within 0: goes
        {200, 0, 5, 0, 5 * kPi / 180},                  // 2 stays beside 3 (no allowance across 0)
        {200, 0, 5, 350 * kPi / 180, 10 * kPi / 180},  // 3
        {50, 0, 10, 1, 2},                              // 4 on circle 3: goes
        {100, 0, 5, 0, kPi / 2},                        // 5 equal to 0, later: goes
    };
    const DuplicateFinds finds = FindDuplicates(circles, arcs);
    EXPECT_EQ(finds.circles, std::vector<size_t>{2}) << "10.00002 differs by more than 1e-5";
    std::vector<size_t> inArcs = finds.arcsInArcs;
    std::sort(inArcs.begin(), inArcs.end());
    EXPECT_EQ(inArcs, (std::vector<size_t>{1, 5}));
    EXPECT_EQ(finds.arcsOnCircles, std::vector<size_t>{4});
}

TEST(CircleCount, RadiusClassesAndTheirText) {
    const auto classes = RadiusClasses({10, 10.00005, 10.0002});
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].second, 2);
    EXPECT_EQ(CircleCountText(classes), "\xB0\xEB\xBE\xB6R\t\t\xCA\xFD\xC1\xBF\n10.000000\t\t2\n10.000200\t\t1\n");
}

class CountAndBoxTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
};

TEST_F(CountAndBoxTest, CircleCountFileIsWrittenAndOpened) {
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 100.0 0.0 0.0) (40 . 10.00005)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 200.0 0.0 0.0) (40 . 10.0002)))");
    eval(L"(entmake '((0 . \"ARC\") (10 300.0 0.0 0.0) (40 . 10.0) (50 . 0.0) (51 . 1.0)))");
    // Picked in this order: the classes follow it; the arc is not counted.
    answer({InputEntry::makePickAt(10, 0), InputEntry::makePickAt(110.00005, 0), InputEntry::makePickAt(210.0002, 0),
            InputEntry::makePickAt(310, 0), InputEntry::makeEnter()});
    eval(L"(c:tjy)");
    const std::filesystem::path file = installCopy / "base" / "2017" / "TongJiYuan" / "biaoge1.txt";
    EXPECT_EQ(FileBytes(file), CircleCountText({{10.0, 2}, {10.0002, 1}})) << transcript();
    const std::vector<WinShellRequest> requests = winShellRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().verb, L"open");
    EXPECT_NE(requests.back().file.find(L"biaoge1.txt"), std::wstring::npos);
}

// On a full disk the count written before stays, the user is told which file and why, and
// nothing is opened.
TEST_F(CountAndBoxTest, ACircleCountOnAFullDiskKeepsTheOldFileAndSaysWhy) {
    FullDiskFolder disk;
    const std::filesystem::path folder = installCopy / "base" / "2017" / "TongJiYuan";
    std::filesystem::create_directories(folder);
    std::ofstream(disk.native() + "/biaoge1.txt", std::ios::binary) << "old";
    std::filesystem::create_symlink(disk.native() + "/biaoge1.txt", folder / "biaoge1.txt");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    const size_t opened = winShellRequests().size();
    answer({InputEntry::makePickAt(10, 0), InputEntry::makeEnter()});
    eval(L"(c:tjy)");
    EXPECT_EQ(FileBytes(disk.native() + "/biaoge1.txt"), "old");
    const size_t told = transcript().find(L"无法写入文件");
    ASSERT_NE(told, std::wstring::npos) << winWideToUtf8(transcript());
    EXPECT_NE(transcript().find(L"biaoge1.txt：", told), std::wstring::npos) << winWideToUtf8(transcript());
    EXPECT_EQ(winShellRequests().size(), opened);
}

TEST_F(CountAndBoxTest, BoxAndSizesOfAPolyline) {
    eval(L"(command \"_.PLINE\" '(0.0 0.0) '(400.0 0.0) '(400.0 300.0) '(0.0 300.0) \"C\")");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:getbox)");
    EXPECT_TRUE(hasLine(0, 0, 0, 300)) << transcript();
    EXPECT_TRUE(hasLine(0, 300, 400, 300));
    EXPECT_TRUE(hasLine(400, 300, 400, 0));
    EXPECT_TRUE(hasLine(400, 0, 0, 0));
    EXPECT_EQ(count(L"TEXT"), 2);
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"TEXT\") (11 200.0 -50.0 0.0)))"));
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"TEXT\") (11 200.0 -100.0 0.0)))"));
}

TEST_F(CountAndBoxTest, DuplicatesGoAfterPointsAndOverlappingLines) {
    eval(L"(entmake '((0 . \"POINT\") (10 1.0 1.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 20.0 0.0 0.0) (11 40.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    eval(L"(entmake '((0 . \"ARC\") (10 0.0 0.0 0.0) (40 . 10.0) (50 . 0.0) (51 . 1.0)))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:dec)");
    EXPECT_EQ(count(L"POINT"), 0) << transcript();
    EXPECT_EQ(count(L"LINE"), 1);
    EXPECT_EQ(count(L"CIRCLE"), 1);
    EXPECT_EQ(count(L"ARC"), 0);
    // A cancelled selection changes nothing more.
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    answer({InputEntry::makeCancel()});
    eval(L"(c:dec)");
    EXPECT_EQ(count(L"CIRCLE"), 2);
}

}  // namespace
