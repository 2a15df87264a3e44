// Section area tables: the first edges and size groups of picked regions, the size and
// area texts, and both table routines through the loaded module.
#include "draftcmd/projects/section_area_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/section_regions.h"
#include "draftlib/profile_settings.h"

namespace {

using namespace curtainwall;

// Two kinds of check share these tests. The first test calls the edge, grouping and text helpers
// directly on literal values. The others draw a grid of lines into the fixture's drawing, queue
// the answers to the prompts, run a table routine or command, and read the result back from block
// attributes, texts and profile files. The drawing and the queue have to be ready before the call,
// because the routine takes its answers from the queue as it prompts.
TEST(SectionRegions, FirstEdgesGroupsAndTexts) {
    const std::vector<Point> outline = {{0, 600}, {0, 0}, {1012, 0}, {1012, 600}};
    const auto vertical = FirstEdge(outline, EdgeOrientation::Vertical);
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->length, 600);
    EXPECT_EQ(vertical->midpoint, 300);
    const auto horizontal = FirstEdge(outline, EdgeOrientation::Horizontal);
    EXPECT_EQ(horizontal->length, 1012);
    EXPECT_EQ(horizontal->midpoint, 506);
    // The closing edge is walked only when the scan starts from a given point.
    const std::vector<Point> open = {{0, 0}, {1012, 0}, {1012, 600}, {0, 600}};
    EXPECT_EQ(FirstEdge(open, EdgeOrientation::Vertical)->midpoint, 300);
    // Both vertical sides have midpoint 300, so only the x tells them apart: starting from (0,
    // 600) the first edge walked is the closing one at x = 0, not the right side at x = 1012.
    EXPECT_EQ(FirstEdge(open, EdgeOrientation::Vertical, Point{0, 600})->first.x, 0);

    std::vector<SizeGroup> groups;
    EXPECT_EQ(AddToSizeGroups(groups, 1012, 600), 1);
    // Sizes off by 0.000001 and 0.00005 still fall into the first group, which is why its count is
    // 2 below.
    EXPECT_EQ(AddToSizeGroups(groups, 1012.000001, 600.00005), 1);
    EXPECT_EQ(AddToSizeGroups(groups, 812, 600), 2);
    EXPECT_EQ(groups[0].count, 2);

    // One decimal, with a trailing ".0" dropped: 999.96 rounds to 1000.0 and reads "1000", while
    // 1000.06 keeps its digit as "1000.1".
    const struct {
        double size;
        const char* text;
    } sizes[] = {{1000.06, "1000.1"}, {999.96, "1000"}, {1234.04, "1234"}, {1234.56, "1234.6"}, {1200.0, "1200"}};
    for (const auto& s : sizes) EXPECT_EQ(SizeText(s.size), s.text) << s.size;
    EXPECT_EQ(FourPlaces(3), "3.0000");
}

class SectionTables : public PartDrawingTest {
protected:
    static void line(double x1, double y1, double x2, double y2) {
        // A quoted list takes its members literally, so only the constant type pair is quoted and
        // the two point groups are built with list.
        lispEvaluate(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
                         Number(x2) + L" " + Number(y2) + L" 0.0)))",
                     nullptr);
    }
    // Three regions 1012 x 600 and one 812 x 600 side by side.
    static void layout() {
        // The verticals stand at x = 0, 1012, 2024 and 3036. All lines overshoot the grid by 50,
        // so they cross at the corners instead of just touching there.
        double x = 0;
        for (double w : {1012.0, 1012.0, 1012.0, 812.0}) {
            line(x, -50, x, 650);
            x += w;
        }
        // x is now 3 * 1012 + 812 = 3848, the right side of the last region.
        line(x, -50, x, 650);
        line(-50, 0, x + 50, 0);
        line(-50, 600, x + 50, 600);
    }
    static std::vector<InputEntry> picks() {
        // One point inside each region, for example 3400 between 3036 and 3848; the Enter ends the
        // picking.
        return {InputEntry::makePoint(500, 300), InputEntry::makePoint(1500, 300), InputEntry::makePoint(2500, 300),
                InputEntry::makePoint(3400, 300), InputEntry::makeEnter()};
    }
    static std::vector<std::vector<std::wstring>> tableRows() {
        std::vector<std::vector<std::wstring>> rows;
        resbuf* value = nullptr;
        lispEvaluate(L"(ssget \"X\" '((0 . \"INSERT\")))", &value);
        if (value && value->restype == RTPICKS) {
            int32_t n = 0;
            acedSSLength(value->resval.rlname, &n);
            for (int32_t i = n - 1; i >= 0; --i) {
                ads_name e;
                acedSSName(value->resval.rlname, i, e);
                std::vector<std::wstring> cells;
                for (const CString& c : AttributeValuesOf(e)) cells.emplace_back(c.GetString());
                rows.push_back(cells);
            }
        }
        acutRelRb(value);
        // Sorting makes the comparison independent of the order in which the set lists the
        // inserts. The header row comes last because its first character sorts after the Latin
        // letters of the labels.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(SectionTables, ByWidthTabulatesTheSizesLessTheJointTimesTheSection) {
    layout();
    const std::filesystem::path parameters = installCopy / "base" / "2017" / "DanBanCanShu" / "DanBanCanShu.prj";
    // The numbering starts from these two values, so the first size is labelled B-5 and the next
    // new size B-6.
    writeFile(parameters, "[3#]\r\nBanHao_Pre=B-\r\nBanHao_Value=5\r\n");
    std::vector<InputEntry> answers = {InputEntry::makeText(L"ALL"), InputEntry::makeEnter()};
    for (const InputEntry& e : picks()) answers.push_back(e);
    // The last answer is the point at which the table is placed.
    answers.push_back(InputEntry::makePoint(0, -1000));
    currentInputQueue().clear();
    for (const InputEntry& e : answers) currentInputQueue().push(e);
    // Width 1012 less the joint 12 is 1000, and 1000 * 3000 / 1e6 gives 3.0000 for a piece and
    // 9.0000 for three. The 812 panel gives 800 and 2.4000. The fold length 25 adds nothing to
    // these areas.
    EXPECT_EQ(SectionAreaTableByWidth(25, 3000.0f, 12), RTNORM);
    EXPECT_EQ(tableRows(), (std::vector<std::vector<std::wstring>>{
                               {L"B-5", L"1000", L"3", L"3.0000", L"9.0000"},
                               {L"B-6", L"800", L"1", L"2.4000", L"2.4000"},
                               {L"编号", L"W", L"件数", L"面积", L"合计"}}))
        << transcript();
    // The drawing gets one label text per region, although equal sizes share a row in the table.
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"B-5", L"B-5", L"B-5", L"B-6"}));
    CString fold;
    ReadProfileString(parameters.wstring().c_str(), L"3#", L"ZheBianKuanDu", fold);
    EXPECT_EQ(fold, CString(L"25.000000"));

    answer({InputEntry::makeCancel()});
    EXPECT_EQ(SectionAreaTableByHeight(25, 3000.0f, 12), 0) << "nothing selected";
}

TEST_F(SectionTables, ExtractedSectionPanelsByTheirHorizontalEdges) {
    layout();
    // A lower half circle of radius 500/pi: the section is 500 long.
    const double radius = 500 / 3.14159265358979323846;
    // Arcs run counter-clockwise from group 50 to group 51, so going from pi to 0 passes through
    // the bottom half, pi * radius = 500 long.
    lispEvaluate(L"(entmake (list '(0 . \"ARC\") '(10 0.0 -3000.0 0.0) (cons 40 " + Number(radius) +
                     L") (cons 50 3.14159265358979) (cons 51 0.0)))",
                 nullptr);
    // The handle has to be read while the arc is still the last entity.
    const std::wstring arc = LispText(L"(cdr (assoc 5 (entget (entlast))))");
    std::filesystem::create_directories(installCopy / "base" / "2017" / "ShengChengTuZhi" / "BanXingName75");
    lispEvaluate(L"(defun c:PBSCSSTLSP () (setq handed-over T) (princ))", nullptr);
    // Six empty answers come before the arc pick, so the sizes and labels checked below rest on
    // the values that an Enter keeps, among them a joint of 12.
    std::vector<InputEntry> answers(6, InputEntry::makeEnter());
    answers.insert(answers.end(), {InputEntry::makePickHandle(arc, 0, -3000), InputEntry::makeEnter(),
                                   InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    for (const InputEntry& e : picks()) answers.push_back(e);
    answers.push_back(InputEntry::makePoint(0, -1000));
    currentInputQueue().clear();
    for (const InputEntry& e : answers) currentInputQueue().push(e);
    lispEvaluate(L"(c:YHJMSSTCS)", nullptr);
    EXPECT_TRUE(LispHolds(L"handed-over")) << transcript();
    const std::wstring prefix = L"BH\u20145#N\u2014LB\u2014";
    // 1000 * 500 / 1e6 is 0.5000 and three of them 1.5000; 800 * 500 / 1e6 is 0.4000.
    EXPECT_EQ(tableRows(), (std::vector<std::vector<std::wstring>>{
                               {prefix + L"1", L"1000", L"3", L"0.5000", L"1.5000"},
                               {prefix + L"2", L"800", L"1", L"0.4000", L"0.4000"},
                               {L"编号", L"L", L"件数", L"面积", L"合计"}}))
        << "fold 20 is not above the threshold 20: no folds in the area";
    CString value;
    const std::wstring project =
        (installCopy / "base" / "2017" / "ShengChengTuZhi" / "BanXingName75" / "ShengChengTuZhi.prj").wstring();
    ReadProfileString(project.c_str(), L"1#", L"HuBanLeiXing", value);
    EXPECT_EQ(value, CString(L"2"));
    ReadProfileString(project.c_str(), L"1#", L"PBSCSST", value);
    EXPECT_EQ(value, CString(L"75"));
}

}  // namespace
