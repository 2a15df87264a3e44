// The angle main view through the loaded module: where side1 and the thickness line lie
// for each orientation and reference edge, how the thickness line is drawn, the edges'
// names and base point, and the section data that the weight update reads back.
#include "draftcmd/parts/steel/angle_main_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_weight.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

struct Edge {
    double x1, y1, x2, y2;
    std::wstring linetype;
    double idX, idY;
    bool sectionData;
};

class AngleMainViewTest : public PartDrawingTest {
protected:
    static void SetSection(double b1, double b2, int longSide) {
        AngleSection& s = CurrentAngleSection();
        s = AngleSection{};
        s.length = 1200;
        s.b1 = b1;
        s.b2 = b2;
        s.thickness = 6;
        s.innerRadius = 7;
        s.secondValue = 7.288;
        s.massPerMetre = 5.721;
        s.designation = L"6.3";
        s.longSide = longSide;
    }

    // Every drawn line by its psidetype name.
    static std::map<std::wstring, Edge> Edges() {
        std::map<std::wstring, Edge> edges;
        resbuf* filter = acutBuildList(RTDXF0, L"LINE", -3, 1001, kSteelSideTypeApp, 0);
        ads_name ss;
        const bool found = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        acutRelRb(filter);
        if (!found) return edges;
        int32_t n = 0;
        acedSSLength(ss, &n);
        for (int32_t i = 0; i < n; ++i) {
            ads_name line;
            acedSSName(ss, i, line);
            Edge e{};
            resbuf* list = acdbEntGet(line);
            for (const resbuf* rb = list; rb; rb = rb->rbnext) {
                if (rb->restype == 10) e.x1 = rb->resval.rpoint[0], e.y1 = rb->resval.rpoint[1];
                if (rb->restype == 11) e.x2 = rb->resval.rpoint[0], e.y2 = rb->resval.rpoint[1];
                if (rb->restype == 6) e.linetype = rb->resval.rstring;
            }
            acutRelRb(list);
            resbuf* id = GetXDataOf(line, kSteelViewPointApp);
            if (id && id->rbnext && id->rbnext->rbnext) e.idX = id->rbnext->rbnext->resval.rpoint[0], e.idY = id->rbnext->rbnext->resval.rpoint[1];
            acutRelRb(id);
            resbuf* data = GetXDataOf(line, kAngleSectionDataApp);
            e.sectionData = data != nullptr;
            acutRelRb(data);
            resbuf* side = GetXDataOf(line, kSteelSideTypeApp);
            edges[side->rbnext->rbnext->resval.rstring] = e;
            acutRelRb(side);
        }
        acedSSFree(ss);
        return edges;
    }
};

TEST_F(AngleMainViewTest, Side1AndTheThicknessLineFollowOrientationAndReferenceEdge) {
    struct Case {
        int orientation, referenceEdge, longSide;
        double baseY, side1Y, side2Y, side3Y;
        bool hiddenThickness;
    } cases[] = {
        {1, 1, 1, 50, 50, -13, 44, true},
        {3, 1, 1, 50, 50, -13, 44, false},
        {2, 1, 1, 113, 50, 113, 56, true},
        {4, 2, 1, 81.5, 18.5, 81.5, 24.5, false},
        {1, 2, 1, 81.5, 81.5, 18.5, 75.5, true},
        // The short leg visible: width 40.
        {1, 1, 0, 50, 50, 10, 44, true},
    };
    for (const Case& c : cases) {
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        SetSection(63, 40, c.longSide);
        const ads_point base = {100, 50, 0};
        DrawAngleMainView(base, c.orientation, c.referenceEdge);
        const std::map<std::wstring, Edge> edges = Edges();
        const std::string where = "o=" + std::to_string(c.orientation) + " k=" + std::to_string(c.referenceEdge);
        ASSERT_EQ(edges.size(), 5u) << where;
        const Edge& side1 = edges.at(L"side1");
        EXPECT_DOUBLE_EQ(side1.y1, c.side1Y) << where;
        EXPECT_DOUBLE_EQ(side1.x2 - side1.x1, 1200) << where;
        EXPECT_TRUE(side1.sectionData) << where;
        EXPECT_DOUBLE_EQ(edges.at(L"side2").y1, c.side2Y) << where;
        EXPECT_FALSE(edges.at(L"side2").sectionData) << where;
        EXPECT_DOUBLE_EQ(edges.at(L"side3").y1, c.side3Y) << where;
        EXPECT_EQ(edges.at(L"side3").linetype == L"DASHED", c.hiddenThickness) << where;
        EXPECT_NE(edges.at(L"side2").linetype, L"DASHED") << where;
        for (const auto& [name, edge] : edges) {
            EXPECT_DOUBLE_EQ(edge.idX, 100) << where;
            EXPECT_DOUBLE_EQ(edge.idY, c.baseY) << where;
        }
        const Edge& side5 = edges.at(L"side5");
        EXPECT_DOUBLE_EQ(side5.x1, 100) << where;
        EXPECT_DOUBLE_EQ(edges.at(L"side6").x1, 1300) << where;
    }
}

TEST_F(AngleMainViewTest, TheDrawnViewMadeIntoAPartIsWeighed) {
    SetSection(63, 63, 1);
    const ads_point base = {0, 0, 0};
    DrawAngleMainView(base, 1, 1);
    resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
    ads_name lines;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, lines), RTNORM);
    acutRelRb(filter);
    ASSERT_EQ(MakeAnonymousBlock(lines), 1);
    acedSSFree(lines);
    ads_name reference;
    acdbEntLast(reference);
    WriteXDataText(kAngleSteelMain, reference, kSteelPartIdApp);
    std::wstring name;
    double weight = 0;
    ASSERT_EQ(ComputeAngleSteelWeight(reference, name, weight), 1);
    EXPECT_EQ(name, L"热轧等边角钢 63×63×6—1200");
    EXPECT_NEAR(weight, 6.8652, 1e-9);
}

}  // namespace
