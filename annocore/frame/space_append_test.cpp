// Appending new entities: the space chosen from TILEMODE and CVPORT, the alerts of the
// interactive appender, and appending to another database's model space.
#include "annocore/frame/space_append.h"

#include <gtest/gtest.h>

#include "ads/print.h"
#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

class SpaceAppendTest : public AnnoLibraryTest {};

TEST_F(SpaceAppendTest, PaperSpaceOnlyWhileALayoutsPaperIsActive) {
    struct Case {
        int tileMode;
        int viewport;
        const wchar_t* space;
    } cases[] = {
        {1, 2, L"*Model_Space"},
        {1, 1, L"*Model_Space"},
        {0, 2, L"*Model_Space"},  // a model-space viewport of a layout is active
        {0, 1, L"*Paper_Space"},  // the layout's paper is active
    };
    for (const Case& c : cases) {
        hostSetVarInt(L"TILEMODE", c.tileMode);
        hostSetVarInt(L"CVPORT", c.viewport);
        auto* first = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        ASSERT_EQ(AppendToCurrentSpace(first), 1);
        AcDbObjectId firstId = first->objectId();
        first->close();
        EXPECT_EQ(ownerName(firstId), c.space) << c.tileMode << "/" << c.viewport;

        auto* second = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        AcDbObjectId secondId = AddToCurrentSpace(second);
        ASSERT_FALSE(secondId.isNull());
        EXPECT_TRUE(second->isWriteEnabled()) << "the entity stays open for the caller";
        second->close();
        EXPECT_EQ(ownerName(secondId), c.space) << c.tileMode << "/" << c.viewport;
    }
}

TEST_F(SpaceAppendTest, ModelSpaceOfAnotherDatabase) {
    AcDbDatabase side(true, true);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
    ASSERT_TRUE(AppendToModelSpace(line, &side));
    EXPECT_EQ(line->database(), &side);
    EXPECT_EQ(line->ownerId(), side.modelSpaceId());
    line->close();
    EXPECT_EQ(transcript().find(L"[Alert]"), std::wstring::npos);
}

TEST_F(SpaceAppendTest, ADatabaseWithoutTablesAlerts) {
    // A database without tables cannot give its block table.
    AcDbDatabase empty(false, true);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0));
    EXPECT_FALSE(AppendToModelSpace(line, &empty));
    EXPECT_NE(transcript().find(alertTranscriptLine(L"Failed to get block table!")), std::wstring::npos);
    delete line;
}

}  // namespace
