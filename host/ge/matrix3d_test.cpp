// Matrices: builders, products, inverse and coordinate-system alignment.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "ads/resbuf.h"
#include "ge/geometry.h"

namespace {
constexpr double kPi = std::numbers::pi;
// Both tolerances are 1e-9, so point and vector comparisons are equally strict. Checks that leave
// the tolerance out fall back on AcGeContext::gTol.
const AcGeTol kTight(1e-9, 1e-9);

::testing::AssertionResult samePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
    if (a.isEqualTo(b, kTight)) return ::testing::AssertionSuccess();
    // The result carries the coordinates, so a failed EXPECT_TRUE prints both points and not just
    // "false".
    return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << "," << a.z << ") != (" << b.x << ","
                                         << b.y << "," << b.z << ")";
}
}  // namespace

TEST(Matrix3d, RotationAboutACentreKeepsTheCentre) {
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, {5, 5, 0});
    EXPECT_TRUE(samePoint(m * AcGePoint3d(5, 5, 0), {5, 5, 0}));
    // Relative to the centre the point is (1,0,2); the quarter turn takes that to (0,1,2), and
    // adding the centre back gives (5,6,2). The height along the axis is kept.
    EXPECT_TRUE(samePoint(m * AcGePoint3d(6, 5, 2), {5, 6, 2}));
    EXPECT_NEAR(m.det(), 1.0, 1e-12);
    // A vector ignores the translation.
    EXPECT_TRUE((m * AcGeVector3d(1, 0, 0)).isEqualTo({0, 1, 0}, kTight));
}

TEST(Matrix3d, ProductAppliesTheRightFactorFirst) {
    const AcGeMatrix3d move = AcGeMatrix3d::translation({10, 0, 0});
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
    // Turning first takes (1,0,0) to (0,1,0), and the move then gives (10,1,0). In the other order
    // the point moves to (11,0,0) and then swings round to (0,11,0).
    EXPECT_TRUE(samePoint((move * turn) * AcGePoint3d(1, 0, 0), {10, 1, 0}));
    EXPECT_TRUE(samePoint((turn * move) * AcGePoint3d(1, 0, 0), {0, 11, 0}));
    // Both copies start as the same turn, so only the side on which move is multiplied can make
    // them differ.
    AcGeMatrix3d pre = turn, post = turn;
    pre.preMultBy(move);
    post.postMultBy(move);
    EXPECT_TRUE(pre.isEqualTo(move * turn));
    EXPECT_TRUE(post.isEqualTo(turn * move));
}

TEST(Matrix3d, InverseUndoesEveryBuilder) {
    AcGeMatrix3d coord;
    // The axes have lengths 2, 3 and 1 and are permuted, with determinant 6. A transpose of the
    // linear part would therefore not pass as its inverse.
    coord.setCoordSystem({3, -2, 7}, {2, 0, 0}, {0, 0, 3}, {0, -1, 0});
    // The cases mix rigid motions, a uniform scale, a point reflection (determinant -1), unequal
    // axis lengths and a product in which the scaling acts first.
    const AcGeMatrix3d cases[] = {
        AcGeMatrix3d::translation({3, -4, 5}),
        AcGeMatrix3d::rotation(0.7, {1, 2, 3}, {4, 5, 6}),
        AcGeMatrix3d::scaling(2.5, {1, 1, 1}),
        AcGeMatrix3d::mirroring({1, 2, 3}),
        coord,
        AcGeMatrix3d::translation({1, 2, 3}) * AcGeMatrix3d::rotation(-1.1, {0, 1, 0}) *
            AcGeMatrix3d::scaling(0.25),
    };
    const AcGePoint3d p(1.5, -2.25, 4);
    for (const AcGeMatrix3d& m : cases) {
        // This checks the inverse as the right factor; the point check below uses it on the left,
        // after m has been applied.
        EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, kTight));
        EXPECT_TRUE(samePoint(m.inverse() * (m * p), p));
    }
}

TEST(Matrix3d, SingularMatrixIsReportedAndLeftAlone) {
    AcGeMatrix3d flat;
    // A default matrix is the identity, so clearing this one entry loses z: points that differ
    // only in z get the same image and no inverse can exist.
    flat.entry[2][2] = 0.0;  // projects onto the XY plane
    AcGeMatrix3d inv;
    EXPECT_FALSE(flat.inverse(inv, 1e-12));
    EXPECT_TRUE(flat.isSingular());
    // This form gives no sign of failure in its result. Code that has to know must use the form
    // returning bool, or ask isSingular() first.
    EXPECT_TRUE(flat.inverse().isEqualTo(flat));
    EXPECT_DOUBLE_EQ(flat.det(), 0.0);
}

TEST(Matrix3d, AlignCoordSysMapsCoordinatesOfOneSystemOntoTheOther) {
    // From world to a system at (10,20,0) turned 90 degrees about Z.
    const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
        {10, 20, 0}, AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
    EXPECT_TRUE(samePoint(m * AcGePoint3d(0, 0, 0), {10, 20, 0}));
    EXPECT_TRUE(samePoint(m * AcGePoint3d(1, 0, 0), {10, 21, 0}));
    // The coordinates (0,1,5) mean one step along the target's Y axis, which is world -X, and five
    // along Z: (10-1, 20, 5).
    EXPECT_TRUE(samePoint(m * AcGePoint3d(0, 1, 5), {9, 20, 5}));

    // Between two arbitrary systems: the from-system's own axes land on the to-system's,
    // and unit-length axes give a rigid motion even when passed scaled.
    const AcGeVector3d fx = AcGeVector3d(1, 1, 0).normal(), fy = AcGeVector3d(-1, 1, 0).normal();
    // Taking ty as tz x tx keeps the target system right-handed, since tx x ty is then tz again.
    const AcGeVector3d tz = AcGeVector3d(0, 1, 1).normal(), tx = AcGeVector3d::kXAxis, ty = tz.crossProduct(tx);
    AcGeMatrix3d a;
    a.setToAlignCoordSys({1, 2, 3}, fx * 4, fy * 4, AcGeVector3d::kZAxis * 4, {-5, 0, 2}, tx, ty, tz);
    // The distance 2 must survive. If the from-axes were used at their passed length of 4, this
    // point would have coordinate 0.5 and land at tx * 0.5.
    EXPECT_TRUE(samePoint(a * (AcGePoint3d(1, 2, 3) + fx * 2), AcGePoint3d(-5, 0, 2) + tx * 2));
    EXPECT_TRUE(samePoint(a * (AcGePoint3d(1, 2, 3) + fy), AcGePoint3d(-5, 0, 2) + ty));
    EXPECT_NEAR(a.scale(), 1.0, 1e-12);
    EXPECT_TRUE(a.isUniScaledOrtho());
}

TEST(Matrix3d, CoordSystemRoundTripsAndScaleIsTheLongestAxis) {
    AcGeMatrix3d m;
    m.setCoordSystem({1, 2, 3}, {2, 0, 0}, {0, 3, 0}, {0, 0, 0.5});
    AcGePoint3d o;
    AcGeVector3d x, y, z;
    m.getCoordSystem(o, x, y, z);
    EXPECT_TRUE(samePoint(o, {1, 2, 3}));
    EXPECT_TRUE(y.isEqualTo({0, 3, 0}));
    EXPECT_DOUBLE_EQ(m.scale(), 3.0);
    EXPECT_DOUBLE_EQ(m(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(m.entry[0][3], 1.0);
    // Each coordinate is scaled by its axis length and then offset by the origin: (1+1*2, 2+1*3,
    // 3+2*0.5) = (3,5,4).
    EXPECT_TRUE(samePoint(m * AcGePoint3d(1, 1, 2), {3, 5, 4}));
    EXPECT_DOUBLE_EQ(AcGeMatrix3d::scaling(0.5).scale(), 0.5);
    // The axes are perpendicular but have lengths 2, 3 and 0.5, so the uniform test fails while
    // the looser one passes.
    EXPECT_FALSE(m.isUniScaledOrtho());
    EXPECT_TRUE(m.isScaledOrtho());
}

TEST(Matrix3d, CopiesToAndFromAnAdsMatrixRowByRow) {
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis) * AcGeMatrix3d::translation({7, 8, 9});
    ads_matrix plain;
    static_assert(sizeof(plain) == sizeof(m.entry));
    std::memcpy(plain, m.entry, sizeof plain);
    // With the rotation on the left, this entry is 7 cos 0.3 - 8 sin 0.3. A transposed copy would
    // hold 0 here, and -sin 0.3 in plain[1][0].
    EXPECT_DOUBLE_EQ(plain[0][3], m(0, 3));
    EXPECT_DOUBLE_EQ(plain[1][0], std::sin(0.3));
    AcGeMatrix3d back;
    std::memcpy(back.entry, plain, sizeof plain);
    // Zero tolerances demand equal entries, which a plain copy of the doubles must give.
    EXPECT_TRUE(back.isEqualTo(m, AcGeTol(0, 0)));
    ads_matrix copied;
    copyToAdsMatrix(m, copied);
    EXPECT_TRUE(matrixFromAds(copied).isEqualTo(m, AcGeTol(0, 0)));
}

TEST(AdsConversions, PointsAreViewsOfThreeDoubles) {
    ads_point pt = {1, 2, 3};
    // The sum is written through to pt itself, so asPnt3d must refer to the array's own storage
    // and not to a copy.
    asPnt3d(pt) += AcGeVector3d(1, 1, 1);
    EXPECT_DOUBLE_EQ(pt[2], 4.0);
    AcGePoint3d p(7, 8, 9);
    ads_point copy;
    ads_point_set(asDblArray(p), copy);
    EXPECT_DOUBLE_EQ(copy[1], 8.0);
    EXPECT_TRUE(asVec3d(copy).isEqualTo({7, 8, 9}));
}

TEST(Matrix3d, PlaneSystemUsesTheArbitraryAxisRule) {
    // A normal along Z gives the world axes; along -Z the X axis flips.
    EXPECT_TRUE(AcGeMatrix3d::planeToWorld(AcGeVector3d::kZAxis).isIdentity());
    // The Y axis is n x u = (0,0,-1) x (-1,0,0) = (0,1,0), so y is kept while x and z change sign.
    EXPECT_TRUE(samePoint(AcGeMatrix3d::planeToWorld(-AcGeVector3d::kZAxis) * AcGePoint3d(1, 2, 3), {-1, 2, -3}));
    const AcGeVector3d n(1, 2, 3);
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(n);
    // The normal passed in has length sqrt(14), yet the Z column must come out with unit length.
    EXPECT_TRUE((toWorld * AcGeVector3d::kZAxis).isEqualTo(n.normal(), kTight));
    EXPECT_TRUE((AcGeMatrix3d::worldToPlane(n) * toWorld).isIdentity(kTight));
}

TEST(Scale3d, MatrixAndExtractedFactors) {
    const AcGeScale3d s(2, 3, 4);
    // The scale is the right factor, so it acts first and the columns of the product have lengths
    // 2, 3 and 4 whatever the rotation.
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis) * AcGeMatrix3d(s);
    EXPECT_TRUE(AcGeScale3d().extractScale(m).isEqualTo(s, kTight));
    const AcGeMatrix3d mirrored = AcGeMatrix3d(AcGeScale3d(-1, 1, 1)) * AcGeMatrix3d(s);
    // Column lengths alone would give (2,3,4). The reflection has to show up as a negative factor,
    // here the first one.
    EXPECT_TRUE(AcGeScale3d().extractScale(mirrored).isEqualTo({-2, 3, 4}, kTight));
    AcGeMatrix3d r = m;
    // removeScale changes r in place, and what remains must be the pure rotation.
    AcGeScale3d().removeScale(r);
    EXPECT_TRUE(r.isEqualTo(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis), kTight));
}
