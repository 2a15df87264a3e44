// The parts-list row diagnostics: the row xrecord of C:addXRecord and of the whole-drawing
// writer, the dated test xrecord, C:TestRead, and the flat row list of ReadTableRowData and
// WriteTableRowData.
#include "annocore/commands/table_row_xrecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "annocore/entity/dim_entity_test_fixture.h"
#include "annocore/entity/kind_old_records.h"
#include "db/db.h"
#include "db/dims/dimension_kinds.h"
#include "db/entities/block_reference.h"
#include "db/entities/line.h"
#include "draftlib/entity_access.h"
#include "draftlib/resbuf_chain.h"

namespace {

using dimtest::DimEntityTest;
using dimtest::Opened;

// The data of an object's xrecord under the key as "code:value" texts; empty when the
// object has no such entry.
std::vector<std::wstring> XRecordOf(AcDbObjectId id, const wchar_t* key) {
    std::vector<std::wstring> groups;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return groups;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    // Only the dictionary's id is needed, so the object is closed at once and no later return has
    // to care for it.
    object->close();
    AcDbDictionary* dictionary = nullptr;
    if (dictionaryId.isNull() || acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk) return groups;
    AcDbXrecord* xrecord = nullptr;
    if (dictionary->getAt(key, xrecord, AcDb::kForRead) == Acad::eOk) {
        resbuf* data = xrecord->rbChain();
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            std::wstring value;
            // Points are cut to whole numbers and z is left out: (100, 0, 0) becomes "10:100,0".
            // Codes other than 10 and 70 are read as strings, so this helper suits only xrecords
            // whose remaining items are texts.
            if (rb->restype == 10)
                value = std::to_wstring(static_cast<int>(rb->resval.rpoint[0])) + L"," +
                        std::to_wstring(static_cast<int>(rb->resval.rpoint[1]));
            else if (rb->restype == 70) value = std::to_wstring(rb->resval.rint);
            else value = rb->resval.rstring ? rb->resval.rstring : L"";
            groups.push_back(std::to_wstring(rb->restype) + L":" + value);
        }
        acutRelRb(data);
        xrecord->close();
    }
    dictionary->close();
    return groups;
}

int EntriesOf(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    // -1 keeps an object that does not open apart from one without a dictionary, which gives 0. A
    // test expecting 0 thus cannot pass on a bad id.
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return -1;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    if (dictionaryId.isNull() || acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk) return 0;
    const int entries = static_cast<int>(dictionary->numEntries());
    dictionary->close();
    return entries;
}

class RowDiagnosticsTest : public DimEntityTest {
protected:
    // Calls a command row as LISP would; its value printed, or "" for none.
    static std::wstring Call(const std::wstring& name) {
        resbuf* result = nullptr;
        // Goes through the registered name, so the test covers the command's registration as well
        // as the function behind it.
        hostCallDefunFunction(name, nullptr, &result);
        std::wstring text;
        for (const resbuf* rb = result; rb; rb = rb->rbnext)
            if (rb->restype == RTSHORT) text += std::to_wstring(rb->resval.rint);
        acutRelRb(result);
        return text;
    }
};

TEST_F(RowDiagnosticsTest, AddXRecordPutsTheRowsCellsIntoItsDictionaryOnce) {
    std::wstring record = dimtest::kRowRecord;
    // The quantity loses its value, to show that an empty cell still gets its entry, with nothing
    // after the equals sign.
    record.replace(record.find(L"{[数量]|2|"), 10, L"{[数量]||");
    const AcDbObjectId row = Make(record);
    // The order matters too: point, class and number come first, then the cells in column order.
    const std::vector<std::wstring> expected = {L"10:100,0", L"1:<标准>", L"70:12", L"2:[序号]=12",
                                                L"2:[名称]=轴", L"2:[数量]="};
    // The second run meets the entry of the first. Equal data and a count of one together show
    // that it was replaced and not added to.
    for (int run = 0; run < 2; ++run) {
        QueuePick(row);
        EXPECT_EQ(Call(L"C:addXRecord"), L"");
        EXPECT_EQ(XRecordOf(row, L"_ZRV_REG_TABLEROW"), expected);
        EXPECT_EQ(EntriesOf(row), 1) << "a second run replaces the entry";
    }

    // A balloon is an annotation too, so it passes the cast and is turned away only by its kind.
    // Zero entries show that nothing was written to it.
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    QueuePick(balloon);
    Call(L"C:addXRecord");
    EXPECT_EQ(EntriesOf(balloon), 0) << "a balloon gets nothing";
    // The queue is empty by now, so the prompt gets no entity.
    EXPECT_EQ(addXRecord(), RTNONE) << "no pick";
}

TEST_F(RowDiagnosticsTest, ReplacedXRecordsAreErased) {
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    CZRVDimEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, row, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(WriteTableRowXRecord(entity), 1);
    // Asked for without `create`: it can only be found if the first write made it.
    AcDbDictionary* dictionary = GetExtensionDictionary(entity, false);
    ASSERT_NE(dictionary, nullptr);
    AcDbObjectId first;
    // Keeps the id of the first xrecord, because after the second write the key leads to another
    // object.
    dictionary->getAt(L"_ZRV_REG_TABLEROW", first);
    // The second write opens this dictionary for write itself, so it must not be left open here.
    dictionary->close();
    ASSERT_EQ(WriteTableRowXRecord(entity), 1);
    entity->close();
    AcDbObject* old = nullptr;
    // The last argument allows erased objects to be opened; without it the open would fail and the
    // erased state could not be read.
    ASSERT_EQ(acdbOpenObject(old, first, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(old->isErased());
    old->close();
}

TEST_F(RowDiagnosticsTest, WholeDrawingWriterTakesEveryRow) {
    EXPECT_EQ(WriteAllTableRowXRecords(), 0) << "an empty drawing";
    const AcDbObjectId balloon = Make(dimtest::kBalloonRecord);
    // The balloon is visited but contributes 0 to the answer.
    EXPECT_EQ(WriteAllTableRowXRecords(), 0) << "no row";
    std::wstring second = dimtest::kRowRecord;
    // Another number makes the two rows' data differ, so that data written to the wrong row would
    // show.
    second.replace(second.find(L"(70 . 12)"), 9, L"(70 . 13)");
    const AcDbObjectId rows[] = {Make(dimtest::kRowRecord), Make(second)};
    // Two rows are written and the answer is still 1, since it is a flag and not a count.
    EXPECT_EQ(WriteAllTableRowXRecords(), 1);
    // Index 2 is the number, after the base point and the class.
    EXPECT_EQ(XRecordOf(rows[0], L"_ZRV_REG_TABLEROW").at(2), L"70:12");
    EXPECT_EQ(XRecordOf(rows[1], L"_ZRV_REG_TABLEROW").at(2), L"70:13");
    EXPECT_EQ(EntriesOf(balloon), 0);
}

TEST_F(RowDiagnosticsTest, DateXRecordOnAnyObject) {
    // A plain line, to show that this writer is not limited to annotations.
    const AcDbObjectId line = AppendToModel(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    QueuePick(line);
    EXPECT_EQ(WriteDateXRecord(), RTNORM);
    const std::vector<std::wstring> data = XRecordOf(line, L"Key_ZRVEntity");
    ASSERT_EQ(data.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The number after it changes with the clock and is not compared.
    EXPECT_EQ(data[0].rfind(L"2:ZRV_Entity XRecord Text Value ", 0), 0u) << std::string(data[0].begin(), data[0].end());
    // The length from the point to the end is the point itself plus eight digits: 9.
    EXPECT_EQ(data[0].size() - data[0].find(L'.'), 9u) << "eight decimals";
    EXPECT_EQ(WriteDateXRecord(), RTNONE) << "no pick";
}

TEST_F(RowDiagnosticsTest, TestReadTellsDimensionsOnly) {
    const AcDbObjectId line = AppendToModel(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId dimension =
        AppendToModel(new AcDbRotatedDimension(0, AcGePoint3d(0, 20, 0), AcGePoint3d(10, 20, 0), AcGePoint3d(5, 25, 0)));
    const AcDbObjectId row = Make(dimtest::kRowRecord);
    // The row here is of the current format, not the older class the command lists, so like the
    // line it must not be reported as a dimension.
    struct Case {
        AcDbObjectId id;
        bool printed;
    } cases[] = {{line, false}, {dimension, true}, {row, false}};
    for (const Case& c : cases) {
        // The transcript keeps growing over the cases. Only the part after this mark is searched,
        // otherwise the dimension's message would be found again in the row's case.
        const size_t before = transcript().size();
        QueuePick(c.id);
        EXPECT_EQ(Call(L"C:TestRead"), L"5100");
        EXPECT_EQ(transcript().substr(before).find(L"\nAcDbDimension") != std::wstring::npos, c.printed);
    }
    // The failed pick's own code comes back, where C:addXRecord answers with no value at all.
    EXPECT_EQ(Call(L"C:TestRead"), L"-5002") << "no pick";
}

TEST_F(RowDiagnosticsTest, FlatRowListReadsTwentyTwoFields) {
    const AcDbObjectId rowId = Make(dimtest::kRowRecord);
    ads_name row;
    acdbGetAdsName(row, rowId);
    TableRowParam p;
    ASSERT_EQ(ReadTableRowData(row, p), RTNORM);
    EXPECT_EQ(p.iDoRev, 12);
    // The upper left corner: the insertion point (100, 0) raised by the row height of 7.
    EXPECT_EQ(p.ptBase3, AcGePoint3d(100, 7, 0));

    // The block form's extended data cut after iTextColor: 16 fields.
    AcDbObjectId formId;
    {
        // The row is open only inside this scope, since the calls after it work on entity names.
        Opened e(rowId);
        formId = e->AppendBlockReference(acdbHostApplicationServices()->workingDatabase());
    }
    ads_name form;
    acdbGetAdsName(form, formId);
    resbuf* xdata = GetXData(form, L"_ZRV_REG_TABLEROW");
    resbuf* afterSixteen = GetNthResbuf(xdata, 17);
    // The rest is released first and the pointer cleared after it. Left in place, the pointer
    // would lead the following calls into freed items.
    acutRelRb(afterSixteen->rbnext);
    afterSixteen->rbnext = nullptr;
    ASSERT_EQ(SetXData(form, xdata), RTNORM);
    TableRowParam partial;
    // A list that ends early is an error, yet the fields before the cut are already in the block.
    // The text style is the first field beyond it and stays empty.
    EXPECT_EQ(ReadTableRowData(form, partial), RTERROR);
    EXPECT_EQ(partial.iTextColor, 3) << "the 16 fields read";
    EXPECT_EQ(std::wstring(partial.sTextStyle), L"");

    // The writer sends the 22 fields; what follows them takes the row reader's defaults.
    p.iDoRev = 14;
    p.ptBase0.set(100, 20, 0);
    // The block form can be read, as above, but the writer refuses it and takes only the row
    // entity itself.
    EXPECT_EQ(WriteTableRowData(form, p), RTERROR) << "not a current row";
    ASSERT_EQ(WriteTableRowData(row, p), RTNORM);
    Opened e(rowId);
    TableRowParam back;
    e->GetTableRowParam(back);
    EXPECT_EQ(back.iDoRev, 14);
    EXPECT_EQ(back.ptBase0, AcGePoint3d(100, 20, 0));
    EXPECT_EQ(back.iXLineColor, 3) << "the text colour, not the 0 the row had";
}

}  // namespace
