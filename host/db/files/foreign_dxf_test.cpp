// DXF files as other programs write them (the files in foreign/): what the reader makes of
// them. cadhost's fidelity test saves them again and has ezdxf compare.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "db/db.h"
#include "db/entities/entities.h"
#include "win/file_system.h"

namespace {

class ForeignDxf : public ::testing::Test {
protected:
    // Reads the named file of foreign/ and gives the entities of its model space.
    std::vector<AcDbObjectId> read(const std::string& name) {
        const std::string path = std::string(std::getenv("SUITE_SOURCE_DIR")) + "/host/db/files/foreign/" + name;
        EXPECT_EQ(db.dxfIn(winPathFromNative(path).c_str()), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
        if (!space) return {};
        std::vector<AcDbObjectId> ids = space->hostEntityIds();
        space->close();
        return ids;
    }
    AcDbDatabase db{false};
};

// The common groups before the "AcDbEntity" marker, the solid fill's closing groups
// without 47.
TEST_F(ForeignDxf, HatchOfTheDxflibWriterIsRead) {
    const std::vector<AcDbObjectId> ids = read("hatch-written-by-dxflib.dxf");
    ASSERT_EQ(ids.size(), 2u);
    AcDbHatch* hatch = nullptr;
    ASSERT_EQ(acdbOpenObject(hatch, ids[0], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(hatch->isSolidFill());
    EXPECT_EQ(hatch->colorIndex(), 1);
    ASSERT_EQ(hatch->numLoops(), 1);
    Adesk::Int32 type = 0;
    AcGeVoidPointerArray edges;
    AcGeIntArray edgeTypes;
    ASSERT_EQ(hatch->getLoopAt(0, type, edges, edgeTypes), Acad::eOk);
    hatch->close();
    ASSERT_EQ(edges.length(), 4);
    for (int i = 0; i < edges.length(); ++i) {
        ASSERT_EQ(edgeTypes[i], AcDbHatch::kLine);
        auto* edge = static_cast<AcGeLineSeg2d*>(edges[i]);
        EXPECT_TRUE(edge->startPoint().isEqualTo(i == 0 ? AcGePoint2d(0, 0) : i == 1 ? AcGePoint2d(20, 0)
                                                 : i == 2 ? AcGePoint2d(20, 10) : AcGePoint2d(0, 10)));
        delete edge;
    }
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(line->colorIndex(), 3);
    EXPECT_EQ(line->endPoint(), AcGePoint3d(20, 10, 0));
    line->close();
}

// A file of a code page writes what it lacks as "\U+XXXX" (hex digits in either case).
TEST_F(ForeignDxf, UnicodeEscapesOfOlderFilesAreReadAsTheirCharacters) {
    const std::vector<AcDbObjectId> ids = read("texts-with-unicode-escapes-ac1015.dxf");
    ASSERT_EQ(ids.size(), 2u);
    AcDbText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, ids[0], AcDb::kForRead), Acad::eOk);
    ACHAR* string = text->textString();
    EXPECT_STREQ(string, L"На GB 中文");
    acutDelString(string);
    text->close();
    AcDbMText* mtext = nullptr;
    ASSERT_EQ(acdbOpenObject(mtext, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(mtext->contentsString(), L"été 中");
    mtext->close();
}

}  // namespace
