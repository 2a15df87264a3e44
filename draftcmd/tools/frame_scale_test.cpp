// The sheet record read off a border in a drawing: the working drawing scale taken from
// it (or from the drawing), and the sheet count.
#include <gtest/gtest.h>

#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/drawing_test_fixture.h"
#include "draftcmd/tools/frame_scale.h"
#include "lisp/lisp_engine.h"
#include "lispkit/xdata_kit.h"

namespace {

class FrameScaleTest : public DraftDrawingTest {
protected:
    // A line standing in for the border insert, with the items as its QDN_TK_DATA (none
    // when null).
    static void MakeBorder(resbuf* items, ads_name border) {
        lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0 0 0) (11 420 297 0)))");
        acdbEntLast(border);
        if (items) SetXDataKit(items, border, L"qdn_tk_data");
    }
};

TEST_F(FrameScaleTest, TheBorderScaleOrTheDrawingScale) {
    lispEvaluate(L"(setq zidur_scale 4.0)");
    ads_name scaled, textScale, zeroScale, bare;
    MakeBorder(acutBuildList(1002, L"{", 1000, L"A3", 1040, 420.0, 1040, 297.0, 1000, L"", 1040, 2.5, 1002, L"}", 0),
               scaled);
    MakeBorder(acutBuildList(1002, L"{", 1000, L"A3", 1040, 420.0, 1040, 297.0, 1000, L"", 1000, L"2", 1002, L"}", 0),
               textScale);
    MakeBorder(acutBuildList(1002, L"{", 1000, L"A3", 1040, 420.0, 1040, 297.0, 1000, L"", 1040, 0.0, 1002, L"}", 0),
               zeroScale);
    MakeBorder(nullptr, bare);
    const struct {
        const ads_name* border;
        double scale;
        const char* why;
    } cases[] = {{&scaled, 2.5, "item 5 is the scale"},
                 {&textScale, 4.0, "item 5 is no real"},
                 {&zeroScale, 4.0, "a scale of 0 is no scale"},
                 {&bare, 4.0, "no record"}};
    for (const auto& c : cases) {
        SetWorkingDrawingScale(-1.0);
        EXPECT_EQ(LoadFrameScale(*c.border), 1);
        EXPECT_EQ(WorkingDrawingScale(), c.scale) << c.why;
    }
    EXPECT_EQ(ComputeSheetCount(scaled), L"0.25");
    EXPECT_EQ(ComputeSheetCount(bare), L"");
    EXPECT_EQ(SheetText(ReadFrameRecordOf(scaled)), L"A3");
    EXPECT_FALSE(ReadFrameRecordOf(bare).present);
}

}  // namespace
