// The roughness symbol's layout from tip, direction and side, its two grips on a straight
// face, an arc face and without a face, and its transform, which lays it out again on the
// transformed face with its own heights.
#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "ge/matrix3d.h"

namespace {

// Drives the roughness symbol through the entity's public calls and checks the points that come
// back. Each test stores a parameter block with heights and a face, lays the symbol out from a
// tip, then drags a grip or applies a transform. Results are read from the block, from the
// property list and from the entity position, which have to agree after every change. The block
// has to be set before the layout, because the layout takes its heights from it.
bool Near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-4) { return a.distanceTo(b) < tol; }

// The base points are left out because the layout computes them. Face type -1 matches no face
// branch, so the bar grip then falls back to the symbol's own base line.
CuCaoDuParam Heights(int faceType, AcGePoint3d start = {}, AcGePoint3d end = {}, AcGePoint3d centre = {}) {
    CuCaoDuParam p;
    p.dHeight1 = 3.5;
    p.dHeight2 = 8;
    p.iFaceType = faceType;
    p.ptFaceStart = start;
    p.ptFaceEnd = end;
    p.ptFaceCenter = centre;
    return p;
}

class RoughnessLayoutTest : public ::testing::Test {
protected:
    CZRVDimEntity e;
    CuCaoDuParam Block() const {
        CuCaoDuParam p;
        e.GetCuCaoDuParam(p);
        return p;
    }
    // A missing key is a non-fatal failure, so the test goes on with the record's default point.
    AcGePoint3d Listed(const wchar_t* key) const {
        PropertyValueRecord r;
        EXPECT_TRUE(e.FindProperty(key, r));
        return r.pointValue;
    }
    // Grip 0 is the tip and grip 1 the bar middle. Grips move by offsets, so a test that wants the
    // bar at a given place subtracts this point from it.
    AcGePoint3d BarMiddle() const {
        AcGePoint3dArray grips;
        AcDbIntArray modes, ids;
        e.getGripPoints(grips, modes, ids);
        EXPECT_EQ(grips.length(), 2);
        return grips.length() == 2 ? grips[1] : AcGePoint3d();
    }
    void MoveGrip(int index, const AcGeVector3d& offset) {
        AcDbIntArray indices;
        indices.append(index);
        e.moveGripPointsAt(indices, offset);
    }
};

// The half width at a height is the height times tan 30°: 3.5 gives 2.0207 and 8 gives 4.6188, and
// the short leg is 3.5 / cos 30° = 4.0415. Side 1 reverses both the along and the upward part, a
// half turn about the tip.
TEST_F(RoughnessLayoutTest, LaysOutBothSidesAtSixtyDegreesToTheFace) {
    e.SetCuCaoDuParam(Heights(-1));
    struct Case {
        int side;
        AcGePoint3d b1, b2, b3;
    } cases[] = {
        {0, {-2.0207, 3.5, 0}, {2.0207, 3.5, 0}, {4.6188, 8, 0}},
        {1, {2.0207, -3.5, 0}, {-2.0207, -3.5, 0}, {-4.6188, -8, 0}},
        {5, {2.0207, -3.5, 0}, {-2.0207, -3.5, 0}, {-4.6188, -8, 0}},  // any other side is side 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        e.SetCuCaoDuPoints({0, 0, 0}, {1, 0, 0}, c.side);
        const CuCaoDuParam p = Block();
        EXPECT_TRUE(Near(p.ptBase1, c.b1));
        EXPECT_TRUE(Near(p.ptBase2, c.b2));
        EXPECT_TRUE(Near(p.ptBase3, c.b3));
        EXPECT_NEAR(p.ptBase0.distanceTo(p.ptBase1), 4.0415, 1e-4);
        EXPECT_EQ(Listed(L"ptBase3"), p.ptBase3) << "the list follows the block";
    }
    e.SetCuCaoDuPoints({5, 6, 2}, {0, 1, 0}, 0);
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(5, 6, 2));
    EXPECT_EQ(Listed(L"ptBase0"), AcGePoint3d(5, 6, 2));
}

TEST_F(RoughnessLayoutTest, BarGripSlidesAlongAStraightFaceAndFlipsAcrossIt) {
    e.SetCuCaoDuParam(Heights(0, {0, 0, 0}, {100, 0, 0}));
    e.SetCuCaoDuPoints({10, 0, 0}, {1, 0, 0}, 0);
    const CuCaoDuParam laid = Block();
    // The grip stays at (10,3.5), left of the face, so the symbol is laid out again with the same
    // foot and side.
    MoveGrip(1, AcGeVector3d());
    EXPECT_TRUE(Near(Block().ptBase3, laid.ptBase3, 1e-9)) << "a zero offset changes nothing";

    // The bar middle goes from (10,3.5) to (30,7.5), whose foot on the face is (30,0).
    MoveGrip(1, AcGeVector3d(20, 4, 0));
    EXPECT_TRUE(Near(Block().ptBase0, {30, 0, 0}, 1e-9)) << "the tip is the foot on the face";
    EXPECT_GT(Block().ptBase3.y, 0);

    // Dropped exactly on the face: the right-hand side of the face direction.
    const AcGePoint3d middle = BarMiddle();
    // The signed area is 0 there, and the grip takes side 0 only above 0.
    MoveGrip(1, AcGePoint3d(40, 0, 0) - middle);
    EXPECT_TRUE(Near(Block().ptBase0, {40, 0, 0}, 1e-9));
    EXPECT_LT(Block().ptBase3.y, 0);
}

TEST_F(RoughnessLayoutTest, BarGripOnAnArcPointsOutwardsOrAtTheCentre) {
    e.SetCuCaoDuParam(Heights(1, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}));
    e.SetCuCaoDuPoints({10, 0, 0}, {0, -1, 0}, 0);
    // The unit vector from the centre is (-1,0), which gives the tip (-10,0) and side 0, since 30
    // is at least the radius 10. The long leg then ends at x = -18.
    MoveGrip(1, AcGePoint3d(-30, 0, 0) - BarMiddle());  // outside, beyond the arc's end
    CuCaoDuParam p = Block();
    EXPECT_TRUE(Near(p.ptBase0, {-10, 0, 0}, 1e-9)) << "on the circle, on the ray to the grip";
    EXPECT_LT(p.ptBase3.x, -10) << "pointing outwards";

    // The grip is still on the same ray, so the tip stays, but its distance 2 is below the radius
    // and the side becomes 1. The long leg now ends at x = -2.
    MoveGrip(1, AcGePoint3d(-2, 0, 0) - BarMiddle());  // inside
    p = Block();
    EXPECT_TRUE(Near(p.ptBase0, {-10, 0, 0}, 1e-9));
    EXPECT_GT(p.ptBase3.x, -10) << "pointing at the centre";
    EXPECT_NEAR(p.ptBase0.distanceTo(p.ptBase3), 8 / std::cos(M_PI / 6), 1e-9);
}

TEST_F(RoughnessLayoutTest, WithoutAFaceTheSymbolSlidesOrTurnsOnItsBaseLine) {
    e.SetCuCaoDuParam(Heights(-1));
    e.SetCuCaoDuPoints({0, 0, 0}, {1, 0, 0}, 0);
    // The bar middle goes from (0,3.5) to (5,4.5), still on the side the symbol points to, so all
    // four points shift by (5,0).
    MoveGrip(1, AcGeVector3d(5, 1, 0));
    CuCaoDuParam p = Block();
    EXPECT_TRUE(Near(p.ptBase0, {5, 0, 0}, 1e-9)) << "slid along the base line";
    EXPECT_GT(p.ptBase3.y, 0);

    // The grip lands at (5,-6.5), across the base line. The legs are reversed through the foot
    // (5,0), which takes the long leg's end from (9.6188,8) to (0.3812,-8).
    MoveGrip(1, AcGeVector3d(0, -10, 0));
    p = Block();
    EXPECT_TRUE(Near(p.ptBase0, {5, 0, 0}, 1e-9));
    EXPECT_LT(p.ptBase3.y, 0) << "turned through the new tip";
    EXPECT_TRUE(Near(p.ptBase3, {5 - 4.6188, -8, 0}));
    EXPECT_EQ(e.GetPosition(), p.ptBase0);
}

TEST_F(RoughnessLayoutTest, TipGripMovesTheFaceTooAndOtherGripsNothing) {
    e.SetCuCaoDuParam(Heights(0, {0, 0, 0}, {100, 0, 0}, {1, 1, 0}));
    e.SetCuCaoDuPoints({10, 0, 0}, {1, 0, 0}, 0);
    const CuCaoDuParam before = Block();
    // The symbol has just grips 0 and 1, so index 2 has to leave it alone.
    MoveGrip(2, AcGeVector3d(3, 3, 0));
    EXPECT_EQ(Block().ptBase1, before.ptBase1);

    MoveGrip(0, AcGeVector3d(3, 4, 0));
    const CuCaoDuParam p = Block();
    EXPECT_EQ(p.ptBase1, before.ptBase1 + AcGeVector3d(3, 4, 0));
    EXPECT_EQ(p.ptFaceStart, AcGePoint3d(3, 4, 0));
    EXPECT_EQ(p.ptFaceCenter, AcGePoint3d(4, 5, 0));
    EXPECT_EQ(Listed(L"ptFaceEnd"), AcGePoint3d(103, 4, 0));
    EXPECT_EQ(e.GetPosition(), AcGePoint3d(13, 4, 0));

    // An ellipse face keeps its axis vectors.
    CZRVDimEntity onEllipse;
    // Start and end are the axis vectors (20,0) and (0,10) here, so a move may change the centre
    // but not them.
    onEllipse.SetCuCaoDuParam(Heights(2, {20, 0, 0}, {0, 10, 0}, {0, 0, 0}));
    AcDbIntArray tip;
    tip.append(0);
    onEllipse.moveGripPointsAt(tip, AcGeVector3d(1, 1, 0));
    CuCaoDuParam q;
    onEllipse.GetCuCaoDuParam(q);
    EXPECT_EQ(q.ptFaceStart, AcGePoint3d(20, 0, 0));
    EXPECT_EQ(q.ptFaceCenter, AcGePoint3d(1, 1, 0));
}

TEST_F(RoughnessLayoutTest, ATransformLaysTheSymbolOutAgainWithItsOwnHeights) {
    e.SetCuCaoDuParam(Heights(0, {0, 0, 0}, {100, 0, 0}));
    e.SetCuCaoDuPoints({10, 0, 0}, {1, 0, 0}, 0);
    AcGeMatrix3d turn;
    turn.setToRotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d(0, 0, 0));
    AcGeMatrix3d scale;
    scale.setToScaling(2.0, AcGePoint3d(0, 0, 0));
    // The turn acts first: the tip goes from (10,0) to (0,10) and then to (0,20). The layout that
    // follows uses the stored heights, so the doubled base points are replaced by ones of the
    // original size.
    e.transformBy(scale * turn);
    const CuCaoDuParam p = Block();
    EXPECT_TRUE(Near(p.ptBase0, {0, 20, 0}, 1e-9)) << "a scale changes its place";
    EXPECT_EQ(p.dHeight1, 3.5);
    EXPECT_NEAR(p.ptBase0.distanceTo(p.ptBase3), 8 / std::cos(M_PI / 6), 1e-9) << "not its size";
    EXPECT_LT(p.ptBase3.x, 0) << "on the left of the turned face, as before the turn";
    EXPECT_EQ(e.GetPosition(), p.ptBase0);
    EXPECT_EQ(Listed(L"ptFaceEnd"), AcGePoint3d(0, 200, 0));
}

TEST_F(RoughnessLayoutTest, OnAnEllipseTheTipFollowsTheRayAndTheSymbolItsSide) {
    // An ellipse of half axes 20 and 10 about (50,60), turned by 30°.
    const AcGePoint3d centre(50, 60, 0);
    const AcGeVector3d major = AcGeVector3d(20, 0, 0).rotateBy(M_PI / 6, AcGeVector3d::kZAxis);
    const AcGeVector3d minor = AcGeVector3d(0, 10, 0).rotateBy(M_PI / 6, AcGeVector3d::kZAxis);
    // The face fields are points, so each axis vector is stored as the point it reaches from the
    // origin.
    CuCaoDuParam p = Heights(2, AcGePoint3d::kOrigin + major, AcGePoint3d::kOrigin + minor, centre);
    e.SetCuCaoDuParam(p);
    // This direction is not along the turned ellipse. It merely gives the bar a starting place,
    // and the first drag replaces it.
    e.SetCuCaoDuPoints(centre + major, AcGeVector3d(0, 1, 0), 0);
    // The ellipse equation in the frame of its own axes: 0 on the curve, negative inside, positive
    // outside.
    auto onEllipse = [&](const AcGePoint3d& point) {
        const AcGeVector3d v = point - centre;
        const double x = v.dotProduct(major.normal()), y = v.dotProduct(minor.normal());
        return x * x / 400 + y * y / 100 - 1;
    };
    // Distances 3 and 5 are below the smaller half axis 10, and 30 and 40 above the larger 20, so
    // inside or outside does not depend on the direction. On the major axis rounding may put the
    // point on either half, but direction and side change together and the symbol still points
    // outwards.
    struct Case {
        const char* what;
        AcGeVector3d towards;  // from the centre
        double distance;
        bool outwards;
    } cases[] = {
        {"outside, above the major axis", {0.3, 1, 0}, 40, true},
        {"inside, above the major axis", {0.3, 1, 0}, 3, false},
        {"outside, below the major axis", {-0.2, -1, 0}, 30, true},
        {"inside, below the major axis", {1, -0.1, 0}, 5, false},
        {"outside, on the major axis", {std::cos(M_PI / 6), std::sin(M_PI / 6), 0}, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcGePoint3d grip = centre + c.towards.normal() * c.distance;
        MoveGrip(1, grip - BarMiddle());
        const CuCaoDuParam q = Block();
        EXPECT_NEAR(onEllipse(q.ptBase0), 0, 1e-6) << "the tip on the ellipse";
        // The extended line meets the ellipse on both sides of the centre. A cosine of 1 rules out
        // the opposite crossing, which would give -1.
        EXPECT_NEAR((q.ptBase0 - centre).normal().dotProduct(c.towards.normal()), 1, 1e-7) << "on the ray";
        // Positive when the long leg leads away from the centre.
        const double out = (q.ptBase3 - q.ptBase0).dotProduct(q.ptBase0 - centre);
        EXPECT_EQ(out > 0, c.outwards);
        EXPECT_NEAR(q.ptBase0.distanceTo(q.ptBase3), 8 / std::cos(M_PI / 6), 1e-9);
    }

    // Axes that make no ellipse leave the symbol where it is.
    CZRVDimEntity flat;
    // The major axis has length 0, so EllipseFaceLayout returns false and the grip does nothing;
    // it does not fall back to the base line.
    flat.SetCuCaoDuParam(Heights(2, {0, 0, 0}, {0, 5, 0}, centre));
    flat.SetCuCaoDuPoints({1, 2, 0}, {1, 0, 0}, 0);
    AcDbIntArray bar;
    bar.append(1);
    flat.moveGripPointsAt(bar, AcGeVector3d(30, 30, 0));
    CuCaoDuParam kept;
    flat.GetCuCaoDuParam(kept);
    EXPECT_EQ(kept.ptBase0, AcGePoint3d(1, 2, 0));
}

}  // namespace
