// Lines, arcs and circles cut at closed boundaries, as the drawing shows them afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "lispkit/boundary_trim_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"
#include "win/test_folder.h"
#include "win/text_files.h"

using namespace kittest;

namespace {

// Runs the boundary routines on a small drawing and checks the entities left in it. The fixture
// opens a new document for each test and takes it down afterwards, and its helpers make entities,
// build the square from (0,0) to (10,10) as a set or as segment pairs, and read the drawing back.
// Lines turns the remaining LINEs into sorted text, while Members and Count look into selection
// sets. Tests usually pass the square's own members to Lines, so that only the cut line and its
// redrawn parts are compared.
class BoundaryTrimTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Trim.dwg");
        hostSetVarInt(L"CMDECHO", 0);
        // Kept before the path is replaced below, so that TearDown can put it back for later
        // tests.
        savedPath = hostSupportPath();
        // The redrawing in mode 1 asks for the linetype "dashed", so a definition file holding
        // just that one is placed in the test's own folder, which becomes the whole support path.
        ASSERT_TRUE(winWriteTextFile(folder.path(L"acad.lin"), L"*DASHED,Dashed\r\nA,.5,-.25\r\n"));
        hostSetSupportPath({folder.path()});
    }
    void TearDown() override {
        hostSetSupportPath(savedPath);
        acDocManager->destroyAllDocuments();
    }
    // Releases the list after making the entity, so calls can pass a freshly built one. The name
    // comes from the newest entity and is fetched only when asked for.
    static void Make(resbuf* list, ads_name made = nullptr) {
        EXPECT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
        if (made) acdbEntLast(made);
    }
    static void Line(double x1, double y1, double x2, double y2, ads_name made = nullptr) {
        const ads_point a = {x1, y1, 0}, b = {x2, y2, 0};
        Make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0), made);
    }
    // The square (0,0)-(10,10) of four LINEs in a set of its own.
    static void Square(ads_name set) {
        // With neither an entity nor a set given, acedSSAdd creates an empty set.
        acedSSAdd(nullptr, nullptr, set);
        for (auto [x1, y1, x2, y2] :
             {std::array<double, 4>{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}) {
            ads_name line, result;
            Line(x1, y1, x2, y2, line);
            acedSSAdd(line, set, result);
        }
    }
    // The corners appear twice because the list holds separate segments as point pairs and not a
    // running outline: four sides make eight points.
    static resbuf* SquareSegments() {
        return Chain({Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 10), Point(10, 10), Point(0, 10), Point(0, 10),
                      Point(0, 0)});
    }
    // "x1,y1-x2,y2" of every LINE outside the square's own, sorted.
    static std::vector<std::wstring> Lines(const std::vector<std::array<int64_t, 2>>& skip) {
        std::vector<std::wstring> lines;
        resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
        ads_name all;
        if (acedSSGet(L"X", nullptr, nullptr, filter, all) == RTNORM) {
            int32_t n = 0;
            acedSSLength(all, &n);
            for (int32_t i = 0; i < n; ++i) {
                ads_name e;
                acedSSName(all, i, e);
                // Both halves of the name are compared, as together they identify the entity.
                if (std::find(skip.begin(), skip.end(), std::array<int64_t, 2>{e[0], e[1]}) != skip.end()) continue;
                ChainHolder list(acdbEntGet(e));
                const double* a = FindResbufByCode(list.chain, 10)->resval.rpoint;
                const double* b = FindResbufByCode(list.chain, 11)->resval.rpoint;
                // The x values are rounded to three decimals, so the 1e-4 by which breaks and
                // probes are offset along a horizontal line does not show in the text.
                lines.push_back(
                    hostFormat(L"%g,%g-%g,%g", std::round(a[0] * 1e3) / 1e3, a[1], std::round(b[0] * 1e3) / 1e3, b[1]));
            }
            acedSSFree(all);
        }
        acutRelRb(filter);
        // The order in which the drawing returns entities is not part of what is tested. The sort
        // is by text, so "10,5-0,5" comes before "10,5-15,5".
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // An ads_name is a plain array that a vector cannot hold, so the names are copied into
    // std::array, which can also be compared with ==.
    static std::vector<std::array<int64_t, 2>> Members(const ads_name set) {
        std::vector<std::array<int64_t, 2>> members;
        int32_t n = 0;
        acedSSLength(set, &n);
        for (int32_t i = 0; i < n; ++i) {
            ads_name e;
            acedSSName(set, i, e);
            members.push_back({e[0], e[1]});
        }
        return members;
    }
    static int Count(const ads_name set, const wchar_t* type) {
        int count = 0;
        for (const auto& m : Members(set)) {
            ads_name e = {m[0], m[1]};
            ChainHolder list(acdbEntGet(e));
            // A member whose list cannot be read, such as an erased entity, is not counted.
            if (list.chain && std::wstring(FindResbufByCode(list.chain, 0)->resval.rstring) == type) ++count;
        }
        return count;
    }

    TestFolder folder;
    std::vector<std::wstring> savedPath;
};

}  // namespace

TEST_F(BoundaryTrimTest, BoundaryListAndInsideTests) {
    ads_name square;
    Square(square);
    const ads_point c = {5, 12, 0};
    // The upper half of a circle around (5,12) with radius 3, standing above the square and
    // reaching up to (5,15).
    Make(acutBuildList(RTDXF0, L"ARC", 10, c, 40, 3.0, 50, 0.0, 51, 3.14159265358979, 0));
    ads_name arc, result;
    acdbEntLast(arc);
    acedSSAdd(arc, square, result);
    double minX, maxX, minY, maxY;
    ChainHolder boundary(CollectBoundary(square, minX, maxX, minY, maxY));
    ASSERT_NE(boundary.chain, nullptr);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 10);
    EXPECT_EQ(maxY, 10) << "arcs do not widen the box";
    // An opening brace, eight line points, the three braces around the empty group, another
    // opening brace, four arc items and the closing brace: 18 items.
    EXPECT_EQ(CountResbufsKit(boundary.chain), 1 + 8 + 3 + 1 + 4 + 1);

    const ads_point inside = {5, 5, 0}, outside = {20, 5, 0}, left = {-5, 5, 0};
    // At y = 5 the ray from (5,5) crosses the right side once, the one from (20,5) meets nothing,
    // and the one from (-5,5) crosses both sides. Odd means inside; zero and two both mean
    // outside.
    EXPECT_EQ(IsOutsideBoundaryList(inside, 40, boundary.chain), 0);
    EXPECT_EQ(IsOutsideBoundaryList(outside, 40, boundary.chain), 1);
    EXPECT_EQ(IsOutsideBoundaryList(left, 40, boundary.chain), 1);
    EXPECT_EQ(IsOutsideLineSet(inside, 40, square), 0);
    ChainHolder segments(SquareSegments());
    EXPECT_EQ(IsOutsideBoundary(inside, 40, segments.chain, nullptr, nullptr), 0);
    EXPECT_EQ(IsOutsideBoundary(outside, 40, segments.chain, nullptr, nullptr), 1);

    // A segment above the square meets only the arc.
    const ads_point a = {0, 13, 0}, b = {10, 13, 0};
    ChainHolder hits(SegmentBoundaryIntersections(a, b, boundary.chain));
    // The segment runs 1 above the arc's centre, so it meets the arc at x = 5 plus and minus the
    // root of 8, about 2.17 and 7.83.
    EXPECT_EQ(CountResbufsKit(hits.chain), 2);

    ads_name crossing;
    // The line crosses the bottom and top sides at y = 0 and y = 10. Its upper end touches the top
    // of the arc, which adds nothing because only LINEs are intersected.
    Line(5, -5, 5, 15, crossing);
    ChainHolder inner(LineInnerIntersections(crossing, square));
    EXPECT_EQ(CountResbufsKit(inner.chain), 2);
}

TEST_F(BoundaryTrimTest, HiddenStretchIsRedrawnDashed) {
    ads_name square;
    Square(square);
    ads_name line, lines;
    Line(-5, 5, 15, 5, line);
    acedSSAdd(line, nullptr, lines);
    hostSetVarInt(L"DIMCLRD", 3);
    HideLinesInBoundary(lines, square, 1);
    std::vector<std::wstring> drawn = Lines(Members(square));
    // The crossings are ordered from the line's end at x = 15, so the dashed line is drawn from 10
    // to 0 while the two remaining parts keep their direction.
    EXPECT_EQ(drawn, (std::vector<std::wstring>{L"-5,5-0,5", L"10,5-0,5", L"10,5-15,5"}));
    // The redrawing leaves its linetype and colour current, here DASHED and the 3 given to
    // DIMCLRD.
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"DASHED");
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"3");
}

TEST_F(BoundaryTrimTest, LineStartingInsideLosesItsInsidePart) {
    ads_name square;
    Square(square);
    ads_name line, lines;
    // Starts inside the square, so there is one crossing, at (10,5). The second break point comes
    // from the start, moved slightly beyond it, and no remnant stays inside.
    Line(5, 5, 15, 5, line);
    acedSSAdd(line, nullptr, lines);
    HideLinesInBoundary(lines, square, 0);
    EXPECT_EQ(Lines(Members(square)), (std::vector<std::wstring>{L"10,5-15,5"}));
}

TEST_F(BoundaryTrimTest, BreakOnceTakesOutTheWholeCrossedStretch) {
    ads_name square;
    Square(square);
    ads_name line, lines;
    Line(-5, 5, 15, 5, line);
    acedSSAdd(line, nullptr, lines);
    BreakLinesInBoundary(lines, square, 0);
    // With just two crossings the single break takes out the same stretch that pairwise cutting
    // would.
    EXPECT_EQ(Lines(Members(square)), (std::vector<std::wstring>{L"-5,5-0,5", L"10,5-15,5"}));

    ads_name across, more;
    Line(5, -5, 5, 15, across);
    acedSSAdd(across, nullptr, more);
    hostSetVarInt(L"DIMCLRD", 3);
    BreakLinesInBoundary(more, square, 1);
    // The parts of the first line are still in the drawing and appear beside those of the vertical
    // one.
    EXPECT_EQ(Lines(Members(square)), (std::vector<std::wstring>{L"-5,5-0,5", L"10,5-15,5", L"5,-5-5,0",
                                                                  L"5,10-5,0", L"5,10-5,15"}))
        << "the dashed stretch runs from the crossing nearest the end";
    EXPECT_EQ(hostGetVarString(L"CELTYPE"), L"DASHED") << "the broken stretch drawn dashed";
}

TEST_F(BoundaryTrimTest, TrimModesForWholeLinesAndCircles) {
    ChainHolder segments(SquareSegments());
    ads_name inside, sets;
    Line(2, 2, 8, 2, inside);
    const ads_point c = {5, 5, 0};
    ads_name circle;
    Make(acutBuildList(RTDXF0, L"CIRCLE", 10, c, 40, 1.0, 0), circle);
    acedSSAdd(inside, nullptr, sets);
    ads_name result;
    acedSSAdd(circle, sets, result);
    ads_name made;
    acedSSAdd(nullptr, nullptr, made);
    // Mode 2 has to run before mode 1, since it leaves the originals for the second call to erase.
    // It fills no result chains, so null pointers are passed for them.
    TrimAtBoundary(sets, 40, 0, 10, 0, 10, segments.chain, nullptr, nullptr, 2, nullptr, nullptr, nullptr, made);
    EXPECT_EQ(Count(made, L"LINE"), 1) << "mode 2 copies a whole inside line";
    EXPECT_EQ(Count(made, L"CIRCLE"), 1);
    ChainHolder still(acdbEntGet(inside));
    EXPECT_NE(still.chain, nullptr) << "and leaves it";

    // The chains must start as null because the results are appended to them. They belong to the
    // test afterwards and are released below.
    resbuf *lines = nullptr, *arcs = nullptr, *circles = nullptr;
    TrimAtBoundary(sets, 40, 0, 10, 0, 10, segments.chain, nullptr, nullptr, 1, &lines, &arcs, &circles, made);
    EXPECT_EQ(Describe(lines), L"2,2,0 8,2,0");
    EXPECT_EQ(Describe(circles), L"5,5,0 1");
    acutRelRb(lines);
    acutRelRb(circles);
    ChainHolder gone(acdbEntGet(inside));
    EXPECT_EQ(gone.chain, nullptr) << "mode 1 erases";
}

TEST_F(BoundaryTrimTest, CircleCrossedTwiceKeepsItsOutsideArc) {
    ChainHolder segments(SquareSegments());
    // Centred on the right side with radius 2, the circle crosses it at (10,7) and (10,3). The
    // middle between them, at 180 degrees, is (8,5), inside the square, so the left half is cut
    // and drawn again.
    const ads_point c = {10, 5, 0};
    ads_name circle, set;
    Make(acutBuildList(RTDXF0, L"CIRCLE", 10, c, 40, 2.0, 0), circle);
    acedSSAdd(circle, nullptr, set);
    ads_name made;
    acedSSAdd(nullptr, nullptr, made);
    TrimAtBoundary(set, 40, 0, 10, 0, 10, segments.chain, nullptr, nullptr, 2, nullptr, nullptr, nullptr, made);
    EXPECT_EQ(Count(made, L"ARC"), 1) << "the removed inside arc drawn again";
    // What stays of the circle: one arc outside the square.
    std::vector<std::array<int64_t, 2>> redrawn = Members(made);
    resbuf* filter = acutBuildList(RTDXF0, L"ARC", 0);
    ads_name arcs;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, arcs), RTNORM);
    acutRelRb(filter);
    int kept = 0;
    for (const auto& m : Members(arcs)) {
        // The redrawn arc is in the drawing too, so it is left out to find what remains of the
        // circle itself.
        if (std::find(redrawn.begin(), redrawn.end(), m) != redrawn.end()) continue;
        ads_name e = {m[0], m[1]};
        ChainHolder rest(acdbEntGet(e));
        double start = FindResbufByCode(rest.chain, 50)->resval.rreal;
        double end = FindResbufByCode(rest.chain, 51)->resval.rreal;
        // The kept arc runs from 270 through 0 to 90 degrees, so end minus start is minus pi.
        // Adding 4 pi first makes it 3 pi, and the remainder by 2 pi is the true sweep, pi.
        double sweep = std::fmod(end - start + 4 * 3.14159265358979, 2 * 3.14159265358979);
        EXPECT_NEAR(sweep, 3.14159265358979, 1e-6) << "half the circle";
        // The middle of the arc is at 270 plus 90 degrees, which puts it at x = 12, right of the
        // side at 10.
        EXPECT_GT(10 + 2 * std::cos(start + sweep / 2), 10) << "on the outside";
        ++kept;
    }
    acedSSFree(arcs);
    EXPECT_EQ(kept, 1);
}
