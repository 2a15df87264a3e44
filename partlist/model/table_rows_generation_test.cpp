// The entries of a parts list (rows by display order or number before balloon items of
// the same key, items without a live row, pruned links, classes), the rows-per-column
// question and the placement by hand in columns.
#include "partlist/model/table_rows_generation.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/input_queue.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"

namespace {

using TableRowsGenerationTest = ModelTest;

// Expected keys follow from GenerateTableRows: a row counts by iShow when that is not 0, else by
// its number, so the row numbered 1 and shown third has key 3. A balloon item counts by its own
// number, and only while no live row stands at its index in the balloon's links.
TEST_F(TableRowsGenerationTest, EntriesAreRowsAndItemsWithoutRowsInOrder) {
    const AcDbObjectId row4 = addStandardRow(4, 0, L"<标准>", {0, 0, 0});
    const AcDbObjectId row1shown3 = addStandardRow(1, 3, L"", {0, 10, 0});
    // A balloon of three items whose rows are made, then the second row erased.
    const AcDbObjectId balloon = makeBalloon(L"序号=3|名称=a|序号=2|名称=b|序号=5|名称=c");
    CKVDoRevTableRow record;
    AcGePoint3d P(100, 0, 0);
    AcDbObjectIdArray made;
    CreateRowsForBalloon(record, balloon, 1.0, P, made);
    ASSERT_EQ(made.length(), 3);
    SetTableRowUpdateFlag(0);  // the row's own upkeep would blank the item's number
    AcDbEntity* erased = nullptr;
    // made[1] belongs to item 1 of the balloon, number 2. Erasing it leaves the id in the
    // balloon's link list, so the item is found missing through IsTableRowEntity and not through a
    // shorter list.
    acdbOpenObject(erased, made[1], AcDb::kForWrite);
    erased->erase();
    erased->close();

    AcDbObjectIdArray ids;
    AcGePoint3dArray kinds, positions;
    CStringArray classes;
    // Equal corners lie within 1e-6 of each other and so select the whole model space. The five
    // entries are the two standard rows, the two surviving rows of the balloon and its item 1.
    ASSERT_EQ(GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, ids, kinds, positions, classes, 1), 5);
    // Keys: row4 4, row1shown3 3, rows 3 and 5 of the balloon, item 1 (number 2).
    const struct {
        AcDbObjectId id;
        AcGePoint3d kind;
    } expected[] = {{balloon, {0, 1, 1}}, {row1shown3, {0, 0, 0}}, {made[0], {0, 0, 0}},
                    {row4, {0, 0, 0}},    {made[2], {0, 0, 0}}};
    // Ids and kinds are checked together because an id alone does not tell which item of a balloon
    // is meant; the third coordinate of the kind holds the item index.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ids[i], expected[i].id) << i << ": keys 2, 3 (the row gathered first), 3, 4, 5";
        EXPECT_TRUE(kinds[i].isEqualTo(expected[i].kind)) << i;
    }
    // Classes come in the order first met, rows before balloons, so the class of row4 leads. The
    // array is not cleared by the call, which is why it has to start empty for this count to hold.
    EXPECT_EQ(classes.GetSize(), 2);
    EXPECT_EQ(classes[0], L"<标准>");
    EXPECT_EQ(classes[1], L"标准") << "an empty row class";
    EXPECT_EQ(rowBlock(row4).iRowType, 1) << "a row without balloons";
    // The balloon still links this row back, so the pruning leaves its kind alone.
    EXPECT_EQ(rowBlock(made[0]).iRowType, 0);

    // Without balloon items only the rows come.
    EXPECT_EQ(GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, ids, kinds, positions, classes, 0), 4);
}

// A gathering that follows another reads again what changed between them (a row's
// order, a row erased, a balloon that no longer links its row back) and gives of the rest
// what it gave.
TEST_F(TableRowsGenerationTest, AGatheringAfterAnotherReadsWhatChangedSince) {
    // Neither row has an iShow here, so their numbers 4 and 1 are the keys and row1 sorts first
    // although it was added second.
    const AcDbObjectId row4 = addStandardRow(4, 0, L"<标准>", {0, 0, 0});
    const AcDbObjectId row1 = addStandardRow(1, 0, L"<标准>", {0, 10, 0});
    const AcDbObjectId balloon = makeBalloon(L"序号=7|名称=a|序号=8|名称=b");
    CKVDoRevTableRow record;
    AcGePoint3d P(100, 0, 0);
    AcDbObjectIdArray made;
    CreateRowsForBalloon(record, balloon, 1.0, P, made);
    ASSERT_EQ(made.length(), 2);
    SetTableRowUpdateFlag(0);  // no upkeep between the steps
    struct Entry {
        AcDbObjectId id;
        int item;  // -1: a row
        bool operator==(const Entry& o) const { return id == o.id && item == o.item; }
    };
    // Rows have a kind of (0,0,0) and items (0,1,k), so the second coordinate tells them apart and
    // the third gives the item. Fresh arrays on each call keep one gathering's result out of the
    // next; only the facts kept inside GenerateTableRows carry over.
    auto gather = [] {
        AcDbObjectIdArray ids;
        AcGePoint3dArray kinds, positions;
        CStringArray classes;
        GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, ids, kinds, positions, classes, 1);
        std::vector<Entry> entries;
        for (int i = 0; i < ids.length(); ++i)
            entries.push_back({ids[i], kinds[i].y > 0.5 ? static_cast<int>(kinds[i].z) : -1});
        return entries;
    };
    // Keys 1, 4, 7 and 8. Items 7 and 8 give no entries of their own while their rows live.
    const std::vector<Entry> first = {{row1, -1}, {row4, -1}, {made[0], -1}, {made[1], -1}};
    EXPECT_EQ(gather(), first);
    EXPECT_EQ(gather(), first) << "nothing changed";
    // The key of row1 changes from its number 1 to 9, which moves it behind 8. An answer taken
    // from stale facts would leave it in front.
    ChangeTableRow(row1, [](TableRowParam& p) { p.iShow = 9; });
    EXPECT_EQ(gather(), (std::vector<Entry>{{row4, -1}, {made[0], -1}, {made[1], -1}, {row1, -1}}))
        << "row 1 shown ninth";
    AcDbEntity* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, made[1], AcDb::kForWrite), Acad::eOk);
    erased->erase();
    erased->close();
    // The balloon itself was not changed, only the row it links. Whether a link still leads to a
    // row is therefore asked anew at each gathering, even when the balloon's facts are kept.
    EXPECT_EQ(gather(), (std::vector<Entry>{{row4, -1}, {made[0], -1}, {balloon, 1}, {row1, -1}}))
        << "the balloon's item 8 without its row";
    CZRVDimEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, balloon, AcDb::kForWrite), Acad::eOk);
    AcDbObjectIdArray links = entity->GetDoRevLinkIds();
    // The slot is set to null and not removed, since links pair with items by index. Removing it
    // would move the link of item 1 to item 0.
    links[0] = AcDbObjectId::kNull;
    entity->SetDoRevLinkIds(links);
    entity->close();
    // made[0] and item 0 now share key 7. Rows are gathered before balloons and the sort is
    // stable, so the row stays in front; its kind becomes 1, and only kind 2 would keep it out of
    // the list.
    EXPECT_EQ(gather(), (std::vector<Entry>{{row4, -1}, {made[0], -1}, {balloon, 0}, {balloon, 1}, {row1, -1}}))
        << "the balloon's item 7 links no row";
    EXPECT_EQ(rowBlock(made[0]).iRowType, 1) << "the row its balloon left is pruned";
    EXPECT_TRUE(linksOf(made[0]).isEmpty());
}

// With a row height of 7.5, a picked point 40 away gives floor(40 / 7.5) = 5 rows, while 3 away
// gives 0 and falls back to 20. Typed 7.9 is cut to 7. Text that is no number gives 20 without a
// message.
TEST_F(TableRowsGenerationTest, RowsPerColumn) {
    const struct {
        InputEntry answer;
        int rows;
        const wchar_t* message;
    } cases[] = {
        {InputEntry::makeText(L"7.9"), 7, L""},
        {InputEntry::makeText(L"0"), 20, L"   默认为<20>行。"},
        {InputEntry::makeText(L"-5"), 20, L"   默认为<20>行。"},
        {InputEntry::makeText(L"abc"), 20, L""},
        {InputEntry::makePoint(0, 40), 5, L""},
        {InputEntry::makePoint(0, 3), 20, L"\n默认为<20>行。"},
        {InputEntry::makeEnter(), 20, L"\n默认为<20>行。"},
    };
    for (const auto& c : cases) {
        answer({c.answer});
        // The transcript grows over all cases, so only what was printed after this mark belongs to
        // the current one.
        const size_t before = transcript().size();
        EXPECT_EQ(AskRowsPerColumn(AcGePoint3d(0, 0, 0), 7.5), c.rows) << c.answer.typedText();
        const std::wstring printed = transcript().substr(before);
        EXPECT_NE(printed.find(L"请指定生成界线点 或 输入生成行数<20>:"), std::wstring::npos);
        // Both default messages contain the text searched for in the else branch, so an empty
        // expected message proves that neither was printed.
        if (*c.message) EXPECT_NE(printed.find(c.message), std::wstring::npos) << c.answer.typedText();
        else EXPECT_EQ(printed.find(L"默认为<20>行。"), std::wstring::npos) << c.answer.typedText();
    }
}

TEST_F(TableRowsGenerationTest, PlacedByHandInColumns) {
    AcDbObjectIdArray rows;
    for (int i = 0; i < 5; ++i) rows.append(addStandardRow(i + 1, 0, L"<标准>", {0, 100.0 * i, 0}));
    const double W = rowBlock(rows[0]).ptBase0.distanceTo(rowBlock(rows[0]).ptBase1);
    ASSERT_NEAR(W, 180, 1e-9);
    // The answers are used in the order of the prompts: the corner, the rows per column, then one
    // Enter for each of the two further columns. Enter keeps the count of 2 and sets the column
    // beside the last.
    answer({InputEntry::makePoint(500, 0), InputEntry::makeText(L"2"), InputEntry::makeEnter(),
            InputEntry::makeEnter()});
    ASSERT_EQ(PlaceTableFromLowerRight(rows), RTNORM);
    // The picked corner is the lower right one, so the first base is 500 - 180 = 320 and each new
    // column lies another 180 to the left. Rows stack upwards by their height of 5.5.
    const AcGePoint3d expected[] = {{320, 0, 0}, {320, 5.5, 0}, {140, 0, 0}, {140, 5.5, 0}, {-40, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(rowBlock(rows[i]).ptBase0.isEqualTo(expected[i])) << i;
        EXPECT_EQ(rowBlock(rows[i]).sFlag.Mid(1, 1), L"0");
    }
    // From the upper left corner the first base is 300 - 5.5 = 294.5 and the third 300 - 3 * 5.5 =
    // 283.5. The fourth row opens a column 180 to the right, back at the top.
    answer({InputEntry::makePoint(0, 300), InputEntry::makeText(L"3"), InputEntry::makeEnter()});
    ASSERT_EQ(PlaceTableFromUpperLeft(rows), RTNORM);
    EXPECT_TRUE(rowBlock(rows[0]).ptBase0.isEqualTo(AcGePoint3d(0, 294.5, 0))) << "hangs below the corner";
    EXPECT_TRUE(rowBlock(rows[2]).ptBase0.isEqualTo(AcGePoint3d(0, 283.5, 0)));
    EXPECT_TRUE(rowBlock(rows[3]).ptBase0.isEqualTo(AcGePoint3d(180, 294.5, 0))) << "the next column beside it";
    EXPECT_EQ(rowBlock(rows[3]).sFlag.Mid(1, 1), L"1");
    // An empty list returns before the first prompt, so no answers are queued for it.
    EXPECT_EQ(PlaceTableFromLowerRight(AcDbObjectIdArray()), RTNONE);
}

}  // namespace
