// c:pbscsst through the loaded module: two panels of a joint grid measured, labelled,
// handed over, numbered and tabulated; and the hand-over of a run escaped at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftlib/profile_settings.h"
#include "win/code_pages.h"

namespace {

// Runs the command through LISP against a copy of the install folder, with a stub standing in for
// the outside extraction command. The fixture makes both class folders and offers readers for the
// project keys and the pointer file. Each test queues its answers first, in the exact order of the
// prompts, then evaluates the command and checks the drawing and the files. One test follows a
// full run, the other an immediate escape.
class PanelExtraction : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        for (const char* folder : {"BanXingName1", "BanXingName2"})
            std::filesystem::create_directories(installCopy / "base" / "2017" / "ShengChengTuZhi" / folder);
        // The outside extraction command answers through the project file; here it only
        // says that it ran.
        lispEvaluate(L"(defun c:PBSCSSTLSP () (setq handed-over T) (princ))", nullptr);
    }
    std::wstring classKey(int cls, const wchar_t* key) const {
        CString value;
        ReadProfileString((installCopy / "base" / "2017" / "ShengChengTuZhi" /
                           ("BanXingName" + std::to_string(cls)) / "ShengChengTuZhi.prj")
                              .wstring()
                              .c_str(),
                          L"1#", key, value);
        return value.GetString();
    }
    static void line(double x1, double y1, double x2, double y2) {
        lispEvaluate(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
                         Number(x2) + L" " + Number(y2) + L" 0.0)))",
                     nullptr);
    }
    std::string pointerLine() const {
        return winWideToUtf8(winAnsiToWide(readFile(installCopy / "base" / "2017" / "ShengChengTuZhi" / "1.txt")));
    }
};

TEST_F(PanelExtraction, TwoEqualPanelsOfAJointGridMakeOneTypeAndItsTable) {
    // Two regions of 612 x 1212 side by side: with the joint 12, panels of 600 x 1200.
    for (double x : {0.0, 612.0, 1224.0}) line(x, -50, x, 1262);
    for (double y : {0.0, 1212.0}) line(-50, y, 1274, y);
    // Three Enters keep the numeric defaults and two empty texts keep the prefix and start number.
    // ALL and Enter make the selection, two points pick the regions, Enter ends the picking, and
    // the last point drops the table.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeText(L""),
            InputEntry::makeText(L""), InputEntry::makeText(L"ALL"), InputEntry::makeEnter(),
            InputEntry::makePoint(306, 606), InputEntry::makePoint(918, 606), InputEntry::makeEnter(),
            InputEntry::makePoint(3000, 0)});
    lispEvaluate(L"(c:pbscsst)", nullptr);
    EXPECT_TRUE(LispHolds(L"handed-over")) << transcript();
    const std::wstring number = L"BH\u20145#N\u2014LB\u20141";
    // Both labels must carry the same number, which shows that the two panels fell into one type.
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{number, number})) << transcript();
    EXPECT_EQ(count(L"LWPOLYLINE"), 0) << "the outlines are erased";
    EXPECT_EQ(classKey(1, L"PBSCSST_L1"), L"1200.00");
    EXPECT_EQ(classKey(1, L"PBSCSST_L2"), L"600.00");
    // The hand-over first writes 1 for a rectangular run and sets 0 once the outside command is
    // back.
    EXPECT_EQ(classKey(1, L"PBSCSST_spd"), L"0");
    EXPECT_EQ(classKey(1, L"PBSCSST"), L"0");
    EXPECT_EQ(classKey(1, L"PBSCSST_B"), L"20.000000");
    EXPECT_EQ(pointerLine(), "\\\\base\\\\2017\\\\ShengChengTuZhi\\\\BanXingName1\\\\ShengChengTuZhi.prj\r\n");

    // The table: the BG_JX header and one row, dragged to (3000, 0).
    ASSERT_EQ(count(L"INSERT"), 2);
    ads_name row;
    ASSERT_EQ(acdbEntLast(row), RTNORM);
    std::vector<std::wstring> cells;
    for (const CString& value : curtainwall::AttributeValuesOf(row)) cells.emplace_back(value.GetString());
    // One panel is 1.2 x 0.6 = 0.72 in area, and two pieces make 1.44.
    EXPECT_EQ(cells, (std::vector<std::wstring>{number, L"1200", L"600", L"2", L"0.72", L"1.44"}));
    // The row lies 50 below the header, so a drop at (3000, 0) puts it at (3000, -50).
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (entlast)))) '(3000.0 -50.0 0.0) 1e-6)"));
}

TEST_F(PanelExtraction, EscapeAtTheFirstQuestionStillHandsOverEmpty) {
    answer({InputEntry::makeCancel()});
    lispEvaluate(L"(c:pbscsst)", nullptr);
    EXPECT_FALSE(LispHolds(L"handed-over")) << "no outside command without a panel";
    // The value stays at 1 because the reset to 0 comes only after the outside command, which is
    // not reached here.
    EXPECT_EQ(classKey(1, L"PBSCSST_spd"), L"1");
    EXPECT_EQ(classKey(1, L"PBSCSST_L1"), L"");
    EXPECT_EQ(classKey(1, L"PBSCSST"), L"0");
    // The fold width was not asked yet, so the default is written.
    EXPECT_EQ(classKey(1, L"PBSCSST_B"), L"20.000000");
    EXPECT_EQ(pointerLine(), "\\\\base\\\\2017\\\\ShengChengTuZhi\\\\BanXingName1\\\\ShengChengTuZhi.prj\r\n");
}

}  // namespace
