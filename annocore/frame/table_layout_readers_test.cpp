// The frame's layout record and base-point record as the readers take them: default
// position, segments (complete triples only, a trailing direction skipped), a record
// that decides alone, a base record without its second point, and no records at all.
#include "annocore/frame/table_layout_readers.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"

namespace {

// Builds chains of extended data by hand, attaches them to a new frame for each case and checks
// what the readers make of them. The first test compares the default-position query with the
// segment reader on the same frame, and the second checks mode, direction and first header path of
// the full reader. Both go through one helper that also uses up the chains.
class TableLayoutReadersTest : public AnnoLibraryTest {
protected:
    // Takes over both chains and releases them, so a chain must not be used again after the call.
    // Either may be null, which leaves that record off the frame.
    AcDbObjectId frameWith(resbuf* layout, resbuf* base) {
        const AcDbObjectId frame = addFrame({0, 0, 0});
        AcDbObject* object = nullptr;
        acdbOpenObject(object, frame, AcDb::kForWrite);
        for (resbuf* data : {layout, base}) {
            if (!data) continue;
            // The first item of a chain (1001) carries the application name, which must be
            // registered before the drawing accepts data under it.
            acdbRegApp(data->resval.rstring);
            object->setXData(data);
            acutRelRb(data);
        }
        object->close();
        return frame;
    }
};

TEST_F(TableLayoutReadersTest, RecordsReadAsDefaultPositionSegmentsOrNoLayout) {
    const double s1[3] = {200, 10, 0}, e1[3] = {200, 200, 0}, s2[3] = {150, 10, 0}, e2[3] = {150, 200, 0};
    const double base[3] = {205, 60, 0}, second[3] = {150, 60, 0};
    const struct {
        const char* what;
        resbuf* layout;
        resbuf* base;
        // The two expected results are separate because they can differ: a mode 1 record without
        // base points has the default position (1) but no readable layout (-1).
        int hasDefault, read;
        // The expected length of both arrays. It is 1 for the default position, whose base point
        // and second point are stored as one start and one end.
        int segments;
    } cases[] = {
        {"default position with its base record", acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 1000, L"a", 1000, L"", 0),
         acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0), 1, 1, 1},
        {"two segments, a trailing direction",
         acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"", 1000, L"", 1011, s1, 1011, e1, 1070, 1, 1011,
                       s2, 1011, e2, 1070, 0, 1071, 1, 0),
         acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0), 0, 0, 2},
        {"an incomplete triple is dropped",
         acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"", 1000, L"", 1011, s1, 1011, e1, 1070, 1, 1011,
                       s2, 0),
         nullptr, 0, 0, 1},
        {"default position without a base record", acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 0), nullptr, 1,
         -1, 0},
        {"segments without a triple", acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 0), nullptr, 0, -1, 0},
        {"a base record alone", nullptr, acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0), 1, 1, 1},
        {"a base point without a second", nullptr, acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 0), 0, -1, 0},
        {"no records", nullptr, nullptr, 0, -1, 0},
    };
    for (const auto& c : cases) {
        const AcDbObjectId frame = frameWith(c.layout, c.base);
        EXPECT_EQ(HasDefaultTableLayout(frame), c.hasDefault) << c.what;
        AcGePoint3dArray starts, ends;
        CUIntArray flags;
        // A leftover entry shows that the reader clears the arrays: without that, the cases
        // expecting 0 segments would find 1.
        starts.append(AcGePoint3d(1, 1, 1));
        EXPECT_EQ(ReadTableLayoutSegments(frame, starts, ends, flags), c.read) << c.what;
        EXPECT_EQ(starts.length(), c.segments) << c.what;
        EXPECT_EQ(ends.length(), c.segments) << c.what;
        // The base point must come back as the start and the second point as the end, not the
        // other way round.
        if (c.read == 1) {
            EXPECT_TRUE(starts[0].isEqualTo(AcGePoint3d(205, 60, 0))) << c.what;
            EXPECT_TRUE(ends[0].isEqualTo(AcGePoint3d(150, 60, 0))) << c.what;
        }
        // Both segment cases begin with the same triple, so they share the expected first start
        // and the flag 1. The flag count must match the segments, which also shows that the 1071
        // item was not taken for a flag.
        if (c.read == 0) {
            EXPECT_TRUE(starts[0].isEqualTo(AcGePoint3d(200, 10, 0))) << c.what;
            EXPECT_EQ(flags[0], 1u) << c.what;
            EXPECT_EQ(flags.GetSize(), c.segments) << c.what;
        }
    }
    // A null id stops before the open, so there is neither a layout record nor a base point to
    // find.
    EXPECT_EQ(HasDefaultTableLayout(AcDbObjectId()), 0) << "a frame that cannot be opened";
}

// In the last case the item after the mode is 1070 with 5, not a text. The reader looks only at
// that position, so the later text is not picked up and the path stays empty.
TEST_F(TableLayoutReadersTest, DirectionAndHeaderPathsAsRecorded) {
    const double s1[3] = {200, 10, 0}, e1[3] = {200, 200, 0}, base[3] = {205, 60, 0}, second[3] = {150, 60, 0};
    const struct {
        const char* what;
        resbuf* layout;
        int mode, direction;
        const wchar_t* first;
    } cases[] = {
        {"segments with a trailing 1071 of 1: top-down",
         acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"a.dwg", 1000, L"b.dwg", 1011, s1, 1011, e1, 1070, 1,
                       1071, 1, 0),
         0, 1, L"a.dwg"},
        {"the same without it: bottom-up",
         acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 0, 1000, L"a.dwg", 1000, L"b.dwg", 1011, s1, 1011, e1, 1070, 1,
                       0),
         0, 0, L"a.dwg"},
        {"the default position is bottom-up whatever 1071 says",
         acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 1000, L"a.dwg", 1000, L"", 1071, 1, 0), 1, 0, L"a.dwg"},
        {"a header path that is no text is not taken",
         acutBuildList(1001, L"_ZRV_TABLE_LAYOUT", 1070, 1, 1070, 5, 1000, L"late.dwg", 0), 1, 0, L""},
    };
    for (const auto& c : cases) {
        // Each frame gets base points, since the mode 1 cases would otherwise read as -1; the
        // segment cases must ignore them.
        const AcDbObjectId frame = frameWith(c.layout, acutBuildList(1001, L"QDN_MXB_BASE", 1011, base, 1011, second, 0));
        TableLayoutRecord record;
        EXPECT_EQ(ReadTableLayout(frame, record), c.mode) << c.what;
        EXPECT_EQ(record.direction, c.direction) << c.what;
        EXPECT_EQ(record.firstHeader, CString(c.first)) << c.what;
    }
}

}  // namespace
