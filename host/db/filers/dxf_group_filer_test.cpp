// The DXF group filer: item-by-item reading with push-back and subclass markers, the
// code/value text of points and ids, and a custom entity's refusal of a record that
// lacks its subclass marker.
#include <gtest/gtest.h>

#include "db/db.h"
#include "db/test_marker_entity.h"

namespace {

TEST(DxfGroupFiler, ReadsItemByItemWithOnePushBackAndMarkers) {
    DxfGroupFiler filer(nullptr, true);
    filer.writeString(AcDb::kDxfSubclass, L"AcDbEntity");
    filer.writeString(AcDb::kDxfLayerName, L"0");
    filer.writeString(AcDb::kDxfSubclass, L"ZRVDimEntity");
    filer.writeInt16(AcDb::kDxfInt16, 5);
    filer.rewindFiler();

    EXPECT_FALSE(filer.atSubclassData(L"ZRVDimEntity"));
    EXPECT_TRUE(filer.atSubclassData(L"AcDbEntity"));
    resbuf rb;
    ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
    EXPECT_EQ(rb.restype, 8);
    filer.pushBackItem();
    filer.pushBackItem();  // only the last item goes back
    ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
    EXPECT_EQ(rb.restype, 8);
    EXPECT_TRUE(filer.atSubclassData(L"ZRVDimEntity"));
    ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
    EXPECT_EQ(rb.resval.rint, 5);
    EXPECT_TRUE(filer.atEOF());
    EXPECT_EQ(filer.readItem(&rb), Acad::eEndOfFile);
}

TEST(DxfGroupFiler, TextOfPointsNumbersAndIds) {
    AcDbDatabase db(true);
    DxfGroupFiler filer(&db, false);
    filer.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(1, 2.5, 0));
    filer.writePoint2d(static_cast<AcDb::DxfCode>(11), AcGePoint2d(3, 4));
    filer.writeInt16(AcDb::kDxfColor, 7);
    filer.writeObjectId(AcDb::kDxfSoftPointerId, db.modelSpaceId());
    std::string text;
    filer.appendText(text);
    std::wstring wide = db.modelSpaceId().handle().text();
    std::string handle(wide.begin(), wide.end());
    EXPECT_EQ(text, " 10\n1.0\n 20\n2.5\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 62\n7\n330\n" + handle + "\n");
}

TEST(DxfGroupFiler, CustomEntityRefusesARecordWithoutItsMarker) {
    registerTestMarker();
    AcDbDatabase db(true);
    DxfGroupFiler filer(&db, false);
    filer.writeString(AcDb::kDxfSubclass, L"AcDbEntity");
    filer.writeString(AcDb::kDxfLayerName, L"0");
    filer.writeString(AcDb::kDxfText, L"no marker before me");
    filer.rewindFiler();
    TestMarker marker;
    EXPECT_EQ(marker.dxfInFields(&filer), Acad::eBadDxfSequence);
    EXPECT_EQ(marker.label(), L"");
}

}  // namespace
