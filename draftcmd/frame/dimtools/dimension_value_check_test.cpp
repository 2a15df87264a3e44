// c:CCJC and c:SCCCJCX through the loaded module: one mark per dimension whose override
// is no plain number or not its value, and the marks erased again.
#include <gtest/gtest.h>

#include <cmath>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"
#include "draftcmd/frame/dimtools/dimension_value_check.h"

namespace {

class DimensionValueCheckTest : public DimensionDriveTest {
protected:
    static long Count(const wchar_t* filter) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(if (setq ss (ssget \"X\" '") + filter + L")) (sslength ss) 0)", &value);
        const long n = value ? (value->restype == RTSHORT ? value->resval.rint : value->resval.rlong) : -1;
        acutRelRb(value);
        return n;
    }
};

}  // namespace

TEST(RadiansToDegrees, FoldsIntoOneTurn) {
    constexpr double kPi = 3.14159265358979323846;
    struct Case {
        double radians, degrees;
    } cases[] = {{-kPi / 2, 270}, {2 * kPi, 0}, {7 * kPi, 180}, {1e-9, 0}, {kPi / 4, 45}};
    for (const Case& c : cases) EXPECT_NEAR(RadiansToDegrees360(c.radians), c.degrees, 1e-9) << c.radians;
}

TEST_F(DimensionValueCheckTest, OneMarkForEachWrongTextAndTheMarksGoAgain) {
    struct Case {
        const wchar_t* text;
        bool marked;
    } cases[] = {{L"", false}, {L"50", false}, {L"50.5", true}, {L"%%c50", true}};
    double y = 0;
    for (const Case& c : cases) {
        const DrawnEntity dim = LinearDimension(0, y, 50, y, 25, y - 10);
        SetOverride(dim, c.text);
        y += 40;
    }
    const DrawnEntity circle = Circle(200, 0, 10);
    const ads_point out = {220, 10, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._DIMRADIUS", RTENAME, circle.name, RT3DPOINT, out, RTNONE), RTNORM);
    SetOverride(Last(), L"R99");  // not linear: never marked
    answer({at(-100, -100)});
    Run(L"c:CCJC");
    EXPECT_EQ(Count(L"((-3 (\"ZrvDimValueCheck\")))"), 2);
    EXPECT_EQ(Count(L"((0 . \"LINE\"))"), 2);

    Run(L"c:SCCCJCX");
    EXPECT_EQ(Count(L"((0 . \"LINE\"))"), 0);
    EXPECT_EQ(Count(L"((0 . \"CIRCLE\"))"), 1) << "nothing else erased";
    EXPECT_EQ(Count(L"((0 . \"DIMENSION\"))"), 5);
}

TEST_F(DimensionValueCheckTest, NoDimensionSaysItAndEnterDrawsNothing) {
    Run(L"c:CCJC");
    EXPECT_NE(transcript().find(L"图形中没有尺寸。"), std::wstring::npos);
    const DrawnEntity dim = LinearDimension(0, 0, 50, 0, 25, -10);
    SetOverride(dim, L"60");
    answer({InputEntry::makeEnter()});
    Run(L"c:CCJC");
    EXPECT_EQ(Count(L"((0 . \"LINE\"))"), 0);
}
