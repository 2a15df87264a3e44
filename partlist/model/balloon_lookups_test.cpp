// Balloon and row searches: the largest number (negatives, letters and decimals), boxes
// (corner order, edges), items sorted by unsigned number, rows by display order, the
// row classes as stored, and the first balloon of each class in a window.
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/balloons_rows_in_box.h"

#include <gtest/gtest.h>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "partlist/model/class_table_lists.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

using BalloonLookupsTest = ModelTest;

TEST_F(BalloonLookupsTest, LargestNumbers) {
    // Neither item can raise the maximum above its start of 0: one is negative, the other no
    // number.
    makeBalloonWithDetail(L"{-2|0||||}{A|0||||}");
    EXPECT_EQ(GetMaxBalloonNumberInModelSpace(L""), 0);
    makeBalloonWithDetail(L"{3|0||||}{12|0||||}");
    makeBalloonWithDetail(L"{15.9|0||||}", L"外购件");
    EXPECT_EQ(GetMaxBalloonNumberInModelSpace(L"<标准>"), 12);
    EXPECT_EQ(GetMaxBalloonNumberInModelSpace(L""), 15) << "every class; 15.9 counts 15";
    EXPECT_EQ(GetMaxBalloonNumberInBox(AcGePoint3d(), AcGePoint3d(), L"外购件"), 15) << "an empty box: everywhere";
    // The balloons stand at (10,10): a box with the corners swapped finds nothing; an edge counts.
    EXPECT_EQ(GetMaxBalloonNumberInBox(AcGePoint3d(20, 20, 0), AcGePoint3d(0, 0, 0), L""), 0);
    // The point (10,10) lies on the left and the top edge of this box at once, so both edges are
    // checked.
    EXPECT_EQ(GetMaxBalloonNumberInBox(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 10, 0), L""), 15);
    // An item without a bar is its number as a whole; spaces around it are no part of it.
    const AcDbObjectId second = makeBalloonWithDetail(L"{ 21 }{30x|0||||}{|0||||}", L"乙");
    // Of the three items only the first is a number: 30x does not count as 30, and the empty one
    // adds nothing.
    EXPECT_EQ(GetMaxBalloonNumberInModelSpace(L"乙"), 21);
    // The number follows the balloon's change and its erasure.
    CZRVDimEntity* e = nullptr;
    // The balloon is changed through an open entity and closed before the next query, which must
    // then answer from the new detail, not from facts kept of the old one.
    ASSERT_EQ(acdbOpenObject(e, second, AcDb::kForWrite), Acad::eOk);
    DoRevParam param;
    e->GetDoRevParam(param);
    param.sDoRevDetail = L"{40|0||||}{7|0||||}";
    e->SetDoRevParam(param);
    e->close();
    // The old 21 is gone and the larger of 40 and 7 is found, although it comes first in the
    // detail.
    EXPECT_EQ(GetMaxBalloonNumberInModelSpace(L"乙"), 40);
    ASSERT_EQ(acdbOpenObject(e, second, AcDb::kForWrite), Acad::eOk);
    e->erase();
    e->close();
    // This was the only balloon of its class, so erasing it brings the answer back to 0.
    EXPECT_EQ(GetMaxBalloonNumberInModelSpace(L"乙"), 0);
}

TEST_F(BalloonLookupsTest, ItemsSortedByUnsignedNumber) {
    const AcDbObjectId a = makeBalloonWithDetail(L"{5|0||||}{-1|0||||}");
    const AcDbObjectId b = makeBalloonWithDetail(L"{2|0||||}{5|0||||}");
    AcDbObjectIdArray ids;
    CUIntArray items;
    ASSERT_EQ(CollectBalloonNumbersInBox(ids, items, AcGePoint3d(), AcGePoint3d(), L""), 4);
    // The keys in model-space order are 5 and 4294967295 for a, then 2 and 5 for b. Sorted, they
    // give b's item 0, a's item 0, b's item 1 and a's item 1; the two fives keep a before b.
    const AcDbObjectId expectedIds[] = {b, a, b, a};
    const UINT expectedItems[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ids[i], expectedIds[i]) << i;
        EXPECT_EQ(items[i], expectedItems[i]) << i;
    }
}

TEST_F(BalloonLookupsTest, RowsByDisplayOrderAndTheirClasses) {
    // The first two arguments are the row's number and its iShow. These three rows are all of the
    // standard class, spelled in the three ways it can be stored.
    const AcDbObjectId first = addStandardRow(4, 0, L"<标准>", {0, 0, 0});
    const AcDbObjectId second = addStandardRow(1, 2, L"NULL", {0, 10, 0});
    const AcDbObjectId third = addStandardRow(3, 0, L"", {0, 20, 0});
    // Its key of 1 would put this row first if the class filter let it through.
    addStandardRow(1, 0, L"外购件", {0, 30, 0});
    AcDbObjectIdArray rows;
    CUIntArray numbers;
    AcGePoint3dArray positions;
    ASSERT_EQ(CollectRowsInBox(rows, numbers, positions, AcGePoint3d(), AcGePoint3d(), L"<标准>"), 3);
    EXPECT_EQ(rows[0], second) << "keys 4, 2, 3";
    EXPECT_EQ(rows[1], third);
    EXPECT_EQ(rows[2], first);
    EXPECT_EQ(numbers[0], 1u);
    EXPECT_TRUE(positions[1].isEqualTo(AcGePoint3d(0, 20, 0)));
    EXPECT_EQ(CollectRowsInBox(rows, numbers, positions, AcGePoint3d(), AcGePoint3d(), L""), 0);
    // The y range 5 to 20 leaves out the row at 0 and takes in the one at 20, which lies on the
    // edge; all of them stand on the left edge at x 0.
    EXPECT_EQ(CollectRowsInBox(rows, numbers, positions, AcGePoint3d(0, 5, 0), AcGePoint3d(1, 20, 0), L"<标准>"), 2);

    CStringArray classes;
    // Four classes for four rows, though three of these rows count as one class in the search
    // above.
    ASSERT_EQ(CollectRowClassesInBox(classes, AcGePoint3d(), AcGePoint3d()), 4);
    EXPECT_EQ(classes[1], L"NULL") << "listed as stored";
    EXPECT_EQ(classes[2], L"");

    AcDbObjectIdArray balloons, allRows;
    makeBalloon(L"序号=1");
    // The result is the larger of the two counts, 4 rows against 1 balloon, not their sum.
    EXPECT_EQ(CollectAllBalloonsAndRows(balloons, allRows), 4);
    EXPECT_EQ(balloons.length(), 1);
}

// Balloons and rows by their base points in a box (its edge counts), in model-space
// order; other annotations, erased balloons and what lies outside are left out.
TEST_F(BalloonLookupsTest, BalloonsAndRowsInABox) {
    const AcDbObjectId inside = makeBalloon(L"序号=1", {10, 10, 0}, {20, 20, 0});
    makeBalloon(L"序号=2", {200, 10, 0}, {210, 20, 0});
    const AcDbObjectId erased = makeBalloon(L"序号=3", {30, 30, 0}, {40, 40, 0});
    const AcDbObjectId row = addStandardRow(1, 0, L"<标准>", {50, 50, 0});
    addStandardRow(2, 0, L"<标准>", {50, 150, 0});
    // An annotation of another kind with its points inside the box, so only the kind test can keep
    // it out.
    lispEvaluate(L"(zrv_CreateJiZhun '(60 60) '(60 80) \"A\" \"\" 1)");
    // Starts on the box's corner and ends outside it, which shows that the starting point alone
    // decides.
    const AcDbObjectId onEdge = makeBalloon(L"序号=4", {100, 100, 0}, {110, 110, 0});
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, erased, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    DoRevParam param;
    AcDbObjectIdArray links;
    AcGePoint3d at;
    ASSERT_TRUE(ReadDoRevOf(onEdge, param, links, &at));
    ASSERT_TRUE(at.isEqualTo(AcGePoint3d(100, 100, 0))) << "the balloon stands where it starts";
    AcDbObjectIdArray balloons, rows;
    // Two balloons and one row: again the larger count is returned, not 3.
    EXPECT_EQ(CollectBalloonsAndRowsInBox(balloons, rows, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 0)), 2);
    ASSERT_EQ(balloons.length(), 2);
    EXPECT_EQ(balloons[0], inside);
    EXPECT_EQ(balloons[1], onEdge);
    ASSERT_EQ(rows.length(), 1);
    EXPECT_EQ(rows[0], row);
}

TEST_F(BalloonLookupsTest, TheFirstBalloonOfEachClassInTheWindowGivesItsTable) {
    // Makes a balloon at (at, at) and then rewrites its class and table names. With the window
    // from 0 to 50 used below, 10 places it inside and 100 outside.
    const auto balloon = [](const CString& className, const CString& table, double at) {
        const AcDbObjectId id = makeBalloon(L"序号=1", {at, at, 0}, {at + 30, at + 30, 0});
        CZRVDimEntity* e = nullptr;
        acdbOpenObject(e, id, AcDb::kForWrite);
        DoRevParam p;
        e->GetDoRevParam(p);
        p.sClassName = className;
        p.sTableName = table;
        e->SetDoRevParam(p);
        e->close();
        return id;
    };
    const AcDbObjectId first = balloon(L"甲", L"T1", 10);
    balloon(L"甲", L"T2", 10);            // a second of its class
    balloon(L"", L"", 100);               // the standard class, outside the window
    balloon(L"乙", L"T3", 100);           // outside the window
    const AcDbObjectId inside = balloon(L"乙", L"T4", 10);
    balloon(L"甲", L"T5", 100);

    const AcGePoint3d low(0, 0, 0), high(50, 50, 0);
    AcDbObjectIdArray visited;
    // The scope is the caller's own window test, so the search itself knows nothing of boxes or of
    // what an empty one means.
    VisitFirstBalloonsOfClasses([&](const AcGePoint3d& p) { return IsPointInWindow(p, low, high) != 0; },
                                [&](CZRVDimEntity* e) { visited.append(e->objectId()); });
    ASSERT_EQ(visited.length(), 2);
    EXPECT_EQ(visited[0], first);
    // The earlier balloon of this class at 100 fails the scope test before its class is recorded,
    // so it does not block this one.
    EXPECT_EQ(visited[1], inside) << "the first of its class inside the window";

    CStringArray classes, tables;
    CollectClassTablesInWindow(low, high, classes, tables);
    ASSERT_EQ(classes.GetSize(), 2) << "no standard balloon in the window";
    EXPECT_EQ(classes[0], L"甲");
    EXPECT_EQ(tables[0], L"T1");
    EXPECT_EQ(classes[1], L"乙");
    EXPECT_EQ(tables[1], L"T4");
    // Equal corners now mean the whole drawing. The standard class leads the list although its
    // balloon was made third, and its empty class and table names both come back as kStandardName.
    CollectClassTablesInWindow(AcGePoint3d(), AcGePoint3d(), classes, tables);
    ASSERT_EQ(classes.GetSize(), 3);
    EXPECT_EQ(classes[0], kStandardName);
    EXPECT_EQ(tables[0], kStandardName);
    EXPECT_EQ(tables[2], L"T3") << "the whole drawing: the first of 乙 is outside the window";

    // The balloons of one class in a box, its letter case ignored, in model-space order.
    const AcDbObjectId lower = balloon(L"ab", L"T6", 10);
    balloon(L"ab", L"T7", 100);
    const AcDbObjectId upper = balloon(L"AB", L"T8", 10);
    AcDbObjectIdArray ofClass;
    // Asked for as "Ab", the class matches both "ab" and "AB"; the balloon with table T7 also
    // matches but stands at 100, outside the window.
    ASSERT_EQ(CollectClassBalloonsInBox(ofClass, L"Ab", low, high), 2);
    EXPECT_EQ(ofClass[0], lower);
    EXPECT_EQ(ofClass[1], upper);
    // T1 and T2 stand inside and T5 outside; unlike the first-of-class search, this one returns
    // every match.
    EXPECT_EQ(CollectClassBalloonsInBox(ofClass, L"甲", low, high), 2);
    // The wide box brings in the balloon at 100 as well, so T3 and T4 both count.
    EXPECT_EQ(CollectClassBalloonsInBox(ofClass, L"乙", AcGePoint3d(-1e300, -1e300, 0), AcGePoint3d(1e300, 1e300, 0)), 2);
    EXPECT_EQ(CollectClassBalloonsInBox(ofClass, L"丙", AcGePoint3d(-1e300, -1e300, 0), AcGePoint3d(1e300, 1e300, 0)), 0);
}

}  // namespace
