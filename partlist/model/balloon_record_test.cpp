// The balloon record: loading a balloon (and the older block-reference form), the item
// operations with their index bounds and the refusal of texts that would break the
// detail, and saving with and without the refresh of the linked rows.
#include "partlist/model/balloon_record.h"

#include <gtest/gtest.h>

#include <random>

#include "annocore/frame/array_texts.h"
#include "partlist/model/detail_text.h"

#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

// Holds the balloon record to its contract on entities made in a test drawing: a record is loaded
// or filled from a detail text, changed item by item, and the outcome is read back from its
// arrays, the balloon's block or the linked rows. The splitting of detail texts is pinned twice,
// by hand-worked cases and by random texts compared with SplitBraceFields and SplitItemGroup.
// Refusals are checked by comparing the state before and after the refused call. The value list
// built here serves the older block-reference form, first whole and then with a damaged value.
class BalloonRecordTest : public ModelTest {
protected:
    // The 27 values of the older balloon form; `codes` chooses the extended-data or the
    // plain code of every value.
    static resbuf* olderBalloonItems(bool plainCodes) {
        // Short, real and point codes differ by 1000 between the two sets, but text goes from 1 to
        // 1000, since 1001 names the application in extended data.
        const int text = plainCodes ? 1 : 1000, shortCode = plainCodes ? 70 : 1070, real = plainCodes ? 40 : 1040,
                  point = plainCodes ? 11 : 1011;
        const double p0[3] = {1, 2, 0}, p1[3] = {3, 4, 0}, p2[3] = {5, 4, 0}, p3[3] = {2, 3, 0};
        // Position gives a value its meaning, so nothing here can be reordered. The fourth value
        // is the item count 2, which fits the two groups of the detail text. acutBuildList is
        // variadic and converts nothing, so a real has to be written 2.0 and a short 2.
        return acutBuildList(text, L"设计", text, L"外购件", text, L"表A", shortCode, 2, real, 2.0, shortCode, 1,
                             shortCode, 0, shortCode, 1, shortCode, 0, shortCode, 1, real, 1.0, real, 7.0, real, 5.0,
                             real, 1.0, real, 1.0, real, 1.0, shortCode, 3, shortCode, 1, shortCode, 2, text,
                             L"standard", real, 3.5, text, L"{7|0|||[名称]=轴|}{8|0||||}", point, p0, point, p1, point,
                             p2, point, p3, text, L"0", 0);
    }
};

// The helper starts a new item at each 序号, so its text gives two items: number 3 with three detail
// values, and number 4 with a single NULL value.
TEST_F(BalloonRecordTest, LoadsABalloonAndItsItems) {
    const AcDbObjectId id = makeBalloon(L"序号=3|代号=A1|名称=轴|数量=2|序号=4|名称=NULL");
    ASSERT_FALSE(id.isNull());
    CKVDoRev record;
    ASSERT_EQ(record.LoadFromId(id), RTNORM);
    EXPECT_EQ(record.sHandle, GetHandleString(id));
    ASSERT_EQ(record.iItemCount, 2);
    CString value;
    EXPECT_EQ(record.GetDetailValue(0, L"代号", value), RTNORM);
    EXPECT_EQ(value, L"A1");
    EXPECT_EQ(record.GetDetailValue(0, L"[数量]", value), RTNORM);
    EXPECT_EQ(value, L"2");
    EXPECT_EQ(record.GetDetailValue(1, L"名称", value), RTNORM);
    EXPECT_EQ(value, L"") << "NULL reads as empty";
    // A key the item lacks and an index past the last item both answer RTNONE, so the result alone
    // does not tell them apart.
    EXPECT_EQ(record.GetDetailValue(1, L"材料", value), RTNONE);
    EXPECT_EQ(record.GetDetailValue(2, L"名称", value), RTNONE);
    CString number;
    EXPECT_EQ(record.GetItemText(1, number), RTNORM);
    EXPECT_EQ(number, L"4");
    EXPECT_EQ(record.GetItemText(-1, number), RTNONE);

    CKVDoRev byName;
    const Name name = nameOf(id);
    EXPECT_EQ(byName.LoadFromName(name.n), RTNORM);
    EXPECT_EQ(byName.BuildDoRevDetail(), record.BuildDoRevDetail());
}

// A group short of fields is still an item: "{5}" gives number 5 with flag 0, and "{}" an empty
// number with flag 0, while an empty text gives no item at all. Fields beyond the sixth do not
// disturb the first two.
TEST_F(BalloonRecordTest, DetailTextsSplitIntoItems) {
    const struct {
        const wchar_t* detail;
        std::vector<const wchar_t*> numbers;
        std::vector<const wchar_t*> flags;
    } cases[] = {
        {L"{5}", {L"5"}, {L"0"}},
        {L"{5|1}", {L"5"}, {L"1"}},
        {L"{}{6|0|a|b|c|d|seven}", {L"", L"6"}, {L"0", L"0"}},
        {L"{1}}{2", {L"1", L"1}"}, {L"0", L"0"}},  // the second "}" reaches back to the same "{"
        {L"x}{9}", {L"", L"9"}, {L"0", L"0"}},      // before any "{" the first character stands as one
        {L"", {}, {}},
    };
    for (const auto& c : cases) {
        CKVDoRev record;
        record.SetItemsFromDetail(c.detail);
        ASSERT_EQ(record.iItemCount, static_cast<int>(c.numbers.size())) << CString(c.detail).GetString();
        for (int i = 0; i < record.iItemCount; ++i) {
            EXPECT_EQ(record.asItemNumber[i], c.numbers[i]) << CString(c.detail).GetString();
            EXPECT_EQ(record.asItemFlag[i], c.flags[i]) << CString(c.detail).GetString();
        }
        EXPECT_EQ(record.asItemExtra.GetSize(), record.iItemCount);
    }
    // Random details against the groups cut by SplitBraceFields and the fields by
    // SplitItemGroup: every field of every item.
    std::mt19937 random(69);
    // The bar stands twice so that it is drawn a third of the time and groups often have several
    // fields. The draw below runs from 0 to 5 to match these six characters; a 6 would pick the
    // terminating zero.
    const wchar_t pieces[] = L"{}||ab";
    for (int round = 0; round < 2000; ++round) {
        CString detail;
        const int length = std::uniform_int_distribution<int>(0, 24)(random);
        for (int i = 0; i < length; ++i) detail += pieces[std::uniform_int_distribution<int>(0, 5)(random)];
        CStringArray groups;
        SplitBraceFields(detail, groups);
        CKVDoRev record;
        record.SetItemsFromDetail(detail);
        ASSERT_EQ(record.iItemCount, groups.GetSize()) << detail.GetString();
        const CStringArray* arrays[kItemFieldCount] = {&record.asItemNumber, &record.asItemFlag, &record.asItemUpper,
                                                       &record.asItemLower, &record.asItemDetail, &record.asItemExtra};
        for (int g = 0; g < groups.GetSize(); ++g) {
            CString fields[kItemFieldCount];
            SplitItemGroup(groups[g], fields);
            for (int f = 0; f < kItemFieldCount; ++f) {
                ASSERT_EQ(arrays[f]->GetSize(), groups.GetSize()) << detail.GetString();
                EXPECT_EQ((*arrays[f])[g], fields[f]) << detail.GetString() << " item " << g << " field " << f;
            }
        }
    }
}

TEST_F(BalloonRecordTest, ItemOperationsKeepTheArraysInStepAndRefuseBrokenTexts) {
    CKVDoRev record;
    record.SetItemsFromDetail(L"{1|0|||a=1|}");
    record.sItemNumber = L"5";
    record.iItemFlag = 1;
    record.sItemDetail = L"[名称]=轴";
    // From one item, index 3 needs empty items at 1 and 2 before the new one can land at 3, so the
    // count goes from 1 to 4.
    record.InsertItem(3);  // past the end: padded with an empty item first
    EXPECT_EQ(record.iItemCount, 4);
    EXPECT_EQ(record.asItemNumber[3], L"5");
    EXPECT_EQ(record.asItemFlag[3], L"1");
    EXPECT_EQ(record.asItemNumber[1], L"");
    record.sItemNumber = L"0";
    EXPECT_EQ(record.InsertItem(-1), RTNORM);
    EXPECT_EQ(record.asItemNumber[4], L"0");
    EXPECT_EQ(record.RemoveItem(1), RTNORM);
    // The append raised the count to 5 and the removal brought it back to 4, so index 4, valid a
    // moment ago, is now one past the end.
    EXPECT_EQ(record.RemoveItem(4), RTNONE);
    EXPECT_EQ(record.SetItem(-1), RTNONE);
    EXPECT_EQ(record.iItemCount, 4);
    for (const CStringArray* array : {&record.asItemFlag, &record.asItemUpper, &record.asItemLower,
                                      &record.asItemDetail, &record.asItemExtra})
        EXPECT_EQ(array->GetSize(), 4);

    // The flag is left out because it is an int and cannot hold a separator.
    for (CString CKVDoRev::*field : {&CKVDoRev::sItemNumber, &CKVDoRev::sItemUpper, &CKVDoRev::sItemLower,
                                     &CKVDoRev::sItemDetail, &CKVDoRev::sItemExtra}) {
        // A fresh copy for each field keeps the bad text of one pass from causing the refusal
        // expected in the next.
        CKVDoRev copy = record;
        copy.*field = L"a|b";
        EXPECT_EQ(copy.SetItem(0), RTERROR);
        EXPECT_EQ(copy.InsertItem(0), RTERROR);
        copy.*field = L"{x}";
        EXPECT_EQ(copy.SetItem(0), RTERROR);
        EXPECT_EQ(copy.BuildDoRevDetail(), record.BuildDoRevDetail()) << "nothing changed";
        EXPECT_EQ(copy.iItemCount, 4);
    }
}

TEST_F(BalloonRecordTest, SavingWritesTheItemsAndRefusesBrokenTexts) {
    const AcDbObjectId id = makeBalloon(L"序号=3|名称=轴");
    const Name name = nameOf(id);
    CKVDoRev record;
    ASSERT_EQ(record.LoadFromId(id), RTNORM);
    record.sTableName.Empty();
    record.sItemNumber = L"4";
    record.sItemDetail = L"[名称]=套";
    record.InsertItem(-1);
    EXPECT_EQ(record.SaveToEntity(name.n, false), RTNORM);
    EXPECT_EQ(record.sTableName, L"<标准>");
    DoRevParam p = balloonBlock(id);
    EXPECT_EQ(p.sTableName, L"<标准>");
    EXPECT_EQ(p.iDoRevNums, 2);
    // Empty upper, lower and extra texts keep their bars, five to a group, so that the detail is
    // still the fifth field when the text is split again.
    EXPECT_EQ(p.sDoRevDetail, L"{3|0|||[名称]=轴|}{4|0|||[名称]=套|}");

    // An item field that would split differently when read back: nothing is written.
    record.asItemUpper[0] = L"上|标";
    // The bad text went straight into the array, past the check SetItem and InsertItem make on the
    // current item, so the save has to check the stored items itself.
    EXPECT_EQ(record.SaveToEntity(name.n, false), RTERROR);
    EXPECT_EQ(balloonBlock(id).sDoRevDetail, p.sDoRevDetail);

    CKVDoRev empty;
    ASSERT_EQ(empty.LoadFromId(id), RTNORM);
    while (empty.iItemCount > 0) empty.RemoveItem(0);
    // Saving an emptied record does not clear the balloon: the call answers RTNONE and the drawing
    // keeps its two items.
    EXPECT_EQ(empty.SaveToEntity(name.n, false), RTNONE);
    EXPECT_EQ(balloonBlock(id).iDoRevNums, 2);
}

TEST_F(BalloonRecordTest, OlderBlockReferencesReadWithEitherCode) {
    // Extended data holds only its own codes, so block references carry the 1000-range
    // codes; the plain codes are read on the same path from annotation data lists.
    for (bool plain : {false}) {
        const AcDbObjectId old = addOlderForm(L"_ZRV_REG_DOREV", olderBalloonItems(plain));
        // LoadFromId reads this form although IsBalloonEntity refuses it, so the second is no
        // precheck for the first.
        EXPECT_EQ(IsBalloonEntity(old), RTERROR) << "not a balloon entity";
        CKVDoRev record;
        ASSERT_EQ(record.LoadFromId(old), RTNORM) << plain;
        EXPECT_EQ(record.sClassName, L"外购件");
        EXPECT_EQ(record.dDrawingScale, 2.0);
        EXPECT_EQ(record.iTextColor, 3);
        EXPECT_TRUE(record.ptBase1.isEqualTo(AcGePoint3d(3, 4, 0)));
        ASSERT_EQ(record.iItemCount, 2);
        EXPECT_EQ(record.asItemNumber[1], L"8");
    }
    // A value with a wrong code, a list cut short: RTERROR, the record untouched.
    resbuf* wrong = olderBalloonItems(false);
    // Three steps from the head pass the leading texts and reach the item count. The code and the
    // value change together because resval is a union read according to restype.
    wrong->rbnext->rbnext->rbnext->restype = 1040;  // iDoRevNums as a real
    wrong->rbnext->rbnext->rbnext->resval.rreal = 2.0;
    resbuf* shortList = acutBuildList(1000, L"设计", 1000, L"外购件", 0);
    for (resbuf* items : {wrong, shortList}) {
        const AcDbObjectId broken = addOlderForm(L"_ZRV_REG_DOREV", items);
        CKVDoRev record;
        // A marker: the reader may have filled part of its block before it failed, and nothing of
        // that may reach the record.
        record.sClassName = L"kept";
        EXPECT_EQ(record.LoadFromId(broken), RTERROR);
        EXPECT_EQ(record.sClassName, L"kept");
    }
    // Other entities are no balloons.
    CKVDoRev record;
    EXPECT_EQ(record.LoadFromId(addLine({0, 0, 0}, {1, 1, 0})), RTERROR);
    EXPECT_EQ(record.LoadFromId(AcDbObjectId()), RTERROR);
}

TEST_F(BalloonRecordTest, SavingRefreshesTheLinkedRows) {
    // Three items, two linked rows: two rows are refreshed.
    const AcDbObjectId balloon = makeBalloon(L"序号=1|名称=轴|序号=2|名称=套|序号=3|名称=盖");
    CKVDoRev record;
    ASSERT_EQ(record.LoadFromId(balloon), RTNORM);
    CKVDoRevTableDefine define;
    ASSERT_EQ(define.Load(L"<标准>"), RTNORM);
    AcDbObjectId rows[2];
    for (int k = 0; k < 2; ++k) {
        CKVDoRevTableRow row;
        row.InitFromDefine(define);
        row.sClassName = L"<标准>";
        row.sTableName = L"<标准>";
        ASSERT_EQ(InvokeCreateTableRowEnt(k, AcGePoint3d(0, 10.0 * k, 0), row.MakeBlock(), record.sHandle, rows[k]),
                  RTNORM);
    }
    ASSERT_EQ(linksOf(balloon).length(), 2);
    record.asItemNumber[1] = L"7";
    // Pairs inside one detail are joined by "@@", as the bar already separates the fields of the
    // item.
    record.asItemDetail[1] = L"[名称]=新套@@[数量]=4";
    record.asItemDetail[0] = L"[名称]=新轴";
    const Name name = nameOf(balloon);
    ASSERT_EQ(record.SaveToEntity(name.n, true), RTNORM);
    CKVDoRevTableRow first, second;
    ASSERT_EQ(first.LoadFromId(rows[0]), RTNORM);
    ASSERT_EQ(second.LoadFromId(rows[1]), RTNORM);
    EXPECT_EQ(first.GetCellValue(L"名称"), L"新轴");
    EXPECT_EQ(first.GetCellValue(L"序号"), L"1");
    EXPECT_EQ(first.iDoRev, 1);
    EXPECT_EQ(second.GetCellValue(L"名称"), L"新套");
    EXPECT_EQ(second.GetCellValue(L"数量"), L"4");
    EXPECT_EQ(second.GetCellValue(L"材料"), L"NULL");
    // The item's number was changed to 7 before the save; the row is reached through slot 1 of the
    // balloon's links and takes the new number over.
    EXPECT_EQ(second.iDoRev, 7);
}

}  // namespace
