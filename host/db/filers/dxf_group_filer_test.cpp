// The DXF group filer: item-by-item reading with push-back and subclass markers, the
// code/value text of points, numbers and ids, and a custom entity's refusal of a record that
// lacks its subclass marker.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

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

// Every double is written in the shortest form that reads back to the same bits, with
// whole numbers keeping their ".0".
TEST(DxfGroupFiler, RealsReadBackBitExact) {
    const double values[] = {0.1, 1.0 / 3, 2.0 / 3 * 1000, 3.141592653589793, 123456789.12345679, 1e-310,
                             -0.0, 0.0, 1e300, -2.5e-7, 9007199254740993.0, std::nextafter(1.0, 2.0),
                             std::nextafter(100.0, 0.0), 1e16, -7.0};
    for (double v : values) {
        DxfGroupFiler filer(nullptr, false);
        filer.writeDouble(AcDb::kDxfReal, v);
        std::string text;
        filer.appendText(text);
        const std::string number = text.substr(text.find('\n') + 1, text.rfind('\n') - text.find('\n') - 1);
        const double back = std::strtod(number.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << number;
        EXPECT_LE(number.size(), 24u) << number;
    }
    DxfGroupFiler filer(nullptr, false);
    filer.writeDouble(AcDb::kDxfReal, 25);
    filer.writeDouble(AcDb::kDxfReal, 0.1);
    std::string text;
    filer.appendText(text);
    EXPECT_EQ(text, " 40\n25.0\n 40\n0.1\n");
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
