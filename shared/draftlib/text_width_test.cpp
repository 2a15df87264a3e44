// Text widths, text corners, entity adders and block key points in a fresh document.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "db/db.h"
#include "db/entities/arc.h"
#include "db/entities/entities.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/block_key_points.h"
#include "draftlib/entity_adders.h"
#include "draftlib/resbuf_chain.h"
#include "draftlib/text_width.h"
#include "ed/document.h"
#include "ed/virtual_view.h"
#include "gi/text_metrics.h"
#include "lisp/lisp_engine.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Each test gets its own document, so model space starts empty and the entity counts can be
// compared with fixed numbers.
class TextWidths : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Widths.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    int modelSpaceCount() {
        int count = 0;
        ads_name e, next;
        // A null name asks for the first entity; failure here means that there is none.
        if (acdbEntNext(nullptr, e) != RTNORM) return 0;
        do {
            ++count;
            if (acdbEntNext(e, next) != RTNORM) break;
            // The result goes into a second name and is copied back, so the call does not read and
            // write the same variable.
            ads_name_set(next, e);
        } while (true);
        return count;
    }
    AcApDocument* doc = nullptr;
};

double rad(double degrees) { return degrees * kPi / 180; }

}  // namespace

TEST_F(TextWidths, LaidOutWidthsAndLeftOffsets) {
    // 42 is a marker: it shows whether a call has written the offset or left it alone.
    double offset = 42;
    double width = GetTextWidth(L"M20x1.5", nullptr, 5, offset);
    EXPECT_NEAR(width, gi::textWidth(L"M20x1.5", 5, 1.0), 1e-9);
    EXPECT_NEAR(offset, 0, 1e-9);
    offset = 42;
    // 0.19 lies just below the smallest height and 0.2 exactly on it, so these two calls fix the
    // limit and that it is inclusive.
    EXPECT_EQ(GetTextWidth(L"x", nullptr, 0.19, offset), 0);
    EXPECT_EQ(offset, 42);
    EXPECT_GT(GetTextWidth(L"x", nullptr, 0.2, offset), 0);
    EXPECT_EQ(GetTextWidth(L"x", L"NoSuchStyle", 5, offset), 0);
    EXPECT_EQ(GetTextWidth(L"", nullptr, 5, offset), 0);
    EXPECT_EQ(modelSpaceCount(), 0);  // the temporary texts are gone
    // The style's extents and the laid-out entity must agree on the width, although they get it by
    // different ways.
    EXPECT_NEAR(GetTextExtents(L"M20x1.5", nullptr, 5), width, 1e-9);
    EXPECT_NEAR(GetTextExtentsScaled(L"M20x1.5", L"Standard", 5, 2), 2 * width, 1e-9);
    EXPECT_EQ(GetTextExtents(L"x", L"NoSuchStyle", 5), 0);
}

TEST_F(TextWidths, TheCachedMeasuringTextIsReused) {
    double offset = 0;
    double first = GetTextWidthCached(L"齿轮参数表", nullptr, 3.5, offset);
    EXPECT_NEAR(first, gi::textWidth(L"齿轮参数表", 3.5, 1.0), 1e-9);
    // The measuring text stays in model space, unlike that of GetTextWidth. The count must still
    // be 1 after a second call with another string.
    EXPECT_EQ(modelSpaceCount(), 1);
    EXPECT_NEAR(GetTextWidthCached(L"AB", nullptr, 3.5, offset), gi::textWidth(L"AB", 3.5, 1.0), 1e-9);
    EXPECT_EQ(modelSpaceCount(), 1);
    resbuf* kept = nullptr;
    // The symbol must lead to the kept text, and its string must be back at the idle one although
    // "AB" was measured last.
    ASSERT_EQ(acedGetSym(L"zrvwqxtxtlength", &kept), RTNORM);
    ASSERT_EQ(kept->restype, RTENAME);
    resbuf* data = acdbEntGet(kept->resval.rlname);
    CString text;
    GetResbufString(data, 1, text);
    EXPECT_EQ(text, L".");
    acutRelRb(data);
    // Erased, it is replaced by a new one.
    acdbEntDel(kept->resval.rlname);
    // The list holds the entity name used for the deletion, so it is released only afterwards.
    acutRelRb(kept);
    EXPECT_GT(GetTextWidthCached(L"AB", nullptr, 3.5, offset), 0);
    // The erased text is not counted, so 1 means that exactly one replacement was made.
    EXPECT_EQ(modelSpaceCount(), 1);
}

TEST_F(TextWidths, CornersOfARotatedText) {
    const double at[3] = {10, 10, 0};
    // The text points straight up (group 50 is a quarter turn), so width and height change places
    // on the axes.
    resbuf* list = acutBuildList(RTDXF0, L"TEXT", 1, L"ABC", 40, 2.0, 50, kPi / 2, 10, at, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    ads_name text;
    acdbEntLast(text);
    AcGePoint3d corners[4];
    ASSERT_EQ(GetTextCorners(text, corners), 1);
    EXPECT_NEAR(corners[1].x, 10, 1e-9);  // straight above the first
    EXPECT_GT(corners[1].y, 10);
    // The height of 2 goes off to the left of an upward text: 10 - 2 = 8.
    EXPECT_NEAR(corners[3].x, 8, 1e-9);
    const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
    list = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name line;
    acdbEntLast(line);
    EXPECT_EQ(GetTextCorners(line, corners), 0);
    // A null style id must still give a width, while a height of 0.1 is refused.
    EXPECT_GT(GetMTextActualWidth(AcDbObjectId(), L"ABC", 2.0, 100), 0);
    EXPECT_EQ(GetMTextActualWidth(AcDbObjectId(), L"ABC", 0.1, 100), 0);
}

TEST(EntityAdders, AppendNewEntities) {
    AcDbVoidPtrArray entities;
    AcGePoint3d points[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // A single point makes no line. Four points make three, as the last is not joined back to the
    // first.
    AddLineEntities(1, points, 1, entities);
    EXPECT_EQ(entities.length(), 0);
    AddLineEntities(4, points, 1, entities);
    EXPECT_EQ(entities.length(), 3);
    AcGePoint3d c(0, 0, 0);
    auto polar = [&](double degrees) { return AcGePoint3d(10 * std::cos(rad(degrees)), 10 * std::sin(rad(degrees)), 0); };
    // Counter-clockwise from 350 to 30 degrees the arc passes 10, so the given ends are kept in
    // their order.
    AddArcEntity3P(polar(350), polar(10), polar(30), 2, entities);
    // 180 degrees does not lie on the short way from 350 to 30, so the ends must be exchanged: the
    // arc runs from 30 round to 350 and passes through the middle point.
    AddArcEntity3P(polar(350), polar(180), polar(30), 2, entities);
    // The three lines take places 0 to 2, so the two arcs are at 3 and 4.
    auto* across = static_cast<AcDbArc*>(entities[3]);
    auto* around = static_cast<AcDbArc*>(entities[4]);
    EXPECT_NEAR(across->startAngle(), rad(350), 1e-9);
    EXPECT_NEAR(across->endAngle(), rad(30), 1e-9);
    EXPECT_NEAR(around->startAngle(), rad(30), 1e-9);
    EXPECT_NEAR(around->endAngle(), rad(350), 1e-9);
    EXPECT_EQ(across->colorIndex(), 2);
    AddCircleEntity(c, 3, AcGeVector3d::kZAxis, 4, entities);
    AddTextEntity(L"T", c, 2.5, 0, 5, entities);
    // Three lines, two arcs, a circle and a text make seven.
    EXPECT_EQ(entities.length(), 7);
    // These entities were not added to a database, so the test owns them and deletes them through
    // their base class.
    for (void* e : entities) delete static_cast<AcDbEntity*>(e);
}

TEST_F(TextWidths, BlockAttributesAndKeyPoints) {
    const double o[3] = {0, 0, 0}, p[3] = {2, 0, 0}, q[3] = {1, 1, 0};
    // Inner block: a line from (0,0) to (2,0).
    resbuf* list = acutBuildList(RTDXF0, L"BLOCK", 2, L"INNER", 10, o, 70, 0, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"LINE", 10, o, 11, p, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"ENDBLK", 0);
    acdbEntMake(list);
    acutRelRb(list);
    // Outer block: the inner one at (1,1) and attribute definitions.
    list = acutBuildList(RTDXF0, L"BLOCK", 2, L"OUTER", 10, o, 70, 2, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"INSERT", 2, L"INNER", 10, q, 0);
    acdbEntMake(list);
    acutRelRb(list);
    // Flag 0 in group 70 makes this an ordinary attribute definition; the next one has flag 2,
    // which marks a constant.
    list = acutBuildList(RTDXF0, L"ATTDEF", 10, o, 40, 2.0, 1, L"默认", 3, L"Prompt", 2, L"TAG", 70, 0, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"ATTDEF", 10, o, 40, 2.0, 1, L"const", 3, L"P", 2, L"FIXED", 70, 2, 0);
    acdbEntMake(list);
    acutRelRb(list);
    list = acutBuildList(RTDXF0, L"ENDBLK", 0);
    acdbEntMake(list);
    acutRelRb(list);
    const double at[3] = {10, 0, 0};
    // The outer block is inserted at (10, 0) with scale 2 on each axis, so points and heights from
    // inside it must come out transformed.
    list = acutBuildList(RTDXF0, L"INSERT", 2, L"OUTER", 10, at, 41, 2.0, 42, 2.0, 43, 2.0, 0);
    ASSERT_EQ(acdbEntMake(list), RTNORM);
    acutRelRb(list);
    ads_name reference;
    acdbEntLast(reference);

    AcGePoint3dArray points;
    ASSERT_EQ(GetBlockReferenceKeyPoints(reference, points), 1);
    ASSERT_EQ(points.length(), 2);
    // The line's start (0, 0) moves to (1, 1) in the outer block, doubles to (2, 2) and shifts to
    // (12, 2). Its end (2, 0) goes by (3, 1) and (6, 2) to (16, 2).
    EXPECT_EQ(points[0], AcGePoint3d(12, 2, 0));  // through both transforms
    EXPECT_EQ(points[1], AcGePoint3d(16, 2, 0));

    ASSERT_EQ(AppendBlockAttributes(reference, 1), 1);
    ads_name next;
    // Attributes follow their block reference in the entity sequence, so the next entity must be
    // the one just added.
    ASSERT_EQ(acdbEntNext(reference, next), RTNORM);
    resbuf* attribute = acdbEntGet(next);
    CString kind, tag, text;
    double height = 0;
    GetResbufString(attribute, 0, kind);
    GetResbufString(attribute, 2, tag);
    GetResbufString(attribute, 1, text);
    GetResbufReal(attribute, 40, height);
    acutRelRb(attribute);
    EXPECT_EQ(kind, L"ATTRIB");
    EXPECT_EQ(tag, L"TAG");
    EXPECT_EQ(text, L"默认");
    // The definition's height of 2.0 is multiplied by the insertion scale of 2.
    EXPECT_DOUBLE_EQ(height, 4.0);
    ads_name after;
    ASSERT_EQ(acdbEntNext(next, after), RTNORM);
    resbuf* end = acdbEntGet(after);
    GetResbufString(end, 0, kind);
    acutRelRb(end);
    EXPECT_EQ(kind, L"SEQEND");  // the constant definition gave no attribute

    const double a[3] = {0, 0, 0};
    list = acutBuildList(RTDXF0, L"LINE", 10, a, 11, p, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name line;
    acdbEntLast(line);
    // A line is no block reference, so both functions must refuse it with 0.
    EXPECT_EQ(AppendBlockAttributes(line, 1), 0);
    EXPECT_EQ(GetBlockReferenceKeyPoints(line, points), 0);
}

TEST_F(TextWidths, PixelsAsDrawingUnits) {
    hostSetScreenSize(1600, 1000);
    hostSetView(0, 0, 50);
    // The view is 50 units high on 1000 pixels, so a pixel is 0.05 units and 20 pixels make 1.
    EXPECT_NEAR(PixelsToDrawingUnits(20), 1.0, 1e-9);
}
