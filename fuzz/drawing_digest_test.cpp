// The digest the harnesses use to write and read back a drawing only the first time they
// meet it: handle values must not count, everything else of the text must.
#include "drawing_digest.h"

#include <gtest/gtest.h>

#include <string>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/files/dxf_file.h"

namespace {

void append(AcDbDatabase* db, AcDbEntity* entity) {
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(ms->appendAcDbEntity(id, entity), Acad::eOk);
    ms->close();
    entity->close();
}

// A line and a circle; `handlesUsedBefore` entities made and erased first move every handle
// after them on; `lineEndY` is the line's end.
std::string drawingText(int handlesUsedBefore, double lineEndY) {
    AcDbDatabase db(true);
    for (int i = 0; i < handlesUsedBefore; ++i) {
        auto* gone = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        append(&db, gone);
        AcDbEntity* reopened = nullptr;
        EXPECT_EQ(acdbOpenObject(reopened, gone->objectId(), AcDb::kForWrite), Acad::eOk);
        reopened->erase();
        reopened->close();
    }
    append(&db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, lineEndY, 0)));
    append(&db, new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.5));
    return hostDxfText(&db);
}

TEST(DrawingDigest, DrawingsWrittenByTheHostDifferInHandlesOnlyOrInWhatTheyHold) {
    const std::string drawing = drawingText(0, 5.0);
    const std::string shifted = drawingText(3, 5.0);
    const std::string moved = drawingText(0, 6.0);
    ASSERT_NE(drawing, shifted);
    EXPECT_EQ(fuzz::drawingDigest(drawing), fuzz::drawingDigest(shifted));
    EXPECT_NE(fuzz::drawingDigest(drawing), fuzz::drawingDigest(moved));
}

// Texts made by hand: which object a reference names, and group codes against values.
TEST(DrawingDigest, TextsOfTheSameHandlesOrdered) {
    const std::string lineOwnedByA = "  0\nLINE\n  5\n2A\n330\n1F\n";
    const struct {
        const char* name;
        std::string other;
        bool same;
    } cases[] = {
        {"every handle renamed alike", "  0\nLINE\n  5\n31\n330\n20\n", true},
        {"the owner is the object itself", "  0\nLINE\n  5\n2A\n330\n2A\n", false},
        {"a handle in a group that holds none", "  0\nLINE\n  8\n2A\n330\n1F\n", false},
        {"a value moved to the next line", "  0\nLINE\n  5\n2A\n330\n1\nF\n", false},
        {"a reference of another kind", "  0\nLINE\n  5\n2A\n340\n1F\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fuzz::drawingDigest(lineOwnedByA) == fuzz::drawingDigest(c.other), c.same);
    }
}

}  // namespace
