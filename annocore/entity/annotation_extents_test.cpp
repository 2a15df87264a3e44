// An annotation's extents worked out without drawing stand for its drawing in picks and
// selections: a part drawn outside them could never be picked. Each case is drawn as the
// display draws it; where the extents are worked out they must hold the drawn primitives'
// extents and exceed them by no more than the text height and gap of the kind (a text
// room that shows nothing); elsewhere the kind answers that it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "db/db_extents.h"
#include "db/entities/line.h"
#include "gi/entity_draw_kinds.h"
#include "gi/entity_picking.h"
#include "gi/plan_boxes.h"
#include "gi/primitive_queries.h"
#include "gi/recording_world_draw.h"

namespace {

using dimtest::DimEntityTest;

// Makes each annotation through a stored callable and compares two answers about it: the extents
// it computes itself and the extents of the primitives recorded from a real draw. The table says
// whether a case can be computed at all and how much larger the computed extents may be. A second
// test registers and unregisters the function that supplies those extents and expects the same
// picked ids either way over a grid of points. The parameter builders give a valid balloon and a
// valid table row, and the cases change only what they are about.
struct ExtentsCase {
    std::string name;
    std::function<AcDbObjectId()> make;
    bool worked;   // the extents are worked out without drawing
    // Read only for cases with worked true, because the loop moves on before the bounds are
    // compared, so the drawn kinds carry 0.
    double slack;  // how far they may reach beyond the drawing
};

// Baseline balloon: tip (-20,-25), head (10,5), knee (0,-5) and side point (15,5). The knee lies
// on the straight line from tip to head, which has slope 1, and the side point is half of dValueD,
// 10 / 2 = 5, to the right of the head. A tweak that moves one of these points changes the shape,
// not just the place.
DoRevParam BalloonOf(int style, const wchar_t* detail) {
    DoRevParam p;
    p.iDoRevStyle = style;
    p.sDoRevDetail = detail;
    p.sDoRevFormat = L"0";
    p.iArrayDirection = 90;
    p.iLine = 1;
    p.iArrow = 1;
    p.dValues = 1.5;
    p.dValueD = 10;
    p.dValueH = 8;
    p.dValuen = 2;
    p.dValuem = 1.5;
    p.dDistd = 1;
    p.dTextHeight = 3.5;
    p.dDrawingScale = 1;
    p.iLineColor = 1;
    p.iLineHColor = 2;
    p.iTextColor = 3;
    p.sTextStyle = L"standard";
    p.ptBase0 = AcGePoint3d(-20, -25, 0);
    p.ptBase1 = AcGePoint3d(10, 5, 0);
    p.ptBase2 = AcGePoint3d(15, 5, 0);
    p.ptBase3 = AcGePoint3d(0, -5, 0);
    return p;
}

// Baseline row: a rectangle 58 wide and 7 high with its corners listed counterclockwise from the
// lower left. The width fits the plain "row" case, whose cells are 8 + 40 + 10 = 58 wide. Other
// details need not add up to it: two cells of 40 make 80 and run past the corners, which is a case
// of its own.
TableRowParam RowOf(const wchar_t* columns) {
    TableRowParam p;
    p.sColumnDetail = columns;
    p.sTableName = L"T";
    p.iColumns = 9;
    p.dDrawingScale = 1;
    p.dRowHeight = 7;
    p.dTextHeight = 3.5;
    p.dTextDist = 1;
    p.dTextOffset = 1;
    p.iTextColor = 3;
    p.iHLineColor = p.iVLineColor = p.iBorderColor = 7;
    p.iXLineColor = 5;
    p.sTextStyle = L"standard";
    p.ptBase0 = AcGePoint3d(100, 0, 0);
    p.ptBase1 = AcGePoint3d(158, 0, 0);
    p.ptBase2 = AcGePoint3d(158, 7, 0);
    p.ptBase3 = AcGePoint3d(100, 7, 0);
    return p;
}

class AnnotationExtentsTest : public DimEntityTest {
protected:
    static AcDbObjectId Balloon(const DoRevParam& p) {
        auto* e = new CZRVDimEntity();
        e->SetDoRevParam(p);
        return AppendToModel(e);
    }
    static AcDbObjectId Row(const TableRowParam& p) {
        auto* e = new CZRVDimEntity();
        e->SetTableRowParam(p);
        return AppendToModel(e);
    }
    // The returned callable copies the tweak but only the pointer of the detail text, so the
    // detail must outlive it; the string literals passed here do. The tweak runs last and
    // therefore overrides the baseline values.
    static std::function<AcDbObjectId()> BalloonCase(int style, const wchar_t* detail,
                                                     const std::function<void(DoRevParam&)>& tweak = {}) {
        return [=] {
            DoRevParam p = BalloonOf(style, detail);
            // Calling an empty std::function throws, and the default tweak is empty.
            if (tweak) tweak(p);
            return Balloon(p);
        };
    }
    // Works as BalloonCase does, including the need for a detail text that outlives the callable.
    static std::function<AcDbObjectId()> RowCase(const wchar_t* columns,
                                                 const std::function<void(TableRowParam&)>& tweak = {}) {
        return [=] {
            TableRowParam p = RowOf(columns);
            if (tweak) tweak(p);
            return Row(p);
        };
    }
    // The last entity a LISP call made.
    static std::function<AcDbObjectId()> LispCase(const std::wstring& call) {
        return [=] {
            // Set before every call, so that no case depends on a scale left behind by an earlier
            // evaluation.
            Eval(L"(setq zidur_scale 1.0)");
            Eval(call);
            // Must be asked right after the call: the cases share one model space, and the next
            // one made would become the last entity.
            return LastEntityId();
        };
    }

    static std::vector<ExtentsCase> Cases() {
        // Repeats dTextHeight and dDistd of BalloonOf, giving 4.5. A change to those values there
        // has to be made here too, or the upper bound no longer fits the kind.
        const double balloonSlack = 3.5 + 1;  // text height and gap
        // The text height of RowOf. A case that sets another text height must bring its own slack.
        const double rowSlack = 3.5;
        return {
            {"line balloon", BalloonCase(1, L"{12|0|||[名称]=轴|}"), true, balloonSlack},
            {"line balloon left of its head", BalloonCase(1, L"{7|0}", [](DoRevParam& p) { p.ptBase2.x = 0; }), true,
             balloonSlack},
            {"line balloon with a long number squeezed", BalloonCase(1, L"{123456789|0}"), true, balloonSlack},
            {"line balloon of three in a row", BalloonCase(1, L"{1|0}{2|0}{3|0}"), true, balloonSlack},
            {"line balloon of three in a row, reversed", BalloonCase(1, L"{1|0}{2|0}{3|0}",
                                                                     [](DoRevParam& p) { p.ptBase2.x = -5; }),
             true, balloonSlack},
            {"line balloon of three in an upward column", BalloonCase(1, L"{1|0}{2|0}{3|0}",
                                                                      [](DoRevParam& p) { p.iArray = 1; }),
             true, balloonSlack},
            {"line balloon of three in a downward column to the left",
             BalloonCase(1, L"{1|0}{2|0}{3|0}",
                         [](DoRevParam& p) {
                             // In these cases iArray 1 stacks the heads upwards, -1 downwards, and
                             // 0 leaves them in a row.
                             p.iArray = -1;
                             p.iArrayDirection = -1;
                             // Puts the side point left of the head, which is at x 10; the
                             // baseline has it on the right at 15.
                             p.ptBase2.x = 0;
                         }),
             true, balloonSlack},
            {"line balloon without a leader", BalloonCase(1, L"{5|0}", [](DoRevParam& p) { p.iLine = 0; }), true,
             balloonSlack},
            {"line balloon with an open arrow", BalloonCase(1, L"{5|0}", [](DoRevParam& p) { p.iArrow = 2; }), true,
             balloonSlack},
            {"line balloon with a filled arrow", BalloonCase(1, L"{5|0}", [](DoRevParam& p) { p.iArrow = 3; }), true,
             balloonSlack},
            {"line balloon with an empty number", BalloonCase(1, L"{|0}"), true, balloonSlack},
            {"circle balloon", BalloonCase(2, L"{12|0}"), true, balloonSlack},
            {"circle balloon with a squeezed number", BalloonCase(2, L"{12345678|0}"), true, balloonSlack},
            {"circle balloon of three in a row", BalloonCase(2, L"{1|0}{2|0}{3|0}"), true, balloonSlack},
            {"circle balloon of three in a column", BalloonCase(2, L"{1|0}{2|0}{3|0}",
                                                                [](DoRevParam& p) { p.iArray = -1; }),
             true, balloonSlack},
            {"circle balloon smaller than its text", BalloonCase(2, L"{88|0}", [](DoRevParam& p) { p.dValueD = 3; }),
             true, balloonSlack},
            {"double circle balloon", BalloonCase(7, L"{4|0}"), true, balloonSlack},
            {"double circle balloon with a bar", BalloonCase(7, L"{4|0|2}"), true, balloonSlack},
            {"double circle balloons in a row", BalloonCase(7, L"{4|0}{5|0}"), true, balloonSlack},
            {"ellipse balloon", BalloonCase(3, L"{12|0}"), false, 0},
            {"bare numbers", BalloonCase(4, L"{1|0}{2|0}"), false, 0},
            {"stacked balloon", BalloonCase(5, L"{1|0}"), false, 0},
            {"shelf balloon", BalloonCase(6, L"{1|0}"), false, 0},
            {"row", RowCase(L"{[序号]|12|8|1|1}{[名称]|轴|40|0|1}{[数量]|2|10|1|1}"), true, rowSlack},
            {"row of right, top and bottom cells", RowCase(L"{a|12|8|2|1}{b|轴承座|20|10|1}{c|2|10|21|1}{d|x|12|12|1}"),
             true, rowSlack},
            {"row of squeezed texts", RowCase(L"{a|GB/T 1096-2003 键 6x6x20|8|0|1}{b|WWWWWWWWWWWW|10|1|1}"), true,
             rowSlack},
            {"row of indented texts", RowCase(L"{a|   轴|30|0|1}{b|  8|20|2|1}"), true, rowSlack},
            {"row with a class before its number", RowCase(L"{[序号]|12|8|0|1}{[名称]|轴|40|0|1}",
                                                           [](TableRowParam& p) {
                                                               p.sClassName = L"甲";
                                                               p.sFlag = L"1";
                                                           }),
             true, rowSlack},
            {"row of dashed and crossed empty cells", RowCase(L"{a||20|0|2}{b||20|0|1}{c|NULL|20|0|1}",
                                                              [](TableRowParam& p) { p.iFlagCell = 1; }),
             true, rowSlack},
            {"row of cells wider than its corners", RowCase(L"{a|1|40|0|1}{b|2|40|0|1}"), true, rowSlack},
            {"row taller in its texts than its height", RowCase(L"{a|1|40|0|1}", [](TableRowParam& p) {
                 // Taller than the row height of 7, so the text can reach beyond the row's
                 // corners; the slack of this case is 9 to match, not rowSlack.
                 p.dTextHeight = 9;
             }),
             true, 9},
            {"row of several lines", RowCase(L"{a|轴\\n套|30|1|1}"), false, 0},
            {"row of stacked deviations", RowCase(L"{a|Φ20#<+0.1#/-0.2#>|30|0|1}"), false, 0},
            {"row with a number circle", RowCase(L"{a|7|30|1|10}"), false, 0},
            {"roughness symbol", LispCase(L"(zrv_CreateCuCaoDu '(40 60) '(45 65) '(50 60))"), false, 0},
            {"tolerance frame", LispCase(L"(zrv_CreateXingWeiGongCha '(0 0) '(0 10) '(40 30))"), false, 0},
            {"datum", LispCase(L"(zrv_CreateJiZhun '(70 20) '(70 5) \"A\" \"\" 1)"), false, 0},
            {"weld", LispCase(L"(zrv_CreateHanJie '(0 -60) '(20 -40) '(60 -40))"), false, 0},
            {"chamfer", LispCase(L"(zrv_CreateDaoJiao '(0 -60) '(10 -50) '(30 -40))"), false, 0},
            {"taper", LispCase(L"(zrv_CreateZhuiDu '(60 -70) '(80 -50))"), false, 0},
            {"detail label", LispCase(L"(zrv_CreateFangDa '(140 -50) '(150 -50) \"I\" \"2:1\")"), false, 0},
            {"view arrow", LispCase(L"(zrv_CreateXiangShiTu '(200 -70) '(200 -50) \"A\")"), false, 0},
            {"leader", LispCase(L"(zrv_CreateYinXian '(200.0 0.0) '(190.0 10.0))"), false, 0},
        };
    }
};

}  // namespace

// Goes through the whole table in one test. The EXPECT checks let the remaining cases run after a
// failure, while a failed ASSERT ends the test, because the statements after it need what it
// checks.
TEST_F(AnnotationExtentsTest, WorkedOutExtentsHoldTheDrawingWithinTheTextRoom) {
    for (const ExtentsCase& c : Cases()) {
        // Names the case in the failure messages, which would otherwise all point to the same
        // lines of the loop.
        SCOPED_TRACE(c.name);
        const AcDbObjectId id = c.make();
        ASSERT_FALSE(id.isNull());
        CZRVDimEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        AcDbExtents extents;
        const bool worked = entity->ExtentsWithoutDrawing(extents);
        gi::PlanBox box;
        // Asks again by the route that picks use, to show that it agrees with the entity's own
        // answer both on whether there are extents and on their values.
        const bool boxed = gi::planBoxWithoutDrawing(entity, box);
        const std::optional<gi::WorldExtents> drawn = gi::recordExtents(gi::recordEntity(entity));
        // Closed before the first check that follows, so that a failed ASSERT_TRUE(drawn), which
        // returns at once, does not leave the entity open.
        entity->close();
        EXPECT_EQ(worked, c.worked);
        EXPECT_EQ(boxed, c.worked) << "picks take the box of the worked-out extents, and only those";
        // Bounds are compared only when the extents were both expected and given. A mismatch
        // between the two has already been reported by the check on worked.
        if (!worked || !c.worked) continue;
        // The optional is dereferenced in all the bounds below.
        ASSERT_TRUE(drawn);
        const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
        // Compared without tolerance, since the box should carry the very same numbers. One x side
        // and one y side stand for the four.
        EXPECT_EQ(box.minX, low.x);
        EXPECT_EQ(box.maxY, high.y);
        // Room for rounding only, growing with the size of the coordinates: for corners (100,0)
        // and (158,7) it is 1e-9 * 266, about 2.7e-7. It is separate from c.slack, which is the
        // text room of the case.
        const double slack = 1e-9 * (1.0 + std::abs(low.x) + std::abs(high.x) + std::abs(low.y) + std::abs(high.y));
        // These four checks make the worked-out extents hold the drawing on every side; a side
        // lying inside it would hide a drawn part from picks.
        EXPECT_LE(low.x, drawn->min.x + slack);
        EXPECT_LE(low.y, drawn->min.y + slack);
        EXPECT_GE(high.x, drawn->max.x - slack);
        EXPECT_GE(high.y, drawn->max.y - slack);
        // These four keep the extents from growing too large. With a slack of 4.5 and a drawing
        // whose top is at y 10, the worked-out top may lie from 10 to 14.5.
        EXPECT_GE(low.x, drawn->min.x - c.slack - slack);
        EXPECT_GE(low.y, drawn->min.y - c.slack - slack);
        EXPECT_LE(high.x, drawn->max.x + c.slack + slack);
        EXPECT_LE(high.y, drawn->max.y + c.slack + slack);
    }
}

// A balloon whose number shows nothing has a box reaching above its drawing; a line runs
// through that room. Picks there find what picks by drawing every entity find.
TEST_F(AnnotationExtentsTest, PicksFindWhatTheyFindByDrawing) {
    DoRevParam empty = BalloonOf(1, L"{|0}");
    Balloon(empty);
    DoRevParam numbered = BalloonOf(2, L"{3|0}{4|0}");
    // All four points move by the same vector, so the balloon keeps its shape and only its place
    // changes. The heads of the three balloons start at x 10, 50 and 80, and the row begins at
    // 100.
    numbered.ptBase0 += AcGeVector3d(40, 0, 0);
    numbered.ptBase1 += AcGeVector3d(40, 0, 0);
    numbered.ptBase2 += AcGeVector3d(40, 0, 0);
    numbered.ptBase3 += AcGeVector3d(40, 0, 0);
    Balloon(numbered);
    DoRevParam line = BalloonOf(1, L"{128|0}");
    line.ptBase0 += AcGeVector3d(70, 0, 0);
    line.ptBase1 += AcGeVector3d(70, 0, 0);
    line.ptBase2 += AcGeVector3d(70, 0, 0);
    line.ptBase3 += AcGeVector3d(70, 0, 0);
    Balloon(line);
    Row(RowOf(L"{[序号]|12|8|1|1}{[名称]|轴|40|0|1}"));
    // Crosses above the head of the empty balloon, which is centred at y 5, and ends at x 40,
    // short of the next head at 50.
    AppendToModel(new AcDbLine(AcGePoint3d(-30, 8.5, 0), AcGePoint3d(40, 8.5, 0)));
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();

    std::vector<AcGePoint3d> points;
    // 191 columns by 101 rows, 19291 points, each picked in both runs. Steps of 1.0 and 0.5 are
    // exact in binary, so the last column and row are reached.
    for (double x = -25; x <= 165; x += 1.0)
        for (double y = -30; y <= 20; y += 0.5) points.emplace_back(x, y, 0);
    // Each pick starts from no kept boxes (a pick keeps the boxes of what it drew, and
    // the boxes of another database asked about take the place of the kept ones).
    const auto pickAll = [&] {
        std::vector<AcDbObjectId> picked;
        for (const AcGePoint3d& at : points) {
            AcDbDatabase other(true, true);
            // Declared after the database it is given, so it is destroyed before it; both last
            // until the pick below is done.
            gi::KnownPlanBoxes forget(&other);
            picked.push_back(gi::pickEntity(db, at, 0.6));
        }
        return picked;
    };
    // The registration belongs to the class, not to one entity, so this turns the worked-out
    // extents off for every annotation.
    gi::extentsWithoutDrawing(CZRVDimEntity::desc(), nullptr);
    const std::vector<AcDbObjectId> byDrawing = pickAll();
    // Puts the function back for the second run and for tests that run later in the same process.
    // Nothing between the two registrations may return early, or those tests would run without it.
    gi::extentsWithoutDrawing(CZRVDimEntity::desc(), &AnnotationExtentsWithoutDrawing);
    const std::vector<AcDbObjectId> byExtents = pickAll();
    ASSERT_EQ(byExtents.size(), byDrawing.size());
    int found = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "at " << points[i].x << "," << points[i].y);
        EXPECT_EQ(byExtents[i], byDrawing[i]);
        found += !byDrawing[i].isNull();
    }
    // Two runs that found nothing would agree at every point, so a minimum number of hits is
    // needed for the comparison to mean anything.
    EXPECT_GT(found, 100) << "the picks hit the balloons, the row and the line";
}
