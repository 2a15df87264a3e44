// Angles, bulges, tangents, matrices and number texts of the kit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/sysvars.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/number_vars_kit.h"
#include "lispkit/plane_geometry_kit.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void ExpectPoint(const ads_point p, double x, double y, double z = 0.0) {
    EXPECT_NEAR(p[0], x, 1e-9);
    EXPECT_NEAR(p[1], y, 1e-9);
    EXPECT_NEAR(p[2], z, 1e-9);
}

}  // namespace

TEST(PlaneGeometryKit, NormalizeTakesOneStep) {
    struct Case {
        double in, out;
    } cases[] = {{-0.5, 2 * kPi - 0.5}, {2 * kPi - 0.00005, 0.0}, {5 * kPi, 3 * kPi}, {1.0, 1.0}, {2 * kPi, 0.0}};
    for (const Case& c : cases) {
        double angle = c.in;
        NormalizeAngleKit(angle);
        EXPECT_NEAR(angle, c.out, 1e-12) << c.in;
    }
}

TEST(PlaneGeometryKit, BulgeFromChord) {
    struct Case {
        double radius, half, start, end, bulge;
    } cases[] = {
        {10, 6, 0, 1, 2.0 / 6},             // minor arc
        {10, 6, 0, 4, 18.0 / 6},            // major arc
        {5, 5, 0, kPi, 1.0},                // half circle
        {10, 6, 6.0, 1.0, 2.0 / 6},         // sweep through 0: 1 - 6 + 2pi < pi
        {10, 6, -1.0, 0.0, 2.0 / 6},        // negative start normalised first
    };
    for (const Case& c : cases) EXPECT_NEAR(BulgeFromChord(c.radius, c.half, c.start, c.end), c.bulge, 1e-12);
}

TEST(PlaneGeometryKit, BulgeFromChordRefusesImpossibleChords) {
    currentTranscript().clear();
    EXPECT_EQ(BulgeFromChord(10, 0.00001, 0, 1), 0.0);
    EXPECT_EQ(BulgeFromChord(10, 11, 0, 1), 0.0);
    EXPECT_EQ(currentTranscript().text(), L"\n除数为零，无法计算凸度。\n弦长大于半径，无法计算凸度。");
}

TEST(PlaneGeometryKit, ArcFromBulgeRunsCounterClockwise) {
    ads_point a = {-1, 0, 0}, b = {1, 0, 0}, centre;
    double start = 0, end = 0, radius = 0;
    ASSERT_EQ(ArcFromBulge(a, b, 1.0, -1.0, centre, start, end, radius), 1);
    ExpectPoint(centre, 0, 0);
    EXPECT_NEAR(radius, 1.0, 1e-12);
    EXPECT_NEAR(start, 0.0, 1e-12);
    EXPECT_NEAR(end, kPi, 1e-12);

    // A quarter arc (bulge tan(pi/8)) from (1,0) to (0,1) about the origin.
    ads_point p = {1, 0, 0}, q = {0, 1, 0};
    ASSERT_EQ(ArcFromBulge(p, q, std::sqrt(2.0) / 2, std::tan(kPi / 8), centre, start, end, radius), 1);
    ExpectPoint(centre, 0, 0);
    EXPECT_NEAR(radius, 1.0, 1e-12);
    EXPECT_NEAR(start, 0.0, 1e-12);
    EXPECT_NEAR(end, kPi / 2, 1e-12);

    // A three-quarter arc: the centre lies on the other side of the chord.
    ASSERT_EQ(ArcFromBulge(q, p, std::sqrt(2.0) / 2, std::tan(3 * kPi / 8), centre, start, end, radius), 1);
    ExpectPoint(centre, 0, 0);
    EXPECT_NEAR(start, kPi / 2, 1e-12);
    EXPECT_NEAR(std::remainder(end, 2 * kPi), 0.0, 1e-12);

    currentTranscript().clear();
    EXPECT_EQ(ArcFromBulge(a, b, 1.0, 0.0, centre, start, end, radius), 0);
    EXPECT_EQ(currentTranscript().text(), L"\n除数为零.");
}

TEST(PlaneGeometryKit, VectorAngleByQuadrant) {
    struct Case {
        double x, y, angle;
    } cases[] = {{0, 0, kPi}, {-1, -1, 5 * kPi / 4}, {1, 1, kPi / 4}, {-1, 1, 3 * kPi / 4}, {1, -1, 7 * kPi / 4},
                 {0, 2, kPi / 2}, {0, -2, 3 * kPi / 2}, {3, 0, 0}, {-3, 0, kPi}};
    for (const Case& c : cases) EXPECT_NEAR(VectorAngle(c.x, c.y), c.angle, 1e-12) << c.x << "," << c.y;
}

TEST(PlaneGeometryKit, DistanceToLine) {
    ads_point onLine = {0, 1, 0}, point = {5, 4, 7};
    EXPECT_NEAR(DistanceToLineKit(onLine, 0.0, point), 3.0, 1e-9);
    EXPECT_NEAR(DistanceToLineKit(onLine, kPi / 4, point), std::fabs(4 - 1 - 5) / std::sqrt(2.0), 1e-9);
}

TEST(PlaneGeometryKit, TangentsFromAPoint) {
    ads_point centre = {0, 0, 0}, first, second;
    ads_point outside = {2, 0, 0};
    ASSERT_EQ(TangentPointsFromPoint(outside, centre, 1.0, first, second), 1);
    ExpectPoint(first, 0.5, std::sqrt(3.0) / 2);
    ExpectPoint(second, 0.5, -std::sqrt(3.0) / 2);
    ads_point on = {1, 0, 0}, inside = {0.5, 0, 0};
    EXPECT_EQ(TangentPointsFromPoint(on, centre, 1.0, first, second), 0);
    EXPECT_EQ(TangentPointsFromPoint(inside, centre, 1.0, first, second), 0);
    EXPECT_EQ(TangentPointsFromPoint(centre, centre, 0.0, first, second), 0);
}

TEST(PlaneGeometryKit, CommonTangents) {
    ads_point c1 = {0, 0, 0}, c2 = {10, 0, 0}, p, q, r, s;
    ASSERT_EQ(CommonTangents(1, c1, 1, c2, 1, p, q, r, s), 1);
    ExpectPoint(p, 0, -1);
    ExpectPoint(q, 10, -1);
    ExpectPoint(r, 0, 1);
    ExpectPoint(s, 10, 1);

    // Inner tangents of two unit circles cross at the midpoint; the touching points lie
    // on a line through (5, 0).
    ASSERT_EQ(CommonTangents(2, c1, 1, c2, 1, p, q, r, s), 1);
    EXPECT_NEAR((q[1] - p[1]) * (5 - p[0]) - (q[0] - p[0]) * (0 - p[1]), 0.0, 1e-9);
    EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 1.0, 1e-9);

    // Outer tangents of unequal circles touch both at a right angle.
    ASSERT_EQ(CommonTangents(1, c1, 1, c2, 3, p, q, r, s), 1);
    double tx = q[0] - p[0], ty = q[1] - p[1];
    EXPECT_NEAR(tx * p[0] + ty * p[1], 0.0, 1e-9);
    EXPECT_NEAR(tx * (q[0] - 10) + ty * q[1], 0.0, 1e-9);

    ads_point near = {0.00001, 0, 0};
    EXPECT_EQ(CommonTangents(1, c1, 1, near, 1, p, q, r, s), 0);
    EXPECT_EQ(CommonTangents(2, c1, 6, c2, 6, p, q, r, s), 0) << "overlapping circles have no inner tangents";
    EXPECT_EQ(CommonTangents(1, c1, 20, c2, 1, p, q, r, s), 0) << "a circle inside the other has no outer tangents";
}

TEST(MatrixKit, RotationsProductsAndTranslations) {
    ads_matrix m;
    RotationMatrix4x4(kPi / 2, 2, m);
    ads_point x = {1, 0, 0}, out;
    TransformPoint(m, x, out);
    ExpectPoint(out, 0, 1, 0);
    RotationMatrix4x4(kPi / 2, 0, m);
    ads_point y = {0, 1, 0};
    TransformPoint(m, y, out);
    ExpectPoint(out, 0, 0, 1);

    ads_matrix a, b, separate;
    RotationMatrix4x4(0.3, 2, a);
    RotationMatrix4x4(0.5, 1, b);
    ads_point from = {0, 0, 0}, to = {1, 2, 3};
    AddTranslation4x4(from, to, a);
    Multiply4x4(a, b, separate);
    Multiply4x4(a, b, a);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(a[i][j], separate[i][j]);
}

TEST(MatrixKit, InverseUndoesARotationWithTranslation) {
    ads_matrix m;
    RotationMatrix4x4(0.7, 2, m);
    ads_point from = {0, 0, 0}, to = {5, -2, 1};
    AddTranslation4x4(from, to, m);
    EXPECT_NEAR(Det3x3Of3x4(m), 1.0, 1e-12);
    ads_point p = {3, 4, 5};
    ads_point world;
    TransformPoint(m, p, world);
    InverseTransformPoint(m, world, world);
    ExpectPoint(world, 3, 4, 5);

    // A scaled frame comes back multiplied by the determinant.
    const double scaled[3][4] = {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}};
    ads_point q = {1, 1, 1};
    ads_point back;
    InverseTransformPoint(scaled, q, back);
    ExpectPoint(back, 4, 4, 4);

    ads_point rotated;
    ads_point x = {2, 0, 9};
    RotatePointZ(x, rotated, kPi / 2);
    ExpectPoint(rotated, 0, 2, 9);
}

TEST(NumberVarsKit, TrailingZerosGoOnlyAfterAPoint) {
    struct Case {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {{L"12.500", L"12.5"}, {L"3.000", L"3"}, {L"100", L"100"}, {L"0.0", L"0"}, {L"5.", L"5"},
                 {L"120", L"120"}, {L"-0.050", L"-0.05"}};
    for (const Case& c : cases) {
        std::wstring text = c.in;
        TrimTrailingZeros(text.data());
        EXPECT_STREQ(text.c_str(), c.out) << c.in;
    }
    TrimTrailingZeros(nullptr);
}

TEST(NumberVarsKit, RealVariables) {
    acDocManager->createDocument(L"Vars.dwg");
    ASSERT_TRUE(hostSetVarReal(L"DIMTXT", 3.5));
    ASSERT_TRUE(hostSetVarReal(L"DIMSCALE", 2.0));
    EXPECT_DOUBLE_EQ(DimTextHeight(), 7.0);
    ASSERT_TRUE(hostSetVarReal(L"DIMSCALE", 0.0));
    EXPECT_DOUBLE_EQ(DimTextHeight(), 3.5);
    EXPECT_DOUBLE_EQ(GetRealVar(L"DIMZIN"), 8.0);
    ASSERT_TRUE(hostSetVarReal(L"DIMTXT", -2.7));
    EXPECT_EQ(GetRealVarAsInt(L"DIMTXT"), -2);
    EXPECT_DOUBLE_EQ(GetRealVar(L"NO_SUCH_VARIABLE"), 0.0);
    EXPECT_DOUBLE_EQ(GetRealVar(L"CLAYER"), 0.0);
    acDocManager->destroyAllDocuments();
}
