// Extended data that names places in the world goes with its entity: MOVE and SCALE move
// the 1011 points, turn the 1012 displacements and scale the 1041 distances and 1042
// factors; other items stay.
#include <gtest/gtest.h>

#include "ads/commands/command_test_fixture.h"
#include "db/entities/entities.h"

namespace {

class XDataPoints : public CommandTest {};

TEST_F(XDataPoints, MoveAndScaleCarryTheWorldItems) {
    const AcDbObjectId id = addLine(0, 0, 10, 0);
    acdbRegApp(L"CELLS");
    const double corner[3] = {10, 20, 0}, offset[3] = {1, 0, 0};
    resbuf* data = acutBuildList(1001, L"CELLS", 1000, L"name", 1011, corner, 1012, offset, 1041, 2.0, 1042, 3.0, 1040,
                                 5.0, 0);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
    entity->setXData(data);
    entity->close();
    acutRelRb(data);
    ads_name name;
    acdbGetAdsName(name, id);
    const double from[3] = {0, 0, 0}, to[3] = {100, 50, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"MOVE", RTENAME, name, RTSTR, L"", RT3DPOINT, from, RT3DPOINT, to, RTNONE), RTNORM);
    ASSERT_EQ(acedCommandS(RTSTR, L"SCALE", RTENAME, name, RTSTR, L"", RT3DPOINT, to, RTREAL, 2.0, RTNONE), RTNORM);
    inspect<AcDbLine>(id, [](AcDbLine* line) {
        resbuf* xdata = line->xData(L"CELLS");
        std::vector<double> reals;
        for (resbuf* rb = xdata; rb; rb = rb->rbnext) {
            if (rb->restype == 1011) {
                EXPECT_NEAR(rb->resval.rpoint[0], 120.0, 1e-9);  // (10,20) moved to (110,70), scaled about (100,50)
                EXPECT_NEAR(rb->resval.rpoint[1], 90.0, 1e-9);
            }
            if (rb->restype == 1012) {
                EXPECT_NEAR(rb->resval.rpoint[0], 2.0, 1e-9);
            }
            if (rb->restype == 1041 || rb->restype == 1042 || rb->restype == 1040) reals.push_back(rb->resval.rreal);
        }
        EXPECT_EQ(reals, (std::vector<double>{4.0, 6.0, 5.0})) << "a plain real stays";
        acutRelRb(xdata);
    });
}

}  // namespace
