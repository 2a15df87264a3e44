// The DXF group filer: item-by-item reading with push-back and subclass markers, the
// code/value text of points, numbers and ids, and a custom entity's refusal of a record that
// lacks its subclass marker.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "db/db.h"
#include "db/entities/entities.h"
#include "ge/geometry.h"
#include "db/filers/dxf_text_out.h"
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

// Text mode writes each group's text at once; it must give exactly the bytes of keeping
// the groups and writing them afterwards, for every kind of value and code.
TEST(DxfGroupFiler, TextModeGivesTheBytesOfTheKeptGroups) {
    AcDbDatabase db(true);
    AcDbObjectId erased;
    {
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        ASSERT_EQ(ms->appendAcDbEntity(erased, line), Acad::eOk);
        line->erase();
        line->close();
        ms->close();
    }
    char bytes[] = {0x00, 0x7f, static_cast<char>(0xff)};
    ads_binary chunk;
    chunk.clen = sizeof bytes;
    chunk.buf = bytes;
    const AcGePoint3d xdataPoint(1, 2, 3);
    resbuf* xdata = acutBuildList(1001, L"APP", 1000, L"x\ny", 1040, 0.5, 1010, asDblArray(xdataPoint), 1071, 70000, 0);
    const auto writeAll = [&](AcDbDxfFiler& f) {
        f.writeString(AcDb::kDxfStart, L"LINE");
        f.writeString(AcDb::kDxfText, L"两行\r\n文字 and tabs\t");
        f.writeString(AcDb::kDxfText, nullptr);
        f.writeString(AcDb::kDxfText, L"");
        f.writeDouble(AcDb::kDxfReal, -0.0);
        f.writeDouble(AcDb::kDxfReal, 1e-310);
        f.writeAngle(AcDb::kDxfAngle, 3.141592653589793);
        f.writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(1, 2.5, -3));
        f.writePoint2d(static_cast<AcDb::DxfCode>(11), AcGePoint2d(0.1, 1e16));
        f.writeVector3d(AcDb::kDxfNormalX, AcGeVector3d(0, 0, 1));
        f.writeScale3d(static_cast<AcDb::DxfCode>(41), AcGeScale3d(2, 3, 4));
        // Integers under codes of every kind: the code decides how the value is written.
        for (int code : {62, 70, 90, 160, 290, 1071, 1, 5, 40, 310, 330, 1005, 999})
            f.writeInt32(static_cast<AcDb::DxfCode>(code), -17);
        f.writeInt64(static_cast<AcDb::DxfCode>(160), INT64_MIN);
        f.writeUInt32(AcDb::kDxfInt32, 4000000000u);
        f.writeBoolean(static_cast<AcDb::DxfCode>(290), true);
        f.writeObjectId(AcDb::kDxfSoftPointerId, db.modelSpaceId());
        f.writeObjectId(AcDb::kDxfSoftPointerId, AcDbObjectId::kNull);
        f.writeObjectId(AcDb::kDxfHardOwnershipId, erased);
        f.writeAcDbHandle(AcDb::kDxfHandle, AcDbHandle(0xBEEF));
        f.writeAcDbHandle(static_cast<AcDb::DxfCode>(1005), AcDbHandle(0x2A));
        f.writeBChunk(static_cast<AcDb::DxfCode>(310), chunk);
        // Record names: of records (twice, also under another code), of what is no
        // record, of nothing.
        for (int round = 0; round < 2; ++round) {
            f.hostWriteRecordName(AcDb::kDxfLayerName, db.layerZero(), L"fallback");
            f.hostWriteRecordName(AcDb::kDxfLinetypeName, db.continuousLinetype(), L"fallback");
            f.hostWriteRecordName(AcDb::kDxfLayerName, db.continuousLinetype(), L"fallback");
            f.hostWriteRecordName(AcDb::kDxfTextStyleName, db.modelSpaceId(), L"fallback");
            f.hostWriteRecordName(AcDb::kDxfLayerName, erased, L"fallback");
            f.hostWriteRecordName(AcDb::kDxfLayerName, AcDbObjectId::kNull, L"fallback");
        }
        f.writeXDataStart();
        for (const resbuf* rb = xdata; rb; rb = rb->rbnext) f.writeResBuf(*rb);
    };
    DxfGroupFiler kept(&db, false);
    writeAll(kept);
    std::string fromGroups;
    kept.appendText(fromGroups);
    std::string direct;
    DxfTextOut directText(direct);
    DxfGroupFiler textMode(&db, false);
    textMode.writeTextTo(&directText);
    writeAll(textMode);
    directText.finish();
    acutRelRb(xdata);
    EXPECT_TRUE(textMode.groups().empty());
    EXPECT_EQ(direct, fromGroups);
    // Line breaks in values become spaces, in ASCII text and in other text.
    EXPECT_NE(fromGroups.find("1000\nx y\n"), std::string::npos) << fromGroups;
    EXPECT_NE(fromGroups.find("  1\n\xe4\xb8\xa4\xe8\xa1\x8c  \xe6\x96\x87"), std::string::npos) << fromGroups;
    const std::string names = "  8\n0\n  6\nContinuous\n  8\nContinuous\n  7\n*Model_Space\n  8\nfallback\n  8\nfallback\n";
    EXPECT_NE(fromGroups.find(names + names), std::string::npos) << fromGroups;
}

// A text writer keeps the lines of the record names it wrote; a new one reads the
// records again (a renamed layer goes out under its new name).
TEST(DxfGroupFiler, RecordNamesAreReadAgainByANewTextWriter) {
    AcDbDatabase db(true);
    const AcDbObjectId id = db.textstyle();
    const auto rename = [&](const wchar_t* name) {
        AcDbTextStyleTableRecord* style = nullptr;
        ASSERT_EQ(acdbOpenObject(style, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(style->setName(name), Acad::eOk);
        style->close();
    };
    const auto nameLines = [&] {
        std::string text;
        DxfTextOut out(text);
        DxfGroupFiler filer(&db, false);
        filer.writeTextTo(&out);
        filer.hostWriteRecordName(AcDb::kDxfTextStyleName, id, L"Standard");
        filer.hostWriteRecordName(AcDb::kDxfTextStyleName, id, L"Standard");
        out.finish();
        return text;
    };
    rename(L"轮廓");
    EXPECT_EQ(nameLines(), "  7\n\xe8\xbd\xae\xe5\xbb\x93\n  7\n\xe8\xbd\xae\xe5\xbb\x93\n");
    rename(L"Outline");
    EXPECT_EQ(nameLines(), "  7\nOutline\n  7\nOutline\n");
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
