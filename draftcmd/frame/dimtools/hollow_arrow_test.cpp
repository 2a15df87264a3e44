// C:KxJt through the loaded module: one block reference at the start, turned to the end,
// its tip there and its head DIMASZ long.
#include <gtest/gtest.h>

#include <cmath>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

TEST_F(DimensionDriveTest, HollowArrowIsOneTurnedBlock) {
    lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
    hostSetVarReal(L"DIMASZ", 3.5);
    answer({at(0, 0), at(0, 100)});
    Run(L"C:KxJt");
    resbuf* value = nullptr;
    lispEvaluate(L"(list (sslength (ssget \"X\" '((0 . \"INSERT\")))) (ssget \"X\" '((0 . \"LINE\"))))", &value);
    ASSERT_TRUE(value && value->rbnext && value->rbnext->rbnext);
    EXPECT_EQ(value->rbnext->resval.rint, 1) << "one block reference";
    EXPECT_EQ(value->rbnext->rbnext->restype, RTNIL) << "the seven lines are erased";
    acutRelRb(value);
    const DrawnEntity arrow = Last();
    EXPECT_TRUE(Near2d(PointOf(arrow, 10), 0, 0));
    EXPECT_NEAR(RealOf(arrow, 50), 3.14159265358979323846 / 2, 1e-9);
    // The block's lines: the tip at x = 100 and the head's base 3.5 before it, 1.4 wide.
    double tip = 0, headWidth = 0;
    ads_name sub;
    for (int n = 0; get_blk_subent(arrow.name, sub, n); ++n) {
        resbuf* list = acdbEntGet(sub);
        for (int code : {10, 11}) {
            const resbuf* p = FindResbufByCode(list, code);
            if (!p) continue;
            tip = std::max(tip, p->resval.rpoint[0]);
            if (std::fabs(p->resval.rpoint[0] - 96.5) < 1e-9) headWidth = std::max(headWidth, 2 * p->resval.rpoint[1]);
        }
        acutRelRb(list);
    }
    EXPECT_NEAR(tip, 100, 1e-9);
    EXPECT_NEAR(headWidth, 1.4, 1e-9);
}
