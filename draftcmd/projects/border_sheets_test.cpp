// Border sheets through the loaded module: the scale label, the sheet window, the
// border insertion with a changed scale, the split into drawing files and the plots.
#include "draftcmd/projects/border_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/label_attributes.h"

namespace {

using namespace curtainwall;

// The labels cover a whole number, a trimmed decimal, a trailing zero before the point that must
// stay, and a scale below one.
TEST(BorderSheetNumbers, ScaleLabelsAndSheetWindows) {
    const struct {
        double scale;
        const wchar_t* label;
    } labels[] = {{1, L"1:1"}, {2.5, L"1:2.5"}, {10, L"1:10"}, {0.125, L"1:0.125"}};
    for (const auto& l : labels) EXPECT_EQ(ScaleLabel(l.scale), CString(l.label)) << l.scale;
    // Scale 6 makes t = 2, so the corner is 1000 - 160 and 500 - 120, and the size is 900 and 640
    // doubled.
    const SheetWindow w = SheetWindowOf(1000, 500, 6);
    EXPECT_DOUBLE_EQ(w.x0, 840);
    EXPECT_DOUBLE_EQ(w.y0, 380);
    EXPECT_DOUBLE_EQ(w.x1 - w.x0, 1800);
    EXPECT_DOUBLE_EQ(w.y1 - w.y0, 1280);
}

class BorderSheets : public PartDrawingTest {
protected:
    std::filesystem::path split() const { return installCopy / "base" / "2017" / "chaifentuzhi"; }
    std::wstring border() const {
        return (installCopy / "base" / "2017" / "PublicFiles" / "Dwg" / "ZRVBorder" / "ZRVBorder1.dwg").wstring();
    }
    // The closing "1:1" answers the border's attribute prompt; without it the INSERT command would
    // be left waiting.
    void insertBorder(double x, double y, double scale) const {
        lispEvaluate(L"(command \"INSERT\" \"" + border() + L"\" '(" + Number(x) + L" " + Number(y) + L") " +
                         Number(scale) + L" " + Number(scale) + L" 0 \"1:1\")",
                     nullptr);
    }
    static void line(double x1, double y1, double x2, double y2) {
        lispEvaluate(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
                         Number(x2) + L" " + Number(y2) + L" 0.0)))",
                     nullptr);
    }
};

TEST_F(BorderSheets, TheBorderGoesInAgainAtTheTypedScaleAfterACancelledDrag) {
    // The answers run in prompt order: the first drag is cancelled, 2.5 is typed as the scale, the
    // second drag is cancelled, and the last cancel at the scale prompt ends the command with the
    // border in place.
    answer({InputEntry::makeCancel(), InputEntry::makeNumber(2.5), InputEntry::makeCancel(), InputEntry::makeCancel()});
    lispEvaluate(L"(c:TTK)", nullptr);
    ASSERT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 41 (entget (entlast)))) 2.5 1e-9)"));
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (entlast)))) '(0.0 0.0 0.0))")) << "left at the origin";
    ads_name last;
    acdbEntLast(last);
    EXPECT_EQ(AttributeValuesOf(last).front(), CString(L"1:2.5"));

    // A single point completes the first drag, so no scale is asked for.
    answer({InputEntry::makePoint(500, 200)});
    lispEvaluate(L"(c:TTK)", nullptr);
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (entlast)))) '(500.0 200.0 0.0))"));
}

TEST_F(BorderSheets, EachBorderBecomesADrawingFileAndTheOpenDrawingKeepsIt) {
    std::filesystem::create_directories(split());
    writeFile(split() / "a.dwg", "not ours");
    // Only three borders follow, so nothing would overwrite number 9; its absence proves that old
    // sheets are cleared.
    writeFile(split() / "图纸9.dwg", "an older split");
    // The windows span x from -80 to 820, 920 to 1820 and 2840 to 4640. They do not overlap, so
    // each line below belongs to one sheet: the first line to sheet 1, the second to sheet 3.
    insertBorder(0, 0, 3);
    insertBorder(1000, 0, 3);
    insertBorder(3000, 0, 6);
    line(100, 100, 200, 100);
    line(3100, 100, 3200, 300);
    const long before = count(L"LINE");
    lispEvaluate(L"(c:CFTZ)", nullptr);
    for (const char* name : {"图纸1.dwg", "图纸2.dwg", "图纸3.dwg"})
        EXPECT_TRUE(std::filesystem::exists(split() / std::filesystem::u8path(name))) << name << transcript();
    EXPECT_FALSE(std::filesystem::exists(split() / std::filesystem::u8path("图纸9.dwg")));
    EXPECT_TRUE(std::filesystem::exists(split() / "a.dwg")) << "only this command's drawings are removed";
    // Equal counts show that the objects written out are back in the open drawing.
    EXPECT_EQ(count(L"LINE"), before);
    EXPECT_EQ(count(L"INSERT"), 3);
}

TEST_F(BorderSheets, EveryBorderIsPlottedToAPageOfItsOwn) {
    insertBorder(0, 0, 3);
    insertBorder(1000, 0, 3);
    const std::filesystem::path drawing = installCopy / "base" / "2017" / "sheets.dwg";
    // The drawing is saved under a known name because the plot files are named after it, as in
    // "sheets-1.pdf".
    lispEvaluate(L"(command \"SAVEAS\" \"\" \"" + drawing.wstring() + L"\")", nullptr);
    // Two answers go to the page setup and the third to the plot question.
    answer({InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeText(L"n")});
    lispEvaluate(L"(PL_Plot_LSP)", nullptr);
    EXPECT_FALSE(std::filesystem::exists(drawing.parent_path() / "sheets-1.pdf")) << "answered n";
    // This time the page setup gets a PDF device and a paper size. Two borders must give exactly
    // two files, hence the check that no third exists.
    answer({InputEntry::makeText(L"DWG To PDF.pc3"), InputEntry::makeText(L"ISO 全页 A3 (420.00 x 297.00 毫米)"),
            InputEntry::makeText(L"y")});
    lispEvaluate(L"(PL_Plot_LSP)", nullptr);
    EXPECT_TRUE(std::filesystem::exists(drawing.parent_path() / "sheets-1.pdf")) << transcript();
    EXPECT_TRUE(std::filesystem::exists(drawing.parent_path() / "sheets-2.pdf"));
    EXPECT_FALSE(std::filesystem::exists(drawing.parent_path() / "sheets-3.pdf"));
}

}  // namespace
