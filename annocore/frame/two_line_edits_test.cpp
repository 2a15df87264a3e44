// Fillets, corners and the parallel test of two lines.
#include "annocore/frame/two_line_edits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"

namespace {

// Runs the line edits on real entities in a drawing and reads the results back from it. The tests
// add lines through the fixture, turn their ids into ads_names, call the function, and reopen the
// entities to compare their ends. Entities must be closed again before an edit is called, because
// the edits open them for write. Unchanged geometry and the absence of new arcs are checked as
// carefully as the successful edits.
class TwoLineEditsTest : public AnnoLibraryTest {
protected:
    static void nameOf(AcDbObjectId id, ads_name& name) { acdbGetAdsName(name, id); }
    // Copies the points before closing, so the pair outlives the open line. A failed open is
    // recorded as a test failure and gives two default points.
    static std::pair<AcGePoint3d, AcGePoint3d> ends(AcDbObjectId id) {
        AcDbLine* line = nullptr;
        EXPECT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
        if (!line) return {};
        auto result = std::make_pair(line->startPoint(), line->endPoint());
        line->close();
        return result;
    }
    // Lists the arcs in the order model space holds them; the fillet test relies on the newest
    // being last.
    static std::vector<AcDbObjectId> arcs() {
        std::vector<AcDbObjectId> found;
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->hostEntityIds())
            if (id.objectClass() == AcDbArc::desc()) found.push_back(id);
        space->close();
        return found;
    }
};

TEST_F(TwoLineEditsTest, FilletOfARightCornerInEveryEndOrder) {
    struct Case {
        AcGePoint3d s1, e1, s2, e2;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}},  // starts meet
        {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}},  // start and end
        {{10, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 10, 0}},  // end and start
        {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}, {0, 0, 0}},  // ends meet
        {{0, 10, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}},  // the other way round
    };
    // The same right corner at the origin in each row, so one set of expected values serves them
    // all whichever ends meet and whichever line comes first.
    for (const Case& c : cases) {
        AcDbObjectId line1 = addLine(c.s1, c.e1);
        AcDbObjectId line2 = addLine(c.s2, c.e2);
        AcDbEntity* first = nullptr;
        acdbOpenObject(first, line1, AcDb::kForWrite);
        // A colour set on the first line only, so that the arc's colour shows which line its
        // properties came from.
        first->setColorIndex(5);
        first->close();
        ads_name n1, n2;
        nameOf(line1, n1);
        nameOf(line2, n2);
        // Counted anew in each pass, so the check needs only the increase and not an empty
        // drawing.
        const size_t arcsBefore = arcs().size();
        // Size 4 means radius 2: the tangent points are (2, 0) and (0, 2), and each line of 10
        // keeps 8.
        FilletLines(n1, n2, 4);
        for (AcDbObjectId id : {line1, line2}) {
            auto [s, e] = ends(id);
            EXPECT_NEAR(s.distanceTo(e), 8, 1e-9) << "each line is cut back by the radius";
        }
        ASSERT_EQ(arcs().size(), arcsBefore + 1);
        AcDbArc* arc = nullptr;
        ASSERT_EQ(acdbOpenObject(arc, arcs().back(), AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(2, 2, 0)));
        EXPECT_NEAR(arc->radius(), 2, 1e-9);
        // The last row, with the vertical line first, turns the other way at the corner; the arc
        // then starts at the first tangent point instead of the second, which is again (0, 2), so
        // the angles stay the same.
        EXPECT_NEAR(arc->startAngle(), 3.141592653589793, 1e-9) << "the quarter inside the corner";
        EXPECT_NEAR(arc->endAngle(), 3 * 3.141592653589793 / 2, 1e-9);
        EXPECT_EQ(arc->colorIndex(), 5) << "the arc takes the first line's properties";
        arc->close();
        // The list is built before the loop runs, so arcs().back() is the arc just made even
        // though the lines are erased first.
        for (AcDbObjectId id : {line1, line2, arcs().back()}) {
            AcDbEntity* e = nullptr;
            acdbOpenObject(e, id, AcDb::kForWrite);
            e->erase();
            e->close();
        }
    }
}

TEST_F(TwoLineEditsTest, FilletsThatCannotBeMadeChangeNothing) {
    struct Case {
        AcGePoint3d s1, e1, s2, e2;
        double size;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 24},   // tangent points beyond the far ends
        {{0, 0, 0}, {10, 0, 0}, {1, 1, 0}, {0, 10, 0}, 4},    // no shared end
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {-10, 0, 0}, 4},   // straight on
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 10, 0}, 4},     // a line without length
    };
    for (const Case& c : cases) {
        AcDbObjectId line1 = addLine(c.s1, c.e1);
        AcDbObjectId line2 = addLine(c.s2, c.e2);
        ads_name n1, n2;
        nameOf(line1, n1);
        nameOf(line2, n2);
        // In the first row size 24 gives radius 12, whose tangent points would lie 12 along legs
        // of only 10.
        FilletLines(n1, n2, c.size);
        EXPECT_EQ(ends(line1), std::make_pair(c.s1, c.e1));
        EXPECT_EQ(ends(line2), std::make_pair(c.s2, c.e2));
        EXPECT_TRUE(arcs().empty());
    }
    // A centre no call would produce here, to show that a refused fillet leaves the output as it
    // was.
    AcGePoint3d centre(7, 7, 7);
    // FilletCentre takes the radius itself, not the size, so 12 here matches the row with size 24
    // above.
    EXPECT_EQ(FilletCentre({10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 12, centre), 0);
    EXPECT_EQ(centre, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(FilletCentre({10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 2, centre), 1);
    EXPECT_TRUE(centre.isEqualTo(AcGePoint3d(2, 2, 0)));
}

TEST_F(TwoLineEditsTest, CornersExtendOrCutBackTheNearerEnds) {
    using Ends = std::pair<AcGePoint3d, AcGePoint3d>;
    struct Case {
        const char* what;
        Ends line1, line2;
        int result;
        Ends after1, after2;
    } cases[] = {
        {"both extended", {{0, 0, 0}, {5, 0, 0}}, {{10, 2, 0}, {10, 8, 0}}, 1,
         {{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 8, 0}}},
        {"the nearer end cut back", {{0, 10, 0}, {20, 10, 0}}, {{15, 0, 0}, {15, 12, 0}}, 1,
         {{0, 10, 0}, {15, 10, 0}}, {{15, 0, 0}, {15, 10, 0}}},
        {"parallel lines never meet", {{0, 50, 0}, {5, 50, 0}}, {{0, 60, 0}, {5, 60, 0}}, 0,
         {{0, 50, 0}, {5, 50, 0}}, {{0, 60, 0}, {5, 60, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectId a = addLine(c.line1.first, c.line1.second);
        AcDbObjectId b = addLine(c.line2.first, c.line2.second);
        ads_name na, nb;
        nameOf(a, na);
        nameOf(b, nb);
        // In the first row the lines meet at (10, 0): the first line's end is 5 away against 10
        // for its start, the second's start 2 away against 8, so those two move. In the second row
        // they meet at (15, 10), and the ends 5 and 2 away are cut back.
        EXPECT_EQ(CornerLines(na, nb), c.result);
        EXPECT_EQ(ends(a), c.after1);
        EXPECT_EQ(ends(b), c.after2);
    }
    ads_name line, circle;
    nameOf(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)), line);
    nameOf(addCircle(AcGePoint3d(0, 0, 0), 1), circle);
    EXPECT_EQ(CornerLines(line, circle), 0) << "both must be lines";
}

TEST_F(TwoLineEditsTest, ParallelLines) {
    AcDbObjectId base = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    // Over a length of 100 this tilt lifts the far end by about 1e-4, far above the 1e-10 the test
    // allows though invisible in a drawing.
    const double tilt = 1e-6;
    struct Case {
        AcDbObjectId other;
        int parallel;
    } cases[] = {
        {addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(100, 5, 0)), 1},
        {addLine(AcGePoint3d(200, 0, 0), AcGePoint3d(300, 0, 0)), 1},  // collinear
        {addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(100 * std::cos(tilt), 5 + 100 * std::sin(tilt), 0)), 0},
        {addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(0, 5, 0)), 0},  // no length
        {addCircle(AcGePoint3d(0, 0, 0), 3), 0},
    };
    for (const Case& c : cases) {
        // The varying line goes first, so it is its ends that are measured from the base: 5 and 5
        // for the shifted line, 0 and 0 for the collinear one. The line without length would also
        // give 5 and 5 and is refused by its length.
        EXPECT_EQ(AreLinesParallel(c.other, base), c.parallel);
        ads_name n1, n2;
        nameOf(c.other, n1);
        nameOf(base, n2);
        EXPECT_EQ(AreLinesParallelByName(n1, n2), c.parallel);
    }
}

}  // namespace
