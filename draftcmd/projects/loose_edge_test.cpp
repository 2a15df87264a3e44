// Fold edge to loose edge: the geometry without a host, and c:ZBBSB through the loaded
// module on lines in the drawing and inside a block.
#include "draftcmd/projects/loose_edge_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "lispkit/entity_queries_kit.h"

namespace {

using curtainwall::LayLooseEdge;
using curtainwall::Segment;

// A rectangle 100 x 60 whose bottom is three lines; the middle one is the fold edge.
const std::vector<Segment> kRectangle = {{{0, 0}, {10, 0}},  {{10, 0}, {90, 0}},   {{90, 0}, {100, 0}},
                                         {{0, 0}, {0, 60}},  {{100, 0}, {100, 60}}, {{100, 60}, {0, 60}}};

TEST(LooseEdgeGeometry, EdgeLaidOntoTheLongerEndLinesLine) {
    const auto loose = LayLooseEdge(kRectangle[1], kRectangle, 1);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->s1, 0u);
    EXPECT_EQ(loose->s2, 2u);
    EXPECT_EQ(loose->t1, 3u);
    EXPECT_EQ(loose->t2, 4u);
    EXPECT_DOUBLE_EQ(loose->x1.x, 100) << "E starts at the corner of T2";
    EXPECT_DOUBLE_EQ(loose->x2.x, 0);
    // End lines of different length: the line through the longer one (a step at the right).
    std::vector<Segment> stepped = kRectangle;
    stepped[2] = {{90, 0}, {100, 5}};
    stepped[4] = {{100, 5}, {100, 60}};
    const auto tilted = LayLooseEdge(stepped[1], stepped, 1);
    ASSERT_TRUE(tilted);
    EXPECT_NEAR(tilted->x1.y, 5, 1e-9);
    EXPECT_NEAR(tilted->x2.y, -45, 1e-9) << "on the line through (90,0) and (100,5)";
    // A plain four-line rectangle: no T2.
    EXPECT_FALSE(LayLooseEdge(kRectangle[5], {kRectangle[3], kRectangle[4], kRectangle[5], {{0, 0}, {100, 0}}}, 2));
}

class LooseEdges : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static std::wstring lineList(const Segment& s, const wchar_t* layer = L"0") {
        return std::wstring(L"(list '(0 . \"LINE\") '(8 . \"") + layer + L"\") (list 10 " + Number(s.start.x) + L" " +
               Number(s.start.y) + L" 0.0) (list 11 " + Number(s.end.x) + L" " + Number(s.end.y) + L" 0.0))";
    }
};

TEST_F(LooseEdges, PlainOutlineLosesItsShortLines) {
    for (const Segment& s : kRectangle) eval(L"(entmake " + lineList(s) + L")");
    answer({InputEntry::makePickAt(50, 0), InputEntry::makeText(L"ALL"), InputEntry::makeEnter()});
    eval(L"(c:ZBBSB)");
    EXPECT_EQ(count(L"LINE"), 4) << transcript();
    EXPECT_TRUE(hasLine(100, 0, 0, 0) || hasLine(0, 0, 100, 0)) << transcript();
}

TEST_F(LooseEdges, InsideABlockTheEndLinesGoToTheBaseLayer) {
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"PANEL\") (70 . 0) (10 0.0 0.0 0.0)))");
    for (const Segment& s : kRectangle) eval(L"(entmake " + lineList(s) + L")");
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"PANEL\") (10 200.0 100.0 0.0)))");
    answer({InputEntry::makePickAt(250, 100)});
    eval(L"(c:ZBBSB)");
    // The definition: the bottom line from (100,0) to (0,0) in block coordinates, the two
    // short lines on qdn_base.
    ads_name reference, sub;
    acdbEntLast(reference);
    bool found = false;
    int based = 0;
    for (int n = 0; get_blk_subent(reference, sub, n) == 1; ++n) {
        resbuf* d = acdbEntGet(sub);
        const resbuf *a = nullptr, *b = nullptr;
        for (const resbuf* rb = d; rb; rb = rb->rbnext) {
            if (rb->restype == 10) a = rb;
            if (rb->restype == 11) b = rb;
            if (rb->restype == 8 && std::wstring(rb->resval.rstring) == L"qdn_base") ++based;
        }
        found = found || (a && b && a->resval.rpoint[0] == 100 && a->resval.rpoint[1] == 0 && b->resval.rpoint[0] == 0 &&
                          b->resval.rpoint[1] == 0);
        acutRelRb(d);
    }
    EXPECT_TRUE(found) << transcript();
    EXPECT_EQ(based, 2)
        << transcript();
}

}  // namespace
