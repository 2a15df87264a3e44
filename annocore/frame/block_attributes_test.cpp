// Attribute ids of a block reference.
#include "annocore/frame/block_attributes.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/attribute.h"

namespace {

// Builds a block reference with two attributes in the drawing and checks that their ids are
// appended in the order they were attached, and that an entity of another kind adds nothing.
class BlockAttributesTest : public AnnoLibraryTest {};

TEST_F(BlockAttributesTest, EveryAttributeInOrder) {
    auto* reference = new AcDbBlockReference(AcGePoint3d(0, 0, 0), defineRectangleBlock(L"Cell", 10, 4));
    AcDbObjectId id = add(reference);
    AcDbBlockReference* open = nullptr;
    ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId first, second;
    for (auto [tag, out] : {std::pair{L"NAME", &first}, std::pair{L"QTY", &second}}) {
        auto* attribute = new AcDbAttribute(AcGePoint3d(1, 1, 0), L"x", tag);
        // Fills first or second with the new attribute's id, which the checks below compare
        // against.
        open->appendAttribute(*out, attribute);
        attribute->close();
    }
    open->close();
    AcDbObjectIdArray ids;
    // This null id shows that the array is appended to, not cleared: the attributes must land at 1
    // and 2.
    ids.append(AcDbObjectId());
    CollectAttributeIds(id, ids);
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[1], first);
    EXPECT_EQ(ids[2], second);
    CollectAttributeIds(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), ids);
    EXPECT_EQ(ids.length(), 3);
}

}  // namespace
