// Conversions between world, user and entity coordinates, and the UCS matrix.
#include "annocore/frame/coordinate_systems.h"

#include <gtest/gtest.h>

#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

// The tests push known points through each conversion and back, using a UCS that is both shifted
// and turned so that a lost origin or a swapped axis changes the result. The same UCS is then
// checked as a matrix, and the identity matrix is checked entry by entry.
class CoordinateSystemsTest : public AnnoDrawingTest {};

TEST_F(CoordinateSystemsTest, RoundTripsThroughARotatedUcs) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // A UCS at (10, 0, 0) turned a quarter turn: its x runs along world y.
    ASSERT_EQ(db->setUcs(AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
    // GetUcsMatrixAnno reads these variables, so they repeat the origin and axes given to setUcs.
    const double origin[3] = {10, 0, 0}, xDir[3] = {0, 1, 0}, yDir[3] = {-1, 0, 0};
    hostSetVarPoint(L"UCSORG", origin);
    hostSetVarPoint(L"UCSXDIR", xDir);
    hostSetVarPoint(L"UCSYDIR", yDir);
    AcGePoint3d user;
    // Less the origin the point is (0, 5, 0), which lies 5 along the UCS x axis.
    ASSERT_EQ(WcsToUcs(AcGePoint3d(10, 5, 0), user, 0), 1);
    EXPECT_TRUE(user.isEqualTo(AcGePoint3d(5, 0, 0)));
    ASSERT_EQ(WcsToUcs(AcGePoint3d(0, 5, 0), user, 1), 1) << "a displacement ignores the origin";
    EXPECT_TRUE(user.isEqualTo(AcGePoint3d(5, 0, 0)));
    AcGePoint3d world;
    ASSERT_EQ(UcsToWcs(AcGePoint3d(5, 0, 0), world, 0), 1);
    EXPECT_TRUE(world.isEqualTo(AcGePoint3d(10, 5, 0)));

    const AcGeVector3d down(0, 0, -1);  // a mirrored entity's extrusion: its x runs along world -x
    AcGePoint3d ecs;
    ASSERT_EQ(WcsToEcs(AcGePoint3d(3, 4, 5), ecs, down, 0), 1);
    // For the normal (0, 0, -1) the entity's axes are x (-1, 0, 0) and y (0, 1, 0), so x and z
    // change sign and y stays.
    EXPECT_TRUE(ecs.isEqualTo(AcGePoint3d(-3, 4, -5)));
    ASSERT_EQ(EcsToWcs(ecs, world, down, 0), 1);
    EXPECT_TRUE(world.isEqualTo(AcGePoint3d(3, 4, 5)));
    ASSERT_EQ(UcsToEcs(AcGePoint3d(5, 0, 0), ecs, down, 0), 1);
    // The UCS point is (10, 5, 0) in the world, and the mirrored x makes it (-10, 5, 0).
    EXPECT_TRUE(ecs.isEqualTo(AcGePoint3d(-10, 5, 0)));
    ASSERT_EQ(EcsToUcs(ecs, user, down, 0), 1);
    EXPECT_TRUE(user.isEqualTo(AcGePoint3d(5, 0, 0)));

    AcGeMatrix3d matrix;
    ASSERT_EQ(GetUcsMatrixAnno(matrix), 1);
    EXPECT_TRUE((AcGePoint3d(5, 0, 0).transformBy(matrix)).isEqualTo(AcGePoint3d(10, 5, 0)));
}

TEST(CoordinateSystems, IdentityMatrix) {
    ads_matrix m;
    // Filling with 9 first exposes an entry that the function fails to write.
    for (auto& row : m)
        for (double& v : row) v = 9;
    SetIdentityMatrixAnno(m);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(m[i][j], i == j ? 1 : 0);
}

}  // namespace
