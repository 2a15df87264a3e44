// Marks, block stepping and transforms, shown linetypes and colours, dimension values,
// view corners and small queries.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "ed/transcript.h"
#include "lisp/lisp_engine.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/matrix_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"
#include "lispkit/view_queries_kit.h"

using namespace kittest;

namespace {

constexpr double kPi = 3.14159265358979323846;

class EntityQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Queries.dwg");
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    static bool Make(resbuf* list) {
        int status = acdbEntMake(list);
        acutRelRb(list);
        return status == RTNORM;
    }
    // Block "PART" based at (1, 1) holding a line and a circle, inserted at (10, 0)
    // turned by 90 degrees.
    static void MakePartBlockAndInsert(ads_name insert) {
        const ads_point base = {1, 1, 0}, a = {1, 1, 0}, b = {3, 1, 0}, centre = {2, 2, 0}, at = {10, 0, 0};
        ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"BLOCK", 2, L"PART", 10, base, 70, 0, 0)));
        ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0)));
        ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"CIRCLE", 10, centre, 40, 0.5, 0)));
        resbuf* end = acutBuildList(RTDXF0, L"ENDBLK", 0);
        acdbEntMake(end);
        acutRelRb(end);
        ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"INSERT", 2, L"PART", 10, at, 50, kPi / 2, 0)));
        ASSERT_EQ(acdbEntLast(insert), RTNORM);
    }
};

// A dimension entity list as the host gives it.
resbuf* Dimension(int kind, std::initializer_list<std::pair<int, std::array<double, 3>>> points, double rotation = 0) {
    resbuf* list = acutBuildList(RTDXF0, L"DIMENSION", 70, kind, 50, rotation, 0);
    for (const auto& [code, p] : points) list = AppendResbufs(list, Point(p[0], p[1], p[2], code));
    return list;
}

}  // namespace

TEST_F(EntityQueriesTest, MarkIsTheVeryLastEntity) {
    ads_name mark = {7, 7};
    EXPECT_EQ(MarkLastEntity(mark), 1);
    EXPECT_TRUE(ads_name_nil(mark)) << "an empty drawing";
    const ads_point a = {0, 0, 0}, b = {1, 0, 0};
    ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0)));
    ads_name last;
    acdbEntLast(last);
    MarkLastEntity(mark);
    EXPECT_TRUE(ads_name_equal(mark, last));
    EXPECT_EQ(GetLastEntity(), (std::array<int64_t, 2>{last[0], last[1]}));
}

TEST_F(EntityQueriesTest, StepsIntoTheBlockDefinition) {
    ads_name insert;
    MakePartBlockAndInsert(insert);
    ads_name sub = {0, 0};
    ASSERT_EQ(get_blk_subent(insert, sub, 0), 1);
    ChainHolder first(acdbEntGet(sub));
    EXPECT_EQ(std::wstring(FindResbufByCode(first.chain, 0)->resval.rstring), L"LINE");
    ASSERT_EQ(get_blk_subent(insert, sub, 1), 1);
    ChainHolder second(acdbEntGet(sub));
    EXPECT_EQ(std::wstring(FindResbufByCode(second.chain, 0)->resval.rstring), L"CIRCLE");
    ads_name untouched = {3, 4};
    EXPECT_EQ(get_blk_subent(insert, untouched, 2), 0);
    EXPECT_EQ(untouched[0], 3);
    ads_name line;
    ads_name_set(sub, line);
    get_blk_subent(insert, line, 0);
    EXPECT_EQ(get_blk_subent(line, untouched, 0), 0) << "a line holds no block";
    ads_name nothing = {0, 0};
    currentTranscript().clear();
    EXPECT_EQ(get_blk_subent(nothing, untouched, 0), 0);
    EXPECT_EQ(currentTranscript().text(), L"\nel is nil (get_blk_subent).");
}

TEST_F(EntityQueriesTest, InsertTransformRotatesAboutTheBasePoint) {
    ads_name insert;
    MakePartBlockAndInsert(insert);
    ads_matrix m;
    ASSERT_EQ(GetInsertTransform(insert, m), 1);
    ads_point blockPoint = {2, 1, 0}, world;
    TransformPoint(m, blockPoint, world);
    // R v + (P - B): (2,1) turned by 90 degrees is (-1, 2), plus (9, -1).
    EXPECT_NEAR(world[0], 8, 1e-9);
    EXPECT_NEAR(world[1], 1, 1e-9);
    ads_name line;
    get_blk_subent(insert, line, 0);
    EXPECT_EQ(GetInsertTransform(line, m), 0);
}

TEST_F(EntityQueriesTest, LinetypeAndColourFallBackToTheLayer) {
    ChainHolder own(acutBuildList(RTDXF0, L"LINE", 8, L"0", 6, L"DASHED", 62, 256, 0));
    ChainHolder byLayer(acutBuildList(RTDXF0, L"LINE", 8, L"0", 6, L"BYLAYER", 0));
    ChainHolder plain(acutBuildList(RTDXF0, L"LINE", 8, L"0", 0));
    ACHAR linetype[64] = L"";
    ASSERT_EQ(GetEntityLinetype(own.chain, linetype), 1);
    EXPECT_STREQ(linetype, L"DASHED");
    ASSERT_EQ(GetEntityLinetype(byLayer.chain, linetype), 1);
    EXPECT_STRCASEEQ(std::string(linetype, linetype + wcslen(linetype)).c_str(), "Continuous");
    int color = 0;
    ASSERT_EQ(GetEntityColor(own.chain, color), 1);
    EXPECT_EQ(color, 256);
    ASSERT_EQ(GetEntityColor(plain.chain, color), 1);
    EXPECT_EQ(color, 7) << "layer 0's colour";
    ChainHolder nowhere(acutBuildList(RTDXF0, L"LINE", 8, L"NoSuchLayer", 0));
    EXPECT_EQ(GetEntityColor(nowhere.chain, color), 0);
    EXPECT_EQ(GetEntityLinetype(nowhere.chain, linetype), 0);

    const ads_point a = {0, 0, 0}, b = {1, 0, 0};
    ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"LINE", 6, L"BYBLOCK", 10, a, 11, b, 0)));
    ads_name entity;
    acdbEntLast(entity);
    ASSERT_EQ(GetEntityLinetypeByName(entity, linetype), 1);
    EXPECT_STRCASEEQ(std::string(linetype, linetype + wcslen(linetype)).c_str(), "BYBLOCK");
    ASSERT_TRUE(Make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0)));
    acdbEntLast(entity);
    ASSERT_EQ(GetEntityLinetypeByName(entity, linetype), 1);
    EXPECT_STRCASEEQ(std::string(linetype, linetype + wcslen(linetype)).c_str(), "Continuous") << "the layer's";
}

TEST_F(EntityQueriesTest, AngularDimensionTakesTheArcSide) {
    ChainHolder inside(Dimension(5, {{15, {0, 0, 0}}, {13, {1, 0, 0}}, {14, {0, 1, 0}}, {10, {1, 1, 0}}}));
    ChainHolder outside(Dimension(5, {{15, {0, 0, 0}}, {13, {1, 0, 0}}, {14, {0, 1, 0}}, {10, {-1, -1, 0}}}));
    double angle = 0;
    ASSERT_EQ(DimensionAngleFromList(inside.chain, angle), 1);
    EXPECT_NEAR(angle, kPi / 2, 1e-12);
    ASSERT_EQ(DimensionAngleFromList(outside.chain, angle), 1);
    EXPECT_NEAR(angle, 3 * kPi / 2, 1e-12);
    double degrees = 0;
    ASSERT_EQ(DimensionMeasurementFromList(inside.chain, degrees), 1);
    EXPECT_NEAR(degrees, 90, 1e-9);

    // Two-line form: legs 13-14 and 15-10 meeting at the origin, arc point 16.
    ChainHolder twoLine(Dimension(2, {{13, {2, 0, 0}}, {14, {4, 0, 0}}, {15, {0, 3, 0}}, {10, {0, 6, 0}},
                                      {16, {1, 1, 0}}}));
    ASSERT_EQ(DimensionAngleFromList(twoLine.chain, angle), 1);
    EXPECT_NEAR(angle, kPi / 2, 1e-12);
    EXPECT_EQ(DimensionMeasurementFromList(twoLine.chain, degrees), 0) << "no rule for kind 2";
}

TEST_F(EntityQueriesTest, MeasuredValuesByKind) {
    struct Case {
        const char* what;
        resbuf* list;
        double value;
    } cases[] = {
        {"horizontal", Dimension(0, {{10, {0, 5, 0}}, {13, {1, 0, 0}}, {14, {4, 2, 0}}}), 3},
        {"vertical", Dimension(0, {{10, {5, 0, 0}}, {13, {1, 0, 0}}, {14, {4, 2, 0}}}, kPi / 2), 2},
        {"aligned", Dimension(1, {{13, {1, 0, 0}}, {14, {4, 4, 0}}}), 5},
        {"diameter", Dimension(3, {{10, {0, 0, 0}}, {15, {6, 8, 0}}}), 10},
        {"radius", Dimension(4 + 32, {{10, {0, 0, 0}}, {15, {0, 2, 0}}}), 2},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        double value = 0;
        ASSERT_EQ(DimensionMeasurementFromList(c.list, value), 1);
        EXPECT_NEAR(value, c.value, 1e-9);
        acutRelRb(c.list);
    }
    ChainHolder line(acutBuildList(RTDXF0, L"LINE", 0));
    double value = 0;
    EXPECT_EQ(DimensionMeasurementFromList(line.chain, value), 0);
    ads_name nothing = {0, 0};
    EXPECT_EQ(GetDimensionAngle(nothing, value), 0);
    EXPECT_EQ(currentTranscript().text(), L"\nNon't select dimension.");
}

TEST_F(EntityQueriesTest, ViewCornersAndSmallQueries) {
    ChainHolder corners(GetViewCorners());
    double centre[3];
    ASSERT_TRUE(hostGetVarPoint(L"VIEWCTR", centre));
    double height = hostGetVarReal(L"VIEWSIZE");
    ASSERT_EQ(CountResbufsKit(corners.chain), 2);
    EXPECT_NEAR(corners.chain->resval.rpoint[1], centre[1] - height / 2, 1e-9);
    EXPECT_NEAR(corners.chain->rbnext->resval.rpoint[1], centre[1] + height / 2, 1e-9);
    EXPECT_NEAR(corners.chain->rbnext->resval.rpoint[0] - centre[0], centre[0] - corners.chain->resval.rpoint[0],
                1e-9);

    EXPECT_EQ(RoundToPlaces(2.34567, 2), 2.35);
    EXPECT_EQ(GetHostGeneration(), 13);
    EXPECT_EQ(IsDrawingCheckOn(), 0);
    lispEvaluate(L"(setq chkdrawing 1)");
    EXPECT_EQ(IsDrawingCheckOn(), 1);
    lispEvaluate(L"(setq chkdrawing 1.0)");
    EXPECT_EQ(IsDrawingCheckOn(), 0);
}

TEST_F(EntityQueriesTest, ZoomOutUntilThePointShows) {
    ChainHolder before(GetViewCorners());
    double width = before.chain->rbnext->resval.rpoint[0] - before.chain->resval.rpoint[0];
    double viewSize = hostGetVarReal(L"VIEWSIZE");
    hostClearCommandRuns();
    ChainHolder inView(acutBuildList(RTPOINT, before.chain->resval.rpoint, 0));
    ZoomOutToPoint(inView.chain);
    EXPECT_TRUE(hostCommandRuns().empty()) << "a point on the border counts as inside";

    const ads_point far = {before.chain->rbnext->resval.rpoint[0] + 2 * width, 0, 0};
    ChainHolder farItem(acutBuildList(RTPOINT, far, 0));
    ZoomOutToPoint(farItem.chain);
    EXPECT_FALSE(hostCommandRuns().empty());
    EXPECT_GT(hostGetVarReal(L"VIEWSIZE"), viewSize);
    ChainHolder after(GetViewCorners());
    EXPECT_LE(far[0], after.chain->rbnext->resval.rpoint[0]);
}
