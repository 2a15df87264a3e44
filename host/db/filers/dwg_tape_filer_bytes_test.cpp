// The filer that writes the compact byte form straight into a buffer: each write call
// gives the bytes the typed tape's compact form has for the same call (the drawing file's
// bytes stay as they were), the reader of the byte form reads them back, and the bytes are
// the same whether they are kept whole or passed to a drain in parts.
#include "db/filers/dwg_tape_filer_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "db/db.h"
#include "db/filers/dwg_tape_filer.h"
#include "ge/geometry.h"

namespace {

// Every kind of write call, with the values whose bytes are easy to get wrong: signs of
// narrow integers, the largest unsigned ones, nothing given for text or bytes, code units
// beyond one 7-bit group, negative zero.
void writeEveryKind(AcDbDwgFiler& f, const AcDbObjectId& someId) {
    f.writeInt8(-1);
    f.writeUInt8(255);
    f.writeInt16(INT16_MIN);
    f.writeUInt16(UINT16_MAX);
    f.writeInt32(-5);
    f.writeUInt32(UINT32_MAX);
    f.writeInt64(INT64_MIN);
    f.writeUInt64(UINT64_MAX);
    f.writeBoolean(true);
    f.writeBoolean(false);
    f.writeDouble(-0.0);
    f.writePoint2d(AcGePoint2d(0.1, -1e300));
    f.writePoint3d(AcGePoint3d(1, 2, 3));
    f.writeVector2d(AcGeVector2d(4, 5));
    f.writeVector3d(AcGeVector3d(6, 7, 8));
    f.writeScale3d(AcGeScale3d(1, 2, 0.5));
    f.writeString(L"零件 part \x10FFFF");
    f.writeString(nullptr);
    f.writeString(L"");
    const char three[] = {1, 2, 3};
    f.writeBytes(three, 3);
    f.writeBytes(nullptr, 5);
    f.writeBytes(three, 0);
    ads_binary chunk{3, const_cast<char*>(three)};
    f.writeBChunk(chunk);
    ads_binary none{4, nullptr};
    f.writeBChunk(none);
    f.writeAcDbHandle(AcDbHandle(0x1F4u));
    f.writeHardOwnershipId(someId);
    f.writeSoftOwnershipId(AcDbObjectId());
    f.writeHardPointerId(someId);
    f.writeSoftPointerId(someId);
    f.writeAddress(reinterpret_cast<const void*>(uintptr_t(0x1234)));
}

TEST(DwgTapeBytesOut, EveryWriteGivesTheBytesOfTheTypedTapesCompactForm) {
    AcDbDatabase db(true);
    const AcDbObjectId layers = db.layerTableId();
    DwgTapeFiler tape(AcDb::kFileFiler, &db);
    writeEveryKind(tape, layers);
    std::string typed;
    tape.serialize(typed, TapeByteForm::Compact);

    std::string straight;
    uint64_t count = 0;
    {
        DwgTapeBytesOut out(straight, AcDb::kFileFiler, &db);
        writeEveryKind(out, layers);
        count = out.valueCount();
        EXPECT_TRUE(out.realsAreFinite());
    }
    EXPECT_EQ(count, tape.values().size());
    EXPECT_TRUE(straight == typed);

    // The reader takes them back as the values written.
    DwgTapeFiler back(AcDb::kFileFiler);
    size_t pos = 0;
    ASSERT_TRUE(back.deserialize(straight, pos, count, TapeByteForm::Compact));
    EXPECT_EQ(pos, straight.size());
    ASSERT_EQ(back.values().size(), tape.values().size());
    for (size_t i = 0; i < back.values().size(); ++i) {
        const TapeValue& a = tape.values()[i];
        const TapeValue& b = back.values()[i];
        SCOPED_TRACE(tapeValueTypeName(a.type));
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.integer, b.integer);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.bytes, b.bytes);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(std::signbit(a.reals[k]), std::signbit(b.reals[k]));
    }
}

// The byte form itself, as files hold it: a type byte, then the payload.
TEST(DwgTapeBytesOut, ValuesHaveTheBytesFilesHold) {
    struct Case {
        const char* what;
        std::function<void(AcDbDwgFiler&)> write;
        std::string bytes;
    };
    const Case cases[] = {
        {"Int32 -5 zigzagged", [](AcDbDwgFiler& f) { f.writeInt32(-5); }, std::string("\x03\x09", 2)},
        {"UInt32 300 in two groups", [](AcDbDwgFiler& f) { f.writeUInt32(300); }, std::string("\x07\xD8\x04", 3)},
        {"Bool", [](AcDbDwgFiler& f) { f.writeBoolean(true); }, std::string("\x00\x02", 2)},
        {"text of a code unit past 127", [](AcDbDwgFiler& f) { f.writeString(L"a\x00E9"); },
         std::string("\x0A\x02\x61\xE9\x01", 5)},
        {"bytes", [](AcDbDwgFiler& f) { f.writeBytes("xy", 2); }, std::string("\x10\x02xy", 4)},
        {"a null id", [](AcDbDwgFiler& f) { f.writeHardPointerId(AcDbObjectId()); }, std::string("\x15\x00", 2)},
        {"Point2d as two doubles",
         [](AcDbDwgFiler& f) { f.writePoint2d(AcGePoint2d(1, 2)); },
         [] {
             std::string b("\x0B", 1);
             const double r[2] = {1, 2};
             b.append(reinterpret_cast<const char*>(r), sizeof r);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        {
            DwgTapeBytesOut out(bytes);
            c.write(out);
            EXPECT_EQ(out.valueCount(), 1u);
        }
        EXPECT_TRUE(bytes == c.bytes);
    }
}

// Written in parts through a drain (parts smaller than some values among them), the bytes
// are those kept whole; a number that is not finite is told, and clear() starts anew.
TEST(DwgTapeBytesOut, PartsThroughADrainAreTheWholeBytes) {
    AcDbDatabase db(true);
    std::string whole;
    {
        DwgTapeBytesOut out(whole, AcDb::kFileFiler, &db);
        for (int i = 0; i < 50; ++i) writeEveryKind(out, db.layerTableId());
    }
    for (size_t partSize : {size_t(1), size_t(7), size_t(100), size_t(1) << 20}) {
        SCOPED_TRACE(partSize);
        std::string buffer, joined;
        size_t parts = 0;
        {
            DwgTapeBytesOut out(
                buffer,
                [&](std::string_view part) {
                    EXPECT_FALSE(part.empty());
                    joined.append(part);
                    ++parts;
                },
                partSize, AcDb::kFileFiler, &db);
            for (int i = 0; i < 50; ++i) writeEveryKind(out, db.layerTableId());
            out.finish();
            out.finish();  // nothing more to pass on
        }
        EXPECT_TRUE(joined == whole);
        EXPECT_EQ(parts > 1, partSize < whole.size());
    }

    std::string bytes;
    DwgTapeBytesOut out(bytes);
    out.writeDouble(1);
    EXPECT_TRUE(out.realsAreFinite());
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        out.clear();
        out.writeDouble(1);
        out.writePoint3d(AcGePoint3d(0, 0, bad));
        out.writeDouble(2);
        EXPECT_FALSE(out.realsAreFinite());
        EXPECT_EQ(out.valueCount(), 3u);
    }
    out.clear();
    EXPECT_TRUE(out.realsAreFinite());
    EXPECT_EQ(out.valueCount(), 0u);
    EXPECT_TRUE(out.written().empty());
    out.writeInt16(1);
    EXPECT_TRUE(out.written() == std::string_view("\x02\x02", 2));
}

}  // namespace
