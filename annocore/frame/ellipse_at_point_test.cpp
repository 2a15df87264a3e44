// The ellipse under a point: found through a small crossing window, its axes handed back;
// other entity types and points away from any ellipse find nothing.
#include "annocore/frame/ellipse_at_point.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/ellipse.h"

namespace {

class EllipseAtPointTest : public AnnoLibraryTest {};

}  // namespace

TEST_F(EllipseAtPointTest, TheEllipseUnderThePointGivesItsCentreAndAxes) {
    add(new AcDbEllipse(AcGePoint3d(100, 50, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 20, 0), 0.5));
    add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10));
    AcGePoint3d centre(-1, -1, 0);
    AcGeVector3d major, minor;
    // On the curve at the end of the minor axis, and 1.5 units off it.
    for (const AcGePoint3d& at : {AcGePoint3d(90, 50, 0), AcGePoint3d(88.5, 50, 0)}) {
        ASSERT_EQ(FindEllipseAtPoint(at, centre, major, minor), 1);
        EXPECT_TRUE(centre.isEqualTo({100, 50, 0}));
        EXPECT_TRUE(major.isEqualTo({0, 20, 0}));
        EXPECT_TRUE(minor.isEqualTo({-10, 0, 0}));
    }
    // A circle is no ellipse; nothing within 2 units is none either.
    centre.set(-1, -1, 0);
    EXPECT_EQ(FindEllipseAtPoint({10, 0, 0}, centre, major, minor), 0);
    EXPECT_EQ(FindEllipseAtPoint({86, 50, 0}, centre, major, minor), 0);
    EXPECT_TRUE(centre.isEqualTo({-1, -1, 0})) << "untouched";
}
