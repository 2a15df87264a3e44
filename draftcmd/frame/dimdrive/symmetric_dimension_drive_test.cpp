// C:DCQD through the loaded module: both sides of a symmetry line driven to half the
// new value, the temporary copy gone at the end.
#include <gtest/gtest.h>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

namespace {

class SymmetricDriveTest : public DimensionDriveTest {
protected:
    // A 100 x 20 rectangle from the origin with its dimension of 100 below.
    void SetUp() override {
        DimensionDriveTest::SetUp();
        Line(0, 0, 100, 0);
        Line(0, 20, 100, 20);
        left = Line(0, 0, 0, 20);
        right = Line(100, 0, 100, 20);
        dim = LinearDimension(0, 0, 100, 0, 50, -10);
    }
    static long DimensionCount() {
        resbuf* value = nullptr;
        lispEvaluate(L"(sslength (ssget \"X\" '((0 . \"DIMENSION\"))))", &value);
        const long n = value ? (value->restype == RTSHORT ? value->resval.rint : value->resval.rlong) : 0;
        acutRelRb(value);
        return n;
    }
    DrawnEntity left, right, dim;
};

}  // namespace

TEST_F(SymmetricDriveTest, BothSidesMoveByHalfTheChange) {
    struct Case {
        double symmetryX, leftX, rightX;
    } cases[] = {{50, 10, 90}, {40, 0, 80}};  // centred; off centre: 40 left, 60 right
    for (const Case& c : cases) {
        SetUp();
        answer({pick(dim, 50, -10), InputEntry::makeNumber(80), at(c.symmetryX, 10),
                at(95, -15), at(105, 25), InputEntry::makeEnter(),   // right side, then the other side
                at(-5, -15), at(5, 25), InputEntry::makeEnter()});
        Run(L"C:DCQD");
        EXPECT_NEAR(PointOf(left, 10).x, c.leftX, 1e-6) << c.symmetryX;
        EXPECT_NEAR(PointOf(right, 11).x, c.rightX, 1e-6) << c.symmetryX;
        EXPECT_NEAR(Measured(dim), 80, 1e-6) << c.symmetryX;
        EXPECT_EQ(DimensionCount(), 1) << "the temporary copy is deleted";
        EXPECT_NE(transcript().find(L"请选择对称线的另一侧的端点："), std::wstring::npos);
        TearDown();
    }
    SetUp();
}

TEST_F(SymmetricDriveTest, EnterBeforeAnyWindowEndsAtOnce) {
    answer({pick(dim, 50, -10), InputEntry::makeNumber(80), at(50, 10), InputEntry::makeEnter(), at(95, -15),
            at(105, 25)});
    Run(L"C:DCQD");
    EXPECT_NEAR(PointOf(right, 10).x, 100, 1e-9);
    EXPECT_EQ(transcript().find(L"请选择对称线的另一侧的端点："), std::wstring::npos);
    EXPECT_EQ(DimensionCount(), 1);
}
