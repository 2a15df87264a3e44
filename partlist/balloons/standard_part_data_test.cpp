// Standard-part data: the carrier's values, pointing entities, parts taken once per run,
// the growing search windows, the take-over into a balloon's first item, and the two
// test entries.
#include "partlist/balloons/standard_part_data.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "draftlib/sysvar_access.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/model_test_fixture.h"

namespace {

// Builds small drawings from circles and lines that carry extended data, runs the standard-part
// readers on them and checks values, return codes and printed text. The helpers make the two kinds
// of entity the readers follow: one that holds five strings itself, and one that holds only the
// first one's handle. A CString of taken handles passes from call to call, and whether it is kept,
// emptied or new decides if a carrier can be read again. The balloon and command tests reach the
// same data through a point instead of an entity name.
class StandardPartTest : public ModelTest {
protected:
    // A nut: its carrier circle and a pointing line.
    AcDbObjectId addCarrier(AcGePoint3d at) {
        const AcDbObjectId carrier = addCircle(at, 0.01);
        // Each string is a different letter, so a value read from the wrong position fails its
        // comparison. Code 1000 marks an extended-data string and the closing 0 ends the argument
        // list.
        setData(carrier, L"NUTGB", acutBuildList(1000, L"N", 1000, L"C", 1000, L"W", 1000, L"X", 1000, L"Q", 0));
        return carrier;
    }
    AcDbObjectId addPointer(AcDbObjectId carrier, AcGePoint3d from, AcGePoint3d to) {
        const AcDbObjectId pointer = addLine(from, to);
        // Code 1005 stores a handle, so the carrier has to be in the drawing before a pointer to
        // it can be made.
        setData(pointer, L"_ZRV_REG_DRVDATAENT", acutBuildList(1005, GetHandleString(carrier).GetString(), 0));
        return pointer;
    }
};

TEST_F(StandardPartTest, PartsAreReadOncePerRun) {
    const AcDbObjectId carrier = addCarrier({0, 0, 0});
    const AcDbObjectId first = addPointer(carrier, {10, 0, 0}, {11, 0, 0});
    const AcDbObjectId second = addPointer(carrier, {20, 0, 0}, {21, 0, 0});
    // Only the first item has text on both sides of the equals sign. The second has an empty key
    // and the third no sign, so one pair is expected.
    setData(first, L"ZRV_REG_COMMONLIB", acutBuildList(1000, L"材料=Q235", 1000, L"=x", 1000, L"无等号", 0));
    CString taken;
    StandardPartValues values;
    CStringArray keys, libValues;
    ASSERT_EQ(ReadStandardPartDataWithLib(nameOf(first).n, values, taken, keys, libValues), RTNORM);
    EXPECT_EQ(values.name, L"N");
    EXPECT_EQ(values.code, L"C");
    EXPECT_EQ(values.unitWeight, L"W");
    EXPECT_EQ(values.quantity, L"Q") << "the fourth string is not read";
    ASSERT_EQ(keys.GetSize(), 1);
    EXPECT_EQ(keys[0], L"材料");
    EXPECT_EQ(libValues[0], L"Q235");
    EXPECT_EQ(ReadStandardPartData(nameOf(second).n, values, taken), RTNONE) << "the same carrier";
    // The read before left "N" here, so the empty name shows that a refused read also clears the
    // values.
    EXPECT_EQ(values.name, L"");
    EXPECT_EQ(ReadStandardPartData(nameOf(carrier).n, values, taken), RTNONE) << "the carrier itself";
    CString fresh;
    EXPECT_EQ(ReadStandardPartData(nameOf(carrier).n, values, fresh), RTNORM);
    EXPECT_EQ(ReadStandardPartData(nameOf(addLine({0, 0, 0}, {1, 0, 0})).n, values, fresh), RTNONE);
}

TEST_F(StandardPartTest, WindowsGrowByHundredthsOfTheView) {
    double view = 0;
    ASSERT_EQ(GetSysVarReal(L"VIEWSIZE", view), RTNORM);
    const double h = view / 100;
    // A window n hundredths wide reaches n/2 * h to each side: 0.5h, 1h, 1.5h, 2h. A carrier at
    // 1.2h is therefore first met at n = 3, and one at 2.5h by none of the four.
    addCarrier({1.2 * h, 0, 0});
    addCarrier({1000 * h + 2.5 * h, 0, 0});
    StandardPartValues values;
    CString taken;
    EXPECT_EQ(FindStandardPartNear(AcGePoint3d(0, 0, 0), values, taken), RTNORM) << "found in the third window";
    taken.Empty();
    EXPECT_NE(FindStandardPartNear(AcGePoint3d(1000 * h, 0, 0), values, taken), RTNORM) << "beyond the fourth";
}

TEST_F(StandardPartTest, ABalloonTakesThePartIntoItsFirstItem) {
    addCarrier({10, 10, 0});
    const AcDbObjectId balloon = makeBalloon(L"序号=5|名称=x|序号=6|名称=y");
    AttachStandardPartToBalloon(balloon);
    CKVDoRev record;
    ASSERT_EQ(record.LoadFromId(balloon), RTNORM);
    // The new detail replaces the old "名称=x" as a whole, while the item number and the second item
    // stay.
    EXPECT_EQ(record.asItemDetail[0], L"[代号]=C@@[名称]=N@@[数量]=Q@@[单重]=W");
    EXPECT_EQ(record.asItemNumber[0], L"5");
    EXPECT_EQ(record.asItemDetail[1], L"[名称]=y");

    // A detail of fewer than five fields is left as it was.
    const AcDbObjectId plain = makeBalloonWithDetail(L"{7|0}");
    CZRVDimEntity* entity = nullptr;
    acdbOpenObject(entity, plain, AcDb::kForRead);
    const AcGePoint3d start = entity->GetPosition();
    // An object open for read cannot be opened for write, so it is closed before the attach call.
    entity->close();
    // The carrier lies exactly on the start point, so an unchanged detail cannot be put down to a
    // part that was out of reach.
    addCarrier(start);
    AttachStandardPartToBalloon(plain);
    EXPECT_EQ(balloonBlock(plain).sDoRevDetail, L"{7|0}");
}

TEST_F(StandardPartTest, TestEntries) {
    addCarrier({50, 50, 0});
    // The first point reads the carrier, the second meets it again in the same run, and Enter ends
    // the command.
    answer({InputEntry::makePoint(50, 50), InputEntry::makePoint(50, 50), InputEntry::makeEnter()});
    lispEvaluate(L"(C:TestPickGB)");
    const std::wstring printed = transcript();
    EXPECT_NE(printed.find(L"名称:N  代号:C  单重:W  数量:Q"), std::wstring::npos) << std::wstring(printed);
    EXPECT_NE(printed.find(L" NONE"), std::wstring::npos) << "the same part again";

    answer({InputEntry::makePoint(0, 0), InputEntry::makePoint(30, 30), InputEntry::makePoint(40, 30)});
    const AcDbObjectId made = lastAfter(L"(C:MKZRVDIM)");
    CKVDoRev record;
    ASSERT_EQ(record.LoadFromId(made), RTNORM);
    ASSERT_EQ(record.iItemCount, 1);
    EXPECT_EQ(record.asItemNumber[0], L"1");
    EXPECT_EQ(record.asItemDetail[0], L"[代号]=a@@[名称]=b@@[材料]=c@@[数量]=1@@[单重]=10@@[总重]=10@@[备注]=d");
    EXPECT_NE(transcript().find(L"Handle=" + std::wstring(GetHandleString(made).GetString())), std::wstring::npos);
}

}  // namespace
