// Block references inserted from definitions, from drawing files on the support path and
// from entities.
#include "annocore/frame/block_insertions.h"

#include <gtest/gtest.h>

#include <vector>

#include "ads/find_file.h"
#include "ads/print.h"
#include "annocore/frame/entity_state.h"
#include "annocore/frame/library_test_fixture.h"
#include "win/test_folder.h"

namespace {

// Runs the three insertion functions against the fixture's drawing and reads the results back
// through the database rather than trusting the returned id alone. Each test takes an id, opens
// the reference through referenceOf, and follows its block id into the definition, where
// contentColours or a direct walk checks the contents. The drawing-file test also writes a part
// drawing into a temporary folder and puts that folder on the host's support path, so its steps
// depend on their order: save, extend the path, insert, restore.
class BlockInsertionsTest : public AnnoLibraryTest {
protected:
    struct Reference {
        AcGePoint3d position;
        double scale = 0, rotation = 0;
        int colour = -1;
        AcDbObjectId block;
    };
    // An id that does not open as a block reference records a failure and gives the default
    // Reference, whose colour -1 matches none of the colours expected here. The values are copied
    // out before close, so the result stays usable while the test opens other objects.
    static Reference referenceOf(AcDbObjectId id) {
        Reference r;
        AcDbBlockReference* reference = nullptr;
        EXPECT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
        if (!reference) return r;
        r.position = reference->position();
        r.scale = reference->scaleFactors().sx;
        r.rotation = reference->rotation();
        r.colour = reference->colorIndex();
        r.block = reference->blockTableRecord();
        reference->close();
        return r;
    }
    // Gives one colour index for each entity, in the definition's order, so the length of the
    // result also serves as an entity count. The block id must be one that opens, because the
    // pointers are used without a test.
    static std::vector<int> contentColours(AcDbObjectId block) {
        std::vector<int> colours;
        AcDbBlockTableRecord* record = nullptr;
        acdbOpenObject(record, block, AcDb::kForRead);
        for (const AcDbObjectId& id : record->hostEntityIds()) {
            AcDbEntity* e = nullptr;
            acdbOpenObject(e, id, AcDb::kForRead);
            colours.push_back(e->colorIndex());
            e->close();
        }
        record->close();
        return colours;
    }
};

TEST_F(BlockInsertionsTest, ReferencesToExistingBlocks) {
    AcDbObjectId block = defineRectangleBlock(L"Plate", 10, 5);
    EXPECT_EQ(HasBlockDefinition(L"PLATE"), 1);
    EXPECT_EQ(HasBlockDefinition(L"Missing"), 0);
    AcDbObjectId id = InsertBlockReference(L"plate", AcGePoint3d(3, 4, 0), 2, 1, 0.5);
    ASSERT_FALSE(id.isNull());
    Reference r = referenceOf(id);
    EXPECT_EQ(r.block, block);
    EXPECT_EQ(r.position, AcGePoint3d(3, 4, 0));
    EXPECT_EQ(r.scale, 2);
    EXPECT_EQ(r.rotation, 0.5);
    EXPECT_EQ(r.colour, 1);
    // The rectangle has four entities, and colour index 0 is BYBLOCK, so each of them shows the
    // colour of its reference, here 1.
    EXPECT_EQ(contentColours(block), (std::vector<int>{0, 0, 0, 0})) << "the contents take BYBLOCK";
    EXPECT_TRUE(InsertBlockReference(L"Missing", AcGePoint3d(0, 0, 0), 1, 1, 0).isNull());
}

TEST_F(BlockInsertionsTest, DrawingFilesFoundOnTheSupportPath) {
    TestFolder folder;
    {
        // The part drawing lives only in this block: it is saved and destroyed before the
        // insertion, which therefore has to read the file.
        AcDbDatabase part(true, true);
        AcDbBlockTable* table = nullptr;
        part.getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* space = nullptr;
        table->getAt(L"*Model_Space", space, AcDb::kForWrite);
        // The record stays open on its own once getAt has opened it, so the table can be closed
        // before the entities are appended.
        table->close();
        space->appendAcDbEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0)));
        space->appendAcDbEntity(new AcDbCircle(AcGePoint3d(4, 0, 0), AcGeVector3d::kZAxis, 2));
        space->close();
        ASSERT_EQ(part.saveAs(folder.path(L"bolt.dwg").c_str()), Acad::eOk);
    }
    std::vector<std::wstring> path = hostSupportPath();
    // The folder goes last so that the pop_back at the end takes off exactly this entry and the
    // earlier path is set again.
    path.push_back(folder.path());
    hostSetSupportPath(path);

    // The file was saved as "bolt.dwg"; asking for "BOLT.DWG" checks that neither the extension
    // test nor the search depends on case.
    AcDbObjectId id = InsertDwgAsBlock(L"BOLT.DWG", L"Bolt", AcGePoint3d(50, 50, 0), 1, 3, 0);
    ASSERT_FALSE(id.isNull());
    Reference r = referenceOf(id);
    // The two entities are the line and the circle appended to the part's model space.
    EXPECT_EQ(contentColours(r.block).size(), 2u);
    EXPECT_EQ(r.colour, 3);
    EXPECT_EQ(HasBlockDefinition(L"Bolt"), 1);

    // The rows cover an extension with no name before it, a different extension on a name that
    // does exist as a drawing, and a well-formed name that is on no support folder.
    struct Refused {
        const wchar_t* name;
        const wchar_t* alert;
    } refused[] = {
        {L".dwg", L"非法的文件名(.dwg)"},
        {L"bolt.dxf", L"非法的文件名(bolt.dxf)"},
        {L"nut.dwg", L"找不到文件(nut.dwg)"},
    };
    for (const Refused& c : refused) {
        EXPECT_TRUE(InsertDwgAsBlock(c.name, L"Other", AcGePoint3d(0, 0, 0), 1, 3, 0).isNull()) << c.name;
        EXPECT_NE(transcript().find(alertTranscriptLine(c.alert)), std::wstring::npos) << c.name;
    }
    // A refused file must leave no definition behind, not even an empty one under the requested
    // name.
    EXPECT_EQ(HasBlockDefinition(L"Other"), 0);
    path.pop_back();
    hostSetSupportPath(path);
}

TEST_F(BlockInsertionsTest, BlocksMadeFromEntities) {
    AcDbObjectIdArray ids;
    ids.append(addLine(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 10, 0)));
    ids.append(addCircle(AcGePoint3d(15, 15, 0), 2));
    AcDbObjectId id = BlockFromEntities(L"Symbol", ids, AcGePoint3d(10, 10, 0), 2, 1);
    ASSERT_FALSE(id.isNull());
    Reference r = referenceOf(id);
    EXPECT_EQ(r.position, AcGePoint3d(10, 10, 0));
    EXPECT_EQ(r.scale, 1);
    // The sum is 0 only when both the line and the circle are gone.
    EXPECT_EQ(IsLiveEntity(ids[0]) + IsLiveEntity(ids[1]), 0) << "the entities are erased";
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, r.block, AcDb::kForRead), Acad::eOk);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, block->hostEntityIds().front(), AcDb::kForRead), Acad::eOk);
    // The line was the first id and starts at the base point (10, 10). Comparing it with the
    // origin, not with fixed coordinates, holds whether the definition keeps drawing coordinates
    // or shifted ones.
    EXPECT_TRUE((line->startPoint() - block->origin()).isZeroLength()) << "the base point is the definition's origin";
    line->close();
    block->close();
    AcDbExtents extents;
    AcDbEntity* reference = nullptr;
    acdbOpenObject(reference, id, AcDb::kForRead);
    reference->getGeomExtents(extents);
    reference->close();
    // The line gives the left, right and bottom edges, x 10 to 20 at y 10. The circle, centred at
    // y 15 with radius 2, gives the top at 17.
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(10, 10, 0)));
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(20, 17, 0))) << "the geometry stays where it was";

    AcDbObjectIdArray kept;
    kept.append(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ASSERT_FALSE(BlockFromEntities(L"Kept", kept, AcGePoint3d(0, 0, 0), 2, 0).isNull());
    EXPECT_EQ(IsLiveEntity(kept[0]), 1);
    // An empty id array makes no reference and gives the null id.
    EXPECT_TRUE(BlockFromEntities(L"None", AcDbObjectIdArray(), AcGePoint3d(0, 0, 0), 2, 1).isNull());
}

}  // namespace
