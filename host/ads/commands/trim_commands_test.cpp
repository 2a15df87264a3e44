// TRIM, EXTEND and ELLIPSE as the modules send them: each kind of curve trimmed between
// or beyond the cuts nearest its pick, ends extended to the nearest boundary, and UNDO
// giving the drawing back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ads/commands/command_test_fixture.h"
#include "lisp/lisp_engine.h"

namespace {

// Runs TRIM, EXTEND and ELLIPSE as token lists against a real drawing and checks the geometry they
// leave. The fixture adds entities to model space, builds the tokens, and wraps most runs in a
// cycle of fingerprint, command, check and UNDO. As each such cycle restores the drawing, later
// runs in the same test can reuse the same ids and start from the same geometry.
constexpr double kPi = 3.14159265358979323846;

class TrimCommands : public CommandTest {
protected:
    // The base SetUp has to be called explicitly, since this override replaces it, and it comes
    // before the variable is set.
    void SetUp() override {
        CommandTest::SetUp();
        hostSetVarInt(L"CMDECHO", 0);
    }

    // Once appended, the entity belongs to the database, so it is closed rather than deleted, and
    // tests hold on to the id instead of the pointer.
    AcDbObjectId add(AcDbEntity* e) {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        e->setDatabaseDefaults(db);
        AcDbObjectId id;
        space->appendAcDbEntity(id, e);
        e->close();
        space->close();
        return id;
    }
    // The points become straight segments in the given order. A closed shape does not repeat its
    // first point: a square is four points with closed set.
    AcDbObjectId addPolyline(const std::vector<AcGePoint2d>& points, bool closed) {
        auto* p = new AcDbPolyline();
        for (unsigned i = 0; i < points.size(); ++i) p->addVertexAt(i, points[i]);
        p->setClosed(closed);
        return add(p);
    }

    // Empty text stands for Enter, which ends a selection or the command.
    static CommandToken text(const wchar_t* t) { return CommandToken::makeText(t); }
    static CommandToken entity(AcDbObjectId id) {
        ads_name n;
        acdbGetAdsName(n, id);
        CommandToken t;
        t.kind = CommandToken::Kind::Ename;
        t.rtype = RTENAME;
        t.name[0] = n[0];
        t.name[1] = n[1];
        return t;
    }
    // Builds on the plain entity token, so the name is already filled in; only the kind, the type
    // code and the picked point change.
    static CommandToken pick(AcDbObjectId id, double x, double y) {
        CommandToken t = entity(id);
        t.kind = CommandToken::Kind::EntityPick;
        t.rtype = RTLB;
        t.point[0] = x;
        t.point[1] = y;
        return t;
    }

    // Runs the command with the edges, the picks and Enter; then checks, then UNDO.
    void runAndUndo(const wchar_t* command, const std::vector<AcDbObjectId>& edges, const std::vector<CommandToken>& picks,
                    const std::function<void()>& check) {
        // Taken before the command runs, as the reference that UNDO must reproduce.
        const std::wstring before = drawingFingerprint(db);
        std::vector<CommandToken> tokens{text(command)};
        for (const AcDbObjectId& e : edges) tokens.push_back(entity(e));
        // The first empty text ends the choice of edges; without it the picks that follow would be
        // read as further edges.
        tokens.push_back(text(L""));
        tokens.insert(tokens.end(), picks.begin(), picks.end());
        tokens.push_back(text(L""));
        // A failed ASSERT leaves only this helper, not the test that called it, so later runs in
        // that test still execute, possibly on a drawing that was not restored.
        ASSERT_EQ(hostRunCommandTokens(tokens, false), RTNORM) << transcript();
        check();
        // One UNDO step must take back the whole command, including runs with several picks. It
        // comes after the check because it removes the result being checked.
        ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
        EXPECT_EQ(drawingFingerprint(db), before) << "UNDO takes the command back";
    }

    // The lines of the drawing other than the edges, as "x1,y1-x2,y2" sorted by start.
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> linesBut(const std::vector<AcDbObjectId>& edges) {
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> out;
        for (const AcDbObjectId& id : entitiesOf<AcDbLine>()) {
            if (std::find(edges.begin(), edges.end(), id) != edges.end()) continue;
            inspect<AcDbLine>(id, [&](AcDbLine* l) { out.emplace_back(l->startPoint(), l->endPoint()); });
        }
        // Sorted by the start's x alone, which makes indexes predictable only while the expected
        // lines start at different x values.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        return out;
    }
};

// Compares x and y only; z is not looked at.
void expectNear(const AcGePoint3d& got, double x, double y) {
    EXPECT_NEAR(got.x, x, 1e-7);
    EXPECT_NEAR(got.y, y, 1e-7);
}

// The edges cut the line at x = 30 and x = 70. Picking at 50 drops the middle and leaves 0 to 30
// and 70 to 100. In the second run, picking at 90 first leaves 0 to 70, then the point at 10 drops
// 0 to 30, so 30 to 70 remains.
TEST_F(TrimCommands, LinesLoseThePartBetweenTheCutsAroundThePick) {
    const AcDbObjectId a = add(new AcDbLine(AcGePoint3d(30, -10, 0), AcGePoint3d(30, 10, 0)));
    const AcDbObjectId b = add(new AcDbLine(AcGePoint3d(70, -10, 0), AcGePoint3d(70, 10, 0)));
    const AcDbObjectId line = addLine(0, 0, 100, 0);
    runAndUndo(L"TRIM", {a, b}, {pick(line, 50, 0)}, [&] {
        const auto lines = linesBut({a, b});
        ASSERT_EQ(lines.size(), 2u);
        expectNear(lines[0].first, 0, 0);
        expectNear(lines[0].second, 30, 0);
        expectNear(lines[1].first, 70, 0);
        expectNear(lines[1].second, 100, 0);
    });
    // A pick outside the cuts takes the end up to the nearest cut; the second pick is a
    // point on the piece that took the line's place.
    runAndUndo(L"TRIM", {a, b}, {pick(line, 90, 0), CommandToken::makePoint(10, 0, 0)}, [&] {
        const auto lines = linesBut({a, b});
        ASSERT_EQ(lines.size(), 1u);
        expectNear(lines[0].first, 30, 0);
        expectNear(lines[0].second, 70, 0);
    });
}

// The vertical edge through the centre cuts each curve at a quarter turn and, where the curve
// reaches that far, at three quarters. Picking the circle at angle 0 removes the right half,
// leaving the arc from 90 to 270 degrees.
TEST_F(TrimCommands, ClosedAndRoundCurvesLoseTheArcHoldingThePick) {
    const AcDbObjectId edge = add(new AcDbLine(AcGePoint3d(0, -30, 0), AcGePoint3d(0, 30, 0)));
    const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10));
    runAndUndo(L"TRIM", {edge}, {pick(circle, 10, 0)}, [&] {
        EXPECT_TRUE(entitiesOf<AcDbCircle>().empty());
        const auto arcs = entitiesOf<AcDbArc>();
        ASSERT_EQ(arcs.size(), 1u);
        inspect<AcDbArc>(arcs[0], [](AcDbArc* arc) {
            EXPECT_NEAR(arc->startAngle(), kPi / 2, 1e-9);
            EXPECT_NEAR(arc->endAngle(), 3 * kPi / 2, 1e-9);
            EXPECT_DOUBLE_EQ(arc->radius(), 10);
        });
    });
    // This arc covers 0 to 180 degrees and meets the edge only at 90. The pick at 30 degrees lies
    // below that cut, so 90 to 180 is left.
    const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 20, 0, kPi));
    runAndUndo(L"TRIM", {edge}, {pick(arc, 20 * std::cos(kPi / 6), 20 * std::sin(kPi / 6))}, [&] {
        std::vector<AcDbObjectId> arcs = entitiesOf<AcDbArc>();
        ASSERT_EQ(arcs.size(), 1u);
        inspect<AcDbArc>(arcs[0], [](AcDbArc* a) {
            EXPECT_NEAR(a->startAngle(), kPi / 2, 1e-9);
            EXPECT_NEAR(a->endAngle(), kPi, 1e-9);
        });
    });
    // The half axes are 20 along x and 10 along y. Picking the far left drops the left half, so
    // what stays starts at the bottom (0,-10), passes through parameter 0 and ends at the top
    // (0,10).
    const AcDbObjectId ellipse =
        add(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(20, 0, 0), 0.5));
    runAndUndo(L"TRIM", {edge}, {pick(ellipse, -20, 0)}, [&] {
        const auto ellipses = entitiesOf<AcDbEllipse>();
        ASSERT_EQ(ellipses.size(), 1u);
        inspect<AcDbEllipse>(ellipses[0], [](AcDbEllipse* e) {
            EXPECT_FALSE(e->isClosed());
            AcGePoint3d s, t;
            e->getStartPoint(s);
            e->getEndPoint(t);
            expectNear(s, 0, -10);
            expectNear(t, 0, 10);
            EXPECT_NEAR(e->startParam(), 3 * kPi / 2, 1e-9);
        });
    });
}

// Parameters count vertices, so the edge at y = 5 cuts the right side at 1.5 and the left side at
// 3.5. The pick on the top is at 2.5, between the cuts; the one on the bottom is at 0.5, in the
// part that passes through the start. Together the two cases cover both ways the closed polyline
// is opened.
TEST_F(TrimCommands, ClosedPolylineOpensAtTheCutsOnEitherSideOfItsStart) {
    const AcDbObjectId edge = add(new AcDbLine(AcGePoint3d(-5, 5, 0), AcGePoint3d(15, 5, 0)));
    const AcDbObjectId square = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    struct Case {
        double x, y;
        std::vector<AcGePoint2d> left;
    } cases[] = {
        {5, 10, {{0, 5}, {0, 0}, {10, 0}, {10, 5}}},   // the part round the far side goes
        {5, 0, {{10, 5}, {10, 10}, {0, 10}, {0, 5}}},  // the part through the start goes
    };
    for (const Case& c : cases) {
        runAndUndo(L"TRIM", {edge}, {pick(square, c.x, c.y)}, [&] {
            const auto plines = entitiesOf<AcDbPolyline>();
            ASSERT_EQ(plines.size(), 1u);
            inspect<AcDbPolyline>(plines[0], [&](AcDbPolyline* p) {
                EXPECT_FALSE(p->isClosed());
                ASSERT_EQ(p->numVerts(), c.left.size());
                for (unsigned i = 0; i < p->numVerts(); ++i) {
                    AcGePoint2d v;
                    p->getPointAt(i, v);
                    EXPECT_NEAR(v.x, c.left[i].x, 1e-9) << i;
                    EXPECT_NEAR(v.y, c.left[i].y, 1e-9) << i;
                }
            });
        });
    }
}

// The edge runs parallel to the line and never meets it. The command still has to end normally,
// and the line must survive under its own id.
TEST_F(TrimCommands, ACurveNoEdgeCutsStaysAsItIs) {
    const AcDbObjectId edge = add(new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(100, 10, 0)));
    const AcDbObjectId line = addLine(0, 0, 100, 0);
    const std::wstring before = drawingFingerprint(db);
    ASSERT_EQ(hostRunCommandTokens({text(L"TRIM"), entity(edge), text(L""), pick(line, 50, 0), text(L"")}, false),
              RTNORM);
    EXPECT_EQ(drawingFingerprint(db), before);
    EXPECT_FALSE(line.isErased());
}

// A LISP program hands TRIM its picks as lists: (ename point) with the point of reals or
// of integers, 2D or 3D, for the edges and for the object to trim alike.
TEST_F(TrimCommands, LispPicksOfEntityAndPointAreTaken) {
    const AcDbObjectId edge = add(new AcDbLine(AcGePoint3d(50, -10, 0), AcGePoint3d(50, 10, 0)));
    const AcDbObjectId line = addLine(0, 0, 100, 0);
    // Binds the two entities to LISP symbols by handle, so the command strings below can name
    // them.
    lispEvaluate(L"(setq edge (handent \"" + edge.handle().text() + L"\") line (handent \"" + line.handle().text() +
                 L"\"))");
    // The first two forms differ only in integer and real coordinates; the third also gives the
    // edge as an entity with a point and uses 3D points. Each must trim at x = 50 and leave 0 to
    // 50, and the UNDO at the end of the loop gives the next form an untrimmed line.
    for (const wchar_t* picks : {L"edge \"\" (list line '(80 0))", L"edge \"\" (list line '(80.0 0.0))",
                                 L"(list edge '(50 5 0)) \"\" (list line (list 80 0 0))"}) {
        const std::wstring before = drawingFingerprint(db);
        ASSERT_EQ(lispEvaluate(L"(command \"TRIM\" " + std::wstring(picks) + L" \"\")"), RTNORM) << picks << transcript();
        const auto lines = linesBut({edge});
        ASSERT_EQ(lines.size(), 1u) << picks;
        expectNear(lines[0].first, 0, 0);
        expectNear(lines[0].second, 50, 0);
        ASSERT_EQ(acedCommandS(RTSTR, L"_UNDO", RTSHORT, 1, RTNONE), RTNORM);
        EXPECT_EQ(drawingFingerprint(db), before);
    }
}

// The line runs from 0 to 50. Picking at 40 moves its end to 80, although the edge at 100 is
// listed first, so distance decides and not order. Picking at 5 moves the start back to -20. The
// line is read through its old id because it is edited in place.
TEST_F(TrimCommands, EndsExtendToTheNearestBoundaryAhead) {
    const AcDbObjectId far = add(new AcDbLine(AcGePoint3d(100, -50, 0), AcGePoint3d(100, 50, 0)));
    const AcDbObjectId near = add(new AcDbLine(AcGePoint3d(80, -50, 0), AcGePoint3d(80, 50, 0)));
    const AcDbObjectId behind = add(new AcDbLine(AcGePoint3d(-20, -50, 0), AcGePoint3d(-20, 50, 0)));
    const std::vector<AcDbObjectId> edges{far, near, behind};
    const AcDbObjectId line = addLine(0, 0, 50, 0);
    runAndUndo(L"EXTEND", edges, {pick(line, 40, 0), pick(line, 5, 0)}, [&] {
        inspect<AcDbLine>(line, [](AcDbLine* l) {
            expectNear(l->startPoint(), -20, 0);
            expectNear(l->endPoint(), 80, 0);
        });
    });
    // An arc follows its circle to the first boundary past its end.
    const AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, kPi / 2));
    // On a circle of radius 10, x = -5 is met at 120 and 240 degrees. Going on from the arc's end
    // at 90 degrees, 120 comes first, hence the expected 2π/3.
    const AcDbObjectId chord = add(new AcDbLine(AcGePoint3d(-5, -20, 0), AcGePoint3d(-5, 20, 0)));
    runAndUndo(L"EXTEND", {chord}, {pick(arc, 1, 9.95)}, [&] {
        inspect<AcDbArc>(arc, [](AcDbArc* a) {
            EXPECT_NEAR(a->startAngle(), 0, 1e-9);
            EXPECT_NEAR(a->endAngle(), 2 * kPi / 3, 1e-9);
        });
    });
    // A polyline's last straight segment runs on; nothing ahead leaves it as it is.
    const AcDbObjectId pline = addPolyline({{200, 0}, {210, 0}, {210, 10}}, false);
    // The last segment points up and reaches y = 30. The first segment, run backwards, stays on y
    // = 0 and never meets the edge, so that pick changes nothing. The count stays at three because
    // the end vertex is moved, not a new one added.
    const AcDbObjectId top = add(new AcDbLine(AcGePoint3d(190, 30, 0), AcGePoint3d(230, 30, 0)));
    runAndUndo(L"EXTEND", {top}, {pick(pline, 210, 9), pick(pline, 201, 0)}, [&] {
        inspect<AcDbPolyline>(pline, [](AcDbPolyline* p) {
            ASSERT_EQ(p->numVerts(), 3u);
            AcGePoint2d first, last;
            p->getPointAt(0, first);
            p->getPointAt(2, last);
            EXPECT_NEAR(first.x, 200, 1e-9);
            EXPECT_NEAR(last.y, 30, 1e-9);
        });
    });
}

// The centre is (1,0) and the first axis is 20 long. A distance of 5 keeps that axis as the major
// one, ratio 5/20 = 0.25. The point (1,40) gives a half axis of 40, which becomes the major one,
// ratio 20/40 = 0.5.
TEST_F(TrimCommands, EllipseByCentreTakesTheLongerAxisAsMajor) {
    struct Case {
        CommandToken other;
        double majorX, majorY, ratio;
    } cases[] = {
        {CommandToken::makeReal(5), 20, 0, 0.25},
        {CommandToken::makePoint(1, 40, 0), 0, 40, 0.5},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(hostRunCommandTokens({text(L"_.ELLIPSE"), text(L"C"), CommandToken::makePoint(1, 0, 0),
                                        CommandToken::makePoint(21, 0, 0), c.other},
                                       false),
                  RTNORM)
            << transcript();
        const auto ellipses = entitiesOf<AcDbEllipse>();
        ASSERT_FALSE(ellipses.empty());
        // Nothing is undone between the cases, so the first ellipse is still there and the newest
        // is read from the back.
        inspect<AcDbEllipse>(ellipses.back(), [&](AcDbEllipse* e) {
            expectNear(e->center(), 1, 0);
            EXPECT_NEAR(e->majorAxis().x, c.majorX, 1e-9);
            EXPECT_NEAR(e->majorAxis().y, c.majorY, 1e-9);
            EXPECT_NEAR(e->radiusRatio(), c.ratio, 1e-9);
            EXPECT_TRUE(e->isClosed());
        });
    }
}

}  // namespace
