// FILLET as the modules send it: the radius set, then two lines by entity name or by
// pick; both trimmed or extended to the arc's tangent points, the arc added; radius 0
// meets the lines at their crossing; parallel lines, a radius too large and lines whose
// corner lies past the range of reals are refused;
// UNDO gives the drawing back.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/commands/command_test_fixture.h"
#include "db/entities/arc.h"
#include "db/files/drawing_file.h"
#include "db/files/drawing_file_io.h"
#include "db/entities/line.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class FilletCommand : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        hostSetVarInt(L"CMDECHO", 0);
    }
    AcDbObjectId line(double x1, double y1, double x2, double y2) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* l = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
        l->setDatabaseDefaults(db);
        AcDbObjectId id;
        space->appendAcDbEntity(id, l);
        l->close();
        space->close();
        return id;
    }
    std::pair<AcGePoint3d, AcGePoint3d> ends(AcDbObjectId id) const {
        std::pair<AcGePoint3d, AcGePoint3d> e;
        inspect<AcDbLine>(id, [&](AcDbLine* l) { e = {l->startPoint(), l->endPoint()}; });
        return e;
    }
    int fillet(AcDbObjectId a, AcDbObjectId b, double radius) {
        ads_name na, nb;
        name(a, na);
        name(b, nb);
        return acedCommandS(RTSTR, L"._FILLET", RTSTR, L"R", RTREAL, radius, RTENAME, na, RTENAME, nb, RTNONE);
    }
};

void ExpectAt(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST_F(FilletCommand, TwoLinesOfACornerMeetTheArcAtItsTangentPoints) {
    // An L corner at (10, 0): the horizontal line from the left, the vertical one upwards.
    const AcDbObjectId h = line(0, 0, 10, 0), v = line(10, 0, 10, 8);
    const std::wstring before = drawingFingerprint(db);
    ASSERT_EQ(fillet(h, v, 2), RTNORM);
    ExpectAt(ends(h).second, 8, 0);
    ExpectAt(ends(v).first, 10, 2);
    const auto arcs = entitiesOf<AcDbArc>();
    ASSERT_EQ(arcs.size(), 1u);
    inspect<AcDbArc>(arcs[0], [](AcDbArc* arc) {
        ExpectAt(arc->center(), 8, 2);
        EXPECT_NEAR(arc->radius(), 2, 1e-9);
        EXPECT_NEAR(arc->startAngle(), 3 * kPi / 2, 1e-9);
        EXPECT_NEAR(std::remainder(arc->endAngle(), 2 * kPi), 0, 1e-9);
    });
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"FILLETRAD"), 2);
    ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
    EXPECT_EQ(drawingFingerprint(db), before);
}

TEST_F(FilletCommand, RadiusZeroExtendsBothLinesToTheirCrossing) {
    const AcDbObjectId h = line(0, 0, 7, 0), v = line(10, 3, 10, 9);
    ASSERT_EQ(fillet(h, v, 0), RTNORM);
    ExpectAt(ends(h).second, 10, 0);
    ExpectAt(ends(v).first, 10, 0);
    EXPECT_TRUE(entitiesOf<AcDbArc>().empty());
}

TEST_F(FilletCommand, ASlopedFlangeCornerAndTheRefusals) {
    // A web face x = 5 meeting a flange face falling 1:10: the fillet touches both.
    const AcDbObjectId flange = line(48, -6.365, 5, -10.635), web = line(5, -10.635, 5, -60);
    ASSERT_EQ(fillet(flange, web, 8), RTNORM);
    const auto arcs = entitiesOf<AcDbArc>();
    ASSERT_EQ(arcs.size(), 1u);
    inspect<AcDbArc>(arcs[0], [&](AcDbArc* arc) {
        EXPECT_NEAR(arc->center().x, 13, 1e-9) << "8 from the web face";
        const AcGePoint3d webEnd = ends(web).first, flangeEnd = ends(flange).second;
        EXPECT_NEAR(webEnd.x, 5, 1e-9);
        EXPECT_NEAR(webEnd.distanceTo(arc->center()), 8, 1e-9);
        EXPECT_NEAR(flangeEnd.distanceTo(arc->center()), 8, 1e-9);
    });
    const AcDbObjectId a = line(0, 20, 10, 20), b = line(0, 25, 10, 25);
    fillet(a, b, 1);
    ExpectAt(ends(a).second, 10, 20);
    const AcDbObjectId c = line(0, 40, 3, 40), d = line(3, 40, 3, 50);
    fillet(c, d, 5);
    ExpectAt(ends(c).second, 3, 40);  // a radius that does not fit leaves the lines
    EXPECT_EQ(entitiesOf<AcDbArc>().size(), 1u);
    // Lines so long that their lengths overflow meet nowhere the drawing file could hold.
    const AcDbObjectId e = line(-1e308, 100, 1e308, 100), f = line(0, -1e308, 0, 1e308);
    fillet(e, f, 0);
    ExpectAt(ends(e).first, -1e308, 100);
    ExpectAt(ends(f).second, 0, 1e308);
    EXPECT_NE(transcript().find(L"The fillet would go past the range of coordinates."), std::wstring::npos);
    std::string bytes;
    EXPECT_EQ(hostWriteDrawing(db, bytes), Acad::eOk) << hostDrawingFileProblem();
}

}  // namespace
