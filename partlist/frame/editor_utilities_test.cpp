// The module's editor utilities: view corners, angle reduction and vertex angles,
// row-major matrices, model-space lines and the class test, and the extents of the
// boundary the host's boundary command makes around a point (a small stand-in of that
// command is registered here: it appends a closed polyline around points with x >= 0).
#include <gtest/gtest.h>

#include <cmath>

#include "ads/commands/command_drawing.h"
#include "ads/commands/command_registry.h"
#include "ads/sysvars.h"
#include "annocore/frame/plane_angles.h"
#include "db/entities/polyline.h"
#include "partlist/frame/angle_helpers.h"
#include "partlist/frame/model_space_adds.h"
#include "partlist/frame/partlist_test_fixture.h"
#include "partlist/frame/view_queries.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(PartlistViewCorners, CornersFromTheScreenAndTheViewHeight) {
    AcGePoint3d upperLeft, lowerRight;
    ViewCornersOf(1000, 500, 100, AcGePoint3d(50, 50, 7), upperLeft, lowerRight);
    EXPECT_TRUE(upperLeft.isEqualTo(AcGePoint3d(-50, 100, 0)));
    EXPECT_TRUE(lowerRight.isEqualTo(AcGePoint3d(150, 0, 0)));
}

TEST(PartlistAngles, NormalizeAnglePart) {
    const struct {
        double angle, expected;
    } cases[] = {
        {-kPi / 2, 3 * kPi / 2}, {5 * kPi, kPi}, {0, 0}, {2 * kPi, 0}, {-2 * kPi, 2 * kPi}, {kPi / 3, kPi / 3},
    };
    for (const auto& c : cases) EXPECT_NEAR(NormalizeAnglePart(c.angle), c.expected, 1e-12) << c.angle;
}

TEST(PartlistAngles, RowMajorMatrices) {
    double m[4][4];
    SetIdentityMatrixPart(m);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m[i][j], i == j ? 1.0 : 0.0);
    const AcGePoint3d p(1, 2, 3);
    EXPECT_TRUE(TransformPointByMatrix(p, m).isEqualTo(p));
    // A quarter turn about z and a shift; the fourth row is not used.
    const double turn[4][4] = {{0, -1, 0, 10}, {1, 0, 0, 20}, {0, 0, 1, 30}, {9, 9, 9, 9}};
    EXPECT_TRUE(TransformPointByMatrix(p, turn).isEqualTo(AcGePoint3d(8, 21, 33)));
}

using EditorUtilitiesTest = PartlistTest;

TEST_F(EditorUtilitiesTest, AnglesAtAVertex) {
    hostSetVarReal(L"VIEWSIZE", 100.0);
    const AcGePoint3d o(0, 0, 0);
    const auto at = [](double degrees) {
        return AcGePoint3d(10 * std::cos(degrees * kPi / 180), 10 * std::sin(degrees * kPi / 180), 0);
    };
    EXPECT_NEAR(AngleAtVertex(o, at(0), at(180)), kPi, 1e-9);
    EXPECT_NEAR(AngleAtVertex(o, at(350), at(10)), 20 * kPi / 180, 1e-9);
    EXPECT_NEAR(AngleAtVertex(o, at(10), at(100)), kPi / 2, 1e-9);
    EXPECT_EQ(AngleAtVertex(o, AcGePoint3d(0.05, 0, 0), at(90)), 0.0) << "closer than 0.001 x VIEWSIZE";
    EXPECT_EQ(CompareWithTolerance(1, 1.000001, 1e-5), 0);
    EXPECT_EQ(CompareWithTolerance(1, 2, 1e-5), -1);
    EXPECT_EQ(CompareWithTolerance(2, 1, 1e-5), 1);
}

TEST_F(EditorUtilitiesTest, TheViewCornersOfTheCurrentView) {
    double screen[3] = {}, centre[3] = {};
    ASSERT_TRUE(hostGetVarPoint(L"SCREENSIZE", screen));
    ASSERT_TRUE(hostGetVarPoint(L"VIEWCTR", centre));
    const double height = hostGetVarReal(L"VIEWSIZE");
    AcGePoint3d upperLeft, lowerRight;
    GetViewCornersPart(upperLeft, lowerRight);
    EXPECT_NEAR(lowerRight.x - upperLeft.x, height * screen[0] / screen[1], 1e-9);
    EXPECT_NEAR(upperLeft.y - lowerRight.y, height, 1e-9);
    EXPECT_NEAR((upperLeft.x + lowerRight.x) / 2, centre[0], 1e-9);
    EXPECT_EQ(upperLeft.z, 0.0);
}

TEST_F(EditorUtilitiesTest, LinesInModelSpaceAndTheClassTest) {
    const AcDbObjectId line = AddLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
    ASSERT_FALSE(line.isNull());
    EXPECT_EQ(ownerName(line), L"*Model_Space");
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, line, AcDb::kForWrite), Acad::eOk) << "AddLine closed it";
    open->close();
    EXPECT_EQ(IsEntityOfClass(line, L"acdbline"), 1);
    EXPECT_EQ(IsEntityOfClass(line, L"AcDbPolyline"), 0);
    EXPECT_EQ(IsEntityOfClass(AcDbObjectId(), L"AcDbLine"), 0);
}

// The stand-in of the host's boundary command: reads its options and the point, and
// around a point with x >= 0 appends a closed polyline 4 wide and 2 high.
CommandResult runBoundaryStandIn(CommandContext& ctx) {
    for (const wchar_t* option : {L"a", L"b", L"", L"o", L"p", L"X"}) {
        CommandAnswer a = ctx.text(std::wstring(L"option ") + option + L": ");
        if (a.isCancel()) return CommandResult::Cancelled;
    }
    CommandAnswer at = ctx.point(L"Pick internal point: ");
    if (at.kind != CommandAnswer::Kind::Point) return CommandResult::Cancelled;
    ctx.text(L"Pick internal point: ");
    if (at.point.x < 0) return CommandResult::Ended;
    auto* outline = new AcDbPolyline();
    const double corners[4][2] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    for (unsigned i = 0; i < 4; ++i)
        outline->addVertexAt(i, AcGePoint2d(at.point.x + corners[i][0], at.point.y + corners[i][1]));
    outline->setClosed(true);
    return appendToCurrentSpace(ctx.database(), outline).isNull() ? CommandResult::Failed : CommandResult::Ended;
}

TEST_F(EditorUtilitiesTest, BoundaryExtentsAroundAPoint) {
    registerBuiltInCommand(L"-BOUNDARY", runBoundaryStandIn);
    AcGePoint3d upperLeft, lowerRight;
    ASSERT_EQ(GetBoundaryExtentsAtPoint(AcGePoint3d(10, 20, 5), upperLeft, lowerRight), 1);
    EXPECT_TRUE(upperLeft.isEqualTo(AcGePoint3d(8, 21, 0)));
    EXPECT_TRUE(lowerRight.isEqualTo(AcGePoint3d(12, 19, 0)));
    ads_name last;
    EXPECT_NE(acdbEntLast(last), RTNORM) << "the boundary is erased again";

    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    currentTranscript().takeNew();
    EXPECT_EQ(GetBoundaryExtentsAtPoint(AcGePoint3d(-10, 0, 0), upperLeft, lowerRight), 0);
    EXPECT_NE(currentTranscript().takeNew().find(L"没有找到封闭的边界。"), std::wstring::npos);
}

}  // namespace
